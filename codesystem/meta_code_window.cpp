/*
 * Runs a chosen meta-code definition over the code file of every catalog entry, in one of two
 * modes that run_.TaskCode sets. In replace mode, each coding holding a listed code gets the
 * meta-code in its place; first each unchanged file is saved as a state under a free run number,
 * along with a register file that the undo window reads. In add mode, a meta-code coding is added
 * beside each match and the master entry is raised. FormCreate reads the catalog and the register
 * files, mecoboxClick loads a definition and sets chosen_, OKBtnClick checks the input and picks
 * the mode, and endRun clears the choice.
 */
#include "codesystem/meta_code_window.h"

#include "codesystem/codes_in_all_files.h"
#include "codesystem/derived_file_names.h"
#include "codesystem/meta_code_definition.h"
#include "codesystem/meta_code_run.h"
#include "codesystem/saved_coding_state.h"
#include "core/encoding.h"
#include "core/file_batch.h"
#include "core/own_texts.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/catalog_code_files.h"
#include "projectfiles/code_file.h"
#include "projectfiles/file_catalog.h"
#include "projectfiles/master_code_file.h"

namespace tirvo {

Tf_metaco::Tf_metaco(RunState& run, Dialogs& dialogs, const FileSystem& files, const Clock& clock)
    : mecobox(files), run_(run), dialogs_(dialogs), files_(files), clock_(clock) {
    add("l_seldef", l_seldef);
    add("mecobox", mecobox);
    add("Edit1", Edit1);
    add("ListBox2", ListBox2);
    add("OKBtn", OKBtn);
    add("CancelBtn", CancelBtn);
    add("HelpBtn", HelpBtn);
    mecobox.OnClick = [this] { mecoboxClick(); };
    OKBtn.OnClick = [this] { OKBtnClick(); };
    CancelBtn.OnClick = [this] { CancelBtnClick(); };
    HelpBtn.OnClick = [this] { HelpBtnClick(); };
    mecobox.setClicksWhenReselected(true);
    // The edit takes no more characters than a meta-code may have.
    Edit1.setMaxLength(MetaCodeDefinition::kMetaCodeWidth);
    OKBtn.setCaption("OK");
    FormCreate();
}

void Tf_metaco::FormCreate() {
    // When the meta-code folder is the code folder, the catalog, the box's folder and the register
    // list are all left unset.
    if (metaCodeFolderIsCodeFolder(run_, files_)) {
        dialogs_.typedMessage(MessageKind::Error, MessageTexts[204]);
        return;
    }
    catalog_ = FileCatalog::read(files_, FileCatalog::path(run_.CodDir, run_.FileCatalogName));
    mecobox.setMask(MetaCodeDefinition::kMask);
    mecobox.setDirectory(run_.CodDir);
    // These are listed once, when the window is created, and runNumber builds on this list.
    registerFiles_ =
        files_.list(SavedStateRegister::folder(run_.McoDir), SavedStateRegister::kMask);
}

std::string Tf_metaco::masterPath() const {
    return masterCodeFilePath(run_.CodDir, run_.ProjectName);
}

bool Tf_metaco::masterExists() const {
    return files_.fileExists(masterPath());
}

void Tf_metaco::FormShow() {
    setCaption((run_.TaskCode == kReplaceMode ? CaptionTexts[55] : CaptionTexts[54]) +
               MessageTexts[39] + run_.ProjectFileName + ")");
    CancelBtn.setCaption(CaptionTexts[13]);
    HelpBtn.setCaption(CaptionTexts[20]);
    l_seldef.setCaption(CaptionTexts[147]);
    // Without a master code file no run can start, so OK is hidden.
    if (!masterExists()) {
        dialogs_.typedMessage(MessageKind::Warning, MessageTexts[254]);
        OKBtn.setVisible(false);
    }
}

void Tf_metaco::mecoboxClick() {
    if (mecobox.ItemIndex() < 0) {
        return;
    }
    // The name is kept before the file list is refreshed, since the refresh can move it, and it is
    // then chosen again by name.
    definitionName_ = ToUtf8(mecobox.item(mecobox.ItemIndex()));
    mecobox.UpdateFileList();
    mecobox.setItemIndex(mecobox.indexOf(definitionName_));
    const std::string path = FileSystem::join(run_.CodDir, definitionName_);
    // Both the master and the definition must exist before the fields are filled.
    if (!masterExists()) {
        dialogs_.typedMessage(MessageKind::Warning, MessageTexts[206]);
        return;
    }
    if (!files_.fileExists(path)) {
        dialogs_.typedMessage(MessageKind::Warning, MessageTexts[207] + definitionName_);
        return;
    }
    const MetaCodeDefinition definition = MetaCodeDefinition::read(files_, path);
    Edit1.setText(ToUtf8(definition.metaCode));
    std::vector<std::string> codes;
    codes.reserve(definition.codes.size());
    for (const auto& code : definition.codes) {
        codes.push_back(ToUtf8(code));
    }
    ListBox2.setItems(std::move(codes));
    // This is set only after a definition has been loaded into the fields.
    chosen_ = true;
}

void Tf_metaco::OKBtnClick() {
    // Without a definition a run would only rewrite every file, and save junk states.
    if (!chosen_) {
        dialogs_.message(MessageTexts[3]);
        return;
    }
    // The check sees the text as typed, while the run uses it trimmed.
    if (const std::string problem = MetaCodeDefinition::metaCodeProblem(Edit1.Text());
        !problem.empty()) {
        dialogs_.message(problem);
        return;
    }
    const std::string metaCode = trim(Edit1.Text());
    // Replace mode refuses entries that share a state file, and add mode refuses entries with an
    // uncounted code file; either way nothing has been written yet.
    if (run_.TaskCode == kReplaceMode) {
        if (const auto shared = entriesSharingAState(files_, run_.CodDir, catalog_, true)) {
            dialogs_.message(sharedFileMessage(*shared, OwnTexts::kSharedStateFile));
            return;
        }
    } else if (const auto twins = entriesWithUncountedCodeFile(files_, run_.CodDir, catalog_)) {
        dialogs_.message(sharedFileMessage(*twins, OwnTexts::kUncountedCodeFile));
        return;
    }
    // This is called in both modes, so an add run may also make the register folder, but only
    // replace mode needs the number.
    const std::optional<int> number = runNumber();
    if (run_.TaskCode == kReplaceMode) {
        if (!number) {
            dialogs_.message(OwnTexts::kNoFreeRunNumber);
            return;
        }
        replaceRun(*number, metaCode);
    } else {
        addRun(metaCode);
    }
}

std::optional<int> Tf_metaco::runNumber() {
    const std::string folder = SavedStateRegister::folder(run_.McoDir);
    // The folder is made only when it is missing and no register file is listed, and the files to
    // be run on are then shown, each after a "\r".
    if (registerFiles_.empty() && !files_.folderExists(folder)) {
        files_.makeFolder(folder);
        // The files the run works on; without any the message would end in nothing.
        if (!catalog_.empty()) {
            std::string selected = MessageTexts[7];
            for (const auto& entry : catalog_) {
                selected += "\r" + entry;
            }
            dialogs_.typedMessage(MessageKind::Information, selected);
        }
    }
    // The result is empty when no run number is free, and the number is chosen against both the
    // register files and the saved states in McoDir.
    return nextRunNumber(registerFiles_, files_.list(run_.McoDir, "$mco*.mco"));
}

void Tf_metaco::replaceRun(int number, const std::string& metaCode) {
    const std::vector<std::string> listed = ListBox2.Items();
    const std::string prefix = SavedCodingState::prefix(number);
    // Everything computed first and written at once, so that a failure changes nothing.
    FileBatch batch(files_);
    ExactCodeCount master;
    const CatalogCodeFiles codeFiles(files_, run_.CodDir, catalog_);
    bool registered = false;
    for (size_t entry = 0; entry < catalog_.size(); ++entry) {
        const std::string& path = codeFiles.path(entry);
        // This check comes before the sharing check, so a missing shared code file is reported
        // once for each of its data files and counts nothing in the master.
        if (!files_.fileExists(path)) {
            dialogs_.message(MessageTexts[81] + "??");
            continue;
        }
        // Data files that share a code file save and change it once.
        if (!codeFiles.first(entry)) {
            continue;
        }
        TextFile file = files_.readText(path);
        const std::string stateName =
            SavedCodingState::fileName(prefix, SavedCodingState::baseOf(catalog_[entry]));
        batch.add(FileSystem::join(run_.McoDir, stateName),
                  [this, stateName, state = SavedCodingState::stateLines(file.lines)] {
                      files_.writeLines(FileSystem::join(run_.McoDir, stateName), state);
                  });
        // Each run writes one register file, named from its first state file.
        if (!registered) {
            registered = true;
            const std::string registerPath = FileSystem::join(
                SavedStateRegister::folder(run_.McoDir), SavedStateRegister::fileName(stateName));
            batch.add(registerPath, [this, registerPath,
                                     lines = SavedStateRegister::lines(metaCode, clock_.now(),
                                                                       definitionName_, prefix)] {
                files_.writeLines(registerPath, lines);
            });
        }
        file.lines = replaceByMetaCode(std::move(file.lines), listed, metaCode);
        // The lines are counted before file is moved into the write below.
        master.addCodeFile(file.lines, codeFiles.timesCounted(entry));
        batch.add(path, [this, path, file = std::move(file)] { files_.writeText(path, file); });
    }
    const std::string masterFile = masterPath();
    // The master is recounted from the replaced code files only, each counted as often as data
    // files share it.
    batch.add(masterFile, [this, masterFile, lines = master.masterLines()] {
        files_.writeLines(masterFile, lines);
    });
    batch.write();
    endRun(MessageTexts[210]);
}

void Tf_metaco::addRun(const std::string& metaCode) {
    const std::vector<std::string> listed = ListBox2.Items();
    FileBatch batch(files_);
    const CatalogCodeFiles codeFiles(files_, run_.CodDir, catalog_);
    long long added = 0;
    long long alreadyHeld = 0;
    long long held = 0;
    for (size_t entry = 0; entry < catalog_.size(); ++entry) {
        const std::string& path = codeFiles.path(entry);
        if (!files_.fileExists(path)) {
            dialogs_.message(MessageTexts[81] + "??");
            continue;
        }
        if (!codeFiles.first(entry)) {
            continue;
        }
        TextFile file = files_.readText(path);
        // The master entry counts a shared code file's lines for each of its data files.
        const long long fileTimes = codeFiles.timesCounted(entry);
        long long fileHeld = 0;
        added += fileTimes * addMetaCode(file.lines, listed, metaCode, &fileHeld);
        alreadyHeld += fileTimes * fileHeld;
        // held counts the file after the additions, so it includes both the new lines and those
        // held already.
        held += fileTimes * linesWithCode(file.lines, metaCode);
        batch.add(path, [this, path, file = std::move(file)] { files_.writeText(path, file); });
    }
    const std::string masterFile = masterPath();
    // Example: a killed run added 4 lines but left the master at 0, so the rerun adds none, finds
    // 4 held, and the entry becomes max(0 + 0, 4) = 4. A run with nothing held already passes 0,
    // so only added counts.
    TextFile masterLines = files_.readText(masterFile);
    // Lines held already were added by an earlier run, which may have been killed before it
    // wrote the master code file: the count is at least what the files hold.
    masterLines.lines = masterAfterAdding(std::move(masterLines.lines), metaCode, added,
                                          alreadyHeld > 0 ? held : 0);
    batch.add(masterFile, [this, masterFile, masterLines = std::move(masterLines)] {
        files_.writeText(masterFile, masterLines);
    });
    batch.write();
    endRun(MessageTexts[211]);
}

void Tf_metaco::endRun(const std::string& message) {
    // The choice is dropped and OK is hidden, so a second click cannot start the finished run
    // again.
    Edit1.setVisible(false);
    OKBtn.setVisible(false);
    definitionName_.clear();
    chosen_ = false;
    ListBox2.clear();
    CancelBtn.setCaption(MessageTexts[275]);
    dialogs_.typedMessage(MessageKind::Information, message);
}

void Tf_metaco::HelpBtnClick() {
    dialogs_.typedMessage(MessageKind::Information,
                          run_.TaskCode == kReplaceMode ? HelpTexts[35] : HelpTexts[36]);
}

void Tf_metaco::CancelBtnClick() {
    Close();
}

}  // namespace tirvo
