// The master code list counted from every code file, and the memos on the codings.
#include <unordered_set>

#include "coding/coding_window.h"
#include "coding/memo_window.h"
#include "core/encoding.h"
#include "core/line_buffer.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/code_file.h"
#include "projectfiles/file_catalog.h"
#include "projectfiles/master_code_file.h"
#include "projectfiles/memo_file.h"

namespace tirvo {

// The memo file is read again on every call, so the marks always follow what is on disk. Each key
// is the trimmed code, a newline and the trimmed position, so "ab" with "c" and "a" with "bc" stay
// different keys.
void Tfaudioan::aktual_SGME() {
    MemoLines.clear();
    if (files_.fileExists(MemoFileName)) {
        MemoLines = files_.readLines(MemoFileName);
    }
    // The marks follow the memo file both ways: a deleted memo takes its "X" along. One set
    // of the memos' codings instead of comparing every memo with every row.
    std::unordered_set<std::string> withMemo;
    for (const auto& line : MemoLines) {
        const MemoLine memo = parseMemoLine(ToUtf8(line));
        if (memo.dataFile == CurrentFile) {
            withMemo.insert(trim(memo.code) + '\n' + trim(memo.position));
        }
    }
    CG.beginUpdate();
    // Row 0 is the header. Column 3 holds the code and column 1 the start, matching the memo key
    // built above.
    for (int row = 1; row < CG.RowCount(); ++row) {
        const bool marked =
            withMemo.count(trim(CG.Cells(3, row)) + '\n' + trim(CG.Cells(1, row))) > 0;
        // Only rows that are marked or already carry "X" are written: an "X" without a memo
        // becomes " ", and a blank cell is left as it is.
        if (marked || CG.Cells(0, row) == "X") {
            CG.setCells(0, row, marked ? "X" : " ");
        }
    }
    CG.endUpdate();
}

// If the catalog is missing, nothing is cleared or written. If no listed code file exists,
// ScratchLines is cleared but MasterLines and the master file stay as they were.
void Tfaudioan::aktual_MC() {
    const std::string catalog = FileCatalog::path(run_.CodDir, run_.ProjectName + ".nam");
    if (!files_.fileExists(catalog)) {
        dialogs_.message(MessageTexts[5]);
        return;
    }
    MasterCodeCounter counter;
    LineBuffer codeLines;
    // Catalog entries without a code file are skipped. The same buffer is reused for every file,
    // and the counter accumulates over all of them.
    for (const auto& entry : entriesCounted(FileCatalog::read(files_, catalog))) {
        const std::string codeFile = codeFilePath(run_.CodDir, entry);
        if (files_.fileExists(codeFile)) {
            codeLines.read(files_, codeFile);
            counter.addCodeLines(codeLines.lines());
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

// The master file is read without a check of its own; OKFselectionClick calls this only after
// fileExists. The box receives the code part of each line.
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

// TaskCode is 200 only while the memo window is open. The fields are prefilled with the data file,
// the code and the start of the clicked row.
void Tfaudioan::openMemo(int row) {
    run_.TaskCode = 200;
    Tf_memos memo(run_, dialogs_, files_, starter_);
    memo.e_mtext.setText(CurrentFile);
    memo.e_mcode.setText(trim(CG.Cells(3, row)));
    memo.e_mfli.setText(CG.Cells(1, row));
    memo.m_memo.setLines({});
    memo.RG1.setVisible(false);
    // Earlier text is loaded only for a row marked "X". The text of every memo with the same file,
    // start and code is joined in file order.
    if (trim(CG.Cells(0, row)) == "X" && files_.fileExists(MemoFileName)) {
        const std::string start = trim(CG.Cells(1, row));
        const std::string code = trim(CG.Cells(3, row));
        std::vector<std::string> text;
        for (const auto& line : files_.readLines(MemoFileName)) {
            const MemoLine found = parseMemoLine(ToUtf8(line));
            if (trim(found.dataFile) == trim(CurrentFile) && trim(found.position) == start &&
                trim(found.code) == code) {
                text.insert(text.end(), found.text.begin(), found.text.end());
            }
        }
        memo.m_memo.setLines(text);
    }
    host_.showModal(memo);
    run_.TaskCode = 0;
    // Marks are recomputed after the dialog closes, so a memo saved or deleted there shows at
    // once.
    aktual_SGME();
}

}  // namespace tirvo
