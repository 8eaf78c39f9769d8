#pragma once

#include <string>
#include <vector>

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/progress_bar.h"
#include "controls/window.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/run_state.h"

namespace tirvo {

// Replaces one code by another in all code files of the project, each code file saved as a
// backup first, and moves the count in the master code file to the new code.
class Tf_repco : public Window {
public:
    Tf_repco(RunState& run, Dialogs& dialogs, const FileSystem& files);
    std::string_view className() const override { return "Tf_repco"; }

    Label Label4;
    Label Label5;
    Edit e_find;
    Edit e_replace;
    ListBox holmc{ListBox::Sorted};
    Button b_OK;
    BitBtn BitBtn2;
    ProgressBar Gauge1;
    Button MessBtn;

    void e_findClick();
    void e_findDblClick();
    void e_replaceClick();
    void e_replaceDblClick();
    void holmcClick();
    void b_OKClick();
    // The question before a run; true when the user answered YES.
    bool MessBtnClick();
    void BitBtn2Click();

protected:
    void FormShow() override;

private:
    void showCodes();
    void fillCodes();

    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    // Kept up to date by each run, so that a further run works on the entries just written.
    std::vector<std::string> masterLines_;
    // Written back as it was read, byte-order mark included.
    TextEncoding masterEncoding_ = TextEncoding::Utf8;
    std::vector<std::string> catalog_;
    bool ready_ = false;
};

}  // namespace tirvo
