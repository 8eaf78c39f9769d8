#pragma once

#include <string>
#include <vector>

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

namespace tirvo {

// The editor of data and truth tables: a new data table (TaskCode 150) or truth table (151)
// written in a grid, or one of the results folder loaded to change it (152, 153); saved
// with its fixed-width copy and opened in the text editor.
class Tf_impldw : public Window {
public:
    static constexpr int kWriteDataTable = 150;
    static constexpr int kWriteTruthTable = 151;
    static constexpr int kEditDataTable = 152;
    static constexpr int kEditTruthTable = 153;
    static constexpr int kMinCases = 2;
    static constexpr int kMaxCases = 1000;
    static constexpr int kMinConditions = 2;
    static constexpr int kMaxConditions = 12;
    static constexpr int kNameLength = 34;

    Tf_impldw(RunState& run, Dialogs& dialogs, const FileSystem& files, ProcessStarter& starter);
    std::string_view className() const override { return "Tf_impldw"; }

    // Column 0 the case numbers, row 0 the condition letters.
    StringGrid SG;
    Label l_row;
    SpinEdit sprow;
    Label l_col;
    SpinEdit spcol;
    Button OKBtn;
    Button CancelBtn;
    // The save panel, hidden until the check passes.
    Panel p_name;
    Label Label1;
    Edit e_name;
    Button b_savo;
    Button b_savc;
    // The tables to choose from, over the grid in the edit modes.
    Panel Panel4;
    Label Label2;
    Edit Edit1;
    FileListBox FileListBox1;
    // Hidden: it asks the overwrite question.
    Button MessBtn;

    void sprowChange();
    void spcolChange();
    // Leaving a count field, it shows the count the grid holds.
    void sprowExit();
    void spcolExit();
    void FileListBox1Click();
    void OKBtnClick();
    void b_savoClick();
    void MessBtnClick();
    void CSVsave();
    void b_savcClick();
    void CancelBtnClick();
    // A cell keeps only the characters of its table's kind, as typed keys outside them
    // are refused, and says at once which were left out.
    void SGSetEditText(int col, int row, const std::string& value);

    bool truthTable() const;
    int caseCount() const { return n_; }
    int conditionCount() const { return m_; }

protected:
    void FormShow() override;

private:
    // The grid at the counts; cells a lower count hides keep their texts meanwhile, so that
    // retyping a count loses nothing.
    void showCounts();
    void keepShownCells();
    // The message for the first cell that does not pass, empty when all pass.
    std::string cellProblem(int k, int i) const;
    // "Case i, condition X", and what a cell of condition k holds; counted from 0.
    std::string cellName(int k, int i) const;
    std::string cellRule(int k) const;
    // The save panel, with its Save button the default while it shows.
    void showSavePanel(bool shown);
    std::string savedCell(int k, int i) const;
    std::string suffix() const;

    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    ProcessStarter& starter_;
    int mode_ = kWriteDataTable;
    int n_ = kMinCases;
    int m_ = kMinConditions;
    std::string allowed_;
    std::string fileName_;
    std::string name_;
    Answer answer_ = Answer::Closed;
    // cells_[i][k]: case i, condition k, counted from 0.
    std::vector<std::vector<std::string>> cells_;
};

}  // namespace tirvo
