#pragma once

#include <array>
#include <string>
#include <vector>

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/panel.h"
#include "controls/progress_bar.h"
#include "controls/radio_button.h"
#include "controls/timer.h"
#include "controls/window.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/process_starter.h"
#include "core/run_state.h"
#include "linkages/speaker_comparison_input.h"

namespace tirvo {

// The comparison of two speakers: one of thirteen hypotheses, the two speaker codes and the
// codes the hypothesis links; Continue runs it over all code files of the project.
class Tf_lipre2 : public Window {
public:
    Tf_lipre2(RunState& run, Dialogs& dialogs, const FileSystem& files, ProcessStarter& starter);
    std::string_view className() const override { return "Tf_lipre2"; }

    // The button column.
    Panel Panel2;
    BitBtn OKBtn;
    BitBtn CancelBtn;
    BitBtn HelpBtn;
    ProgressBar PB1;

    // The choice of a hypothesis.
    Panel Panel1;
    Label Label7;
    RadioButton RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6,
        RadioButton7, RadioButton8, RadioButton9, RadioButton10, RadioButton11, RadioButton12,
        RadioButton13;

    // The entry of the codes: speaker fields, then the code fields of speaker 1 (Edit3 to
    // Edit5) and speaker 2 (Edit6 to Edit8) with the operator labels between them.
    Panel p_select;
    ListBox SrcList{ListBox::Sorted};
    Label Label8, Label6, Label9;
    Edit Edit1, Edit2;
    Panel Panel3;
    Edit Edit3, Edit4, Edit5, Edit6, Edit7, Edit8;
    Label Label2, Label3, Label5, Label4;

    ListBox lb1{ListBox::Sorted};
    Label Label1;
    Timer Timer1;

    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void RadioButton8Click();
    void RadioButton9Click();
    void RadioButton10Click();
    void RadioButton11Click();
    void RadioButton12Click();
    void RadioButton13Click();
    void SrcListClick();
    void Edit1DblClick();
    void Edit2DblClick();
    void Edit3DblClick();
    void Edit4DblClick();
    void Edit5DblClick();
    void Edit6DblClick();
    void Edit7DblClick();
    void Edit8DblClick();
    void HelpBtnClick();
    void Timer1Timer();
    // The comparison run.
    void OKBtnClick();

    // The hypothesis whose button is checked (0: none), the fields and the operator labels.
    SpeakerComparisonInput input() const;

    // The master code file's path: CodDir and the catalog's name up to its first "." with
    // "tmc".
    std::string masterCodePath() const;

protected:
    void FormShow() override;

private:
    // The handler of each hypothesis's button.
    void chooseHypothesis(int number);
    // A speaker field gives its code back to the list; a code field is only emptied.
    void clearSpeakerField(Edit& field);

    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    ProcessStarter& starter_;
    // By number: RadioButton1 at 1, Edit1 at 1, Label2 at 2.
    std::array<RadioButton*, 14> radios_{};
    std::array<Edit*, 9> edits_{};
    std::array<Label*, 6> labels_{};
};

}  // namespace tirvo
