/*
 * Lists the saved replace runs from their register files and shows the chosen run's meta-code,
 * listed codes, date, time and a preview of one saved state, then writes the saved states back as
 * the code files. FormShow reads the catalog and the register files. ListBox1Click fills the
 * fields and sets statePrefix_, and OKBtnClick needs that prefix to restore each code file and
 * recount the master code file from the restored lines. runs_ must keep the order that ListBox1
 * shows, since a click indexes it by ItemIndex.
 */
#include "codesystem/meta_code_undo_window.h"

#include <algorithm>

#include "codesystem/meta_code_definition.h"
#include "codesystem/meta_code_run.h"
#include "core/collation.h"
#include "core/file_batch.h"
#include "core/own_texts.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/catalog_code_files.h"
#include "projectfiles/code_file.h"
#include "projectfiles/file_catalog.h"
#include "projectfiles/master_code_file.h"

namespace tirvo {

namespace {

constexpr int kLineNumberWidth = 5;

// Start position and code of each state line; a line that holds "|" shows its number.
std::vector<std::string> preview(const std::vector<std::string>& stateLines) {
    std::vector<std::string> lines;
    lines.reserve(stateLines.size());
    // Each preview line is the start position, a space, and then the code from after both position
    // fields, so the end position is left out.
    for (const auto& line : stateLines) {
        lines.push_back(copyText(line, 1, kPositionWidth) + " " +
                        copyText(line, 2 * kPositionWidth + 1, int(line.size())));
    }
    for (size_t at = 0; at < lines.size(); ++at) {
        if (lines[at].find('|') != std::string::npos) {
            // Numbers count from 1 and are right-aligned in five characters, so the third line
            // starts with four spaces and then 3.
            lines[at] = rightAligned(std::to_string(at + 1), kLineNumberWidth) + " " +
                        copyText(lines[at], 10, int(lines[at].size()));
        }
    }
    return lines;
}

}  // namespace

Tf_appm::Tf_appm(RunState& run, Dialogs& dialogs, const FileSystem& files)
    : run_(run), dialogs_(dialogs), files_(files) {
    add("Label1", Label1);
    add("Label2", Label2);
    add("Label3", Label3);
    add("Label4", Label4);
    add("ListBox1", ListBox1);
    add("cbox", cbox);
    add("Edit1", Edit1);
    add("Edit2", Edit2);
    add("e_dat", e_dat);
    add("e_zeit", e_zeit);
    add("ListBox2", ListBox2);
    add("OKBtn", OKBtn);
    add("BitBtn2", BitBtn2);
    add("b_help", b_help);
    ListBox1.OnClick = [this] { ListBox1Click(); };
    // A click in cbox runs the same handler as ListBox1, which reloads the chosen run.
    cbox.OnClick = [this] { ListBox1Click(); };
    OKBtn.OnClick = [this] { OKBtnClick(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    b_help.OnClick = [this] { b_helpClick(); };
    // Reselecting the same item still counts as a click, so the chosen run can be read again.
    ListBox1.setClicksWhenReselected(true);
    cbox.setClicksWhenReselected(true);
    Edit1.setReadOnly(true);
    Edit2.setReadOnly(true);
    ListBox1.setVisible(false);
    OKBtn.setCaption("OK");
    FormCreate();
}

void Tf_appm::FormCreate() {
    Label1.setVisible(false);
    Edit1.setVisible(false);
    Edit2.setVisible(false);
}

void Tf_appm::FormShow() {
    setCaption(CaptionTexts[56]);
    Label1.setCaption(CaptionTexts[221]);
    Label2.setCaption(MessageTexts[314]);
    Label3.setCaption(MessageTexts[469]);
    Label4.setCaption(MessageTexts[470]);
    BitBtn2.setCaption(CaptionTexts[13]);
    b_help.setCaption(CaptionTexts[20]);
    catalog_ = FileCatalog::read(files_, FileCatalog::path(run_.CodDir, run_.FileCatalogName));
    const std::string folder = SavedStateRegister::folder(run_.McoDir);
    runs_.clear();
    // Each register file is one run, and the files are read in the order the folder listing gives.
    for (const auto& name : files_.list(folder, "$$mco*.mco")) {
        runs_.push_back(SavedStateRegister::read(files_, folder, name));
    }
    // Sorted for the list, each entry keeping its own register file's fields.
    std::stable_sort(runs_.begin(), runs_.end(), [](const auto& a, const auto& b) {
        return compareLines(a.metaCode, b.metaCode) < 0;
    });
    std::vector<std::string> metaCodes;
    metaCodes.reserve(runs_.size());
    for (const auto& entry : runs_) {
        metaCodes.push_back(entry.metaCode);
    }
    // ListBox1 is not sorted, so its index still matches runs_.
    ListBox1.setItems(std::move(metaCodes));
    ListBox1.setVisible(true);
}

void Tf_appm::ListBox1Click() {
    Label1.setVisible(true);
    Edit1.setVisible(true);
    Edit2.setVisible(true);
    // The prefix is cleared first, so a click without a valid choice leaves OK refusing to run.
    statePrefix_.clear();
    const int chosen = ListBox1.ItemIndex();
    if (chosen < 0 || chosen >= static_cast<int>(runs_.size())) {
        return;
    }
    const SavedStateRegister::Entry& entry = runs_[static_cast<size_t>(chosen)];
    Edit1.setText(entry.metaCode);
    const MetaCodeDefinition definition =
        MetaCodeDefinition::read(files_, FileSystem::join(run_.CodDir, entry.definitionName));
    cbox.setItems(definition.codes);
    e_dat.setText(entry.date);
    e_zeit.setText(entry.time);
    statePrefix_ = entry.statePrefix;
    // entry.fileName without its first character names a file in McoDir, and the preview shows
    // that file's lines.
    const std::string firstState = entry.fileName.substr(1);
    Edit2.setText(copyText(firstState, 7, int(firstState.size())));
    ListBox2.clear();
    ListBox2.setItems(preview(files_.readLines(FileSystem::join(run_.McoDir, firstState))));
}

std::string Tf_appm::statePath(const std::string& entry) const {
    return FileSystem::join(
        run_.McoDir, SavedCodingState::fileName(statePrefix_, SavedCodingState::baseOf(entry)));
}

void Tf_appm::OKBtnClick() {
    // Without a run there is nothing to restore, and no reason to recount.
    if (statePrefix_.empty()) {
        dialogs_.message(MessageTexts[3]);
        return;
    }
    // Only entries whose state exists are checked for sharing, since only they are written back.
    std::vector<std::string> restorable;
    for (const auto& entry : catalog_) {
        if (files_.fileExists(statePath(entry))) {
            restorable.push_back(entry);
        }
    }
    if (const auto shared = entriesSharingAState(files_, run_.CodDir, restorable, false)) {
        dialogs_.message(sharedFileMessage(*shared, OwnTexts::kSharedStateToRestore));
        return;
    }
    // Everything read first, then each code file replaced atomically, so that a failure
    // leaves every code file as it was.
    FileBatch batch(files_);
    ExactCodeCount master;
    const CatalogCodeFiles codeFiles(files_, run_.CodDir, catalog_);
    for (size_t entry = 0; entry < catalog_.size(); ++entry) {
        // A code file that several data files share is restored once, from its first entry, and
        // counted times over.
        if (!codeFiles.first(entry)) {
            continue;
        }
        const std::string& codeFile = codeFiles.path(entry);
        const int times = codeFiles.timesCounted(entry);
        const std::string state = statePath(catalog_[entry]);
        if (!files_.fileExists(state)) {
            // An entry with no saved state keeps its code file as it is, but that file still
            // counts toward the master, so the recount covers it; if the code file is missing too,
            // it counts nothing.
            dialogs_.message(MessageTexts[18]);
            if (files_.fileExists(codeFile)) {
                master.addCodeFile(files_.readLines(codeFile), times);
            }
            continue;
        }
        std::vector<std::string> lines = files_.readLines(state);
        // The master is counted from the restored lines, not from the current ones.
        master.addCodeFile(lines, times);
        // The lines are moved into the write only after they are counted.
        batch.add(codeFile, [this, codeFile, lines = std::move(lines)] {
            files_.writeLines(codeFile, lines, TextEncoding::Utf8);
        });
    }
    const std::string masterFile = masterCodeFilePath(run_.CodDir, run_.ProjectName);
    // The master is added last, after every code file, and is written whole from the recount.
    batch.add(masterFile, [this, masterFile, lines = master.masterLines()] {
        files_.writeLines(masterFile, lines, TextEncoding::Utf8);
    });
    batch.write();
    // The window closes only after the batch has been written.
    Close();
}

void Tf_appm::BitBtn2Click() {
    Close();
}

void Tf_appm::b_helpClick() {
    dialogs_.typedMessage(MessageKind::Information, HelpTexts[53]);
}

}  // namespace tirvo
