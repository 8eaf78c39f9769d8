#pragma once

#include <string>
#include <vector>

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/file_list_box.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/memo.h"
#include "controls/panel.h"
#include "controls/window.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/run_state.h"

namespace tirvo {

// Defines a new meta-code, or changes an existing definition, from the codes of the master
// code file, and saves it in the code folder.
class Tf_mcdef : public Window {
public:
    Tf_mcdef(RunState& run, Dialogs& dialogs, const FileSystem& files);
    std::string_view className() const override { return "Tf_mcdef"; }

    Panel p_janein;
    Label Label4;
    Button YesBtn;
    Button NOBtn;

    Panel p_seldef;
    Label Label1;
    FileListBox mecobox;

    Panel p_define;
    Label Label2;
    Edit Edit1;
    Label Label3;
    ListBox ListBox1{ListBox::Sorted};
    ListBox ListBox2{ListBox::Sorted};

    Panel p_savenam;
    Memo Memo1;
    Edit e_savenam;
    Button b_sn_ok;
    Button b_sn_cancel;

    Button OKBtn;
    Button CancelBtn;
    Button b_help;
    Button MessBtn1;
    Button MessBtn2;

    void YesBtnClick();
    void NOBtnClick();
    void mecoboxClick();
    void ListBox1Click();
    void ListBox2Click();
    void OKBtnClick();
    void b_sn_okClick();
    void MessBtn1Click();
    void MessBtn2Click();
    void b_sn_cancelClick();
    void CancelBtnClick();
    void b_helpClick();

    // The file name of the last save attempt, with ".mcd".
    const std::string& DefinitionFileName() const { return fileName_; }

protected:
    void FormShow() override;

private:
    void FormCreate();
    void save();

    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    // The codes of the master code file, so that each definition chosen starts from all.
    std::vector<std::string> masterCodes_;
    std::string fileName_;
};

}  // namespace tirvo
