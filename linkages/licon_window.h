#pragma once

#include <array>
#include <string>

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/file_list_box.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/memo.h"
#include "controls/panel.h"
#include "controls/progress_bar.h"
#include "controls/string_grid.h"
#include "controls/timer.h"
#include "controls/window.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/process_starter.h"
#include "core/run_state.h"
#include "linkages/linkage_definition_file.h"

namespace tirvo {

// The construction of linkages: up to five rows of an operator and a code from the master
// code list, a distance and an optional sequence code; saved and loaded as definition
// files, and run over every code file of the project by GO.
class Tf_licon : public Window {
public:
    static constexpr int kRows = LinkageDefinition::kRows;
    static constexpr int kOperatorCol = 0;
    static constexpr int kCodeCol = 1;

    Tf_licon(RunState& run, Dialogs& dialogs, const FileSystem& files, ProcessStarter& starter);
    std::string_view className() const override { return "Tf_licon"; }

    // The start panel.
    Panel p_load;
    Button Button1;
    Button Button2;
    Button b_defcancel;
    // The saved definitions.
    Panel p_selec;
    Memo Memo1;
    FileListBox FileListBox1;
    Edit Edit2;
    Button b_SOK;
    Button b_SCA;
    // The construction.
    Panel Panel4;
    StringGrid SG;
    ListBox SrcList{ListBox::Sorted};
    Panel Panel5;
    Button A_btn;
    Button O_Btn;
    Button N_btn;
    Panel p_dist;
    Memo m_dist;
    Edit Edit1;
    Panel p_save;
    Button b_save;
    Button b_GO;
    Panel p_name;
    Edit e_name;
    Button b_savo;
    Button b_savc;
    Label Label1;
    Edit Edit3;
    ProgressBar PB1;
    Panel Panel1;
    Button CancelBtn;
    Button HelpBtn;
    ListBox cbox;
    ListBox chbox;
    Button MessBtn1;
    Button MessBtn2;
    Button MessBtn3;
    Timer Timer1;

    void Button1Click();
    void SrcListClick();
    void A_btnClick();
    void O_BtnClick();
    void N_btnClick();
    void SGMouseDown(MouseButton button);
    void SGMouseUp(MouseButton button);
    void SGDblClick();
    void b_saveClick();
    void b_savoClick();
    void b_savcClick();
    void Button2Click();
    void FileListBox1Click();
    void b_SOKClick();
    void b_SCAClick();
    void HelpBtnClick();
    void Timer1Timer();
    void b_GOClick();
    // Called from code only: the save-name, overwrite and sequence-code questions.
    void MessBtn1Click();
    void MessBtn2Click();
    void MessBtn3Click();
    // The take-over of the grid for a run, with its checks.
    void einfuegen();

    // The state the handlers and the run share; index 0 is construction row 1.
    std::array<std::string, kRows> RowOperator;
    std::array<std::string, kRows> RowCode;
    int FilledRows = 0;
    int ConstructionError = 0;
    bool AddSeqCodes = false;
    std::string SequenceCode;
    long long SeqCodeCount = 0;
    std::string DefinitionFileName;
    std::string MasterCodeFileName;
    int PressedCol = -1;
    int PressedRow = -1;
    std::string PressedOperator;
    std::string PressedCode;
    int ReleasedRow = -1;
    std::string ReleasedOperator;
    std::string ReleasedCode;
    bool HeaderPressed = false;
    int LinkageDistance = 0;

    // The grid's rows as a definition.
    LinkageDefinition definition() const;

protected:
    void FormShow() override;

private:
    void putOperator(const std::string& op);
    void setRow1Operator();
    // Save panel closed, buttons and distance shown again.
    void closeSavePanel();
    void saveDefinition();
    void emptyName();
    // The rows a run takes: every row with an operator, in grid order.
    int compactRows();
    bool refused(const std::string& message);

    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    ProcessStarter& starter_;
    Answer saveNameAnswer_ = Answer::Closed;
};

}  // namespace tirvo
