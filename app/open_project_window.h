/*
 * Declares the window that opens a project from its .prj file, lists the project's catalog entries
 * and writes the project's name into the settings file.
 */
#pragma once

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/file_list_box.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/window.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/run_state.h"

namespace tirvo {

// Opens a project by its project file; the settings file then names it.
class Tfopro : public Window {
public:
    Tfopro(RunState& run, Dialogs& dialogs, const FileSystem& files);
    std::string_view className() const override { return "Tfopro"; }

    Label Label1;
    FileListBox flb2;
    Edit Edit1;
    Label Label2;
    ListBox ListBox1;
    Button OKBtn;
    Button CancBtn;

    void flb2Click();
    void OKBtnClick();
    void CancBtnClick();

protected:
    void FormShow() override;

private:
    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    // Filled and padded to SettingsFile::kLines in FormShow, copied and saved on a choice, then
    // cleared by a choice or by Cancel.
    std::vector<std::string> settings_;
    TextEncoding settingsEncoding_ = TextEncoding::Utf8;
};

}  // namespace tirvo
