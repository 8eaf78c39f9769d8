#pragma once

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/file_list_box.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/memo.h"
#include "controls/window.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/run_state.h"

namespace tirvo {

// Creates a project: its name, its data files from the root folder, the file catalog, a
// first master code file counted from code files that exist, the settings and project file.
class Tnewpro : public Window {
public:
    Tnewpro(RunState& run, Dialogs& dialogs, const FileSystem& files);
    std::string_view className() const override { return "Tnewpro"; }

    Label Label1;
    FileListBox FileListBox1;
    Label Label2;
    ListBox ListBox1{ListBox::Sorted, ListBox::MultiSelect};
    Label Label3;
    Edit Edit1;
    Label Label4;
    ListBox ListBox2;
    Memo Memo1;
    Edit Edit2;
    BitBtn BitBtn4;
    BitBtn BitBtn5;
    BitBtn BitBtn6;

    void FileListBox1Click();
    void ListBox1Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();

protected:
    void FormShow() override;

private:
    bool nameRefused(const std::string& name);
    bool entryRefused();
    bool duplicateRefused();
    bool sharedCodeFileRefused();
    // The master code lines counted from the code files that exist; none without codes.
    std::vector<std::string> countMasterCodes() const;

    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    TextFile settings_;
    // The folders derived when the window was shown; the run takes them only with a project
    // created, so that a cancelled window leaves the open project as it was.
    RunState derived_;
};

}  // namespace tirvo
