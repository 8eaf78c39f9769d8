#pragma once

#include <string>

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/file_list_box.h"
#include "controls/label.h"
#include "controls/panel.h"
#include "controls/spin_edit.h"
#include "controls/string_grid.h"
#include "controls/window.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/process_starter.h"
#include "core/run_state.h"
#include "minimization/table_file.h"

namespace tirvo {

// Converts a data table of the results folder into a truth table: each condition's values
// become z-scores, and a score reaching the critical value of the chosen cut-off is true.
class Tf_impltr : public Window {
public:
    static constexpr int kNameLength = 34;

    Tf_impltr(RunState& run, Dialogs& dialogs, const FileSystem& files, ProcessStarter& starter);
    std::string_view className() const override { return "Tf_impltr"; }

    // The data tables to choose from, over the grid until one is loaded.
    Panel p_select;
    Label Label2;
    FileListBox FileListBox1;
    Edit Edit2;
    // Column 0 the case numbers, row 0 the condition letters; the numbers read, then the
    // letters.
    StringGrid SG;
    Label l_row;
    Label l_col;
    Panel p_cutoff;
    SpinEdit Spcutoff;
    Button OKBtn2;
    Button OKBtn3;
    Button HelpBtn;
    Button CancelBtn;
    // The save panel.
    Panel p_name;
    Label Label1;
    Edit e_name;
    Button b_savo;
    Button b_savc;

    void FileListBox1Click();
    void OKBtn2Click();
    void OKBtn3Click();
    void b_savoClick();
    void b_savcClick();
    void HelpBtnClick();
    void CancelBtnClick();

    // Every condition holds its letters.
    bool converted() const { return converted_; }

protected:
    void FormShow() override;

private:
    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    ProcessStarter& starter_;
    TableCells table_{0, {}};
    bool loaded_ = false;
    bool converted_ = false;
};

}  // namespace tirvo
