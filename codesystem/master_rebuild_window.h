#pragma once

#include <string>
#include <unordered_set>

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

// Rebuilds the master code file from the code files of the data files in the file lists
// ("*.nam") the user chooses.
class Tf_MCrek : public Window {
public:
    Tf_MCrek(RunState& run, Dialogs& dialogs, const FileSystem& files);
    std::string_view className() const override { return "Tf_MCrek"; }

    Label Label2;
    FileListBox flb;
    Edit Edit1;
    ListBox ListBox1{ListBox::Sorted};
    Button bb_OK;
    Button bb_Cancel;
    Button bb_Help;
    Edit progress;
    ListBox MCBox;

    void flbClick();
    void bb_OKClick();
    void bb_CancelClick();
    void bb_HelpClick();

protected:
    void FormShow() override;

private:
    bool projectOpen() const;
    void writeSettings() const;
    void countCodes();

    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    // The file list chosen last, as read, for the copy.
    TextFile chosenList_;
    // The data files of ListBox1, case folded.
    std::unordered_set<std::string> listed_;
};

}  // namespace tirvo
