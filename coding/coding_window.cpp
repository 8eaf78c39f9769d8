#include "coding/coding_window.h"

#include <unordered_set>

#include "core/collation.h"
#include "core/encoding.h"
#include "core/own_texts.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/code_file.h"
#include "projectfiles/file_catalog.h"
#include "projectfiles/master_code_file.h"
#include "projectfiles/memo_file.h"

namespace tirvo {

Tfaudioan::Tfaudioan(RunState& run, Dialogs& dialogs, const FileSystem& files)
    : run_(run), dialogs_(dialogs), files_(files) {
    add("CG", CG);
    add("mcbox", mcbox);
    add("evon", evon);
    add("ebis", ebis);
    add("ecod1", ecod1);
    add("ecod2", ecod2);
    add("ecod3", ecod3);
    CG.setColCount(4);
    CG.setRowCount(2);
    evon.setMaxLength(10);
    ebis.setMaxLength(10);
    for (Edit* code : {&ecod1, &ecod2, &ecod3}) {
        code->setMaxLength(kCodeLength);
    }
}

void Tfaudioan::setCurrentFile(const std::string& catalogEntry) {
    CurrentFile = catalogEntry;
    CodeFileName = codeFilePath(run_.CodDir, catalogEntry);
    MasterFileName = masterCodeFilePath(run_.CodDir, run_.ProjectName);
    MemoFileName = memoFilePath(run_.CodDir, run_.ProjectName);
}

void Tfaudioan::fillCodeGrid() {
    CG.beginUpdate();
    CG.setRowCount(static_cast<int>(CodeLines.size()) + 1);
    for (size_t i = 0; i < CodeLines.size(); ++i) {
        const std::string& line = CodeLines[i];
        CG.setRows(static_cast<int>(i) + 1, {" ", startField(line), endField(line), codeOf(line)});
    }
    CG.endUpdate();
}

void Tfaudioan::aktual_CS(bool addEntered) {
    if (addEntered && (!fitsPositionField(evon.Text()) || !fitsPositionField(ebis.Text()))) {
        dialogs_.message(OwnTexts::kPositionTooLarge);
        return;
    }
    CodeLines.clear();
    CodeFileEncoding = TextEncoding::Utf8;
    if (files_.fileExists(CodeFileName)) {
        TextFile file = files_.readText(CodeFileName);
        CodeLines = std::move(file.lines);
        CodeFileEncoding = file.encoding;
    }
    if (addEntered) {
        // Only neighbouring slots are compared: equal codes in slots 1 and 3 both stay.
        for (size_t slot = 1; slot < CodeSlots.size(); ++slot) {
            if (CodeSlots[slot] != kNoCode && CodeSlots[slot] == CodeSlots[slot - 1]) {
                CodeSlots[slot] = std::string(kNoCode);
            }
        }
        for (const auto& slot : CodeSlots) {
            if (slot != kNoCode) {
                CodeLines.push_back(makeCodeLine(evon.Text(), ebis.Text(), slot));
            }
        }
    }
    sortLines(CodeLines);
    fillCodeGrid();
    files_.writeText(CodeFileName, {CodeLines, CodeFileEncoding});
    CG.Repaint();
}

void Tfaudioan::aktual_SGME() {
    MemoLines.clear();
    if (!files_.fileExists(MemoFileName)) {
        return;
    }
    MemoLines = files_.readLines(MemoFileName);
    for (const auto& line : MemoLines) {
        const MemoLine memo = parseMemoLine(ToUtf8(line));
        if (memo.dataFile != CurrentFile) {
            continue;
        }
        const std::string code = trim(memo.code);
        const std::string position = trim(memo.position);
        for (int row = 1; row < CG.RowCount(); ++row) {
            if (trim(CG.Cells(3, row)) == code && trim(CG.Cells(1, row)) == position) {
                CG.setCells(0, row, "X");
            }
        }
    }
}

void Tfaudioan::aktual_MC() {
    const std::string catalog = FileCatalog::path(run_.CodDir, run_.ProjectName + ".nam");
    if (!files_.fileExists(catalog)) {
        dialogs_.message(MessageTexts[5]);
        return;
    }
    // Entries equal without regard to case name one code file: each is read once.
    std::unordered_set<std::string> seen;
    MasterCodeCounter counter;
    for (const auto& entry : FileCatalog::read(files_, catalog)) {
        if (!seen.insert(foldCase(entry)).second) {
            continue;
        }
        const std::string codeFile = codeFilePath(run_.CodDir, entry);
        if (files_.fileExists(codeFile)) {
            counter.addCodeFile(files_.readLines(codeFile));
        }
    }
    ScratchLines.clear();
    if (!counter.anyCodeFile()) {
        dialogs_.message(MessageTexts[17]);
        return;
    }
    MasterLines = counter.masterLines();
    files_.writeLines(masterCodeFilePath(run_.CodDir, run_.ProjectName), MasterLines);
}

void Tfaudioan::MCeinlesen() {
    MasterLines = files_.readLines(MasterFileName);
    mcbox.beginUpdate();
    mcbox.clear();
    for (const auto& line : MasterLines) {
        mcbox.add(masterCodeOf(ToUtf8(line)));
    }
    mcbox.endUpdate();
    mcbox.Repaint();
}

}  // namespace tirvo
