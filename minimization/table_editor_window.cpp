/*
 * Lets the user write a data or truth table in a grid, or load one from the results folder to
 * change it, and saves it as a semicolon table together with a fixed-width copy. The two count
 * fields drive n_ and m_. Before each count change, keepShownCells copies the grid into cells_,
 * and showCounts then redraws the grid from cells_, so cells_ is the store that survives resizing.
 * Typed cells are filtered against allowed_, which FormShow picks from the mode. OK checks every
 * cell, then the save panel takes a name and CSVsave writes both files.
 */
#include "minimization/table_editor_window.h"

#include <algorithm>

#include "core/file_batch.h"
#include "core/names.h"
#include "core/own_texts.h"
#include "core/report.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "minimization/table_file.h"
#include "minimization/truth_table.h"
#include "minimization/truth_table_conversion.h"

namespace tirvo {

namespace {

constexpr int kColumnWidth = 32;
// A data cell may hold a minus sign, digits and blanks; SGSetEditText takes out any other typed
// character.
const std::string kDataCharacters = "-0123456789 ";
// A truth cell may hold the small and capital forms of the twelve condition letters and blanks;
// cellProblem further requires the trimmed cell to be its own column's letter.
const std::string kTruthCharacters = "abcdefghijkl ABCDEFGHIJKL";

// Keeps the characters of text that allowed holds, in their order; with otherCharacters it splits
// a text in two, e.g. "1x2" against the data characters gives "12" here and "x" there.
std::string onlyCharacters(const std::string& text, const std::string& allowed) {
    std::string kept;
    for (const char c : text) {
        if (allowed.find(c) != std::string::npos) {
            kept += c;
        }
    }
    return kept;
}

std::string otherCharacters(const std::string& text, const std::string& allowed) {
    std::string other;
    for (const char c : text) {
        if (allowed.find(c) == std::string::npos) {
            other += c;
        }
    }
    return other;
}

}  // namespace

// Registers each control under its name, and the children of both panels under their panel, then
// sets the count ranges, grid layout and event handlers; the save panel and MessBtn start hidden.
Tf_impldw::Tf_impldw(RunState& run, Dialogs& dialogs, const FileSystem& files,
                     ProcessStarter& starter)
    : FileListBox1(files), run_(run), dialogs_(dialogs), files_(files), starter_(starter) {
    add("SG", SG);
    add("l_row", l_row);
    add("sprow", sprow);
    add("l_col", l_col);
    add("spcol", spcol);
    add("OKBtn", OKBtn);
    add("CancelBtn", CancelBtn);
    add("p_name", p_name);
    addAll(p_name,
           {{"Label1", &Label1}, {"e_name", &e_name}, {"b_savo", &b_savo}, {"b_savc", &b_savc}});
    add("Panel4", Panel4);
    addAll(Panel4, {{"Label2", &Label2}, {"Edit1", &Edit1}, {"FileListBox1", &FileListBox1}});
    add("MessBtn", MessBtn);

    // FormShow reads these field values into m_ and n_, so a first show gives 2 cases by 2
    // conditions.
    sprow.setMinValue(kMinCases);
    sprow.setMaxValue(kMaxCases);
    sprow.setValue(kMinCases);
    spcol.setMinValue(kMinConditions);
    spcol.setMaxValue(kMaxConditions);
    spcol.setValue(kMinConditions);
    SG.setFixedCols(1);
    SG.setFixedRows(1);
    SG.setDefaultColWidth(kColumnWidth);
    SG.setMonospaced(true);
    SG.setEditing(true);
    e_name.setMaxLength(kNameLength);
    Edit1.setReadOnly(true);
    OKBtn.setDefault(true);
    CancelBtn.setCancel(true);
    p_name.setVisible(false);
    MessBtn.setVisible(false);

    sprow.OnChange = [this] { sprowChange(); };
    spcol.OnChange = [this] { spcolChange(); };
    sprow.OnExit = [this] { sprowExit(); };
    spcol.OnExit = [this] { spcolExit(); };
    FileListBox1.OnClick = [this] { FileListBox1Click(); };
    OKBtn.OnClick = [this] { OKBtnClick(); };
    b_savo.OnClick = [this] { b_savoClick(); };
    b_savc.OnClick = [this] { b_savcClick(); };
    CancelBtn.OnClick = [this] { CancelBtnClick(); };
    MessBtn.OnClick = [this] { MessBtnClick(); };
    SG.OnSetEditText = [this](int col, int row, const std::string& value) {
        SGSetEditText(col, row, value);
    };
}

bool Tf_impldw::truthTable() const {
    return mode_ == kWriteTruthTable || mode_ == kEditTruthTable;
}

std::string Tf_impldw::suffix() const {
    return truthTable() ? "_TT" : "_DT";
}

void Tf_impldw::FormShow() {
    // The mode decides the file mask, the allowed cell characters and, for modes 152 and 153,
    // whether the table list covers the grid until a table is chosen.
    mode_ = run_.TaskCode;
    const std::string mask = truthTable() ? "*_TT.csv" : "*_DT.csv";
    Edit1.setText(mask);
    Label1.setCaption(CaptionTexts[196]);
    l_col.setCaption(CaptionTexts[137]);
    l_row.setCaption(CaptionTexts[197]);
    b_savo.setCaption(CaptionTexts[22]);
    b_savc.setCaption(CaptionTexts[13]);
    CancelBtn.setCaption(CaptionTexts[13]);
    OKBtn.setCaption(CaptionTexts[14]);
    setCaption((truthTable() ? MessageTexts[104] : MessageTexts[103]) + " " + MessageTexts[39] +
               run_.ProjectName + ")");
    allowed_ = truthTable() ? kTruthCharacters : kDataCharacters;
    m_ = spcol.Value();
    n_ = sprow.Value();
    showCounts();
    if (mode_ == kEditDataTable || mode_ == kEditTruthTable) {
        Panel4.setVisible(true);
        Label2.setCaption(MessageTexts[10]);
        FileListBox1.setMask(mask);
        FileListBox1.setDirectory(run_.ResDir);
    } else {
        Panel4.setVisible(false);
    }
}

namespace {

// A count as the field holds it, kept within the field's range; nothing while the field
// holds no number yet (empty, or a sign being typed).
std::optional<int> countIn(const SpinEdit& field) {
    const std::optional<int> typed = tryToInt(field.Text());
    if (!typed) {
        return std::nullopt;
    }
    return std::clamp(*typed, field.MinValue(), field.MaxValue());
}

// A number above the range cannot come within it by typing on, so the field shows the
// highest count at once; one below it may still be on its way to a longer number.
bool capped(SpinEdit& field) {
    const std::optional<int> typed = tryToInt(field.Text());
    if (!typed || *typed <= field.MaxValue()) {
        return false;
    }
    field.setValue(field.MaxValue());
    return true;
}

}  // namespace

// A number typed above the maximum is replaced by the maximum and nothing else happens here.
// Otherwise the grid's cells are saved before n_ changes, since showCounts rewrites every cell
// from cells_. E.g. going from 5 cases to 3 and back to 5 shows cases 4 and 5 as they were.
void Tf_impldw::sprowChange() {
    if (capped(sprow)) {
        return;
    }
    if (const auto count = countIn(sprow)) {
        keepShownCells();
        n_ = *count;
        showCounts();
    }
}

// As sprowChange, for the condition count m_.
void Tf_impldw::spcolChange() {
    if (capped(spcol)) {
        return;
    }
    if (const auto count = countIn(spcol)) {
        keepShownCells();
        m_ = *count;
        showCounts();
    }
}

void Tf_impldw::sprowExit() {
    sprow.setValue(n_);
}

void Tf_impldw::spcolExit() {
    spcol.setValue(m_);
}

// Copies the cells the grid shows into cells_, growing cells_ and its rows as needed but never
// shrinking them, so texts beyond a lowered count stay stored. The bounds take the smaller of each
// count and the grid's size, so a count that has moved ahead of the grid reads no cell the grid
// lacks.
void Tf_impldw::keepShownCells() {
    const auto rows = static_cast<size_t>(std::min(n_, SG.RowCount() - 1));
    const auto cols = static_cast<size_t>(std::min(m_, SG.ColCount() - 1));
    if (cells_.size() < rows) {
        cells_.resize(rows);
    }
    for (size_t i = 0; i < rows; ++i) {
        auto& row = cells_[i];
        if (row.size() < cols) {
            row.resize(cols);
        }
        for (size_t k = 0; k < cols; ++k) {
            row[k] = SG.Cells(static_cast<int>(k) + 1, static_cast<int>(i) + 1);
        }
    }
}

void Tf_impldw::showCounts() {
    SG.beginUpdate();
    // One extra column and row hold the case numbers and condition letters, so 3 conditions by 4
    // cases make a grid of 4 columns by 5 rows.
    SG.setColCount(m_ + 1);
    SG.setRowCount(n_ + 1);
    for (int k = 0; k < m_; ++k) {
        SG.setCells(k + 1, 0, std::string(1, ConditionLetters[static_cast<size_t>(k)]));
    }
    for (int i = 0; i < n_; ++i) {
        SG.setCells(0, i + 1, intToStr(i + 1));
        // Cases and conditions that cells_ does not reach are shown as empty cells.
        const auto* row =
            static_cast<size_t>(i) < cells_.size() ? &cells_[static_cast<size_t>(i)] : nullptr;
        for (int k = 0; k < m_; ++k) {
            const bool kept = row != nullptr && static_cast<size_t>(k) < row->size();
            SG.setCells(k + 1, i + 1, kept ? (*row)[static_cast<size_t>(k)] : std::string());
        }
    }
    SG.endUpdate();
}

void Tf_impldw::SGSetEditText(int col, int row, const std::string& value) {
    // Only a text with a refused character is rewritten; a text that passes stays as typed and
    // nothing else happens.
    const std::string other = otherCharacters(value, allowed_);
    if (other.empty()) {
        return;
    }
    SG.setCells(col, row, onlyCharacters(value, allowed_));
    // Grid positions count from 1, past the fixed column and row; cellName counts from 0.
    dialogs_.message(cellName(col - 1, row - 1) + OwnTexts::kTableCellQuote +
                     shownInMessage(value) + OwnTexts::kTableCellLeftOut1 + shownInMessage(other) +
                     OwnTexts::kTableCellLeftOut2 + cellRule(col - 1));
}

void Tf_impldw::FileListBox1Click() {
    // With no item chosen the index is negative and the grid stays as it is.
    const int index = FileListBox1.ItemIndex();
    if (index < 0) {
        return;
    }
    const std::string name = FileListBox1.item(index);
    Edit1.setText(name);
    const TableCells table = ReadTableFile(files_, FileSystem::join(run_.ResDir, name));
    // Only the first 12 conditions are taken; the message names the file and its full condition
    // count.
    const int conditions = std::min(table.conditionCount(), kMaxConditions);
    if (table.conditionCount() > kMaxConditions) {
        dialogs_.message(OwnTexts::kEditorKeepsTwelve1 + name + OwnTexts::kTableHas +
                         intToStr(table.conditionCount()) + OwnTexts::kEditorKeepsTwelve3);
    }
    // cells_ is replaced whole, so texts kept from earlier counts are dropped; each row holds only
    // the cells read, and showCounts shows the rest empty.
    cells_.assign(static_cast<size_t>(table.caseCount()), {});
    for (int i = 0; i < table.caseCount(); ++i) {
        auto& row = cells_[static_cast<size_t>(i)];
        for (int k = 0; k < conditions; ++k) {
            row.push_back(table.cell(i, k));
        }
    }
    // The counts are taken as read: the fields widen their ranges to hold them. The grid
    // shows the table before the fields change, since a change keeps what the grid shows.
    spcol.setMinValue(std::min(kMinConditions, conditions));
    sprow.setMinValue(std::min(kMinCases, table.caseCount()));
    sprow.setMaxValue(std::max(kMaxCases, table.caseCount()));
    m_ = conditions;
    n_ = table.caseCount();
    showCounts();
    spcol.setValue(m_);
    sprow.setValue(n_);
    SG.Repaint();
    // Hiding the list lets OKBtnClick go on to check the cells.
    Panel4.setVisible(false);
}

std::string Tf_impldw::cellName(int k, int i) const {
    return OwnTexts::kTableCell1 + intToStr(i + 1) + OwnTexts::kTableCell2 +
           ConditionLetters[static_cast<size_t>(k)];
}

std::string Tf_impldw::cellRule(int k) const {
    // The data rule is a single text; the truth rule names the column's letter in both its
    // ConditionLetters and SmallLetters forms.
    if (!truthTable()) {
        return OwnTexts::kDataCellRule;
    }
    const std::string letter(1, ConditionLetters[static_cast<size_t>(k)]);
    const std::string small(1, SmallLetters[static_cast<size_t>(k)]);
    return OwnTexts::kTruthCellRule1 + letter + OwnTexts::kTruthCellRule2 + letter +
           OwnTexts::kTruthCellRule3 + small + OwnTexts::kTruthCellRule4;
}

std::string Tf_impldw::cellProblem(int k, int i) const {
    const std::string& cell = SG.Cells(k + 1, i + 1);
    const std::string letter(1, ConditionLetters[static_cast<size_t>(k)]);
    const std::string small(1, SmallLetters[static_cast<size_t>(k)]);
    const std::string rule = cellRule(k);
    const std::string where = cellName(k, i);
    // An empty cell fails in both kinds of table.
    if (cell.empty()) {
        return where + OwnTexts::kTableCellEmpty + rule;
    }
    // allowed holds when filtering removes nothing; the trim then lets a truth letter between
    // blanks pass.
    const bool allowed = onlyCharacters(cell, allowed_) == cell;
    const std::string trimmed = trim(cell);
    if (truthTable()) {
        if (allowed && (trimmed == letter || trimmed == small)) {
            return {};
        }
        return where + OwnTexts::kTableCellQuote + shownInMessage(cell) +
               OwnTexts::kTableCellNoTruthValue + rule;
    }
    // Whether a data cell holds a number is left to dataCellValue.
    if (allowed && dataCellValue(cell)) {
        return {};
    }
    return where + OwnTexts::kTableCellQuote + shownInMessage(cell) + OwnTexts::kTableCellNoNumber +
           rule;
}

void Tf_impldw::OKBtnClick() {
    // Emptied on every check, so the save panel always opens with an empty name.
    e_name.setText("");
    // In the edit modes, the list still showing means no table has been chosen yet.
    if (Panel4.visible()) {
        dialogs_.message(MessageTexts[2]);
        return;
    }
    // Cells are checked case by case, left to right, and only the first failing one is selected
    // and reported.
    for (int i = 0; i < n_; ++i) {
        for (int k = 0; k < m_; ++k) {
            if (const std::string problem = cellProblem(k, i); !problem.empty()) {
                SG.setCol(k + 1);
                SG.setRow(i + 1);
                dialogs_.message(problem);
                return;
            }
        }
    }
    showSavePanel(true);
    e_name.SetFocus();
}

void Tf_impldw::showSavePanel(bool shown) {
    p_name.setVisible(shown);
    // Enter in the name field saves, as the panel's button does; with OK as the default it
    // would check the grid again and empty the name.
    OKBtn.setDefault(!shown);
    b_savo.setDefault(shown);
}

void Tf_impldw::b_savoClick() {
    // An empty name does nothing and leaves the panel open.
    if (e_name.Text().empty()) {
        return;
    }
    name_ = textBefore(e_name.Text(), '.');
    // A separator would put the table outside the results folder.
    if (const std::string problem = typedNameProblem(e_name.Text()); !problem.empty()) {
        dialogs_.message(problem);
        e_name.SetFocus();
        return;
    }
    // The stem gets _TT or _DT from suffix() and then .csv, e.g. stem "exp" in a truth table gives
    // "exp_TT.csv".
    fileName_ = name_ + suffix() + ".csv";
    // An existing file is overwritten only on Yes. No empties the name so another can be typed;
    // any other answer, such as a closed dialog, keeps the name and returns.
    if (files_.fileExists(FileSystem::join(run_.ResDir, fileName_))) {
        MessBtnClick();
        if (answer_ == Answer::No) {
            e_name.setText("");
            e_name.SetFocus();
        }
        if (answer_ != Answer::Yes) {
            return;
        }
    }
    CSVsave();
}

void Tf_impldw::MessBtnClick() {
    // The answer is stored in answer_ for b_savoClick to read after the call.
    answer_ = dialogs_.question(MessageTexts[95] + "\r" + fileName_ + "\r" + MessageTexts[96]);
}

std::string Tf_impldw::savedCell(int k, int i) const {
    const std::string& cell = SG.Cells(k + 1, i + 1);
    // The minimization takes a truth table's cells as they stand: the letter alone.
    return truthTable() ? trim(cell) : cell;
}

void Tf_impldw::CSVsave() {
    // The whole grid for the fixed-width copy; its parts for the semicolon table.
    std::vector<std::vector<std::string>> grid{SG.Rows(0)};
    std::vector<std::string> caseLabels;
    std::vector<std::vector<std::string>> cells;
    for (int i = 0; i < n_; ++i) {
        caseLabels.push_back(SG.Cells(0, i + 1));
        std::vector<std::string> row;
        for (int k = 0; k < m_; ++k) {
            row.push_back(savedCell(k, i));
        }
        // Each grid row is the case label followed by the saved cells, matching the header row's
        // layout.
        grid.push_back({caseLabels.back()});
        grid.back().insert(grid.back().end(), row.begin(), row.end());
        cells.push_back(std::move(row));
    }
    // The header row without its corner cell gives the condition labels, and the corner cell
    // becomes the table's title.
    const std::vector<std::string> header(grid[0].begin() + 1, grid[0].end());
    // The copy goes to the CodDir folder as .txt, the table to ResDir under fileName_.
    const std::string copyPath = FileSystem::join(run_.CodDir, name_ + suffix() + ".txt");
    const std::string tablePath = FileSystem::join(run_.ResDir, fileName_);
    // Both line sets are built first, so a cell refused by fixedWidthTableLines or tableFileLines
    // throws before any file is written.
    const std::vector<std::string> copyLines = fixedWidthTableLines(copyPath, grid);
    const std::vector<std::string> tableLines =
        tableFileLines(tablePath, grid[0][0], header, caseLabels, cells);
    // The copy and the table are one save: a table without its copy, or the other way
    // round, is none.
    FileBatch batch(files_);
    batch.add(copyPath, [&] { files_.writeLines(copyPath, copyLines); });
    batch.add(tablePath, [&] { files_.writeLines(tablePath, tableLines); });
    batch.write();
    // Only after both files are written is the table opened in the editor and the window closed
    // with Ok.
    ReportWriter(run_, files_, starter_).startEditor(tablePath);
    dialogs_.message(MessageTexts[94] + "\r\n" + tablePath + "\r\n" + copyPath);
    setModalResult(ModalResult::Ok);
}

void Tf_impldw::b_savcClick() {
    showSavePanel(false);
}

void Tf_impldw::CancelBtnClick() {
    Close();
}

}  // namespace tirvo
