#pragma once

#include <string>
#include <vector>

#include "codesystem/saved_coding_state.h"
#include "controls/button.h"
#include "controls/date_time_edit.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/window.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/run_state.h"

namespace tirvo {

// Lists the replace runs of meta-codes and writes every code file back as the chosen run
// found it.
class Tf_appm : public Window {
public:
    Tf_appm(RunState& run, Dialogs& dialogs, const FileSystem& files);
    std::string_view className() const override { return "Tf_appm"; }

    Label Label1;
    Label Label2;
    Label Label3;
    Label Label4;
    ListBox ListBox1;
    ListBox cbox;
    Edit Edit1;
    Edit Edit2;
    DateEdit e_dat;
    TimeEdit e_zeit;
    ListBox ListBox2;
    Button OKBtn;
    Button BitBtn2;
    Button b_help;

    void ListBox1Click();
    void OKBtnClick();
    void BitBtn2Click();
    void b_helpClick();

    // The state prefix of the chosen run; empty before one is chosen.
    const std::string& StatePrefix() const { return statePrefix_; }

protected:
    void FormShow() override;

private:
    void FormCreate();
    // The chosen run's saved state of a data file's code file.
    std::string statePath(const std::string& entry) const;

    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    std::vector<std::string> catalog_;
    // The register entries in the order ListBox1 shows them.
    std::vector<SavedStateRegister::Entry> runs_;
    std::string statePrefix_;
};

}  // namespace tirvo
