#pragma once

#include <string>
#include <vector>

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/memo.h"
#include "controls/panel.h"
#include "controls/radio_group.h"
#include "controls/string_grid.h"
#include "controls/window.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/process_starter.h"
#include "core/run_state.h"

namespace tirvo {

// Memos on coded segments: writes them into the project's memo file, retrieves them into a
// report by four selections, deletes one and prints the one being edited. The coding window
// opens it with the file, code and position fields (and the memo box) filled in.
class Tf_memos : public Window {
public:
    Tf_memos(RunState& run, Dialogs& dialogs, const FileSystem& files, ProcessStarter& starter);
    std::string_view className() const override { return "Tf_memos"; }

    // Holds every other control; shown once the settings file has been read.
    Panel VS_Memo;
    Label Label6;
    Label Label8;
    Label Label9;
    Label Label11;
    Label Label13;
    Edit e_mtext;
    Edit e_mcode;
    Edit e_mfli;
    Edit e_mwort;
    Memo m_memo;
    // The lines of the project's file catalog, one a row.
    StringGrid SG2;
    // The codes of the master code file.
    ListBox m_mcbox{ListBox::Sorted};
    RadioGroup RG1;
    Button b_mnew;
    Button b_msave;
    BitBtn BitBtn1;
    Button b_mcancel;
    Button b_mdelete;
    Button b_mbrowse;
    Button MessBtn;

    // The files the window works on, from the project named in the settings file.
    std::string MasterFileName;
    std::string MemoFileName;

    void e_mtextClick();
    void SG2Click();
    void SG2DblClick();
    void e_mcodeClick();
    void m_mcboxClick();
    void m_mcboxDblClick();
    void e_mtextDblClick();
    void e_mcodeDblClick();
    void e_mfliDblClick();
    void e_mwortDblClick();
    void m_memoDblClick();
    void b_mnewClick();
    void b_msaveClick();
    void b_mbrowseClick();
    void RG1Click();
    void b_mdeleteClick();
    // The delete question; true only for YES.
    bool MessBtnClick();
    void m_memoMouseDown(MouseButton button);
    void b_mcancelClick();
    void BitBtn1Click();

protected:
    void FormShow() override;

private:
    // The selection chosen in RG1: its header, or nothing when its entry is missing.
    bool prepareRetrieval(int item, std::string& header);
    bool takes(int item, const std::string& line) const;
    void emptyFields();

    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    ProcessStarter& starter_;
};

}  // namespace tirvo
