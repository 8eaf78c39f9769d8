/*
 * Drives one minimization window through two phases on the same form. First the selection panel
 * lists the results folder's *_TT.csv tables and keeps the chosen name in Edit2; then OKBtn reads
 * that table into the grid and shows the data panel. A press on a header cell picks the criterion
 * column, and OKBtn2 runs the minimization, either showing the stop's message or building the
 * report. Report lines gather in the shared run state's ReportLines, which the print and save
 * entries overwrite with the grid.
 */
#include "minimization/minimization_window.h"

#include "core/names.h"
#include "core/report.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "minimization/minimization_report.h"
#include "minimization/table_file.h"

namespace tirvo {

namespace {

constexpr int kColumnWidth = 40;

}  // namespace

// Each control is registered under its name inside its panel, and the two menu entries are tied to
// SG.
MinimizationWindow::MinimizationWindow(Criterion criterion, RunState& run, Dialogs& dialogs,
                                       const FileSystem& files, ProcessStarter& starter)
    : FileListBox1(files),
      criterion_(criterion),
      run_(run),
      dialogs_(dialogs),
      files_(files),
      starter_(starter) {
    add("Panel1", Panel1);
    addAll(
        Panel1,
        {{"OKBtn", &OKBtn}, {"OKBtn2", &OKBtn2}, {"CancelBtn", &CancelBtn}, {"HelpBtn", &HelpBtn}});
    add("p_select", p_select);
    addAll(p_select, {{"FileListBox1", &FileListBox1}, {"Memo1", &Memo1}, {"Edit2", &Edit2}});
    add("p_data", p_data);
    addAll(p_data, {{"Label1", &Label1}, {"Label2", &Label2}, {"SG", &SG}, {"Edit1", &Edit1}});
    add("Print1", Print1, &SG);
    add("Save1", Save1, &SG);

    // Until a file is clicked, Edit2 holds kNoTable, which OKBtnClick treats as no choice.
    Edit2.setText(kNoTable);
    Edit1.setReadOnly(true);
    Memo1.setReadOnly(true);
    SG.setFixedCols(1);
    SG.setFixedRows(1);
    SG.setMonospaced(true);
    SG.setDefaultColWidth(kColumnWidth);
    OKBtn2.setDefault(true);
    CancelBtn.setCancel(true);
    Print1.setCaption("&Print");
    Save1.setCaption("Save (CSV)");

    FileListBox1.OnClick = [this] { FileListBox1Click(); };
    OKBtn.OnClick = [this] { OKBtnClick(); };
    OKBtn2.OnClick = [this] { OKBtn2Click(); };
    CancelBtn.OnClick = [this] { CancelBtnClick(); };
    HelpBtn.OnClick = [this] { HelpBtnClick(); };
    SG.OnMouseDown = [this](MouseButton button) { SGMouseDown(button); };
    Print1.OnClick = [this] { Print1Click(); };
    Save1.OnClick = [this] { Save1Click(); };
}

// Each show resets the form to the selection phase. The caption ends in text 120 for TRUE and 123
// for FALSE, the same pair stopMessage uses with the senses swapped.
void MinimizationWindow::FormShow() {
    const bool sense = criterion_ == Criterion::True;
    setCaption(MessageTexts[121] + (sense ? MessageTexts[120] : MessageTexts[123]));
    Label1.setCaption(MessageTexts[100]);
    Label2.setCaption(CaptionTexts[137] + ":" + MessageTexts[101]);
    OKBtn2.setCaption(CaptionTexts[14]);
    OKBtn.setCaption(CaptionTexts[118]);
    CancelBtn.setCaption(MessageTexts[275]);
    HelpBtn.setCaption(CaptionTexts[20]);
    Memo1.add(MessageTexts[326]);
    p_select.setVisible(true);
    HelpBtn.setVisible(false);
    p_data.setVisible(false);
    OKBtn2.setVisible(false);
    FileListBox1.setMask("*_TT.csv");
    FileListBox1.setDirectory(run_.ResDir);
    minimizationDone_ = false;
}

void MinimizationWindow::FileListBox1Click() {
    const int index = FileListBox1.ItemIndex();
    if (index >= 0) {
        Edit2.setText(FileListBox1.item(index));
    }
}

void MinimizationWindow::ReadWTA() {
    table_ = tirvo::ReadWTA(files_, FileSystem::join(run_.ResDir, Edit2.Text()));
}

void MinimizationWindow::OKBtnClick() {
    const std::string& name = Edit2.Text();
    // tableShown_ lets a window load only one table; any press after that does nothing.
    if (name == kNoTable || name.empty() || tableShown_) {
        return;
    }
    // A typed name with a separator would lead the report's copy out of the results folder.
    if (const std::string problem = fileNameProblem(name); !problem.empty()) {
        dialogs_.message(problem);
        return;
    }
    ReadWTA();
    HelpBtn.setVisible(true);
    const int configurations = table_.ConfigCount();
    SG.beginUpdate();
    // One extra column holds the configuration numbers and one extra row holds the condition
    // labels.
    SG.setColCount(table_.CondCount + 1);
    SG.setRowCount(configurations + 1);
    SG.setRows(0, {});
    for (int j = 0; j < table_.CondCount; ++j) {
        SG.setCells(j + 1, 0, table_.labels[static_cast<size_t>(j)]);
    }
    for (int i = 0; i < configurations; ++i) {
        const std::string& configuration = table_.configurations[static_cast<size_t>(i)];
        SG.setCells(0, i + 1, intToStr(i + 1));
        for (int j = 0; j < table_.CondCount; ++j) {
            // Each of the first CondCount letters of a configuration fills its own cell, and
            // column 0 holds the number counted from 1.
            SG.setCells(j + 1, i + 1, std::string(1, configuration[static_cast<size_t>(j)]));
        }
    }
    SG.endUpdate();
    tableShown_ = true;
    p_select.setVisible(false);
    p_data.setVisible(true);
    OKBtn.setVisible(false);
    OKBtn2.setVisible(true);
}

void MinimizationWindow::SGMouseDown(MouseButton) {
    const int col = SG.mouseCol();
    // Only a header cell right of column 0 picks the criterion; Edit1 is read-only, so this press
    // is the only way to fill it.
    if (SG.mouseRow() == 0 && col >= 1) {
        Edit1.setText(SG.Cells(col, 0));
        criterionCol_ = col;
    }
}

void MinimizationWindow::OKBtn2Click() {
    // An empty Edit1 means no header was pressed; the message is the one the NoCriterionChosen
    // stop also shows.
    if (Edit1.Text().empty()) {
        dialogs_.typedMessage(MessageKind::Information, MessageTexts[119]);
        return;
    }
    HelpBtn.setVisible(true);
    result_ = runMinimization(files_, run_.CodDir, table_, criterionCol_, criterion_);
    if (result_.stop != MinimizationStop::None) {
        const StopMessage stop = stopMessage(result_.stop, criterion_);
        dialogs_.typedMessage(stop.kind, MessageTexts[static_cast<size_t>(stop.index)]);
        // The stops that leave nothing to reduce close the window; NoCriterionChosen keeps it open
        // for another header press.
        if (stop.closesWindow) {
            Close();
        }
        return;
    }
    Druessi();
    // Hiding OKBtn2 leaves one minimization per window, and so one appended scratch line.
    OKBtn2.setVisible(false);
}

void MinimizationWindow::Druessi() {
    // A report that failed before may have left lines behind.
    run_.ReportLines.clear();
    // The scratch file already holds the column and the prime line from runMinimization. The
    // chart's implicant line is appended after them and all is read back, so the column and both
    // lines used below are the file's.
    appendScratchLine(files_, run_.CodDir, result_.choice.ImplicantLine);
    scratch_ = readScratchFile(files_, run_.CodDir);
    criterionCol_ = scratch_.CriterionCol;
    const std::vector<std::string> primes = splitImplicantLine(scratch_.primeLine);
    // With no prime implicants the heading is left out, and Imemb shows its message instead.
    if (!primes.empty()) {
        std::optional<std::vector<std::string>> legend;
        const std::string legendPath = FileSystem::join(run_.ResDir, legendFileName(Edit2.Text()));
        // Without the .bed file beside the table, the heading is built with no legend.
        if (files_.fileExists(legendPath)) {
            legend = files_.readLines(legendPath);
        }
        const std::vector<std::string> heading =
            reportHeading(Edit2.Text(), criterionCol_, criterion_, legend, primes);
        run_.ReportLines.insert(run_.ReportLines.end(), heading.begin(), heading.end());
    }
    Imemb();
    if (!primes.empty() && !result_.choice.uncovered.empty()) {
        run_.ReportLines.push_back(
            uncoveredLine(result_.choice.uncovered, criterionCol_, criterion_));
    }
    // The leading blank is added only after every line is collected, so heading, member and
    // uncovered lines all get it.
    for (auto& line : run_.ReportLines) {
        line.insert(0, 1, ' ');
    }
    ReportOptions options;
    options.copyPath = FileSystem::join(run_.ResDir, reportCopyName(Edit2.Text(), criterion_));
    ReportWriter(run_, files_, starter_).write(options);
    minimizationDone_ = true;
}

void MinimizationWindow::Imemb() {
    // An empty prime line gives message 117 and no member lines.
    if (splitImplicantLine(scratch_.primeLine).empty()) {
        dialogs_.typedMessage(MessageKind::Information, MessageTexts[117]);
        return;
    }
    // The cases of the table read for the grid: the report tells of the table shown.
    const std::vector<std::string> lines = memberReport(table_.rows, criterionCol_, criterion_,
                                                        scratch_.primeLine, scratch_.essentialLine);
    run_.ReportLines.insert(run_.ReportLines.end(), lines.begin(), lines.end());
}

void MinimizationWindow::CancelBtnClick() {
    Close();
}

void MinimizationWindow::HelpBtnClick() {
    dialogs_.typedMessage(MessageKind::Information, HelpTexts[28]);
}

void MinimizationWindow::printGrid(std::string_view separator) {
    if (!tableShown_) {
        return;
    }
    // The grid replaces whatever ReportLines held, so a print after a report no longer carries the
    // report.
    run_.ReportLines.clear();
    for (int row = 0; row < SG.RowCount(); ++row) {
        std::string line = " ";
        for (int col = 0; col <= table_.CondCount; ++col) {
            // The separator goes only between cells, never before column 0: Print1 passes none,
            // Save1 "; ".
            line += (col == 0 ? "" : std::string(separator)) + fixedWidthField(SG.Cells(col, row));
        }
        run_.ReportLines.push_back(std::move(line));
    }
    ReportWriter(run_, files_, starter_).write();
}

void MinimizationWindow::Print1Click() {
    printGrid("");
}

void MinimizationWindow::Save1Click() {
    printGrid("; ");
}

}  // namespace tirvo
