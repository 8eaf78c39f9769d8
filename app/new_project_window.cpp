#include "app/new_project_window.h"

#include <optional>
#include <unordered_map>

#include "core/encoding.h"
#include "core/file_batch.h"
#include "core/names.h"
#include "core/own_texts.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/code_file.h"
#include "projectfiles/file_catalog.h"
#include "projectfiles/master_code_file.h"
#include "projectfiles/settings_file.h"

namespace tirvo {

namespace {
constexpr const char* kNoName = "***";
}

Tnewpro::Tnewpro(RunState& run, Dialogs& dialogs, const FileSystem& files)
    : FileListBox1(files, ListBox::MultiSelect), run_(run), dialogs_(dialogs), files_(files) {
    add("Label1", Label1);
    add("FileListBox1", FileListBox1);
    add("Label2", Label2);
    add("ListBox1", ListBox1);
    add("Label3", Label3);
    add("Edit1", Edit1);
    add("Label4", Label4);
    add("ListBox2", ListBox2);
    add("Memo1", Memo1);
    add("Edit2", Edit2);
    add("BitBtn4", BitBtn4);
    add("BitBtn5", BitBtn5);
    add("BitBtn6", BitBtn6);
    FileListBox1.OnClick = [this] { FileListBox1Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    BitBtn4.OnClick = [this] { BitBtn4Click(); };
    BitBtn5.OnClick = [this] { BitBtn5Click(); };
    BitBtn6.OnClick = [this] { BitBtn6Click(); };
    Edit1.setText(kNoName);
    Label4.setVisible(false);
    ListBox2.setVisible(false);
    Memo1.setVisible(false);
    Edit2.setVisible(false);
    // Enter in the name field continues, as Continue does, once files are chosen and it shows.
    BitBtn4.setDefault(true);
}

void Tnewpro::FormShow() {
    setCaption(CaptionTexts[9]);
    Label1.setCaption(MessageTexts[6]);
    Label2.setCaption(MessageTexts[7]);
    Label3.setCaption(CaptionTexts[10]);
    Label4.setCaption(CaptionTexts[111]);
    BitBtn4.setCaption(CaptionTexts[136]);
    BitBtn5.setCaption(CaptionTexts[13]);
    BitBtn6.setCaption(CaptionTexts[20]);
    settings_ = TextFile{};

    derived_ = RunState{};
    derived_.deriveFolders(files_.currentDirectory());
    const std::string path = SettingsFile::pathIn(derived_.PrgDir);
    // Read only: the settings file is written once the project is, so that a window shown
    // and cancelled leaves the open project open.
    settings_ = files_.fileExists(path) ? SettingsFile::load(files_, path) : SettingsFile::unset();
    FileListBox1.setMask("*.*");
    FileListBox1.setDirectory(derived_.RootDir);
    BitBtn4.setVisible(false);
}

void Tnewpro::FileListBox1Click() {
    const std::vector<std::string> chosen = FileListBox1.selectedItems();
    if (chosen.empty()) {
        dialogs_.message(MessageTexts[2]);
        return;
    }
    // A click reports the whole selection again: earlier choices are not added twice.
    for (const auto& file : chosen) {
        if (ListBox1.indexOf(file) < 0) {
            ListBox1.add(file);
        }
    }
    if (ListBox1.Count() > 0) {
        BitBtn4.setCaption(CaptionTexts[136]);
        BitBtn4.setVisible(true);
    }
}

void Tnewpro::BitBtn6Click() {
    dialogs_.message(OwnTexts::kNewProjectHelp);
}

void Tnewpro::ListBox1Click() {
    const std::vector<int> selected = ListBox1.selectedIndexes();
    for (auto at = selected.rbegin(); at != selected.rend(); ++at) {
        ListBox1.remove(*at);
    }
}

bool Tnewpro::nameRefused(const std::string& name) {
    if (Edit1.Text() == kNoName || name.empty()) {
        dialogs_.message(MessageTexts[232]);
        Edit1.SetFocus();
        return true;
    }
    if (const std::string problem = fileNameProblem(name); !problem.empty()) {
        dialogs_.message(problem);
        Edit1.SetFocus();
        return true;
    }
    return false;
}

bool Tnewpro::entryRefused() {
    // A name the file catalog cannot hold on one line would be read back as another.
    for (const auto& entry : ListBox1.Items()) {
        if (!isCatalogEntry(entry)) {
            dialogs_.message(OwnTexts::kUnusableDataFileName1 + entry +
                             OwnTexts::kUnusableDataFileName2);
            return true;
        }
        // Its code file would fit, but not the saved states of a meta-code run.
        if (!catalogEntryFits(entry)) {
            dialogs_.message(OwnTexts::kLongDataFileName1 + entry + OwnTexts::kLongDataFileName2);
            return true;
        }
    }
    return false;
}

bool Tnewpro::duplicateRefused() {
    const auto& entries = ListBox1.Items();
    for (size_t i = 0; i < entries.size(); ++i) {
        for (size_t j = i + 1; j < entries.size(); ++j) {
            if (entries[i] == entries[j]) {
                dialogs_.message(entries[i] + OwnTexts::kChosenTwice);
                ListBox1.clear();
                Edit1.setText("");
                Close();
                return true;
            }
        }
    }
    return false;
}

bool Tnewpro::sharedCodeFileRefused() {
    // Names match without regard to case on disk, so such files would write one code file.
    std::unordered_map<std::string, std::string> byCodeFile;
    for (const auto& entry : ListBox1.Items()) {
        const auto [at, added] = byCodeFile.try_emplace(foldCase(codeFileName(entry)), entry);
        if (!added) {
            dialogs_.message(OwnTexts::kSharedCodeFile1 + at->second + "\r" + entry +
                             OwnTexts::kSharedCodeFile2);
            return true;
        }
    }
    return false;
}

std::vector<std::string> Tnewpro::countMasterCodes() const {
    std::vector<std::string> codes;
    for (const auto& entry : ListBox1.Items()) {
        const std::string codeFile = codeFilePath(derived_.CodDir, entry);
        if (!files_.fileExists(codeFile)) {
            continue;
        }
        for (const auto& line : files_.readLines(codeFile)) {
            codes.push_back(ToUtf8(codeOf(line)));
        }
    }
    if (codes.empty()) {
        return {};
    }
    return countCodesInFirstOccurrenceOrder(codes);
}

void Tnewpro::BitBtn4Click() {
    const std::string name = trim(Edit1.Text());
    if (nameRefused(name) || entryRefused() || duplicateRefused() || sharedCodeFileRefused()) {
        return;
    }
    // Worked out on a copy and written as one, so that a failed write leaves no half
    // project: the run state and the window take the project once all of it is written.
    RunState next = run_;
    next.RootDir = derived_.RootDir;
    next.CodDir = derived_.CodDir;
    next.McoDir = derived_.McoDir;
    next.ResDir = derived_.ResDir;
    next.PrgDir = derived_.PrgDir;
    next.ProjectName = name;
    next.ProjectFileName = name + ".prj";
    next.FileCatalogName = name + ".nam";
    const std::vector<std::string> entries = ListBox1.Items();
    const std::vector<std::string> master = countMasterCodes();

    std::optional<std::string> program;
    if (settings_.lines.at(9) == SettingsFile::kUnset) {
        Memo1.setLines({});
        Memo1.add(CaptionTexts[12] + HelpTexts[1]);
        Memo1.setVisible(true);
        program = dialogs_.openFile(CaptionTexts[12] + "(Rgui.exe)");
        // Nothing in the program starts R: without it the project is created all the same.
        next.RExePath = program ? *program : std::string(SettingsFile::kUnset);
    }
    const TextFile settings{SettingsFile::projectLines(next), settings_.encoding};

    FileBatch batch(files_);
    const std::string catalogFile = FileCatalog::path(next.CodDir, next.FileCatalogName);
    batch.add(catalogFile, [&] { FileCatalog::write(files_, catalogFile, entries); });
    const std::string masterFile = masterCodeFilePath(next.CodDir, next.ProjectName);
    if (!master.empty()) {
        batch.add(masterFile, [&] { files_.writeLines(masterFile, master); });
    }
    const std::string settingsFile = SettingsFile::pathIn(next.PrgDir);
    const std::string projectFile = FileSystem::join(next.CodDir, next.ProjectFileName);
    batch.add(settingsFile, [&] { SettingsFile::save(files_, settingsFile, settings); });
    batch.add(projectFile, [&] { files_.writeLines(projectFile, settings.lines); });
    batch.write();

    run_.RootDir = next.RootDir;
    run_.CodDir = next.CodDir;
    run_.McoDir = next.McoDir;
    run_.ResDir = next.ResDir;
    run_.PrgDir = next.PrgDir;
    run_.ProjectName = next.ProjectName;
    run_.ProjectFileName = next.ProjectFileName;
    run_.FileCatalogName = next.FileCatalogName;
    run_.RExePath = next.RExePath;
    if (!master.empty()) {
        // Saved in the order of first occurrence; the list then shows them sorted.
        ListBox2.setSorted(false);
        ListBox2.setItems(master);
        ListBox2.setSorted(true);
        Label4.setVisible(true);
        ListBox2.setVisible(true);
    }
    settings_ = settings;
    if (settings_.lines.at(9) == SettingsFile::kUnset) {
        dialogs_.message(OwnTexts::kCreatedWithoutR);
    }
    if (program) {
        Edit2.setText(*program);
        Edit2.setVisible(true);
    }
    BitBtn4.setVisible(false);
    BitBtn5.setCaption(MessageTexts[275]);
}

void Tnewpro::BitBtn5Click() {
    Close();
}

}  // namespace tirvo
