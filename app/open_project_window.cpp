#include "app/open_project_window.h"

#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/file_catalog.h"
#include "projectfiles/settings_file.h"

namespace tirvo {

Tfopro::Tfopro(RunState& run, Dialogs& dialogs, const FileSystem& files)
    : flb2(files), run_(run), dialogs_(dialogs), files_(files) {
    add("Label1", Label1);
    add("flb2", flb2);
    add("Edit1", Edit1);
    add("Label2", Label2);
    add("ListBox1", ListBox1);
    add("OKBtn", OKBtn);
    add("CancBtn", CancBtn);
    flb2.OnClick = [this] { flb2Click(); };
    OKBtn.OnClick = [this] { OKBtnClick(); };
    CancBtn.OnClick = [this] { CancBtnClick(); };
    OKBtn.setCaption("OK");
}

void Tfopro::FormShow() {
    setCaption(CaptionTexts[0] + ": " + CaptionTexts[3]);
    Label1.setCaption(CaptionTexts[17]);
    Label2.setCaption(MessageTexts[16]);
    CancBtn.setCaption(CaptionTexts[13]);
    flb2.clear();
    flb2.setMask("*.*");
    flb2.setDirectory(run_.CodDir);

    // Without a settings file, or with a short one, the folders derived from the current
    // directory stand in for the missing lines.
    RunState derived;
    derived.deriveFolders(files_.currentDirectory());
    const std::vector<std::string> folders{derived.RootDir, derived.CodDir, derived.McoDir,
                                           derived.ResDir, derived.PrgDir};
    const std::string path = SettingsFile::pathIn(run_.PrgDir);
    TextFile settings;
    if (files_.fileExists(path)) {
        settings = files_.readText(path);
    }
    const size_t read = settings.lines.size();
    settings.lines.resize(SettingsFile::kLines, SettingsFile::kUnset);
    for (size_t line = 3; line <= 7; ++line) {
        if (line >= read) {
            settings.lines[line] = folders[line - 3];
        }
    }
    if (read > 0) {
        run_.RExePath = settings.lines[9];
        run_.EditorPath = settings.lines[10];
    }
    settings_ = settings.lines;
    settingsEncoding_ = settings.encoding;

    for (int i = flb2.Count() - 1; i >= 0; --i) {
        if (!endsWith(flb2.item(i), "prj")) {
            flb2.remove(i);
        }
    }
    if (flb2.Count() == 0) {
        dialogs_.message(MessageTexts[9] + "\r\r" + HelpTexts[0]);
        Close();
    }
}

void Tfopro::flb2Click() {
    if (flb2.ItemIndex() < 0 && flb2.SelCount() == 0) {
        dialogs_.message(MessageTexts[15]);
        flb2.SetFocus();
        return;
    }
    if (!Edit1.Text().empty()) {
        // A second choice in one showing: the window closes and the first choice stays.
        dialogs_.message(MessageTexts[223]);
        Edit1.setText("");
        ListBox1.clear();
        Close();
        return;
    }
    const int chosen = flb2.ItemIndex() >= 0 ? flb2.ItemIndex() : flb2.selectedIndexes().front();
    const std::string name = flb2.item(chosen);
    const std::string project = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
    // The run and the window take the project only once the settings file names it, so
    // that a failed save leaves the choice open.
    std::vector<std::string> settings = settings_;
    settings[2] = project;
    settings[8] = project + ".nam";
    SettingsFile::save(files_, SettingsFile::pathIn(settings[7]), {settings, settingsEncoding_});
    Edit1.setText(name);
    run_.ProjectName = project;
    // Captions name the project file: it is the opened one, not one created earlier.
    run_.ProjectFileName = name;
    run_.FileCatalogName = settings[8];
    SettingsFile::applyFolders(run_, settings);
    settings_.clear();

    const std::string catalog = FileCatalog::path(run_.CodDir, run_.FileCatalogName);
    if (files_.fileExists(catalog)) {
        for (const auto& entry : FileCatalog::read(files_, catalog)) {
            ListBox1.add(entry);
        }
    }
}

void Tfopro::OKBtnClick() {
    if (!Edit1.Text().empty()) {
        Close();
        return;
    }
    dialogs_.message(MessageTexts[15]);
    flb2.SetFocus();
}

void Tfopro::CancBtnClick() {
    settings_.clear();
    Close();
}

}  // namespace tirvo
