#pragma once

#include <string>
#include <unordered_set>

#include "core/button.h"
#include "core/dialogs.h"
#include "core/edit.h"
#include "core/file_list_box.h"
#include "core/file_system.h"
#include "core/label.h"
#include "core/list_box.h"
#include "core/run_state.h"
#include "core/window.h"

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
