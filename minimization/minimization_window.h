#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/file_list_box.h"
#include "controls/label.h"
#include "controls/memo.h"
#include "controls/menu_item.h"
#include "controls/panel.h"
#include "controls/string_grid.h"
#include "controls/window.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/process_starter.h"
#include "core/run_state.h"
#include "minimization/implicant_scratch_file.h"
#include "minimization/minimization_run.h"
#include "minimization/truth_table.h"

namespace tirvo {

// The minimization of a truth table of the results folder for a criterion of one sense:
// the table chosen and shown, a condition chosen as the criterion by a press on its header,
// the run to prime, essential and secondary implicants, and the report. The two windows
// below differ only in the sense.
class MinimizationWindow : public Window {
public:
    // The table chosen: the stored text until a file is clicked.
    static constexpr const char* kNoTable = "*.ttt";

    MinimizationWindow(Criterion criterion, RunState& run, Dialogs& dialogs,
                       const FileSystem& files, ProcessStarter& starter);

    Panel Panel1;
    Button OKBtn;
    Button OKBtn2;
    Button CancelBtn;
    Button HelpBtn;
    // The choice of a table.
    Panel p_select;
    FileListBox FileListBox1;
    Memo Memo1;
    Edit Edit2;
    // The table: row 0 the condition labels, column 0 the configurations' numbers.
    Panel p_data;
    Label Label1;
    Label Label2;
    StringGrid SG;
    Edit Edit1;
    // The entries of the grid's context menu.
    MenuItem Print1;
    MenuItem Save1;

    void FileListBox1Click();
    void OKBtnClick();
    void SGMouseDown(MouseButton button);
    void OKBtn2Click();
    void CancelBtnClick();
    void HelpBtnClick();
    void Print1Click();
    void Save1Click();
    // The report of a run, and its member cases.
    void Druessi();
    void Imemb();

    Criterion criterion() const { return criterion_; }
    int CriterionCol() const { return criterionCol_; }
    bool MinimizationDone() const { return minimizationDone_; }

protected:
    void FormShow() override;

private:
    void ReadWTA();
    // The grid's rows as a report: each cell in five characters after one blank.
    void printGrid(std::string_view separator);

    Criterion criterion_;
    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    ProcessStarter& starter_;
    TruthTable table_;
    bool tableShown_ = false;
    int criterionCol_ = 0;
    bool minimizationDone_ = false;
    MinimizationResult result_;
    ImplicantScratch scratch_;
};

// Criterion TRUE: the configurations whose criterion letter is a capital.
class Tf_implgo final : public MinimizationWindow {
public:
    Tf_implgo(RunState& run, Dialogs& dialogs, const FileSystem& files, ProcessStarter& starter)
        : MinimizationWindow(Criterion::True, run, dialogs, files, starter) {}
    std::string_view className() const override { return "Tf_implgo"; }
};

// Criterion FALSE: the configurations whose criterion letter is small.
class Tf_implgn final : public MinimizationWindow {
public:
    Tf_implgn(RunState& run, Dialogs& dialogs, const FileSystem& files, ProcessStarter& starter)
        : MinimizationWindow(Criterion::False, run, dialogs, files, starter) {}
    std::string_view className() const override { return "Tf_implgn"; }
};

}  // namespace tirvo
