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

// Deletes every coding of one code in all code files of the project, each code file saved
// as a backup first, and its entry from the master code file.
class Tf_delcod : public Window {
public:
    Tf_delcod(RunState& run, Dialogs& dialogs, const FileSystem& files);
    std::string_view className() const override { return "Tf_delcod"; }

    Label Label1;
    ListBox mc_box{ListBox::Sorted};
    Label Label2;
    Edit Edit1;
    Button b_ok;
    Button b_cancel;
    ProgressBar PB1;

    void mc_boxClick();
    void Edit1Click();
    void b_okClick();
    void b_cancelClick();

protected:
    void FormShow() override;

private:
    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    std::vector<std::string> masterLines_;
    // Written back as it was read, byte-order mark included.
    TextEncoding masterEncoding_ = TextEncoding::Utf8;
    std::vector<std::string> catalog_;
    bool ready_ = false;
    // Edit1 holds a code taken from the list (which may be the empty code).
    bool chosen_ = false;
};

}  // namespace tirvo
