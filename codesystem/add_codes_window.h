#pragma once

#include <string>
#include <vector>

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/panel.h"
#include "controls/window.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/run_state.h"

namespace tirvo {

// Adds codings of up to three further codes beside every coding of one code, in all code
// files of the project.
class Tf_multco : public Window {
public:
    Tf_multco(RunState& run, Dialogs& dialogs, const FileSystem& files);
    std::string_view className() const override { return "Tf_multco"; }

    Panel VS_Entry;
    ListBox mc_Box{ListBox::Sorted};
    Label Label1;
    Edit e_codeentry;
    Edit mult1_e;
    Edit mult2_e;
    Edit mult3_e;
    Button entryb_ok;
    Button entryb_cancel;
    Button b_beispiel;
    Button b_cancel;
    ListBox ListBox1{ListBox::Sorted};

    void mc_BoxClick();
    void e_codeentryDblClick();
    void mult1_eDblClick();
    void mult2_eDblClick();
    void mult3_eDblClick();
    void entryb_okClick();
    void entryb_cancelClick();
    void b_beispielClick();
    void b_cancelClick();

protected:
    void FormShow() override;

private:
    void emptyField(Edit& field);
    std::vector<Edit*> fields() { return {&e_codeentry, &mult1_e, &mult2_e, &mult3_e}; }

    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    std::vector<std::string> masterLines_;
    // Written back as it was read, byte-order mark included.
    TextEncoding masterEncoding_ = TextEncoding::Utf8;
    bool masterRead_ = false;
    bool example_ = false;
};

}  // namespace tirvo
