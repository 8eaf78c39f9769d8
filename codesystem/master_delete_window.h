#pragma once

#include <string>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/memo.h"
#include "controls/panel.h"
#include "controls/window.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/run_state.h"

namespace tirvo {

// Shows the project's master code file and deletes it once the user has seen its codes and
// pressed " YES ".
class Tf_master : public Window {
public:
    Tf_master(RunState& run, Dialogs& dialogs, const FileSystem& files);
    std::string_view className() const override { return "Tf_master"; }

    Label Label1;
    Memo Memo1;
    ListBox ListBox1{ListBox::Sorted};
    Panel Panel2;
    Button BtnOK;
    Button BtnJA;
    Button BtnCancel;

    void BtnOKClick();
    void BtnJAClick();
    void BtnCancelClick();

    const std::string& MasterFileName() const { return masterFileName_; }

protected:
    void FormShow() override;

private:
    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    std::string masterFileName_;
};

}  // namespace tirvo
