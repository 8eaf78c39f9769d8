/*
 * Converts a version-7 project's files in place, in two steps driven by the buttons. A click in
 * the project list reads the chosen .prj file and its catalog, lists which code, master code and
 * memo files exist, and keeps the catalog and project name for the buttons. OK converts each
 * existing catalog code file, and Continue then converts the master code and memo files. Each step
 * reads and converts all its files through convert first, and writes them through writeAll only
 * when none was refused and no file error came up. Files left unchanged are marked in the lists
 * and reported afterwards.
 */
#include "app/convert_window.h"

#include <unordered_set>

#include "core/encoding.h"
#include "core/errors.h"
#include "core/file_batch.h"
#include "core/own_texts.h"
#include "core/text_table.h"
#include "projectfiles/code_file.h"
#include "projectfiles/file_catalog.h"
#include "projectfiles/master_code_file.h"
#include "projectfiles/memo_file.h"
#include "projectfiles/settings_file.h"

namespace tirvo {

// Flb gets the file system here; its mask and folder are set by the main window before this window
// is shown. Continue stays hidden until OK has run.
Tf_convert::Tf_convert(RunState& run, Dialogs& dialogs, const FileSystem& files)
    : Flb(files), run_(run), dialogs_(dialogs), files_(files) {
    add("Label1", Label1);
    add("Flb", Flb);
    add("Edit1", Edit1);
    add("Label2", Label2);
    add("Ocode", Ocode);
    add("Ncode", Ncode);
    add("OKBtn", OKBtn);
    add("ContBtn", ContBtn);
    add("HelpBtn", HelpBtn);
    add("CancelBtn", CancelBtn);
    Flb.OnClick = [this] { FlbClick(); };
    OKBtn.OnClick = [this] { OKBtnClick(); };
    ContBtn.OnClick = [this] { ContBtnClick(); };
    HelpBtn.OnClick = [this] { HelpBtnClick(); };
    CancelBtn.OnClick = [this] { CancelBtnClick(); };
    OKBtn.setCaption("OK");
    ContBtn.setVisible(false);
    FormCreate();
}

// Loads the project from the settings file in the program folder, when there is one, and takes the
// editor path from its eleventh line. The catalog starts empty, so OK converts nothing before a
// project has been chosen.
void Tf_convert::FormCreate() {
    const std::string settings = SettingsFile::pathIn(run_.PrgDir);
    if (files_.fileExists(settings)) {
        const std::vector<std::string> lines = SettingsFile::read(files_, settings);
        SettingsFile::applyProject(run_, lines);
        run_.EditorPath = lines[10];
    }
    list_.clear();
}

void Tf_convert::FormShow() {
    setCaption(MessageTexts[222]);
    Label1.setCaption(CaptionTexts[17]);
    Label2.setCaption(MessageTexts[16]);
    HelpBtn.setCaption(CaptionTexts[20]);
    CancelBtn.setCaption(MessageTexts[275]);
    // Flb lists only .prj files of the code folder, so an empty list means there is no project to
    // convert: the window warns and closes.
    if (Flb.Count() == 0) {
        dialogs_.typedMessage(MessageKind::Warning, MessageTexts[9] + "\r\r" + HelpTexts[0]);
        Close();
    }
}

// Does nothing while no entry is selected.
void Tf_convert::FlbClick() {
    if (Flb.ItemIndex() < 0) {
        return;
    }
    const std::string name = Flb.item(Flb.ItemIndex());
    Edit1.setText(name);
    const Version7Project project =
        readVersion7ProjectFile(files_, FileSystem::join(run_.CodDir, name));
    std::vector<std::string> catalog =
        FileCatalog::read(files_, FileCatalog::path(run_.CodDir, project.catalogName));

    // Each file is listed with three spaces before its name when it exists, or with this marker
    // before it when it is missing.
    const std::string no = "   " + CaptionTexts[29] + " ";
    // New lines are added after what Ocode already holds, so a second choice is appended to the
    // first.
    std::vector<std::string> shown = Ocode.Items();
    shown.insert(shown.end(), catalog.begin(), catalog.end());
    shown.push_back(" ");
    shown.push_back(MessageTexts[84] + "-" + MessageTexts[76] + ":");
    for (const auto& entry : catalog) {
        const std::string codeFile = codeFileName(entry);
        shown.push_back((files_.fileExists(FileSystem::join(run_.CodDir, codeFile)) ? "   " : no) +
                        codeFile);
    }
    shown.push_back(" ");
    shown.push_back(CaptionTexts[111] + ":");
    shown.push_back(files_.fileExists(masterCodeFilePath(run_.CodDir, project.projectName))
                        ? "   " + project.projectName + ".tmc"
                        : no + CaptionTexts[111]);
    shown.push_back(MessageTexts[78] + "-" + MessageTexts[76] + ":");
    shown.push_back(files_.fileExists(memoFilePath(run_.CodDir, project.projectName))
                        ? "   " + project.projectName + ".tme"
                        : no + MessageTexts[78] + "-" + MessageTexts[76]);
    Ocode.setItems(std::move(shown));
    // Taken only once the whole choice has been read, so that a failed one changes nothing.
    project_ = project.projectName;
    list_ = std::move(catalog);
}

// Reads the file into old whatever the outcome, so the caller can show its former lines. A refusal
// names the line in a message and stops the run. A file not in the version-7 layout, or one with
// separators in its codes, is only recorded, and the run goes on. A converted file keeps its path
// and the encoding it was read with.
bool Tf_convert::convert(const std::string& path, const std::string& name, Conversion conversion,
                         TextFile& old, std::vector<Converted>& converted,
                         LeftAlone& leftAlone) const {
    old = files_.readText(path);
    Version7Conversion result = conversion(old.lines);
    switch (result.outcome) {
        case Version7Conversion::Outcome::Refused:
            dialogs_.message(OwnTexts::kCannotConvert1 + name + OwnTexts::kCannotConvert2 +
                             std::to_string(result.refusedLine) + OwnTexts::kCannotConvert3);
            return false;
        case Version7Conversion::Outcome::NotVersion7:
            leftAlone.notVersion7.push_back(name);
            return true;
        case Version7Conversion::Outcome::SeparatorInCode: {
            std::string codes;
            for (const auto& code : result.refusedCodes) {
                codes += "\r      " + code;
            }
            leftAlone.separators.push_back("   " + name + ":" + codes);
            return true;
        }
        case Version7Conversion::Outcome::Converted:
            converted.push_back({path, std::move(result.lines), old.encoding});
            return true;
    }
    return true;
}

// Each writer captures its entry by reference, so converted has to outlive batch.write; both end
// within this call.
void Tf_convert::writeAll(const std::vector<Converted>& converted) const {
    FileBatch batch(files_);
    for (const auto& file : converted) {
        batch.add(file.path,
                  [this, &file] { files_.writeLines(file.path, file.lines, file.encoding); });
    }
    batch.write();
}

// Gives one message for each kind of unchanged file, separators first, with one name per line.
// Nothing is shown when both lists are empty.
void Tf_convert::reportLeftAlone(const LeftAlone& leftAlone) const {
    if (!leftAlone.separators.empty()) {
        std::string text = OwnTexts::kSeparatorInVersion7Code;
        for (const auto& file : leftAlone.separators) {
            text += "\r" + file;
        }
        dialogs_.message(text);
    }
    if (!leftAlone.notVersion7.empty()) {
        std::string text = OwnTexts::kLeftUnchanged;
        for (const auto& name : leftAlone.notVersion7) {
            text += "\r   " + name;
        }
        dialogs_.message(text);
    }
}

// Used only for a file that convert did not add to converted. If the separator list grew during
// its conversion, the file had separators; otherwise it was not in the version-7 layout.
std::string Tf_convert::leftAloneMark(const LeftAlone& leftAlone, size_t separatorsBefore) {
    return leftAlone.separators.size() > separatorsBefore ? OwnTexts::kSeparatorInVersion7CodeMark
                                                          : OwnTexts::kLeftUnchangedMark;
}

// Goes through the catalog of the chosen project; an entry whose code file does not exist is
// skipped.
void Tf_convert::OKBtnClick() {
    std::vector<Converted> converted;
    LeftAlone leftAlone;
    std::vector<std::string> shown;
    try {
        // Two data files may share one code file; it is converted once.
        std::unordered_set<std::string> seen;
        for (const auto& entry : list_) {
            const std::string path = codeFilePath(run_.CodDir, entry);
            // A file counts as seen by its resolved path, so a second entry leading to the same
            // file is skipped.
            if (!files_.fileExists(path) || !seen.insert(files_.resolve(path)).second) {
                continue;
            }
            const std::string name = codeFileName(entry);
            TextFile old;
            const size_t before = converted.size();
            // These sizes, taken before the call, tell afterwards whether this file was converted
            // and, if not, why it was left alone.
            const size_t separatorsBefore = leftAlone.separators.size();
            if (!convert(path, name, convertVersion7CodeFile, old, converted, leftAlone)) {
                // A refused file ends the run before anything is written or any list changes.
                return;
            }
            // A file converted is written new, without a byte-order mark.
            if (converted.size() > before) {
                converted.back().encoding = TextEncoding::Utf8;
            }
            // The list shows each file's name followed by its former lines, and a mark when the
            // file stays unchanged.
            shown.push_back(name);
            for (const auto& line : old.lines) {
                shown.push_back(ToUtf8(line));
            }
            if (converted.size() == before) {
                shown.push_back(leftAloneMark(leftAlone, separatorsBefore));
            }
        }
    } catch (const FileError& error) {
        dialogs_.message(OwnTexts::kConversionStopped + error.what() + OwnTexts::kNothingConverted);
        return;
    }
    // Reached only when every file was either converted or left alone. The converted ones are now
    // written, Ocode shows the code files, and Continue replaces OK for the master code and memo
    // files.
    writeAll(converted);
    Ocode.setItems(std::move(shown));
    Ncode.clear();
    OKBtn.setVisible(false);
    ContBtn.setCaption(CaptionTexts[136]);
    ContBtn.setVisible(true);
    reportLeftAlone(leftAlone);
}

void Tf_convert::ContBtnClick() {
    std::vector<Converted> converted;
    LeftAlone leftAlone;
    std::vector<std::string> masterShown;
    std::vector<std::string> memoShown;
    // Both paths come from the project chosen last. Either file may be missing; a missing file is
    // neither converted nor listed.
    const std::string master = masterCodeFilePath(run_.CodDir, project_);
    const std::string memos = memoFilePath(run_.CodDir, project_);
    try {
        // old is shared by both conversions. Here the lists show the converted lines, not the
        // former ones.
        TextFile old;
        if (files_.fileExists(master)) {
            const std::string name = project_ + ".tmc";
            if (!convert(master, name, convertVersion7MasterCodeFile, old, converted, leftAlone)) {
                return;
            }
            masterShown.push_back(CaptionTexts[111] + ": " + name);
            // The master code file is converted first, so converted is empty exactly when it was
            // left unchanged.
            if (converted.empty()) {
                masterShown.push_back(leftAloneMark(leftAlone, 0));
            } else {
                masterShown.insert(masterShown.end(), converted.back().lines.begin(),
                                   converted.back().lines.end());
            }
        }
        if (files_.fileExists(memos)) {
            const std::string name = project_ + ".tme";
            const size_t before = converted.size();
            const size_t separatorsBefore = leftAlone.separators.size();
            if (!convert(memos, name, convertVersion7MemoFile, old, converted, leftAlone)) {
                return;
            }
            memoShown.push_back(CaptionTexts[78] + ": " + name);
            if (converted.size() == before) {
                memoShown.push_back(leftAloneMark(leftAlone, separatorsBefore));
            } else {
                memoShown.insert(memoShown.end(), converted.back().lines.begin(),
                                 converted.back().lines.end());
            }
        }
    } catch (const FileError& error) {
        dialogs_.message(OwnTexts::kConversionStopped + error.what() + OwnTexts::kNothingConverted);
        return;
    }
    writeAll(converted);
    // Ocode is replaced only when there was a master code file. The memo lines are appended to
    // Ncode, which OK has cleared.
    if (!masterShown.empty()) {
        Ocode.setItems(std::move(masterShown));
        Ncode.clear();
    }
    if (!memoShown.empty()) {
        std::vector<std::string> shown = Ncode.Items();
        shown.insert(shown.end(), memoShown.begin(), memoShown.end());
        Ncode.setItems(std::move(shown));
    }
    // After this step both OK and Continue are hidden, so only Help and Cancel remain.
    ContBtn.setVisible(false);
    reportLeftAlone(leftAlone);
}

void Tf_convert::HelpBtnClick() {
    dialogs_.message(HelpTexts[20]);
}

void Tf_convert::CancelBtnClick() {
    // Drops the chosen catalog before closing.
    list_.clear();
    Close();
}

}  // namespace tirvo
