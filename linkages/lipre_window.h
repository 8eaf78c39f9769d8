#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/panel.h"
#include "controls/progress_bar.h"
#include "controls/radio_button.h"
#include "controls/window.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/process_starter.h"
#include "core/run_state.h"
#include "linkages/linkage_structures.h"
#include "linkages/pre_constructed_engine.h"

namespace tirvo {

// The analysis of all data files of the project with one of twelve pre-constructed linkage
// structures: the user picks a structure, fills its code fields from the master code list,
// sets its distances, may name a sequence code, and presses Continue.
class Tf_lipre : public Window {
public:
    Tf_lipre(RunState& run, Dialogs& dialogs, const FileSystem& files, ProcessStarter& starter);
    std::string_view className() const override { return "Tf_lipre"; }

    // The selection of a structure.
    Panel p_select;
    Label Label1;

    // The entry view: the master codes and the chosen structure's panel.
    Panel p_structure;
    ListBox SrcList{ListBox::Sorted};
    ListBox lb1{ListBox::Sorted};

    Label Label2;
    Edit SeqCode;
    ProgressBar PB1;
    Button OKBtn;
    Button CancelBtn;
    Button HelpBtn;
    Button MessBtn;

    // The radio buttons, entry panels, code fields, operator labels and distance fields of
    // the twelve structures, by their names (RadioButton5, pa5, pe51, pl51, dis5, ...).
    RadioButton& radioButton(int structure) const;
    Panel& entryPanel(int structure) const;
    Edit& field(std::string_view name) const { return control<Edit>(name); }
    Label& operatorLabel(std::string_view name) const { return control<Label>(name); }

    // The structure chosen in this showing; 0 before a choice.
    int LinkStructure = 0;
    bool AddSeqCodes = false;
    long long SeqCodeCount = 0;

    void SrcListClick();
    void MessBtnClick();
    void CancelBtnClick();
    void OKBtnClick();
    void HelpBtnClick();

    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void RadioButton8Click();
    void RadioButton9Click();
    void RadioButton11Click();
    void RadioButton12Click();
    void RadioButton13Click();

    void pe11DblClick();
    void pe12DblClick();
    void pe21DblClick();
    void pe22DblClick();
    void pe31DblClick();
    void pe32DblClick();
    void pe33DblClick();
    void pe41DblClick();
    void pe42DblClick();
    void pe43DblClick();
    void pe51DblClick();
    void pe52DblClick();
    void pe53DblClick();
    void pe54DblClick();
    void pe61DblClick();
    void pe62DblClick();
    void pe63DblClick();
    void pe71DblClick();
    void pe72DblClick();
    void pe73DblClick();
    void pe74DblClick();
    void pe81DblClick();
    void pe82DblClick();
    void pe83DblClick();
    void pe91DblClick();
    void pe92DblClick();
    void pe93DblClick();
    void pe111DblClick();
    void pe112DblClick();
    void pe113DblClick();
    void pe114DblClick();
    void pe121DblClick();
    void pe122DblClick();
    void pe123DblClick();
    void pe124DblClick();
    void pe131DblClick();
    void pe132DblClick();
    void pe133DblClick();
    void pe134DblClick();

    // What the fields of a structure hold, as the run reads them.
    LinkageEntries entries(int structure) const;
    // The master code file the window lists: CodDir + the catalog name up to and including
    // its first "." + "tmc".
    std::string masterListPath() const;

protected:
    void FormShow() override;

private:
    void buildStructure(const LinkageStructure& structure);
    void wireHandlers();
    void choose(int structure);
    void emptyField(std::string_view name);
    // The parts of the run.
    bool sequenceCodeAccepted();
    void run();

    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    ProcessStarter& starter_;
    std::deque<RadioButton> radioButtons_;
    std::deque<Panel> panels_;
    std::deque<Edit> edits_;
    std::deque<Label> labels_;
};

}  // namespace tirvo
