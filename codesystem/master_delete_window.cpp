/*
 * Shows the project's master code file and deletes it when the user confirms. FormShow takes the
 * project file name from the settings file when that file exists, and builds the master path from
 * it. BtnOKClick lists the master file's lines, or shows a red warning when the file is missing;
 * only in the first case does the YES button stay visible. BtnJAClick removes the file at the path
 * FormShow stored.
 */
#include "codesystem/master_delete_window.h"

#include "core/text_table.h"
#include "projectfiles/master_code_file.h"
#include "projectfiles/settings_file.h"

namespace tirvo {

Tf_master::Tf_master(RunState& run, Dialogs& dialogs, const FileSystem& files)
    : run_(run), dialogs_(dialogs), files_(files) {
    add("Label1", Label1);
    add("Memo1", Memo1);
    add("ListBox1", ListBox1);
    add("Panel2", Panel2);
    add("BtnOK", BtnOK);
    add("BtnJA", BtnJA);
    add("BtnCancel", BtnCancel);
    BtnOK.OnClick = [this] { BtnOKClick(); };
    BtnJA.OnClick = [this] { BtnJAClick(); };
    BtnCancel.OnClick = [this] { BtnCancelClick(); };
    Panel2.setVisible(false);
    BtnJA.setVisible(false);
}

void Tf_master::FormShow() {
    setCaption(CaptionTexts[161]);
    Label1.setCaption(CaptionTexts[15]);
    Memo1.clear();
    Memo1.add(CaptionTexts[163]);
    BtnOK.setCaption(CaptionTexts[164]);
    Panel2.setCaption(CaptionTexts[162]);
    BtnJA.setCaption(CaptionTexts[30]);
    BtnCancel.setCaption(CaptionTexts[13]);
    const std::string settings = SettingsFile::pathIn(run_.PrgDir);
    if (files_.fileExists(settings)) {
        // Index 2, the third settings line, supplies the project file name; without a settings
        // file, the run state keeps its current value.
        run_.ProjectFileName = SettingsFile::read(files_, settings)[2];
    }
    masterFileName_ = masterCodeFilePath(run_.CodDir, run_.ProjectFileName);
}

void Tf_master::BtnOKClick() {
    BtnJA.setVisible(true);
    Panel2.setVisible(true);
    BtnOK.setVisible(false);
    if (files_.fileExists(masterFileName_)) {
        ListBox1.setItems(files_.readLines(masterFileName_));
        return;
    }
    // Sorting is turned off so the blank lines and the three warning texts keep their order, and
    // red marks them as a warning.
    ListBox1.setSorted(false);
    ListBox1.setFontColor(kRed);
    ListBox1.setItems({"", "", "", MessageTexts[186], MessageTexts[187], MessageTexts[188]});
    // Nothing exists to delete, so YES is hidden again after the line above showed it.
    BtnJA.setVisible(false);
}

void Tf_master::BtnJAClick() {
    // Deleted first: a failed deletion shows the error box and leaves the window as it was,
    // instead of reporting a deletion that did not happen.
    files_.remove(masterFileName_);
    ListBox1.clear();
    BtnJA.setVisible(false);
    BtnCancel.setCaption(MessageTexts[275]);
    dialogs_.typedMessage(MessageKind::Information, MessageTexts[189]);
}

void Tf_master::BtnCancelClick() {
    Close();
}

}  // namespace tirvo
