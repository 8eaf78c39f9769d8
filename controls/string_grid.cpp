/*
 * Stores a grid's texts row by row, trimmed to the last set cell, plus fixed counts, column widths
 * and the current cell. Every setter reports its change through told, which holds changes back
 * while beginUpdate calls outnumber endUpdate calls. Count changes go through keepCurrentInside so
 * the current cell stays valid. The user entry points move the current cell before firing OnClick.
 */
#include "controls/string_grid.h"

#include <algorithm>
#include <stdexcept>

namespace tirvo {

namespace {

constexpr auto kItems = ControlChange::Aspect::Items;
// A new grid has five rows and five columns.
constexpr int kDefaultCount = 5;

// One shared empty string that Cells returns by reference for cells past a row's stored end.
const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

void checkCount(int count, const char* what) {
    if (count < 0) {
        // Only negative counts are refused; zero rows or columns are allowed.
        throw std::out_of_range(std::string("a grid cannot have ") + std::to_string(count) + " " +
                                what);
    }
}

// The current row (column) after a change of the counts: on the first cell that is not
// fixed when it was before it, inside the grid, or -1 when there are no cells.
int keptInside(int current, int fixed, int count) {
    // Worked examples: current 0, fixed 1, count 5 gives clamp(0, 1, 4) = 1; when every row is
    // fixed (fixed 5, count 5), first is 0 and the current stays in 0..4.
    if (count == 0) {
        return -1;
    }
    const int first = fixed < count ? fixed : 0;
    return std::clamp(current, first, count - 1);
}

}  // namespace

// Each of the five rows starts with no stored cells, and every column width starts at -1, the
// default width.
StringGrid::StringGrid()
    : rows_(kDefaultCount), colCount_(kDefaultCount), colWidths_(kDefaultCount, -1) {}

void StringGrid::checkCell(int col, int row) const {
    if (col < 0 || col >= colCount_ || row < 0 || row >= RowCount()) {
        throw std::out_of_range("grid cell (col " + std::to_string(col) + ", row " +
                                std::to_string(row) + ") is outside the grid of " +
                                std::to_string(colCount_) + " columns and " +
                                std::to_string(RowCount()) + " rows");
    }
}

void StringGrid::checkCol(int col) const {
    if (col < 0 || col >= colCount_) {
        throw std::out_of_range("grid column " + std::to_string(col) + " is outside the grid of " +
                                std::to_string(colCount_) + " columns");
    }
}

void StringGrid::checkRow(int row) const {
    if (row < 0 || row >= RowCount()) {
        throw std::out_of_range("grid row " + std::to_string(row) + " is outside the grid of " +
                                std::to_string(RowCount()) + " rows");
    }
}

void StringGrid::told(ControlChange change) {
    // During an update only a flag is set; endUpdate sends a single Items change for all of them.
    if (updating_ > 0) {
        changedWhileUpdating_ = true;
        return;
    }
    notify(change);
}

void StringGrid::keepCurrentInside() {
    row_ = keptInside(row_, fixedRows_, RowCount());
    col_ = keptInside(col_, fixedCols_, colCount_);
}

void StringGrid::setColCount(int count) {
    checkCount(count, "columns");
    if (count == colCount_) {
        return;
    }
    colCount_ = count;
    // Rows are only shortened, never lengthened: cells past a row's stored end already read as
    // empty.
    for (auto& cells : rows_) {
        if (cells.size() > static_cast<size_t>(count)) {
            cells.resize(static_cast<size_t>(count));
        }
    }
    // New columns get -1, the default width.
    colWidths_.resize(static_cast<size_t>(count), -1);
    // Lowering the fixed count first keeps the clamp in keepCurrentInside within the new count.
    fixedCols_ = std::min(fixedCols_, count);
    keepCurrentInside();
    told({kItems});
}

void StringGrid::setRowCount(int count) {
    checkCount(count, "rows");
    if (count == RowCount()) {
        return;
    }
    // New rows start with no stored cells, and so read as empty.
    rows_.resize(static_cast<size_t>(count));
    fixedRows_ = std::min(fixedRows_, count);
    keepCurrentInside();
    told({kItems});
}

void StringGrid::setFixedCols(int count) {
    if (count < 0 || count > colCount_) {
        throw std::out_of_range(std::to_string(count) + " fixed columns in a grid of " +
                                std::to_string(colCount_) + " columns");
    }
    if (count != fixedCols_) {
        fixedCols_ = count;
        keepCurrentInside();
        told({kItems});
    }
}

void StringGrid::setFixedRows(int count) {
    if (count < 0 || count > RowCount()) {
        throw std::out_of_range(std::to_string(count) + " fixed rows in a grid of " +
                                std::to_string(RowCount()) + " rows");
    }
    if (count != fixedRows_) {
        fixedRows_ = count;
        keepCurrentInside();
        told({kItems});
    }
}

const std::string& StringGrid::Cells(int col, int row) const {
    checkCell(col, row);
    const auto& cells = rows_[static_cast<size_t>(row)];
    // A cell past the row's stored end reads as the shared empty string.
    return static_cast<size_t>(col) < cells.size() ? cells[static_cast<size_t>(col)] : emptyText();
}

void StringGrid::setCells(int col, int row, const std::string& text) {
    checkCell(col, row);
    auto& cells = rows_[static_cast<size_t>(row)];
    const auto at = static_cast<size_t>(col);
    // Writing empty past the stored end changes nothing and stores nothing; writing "x" to column
    // 5 of a row storing 2 cells grows it to 6, with the cells between them empty.
    if (at >= cells.size()) {
        if (text.empty()) {
            return;
        }
        cells.resize(at + 1);
    } else if (cells[at] == text) {
        return;
    }
    cells[at] = text;
    told({ControlChange::Aspect::Cell, col, row});
}

std::vector<std::string> StringGrid::Rows(int row) const {
    checkRow(row);
    // The copy is padded with empty strings, or cut, to exactly ColCount cells.
    std::vector<std::string> cells = rows_[static_cast<size_t>(row)];
    cells.resize(static_cast<size_t>(colCount_));
    return cells;
}

std::vector<std::string> StringGrid::Cols(int col) const {
    checkCol(col);
    std::vector<std::string> cells;
    cells.reserve(rows_.size());
    for (int row = 0; row < RowCount(); ++row) {
        // Going through Cells reads unstored cells as empty.
        cells.push_back(Cells(col, row));
    }
    return cells;
}

void StringGrid::setRows(int row, const std::vector<std::string>& texts) {
    checkRow(row);
    // Each cell goes through setCells, so each changed cell is told on its own unless beginUpdate
    // has been called.
    for (int col = 0; col < colCount_; ++col) {
        setCells(col, row,
                 static_cast<size_t>(col) < texts.size() ? texts[static_cast<size_t>(col)]
                                                         : emptyText());
    }
}

void StringGrid::Clean() {
    bool changed = false;
    for (auto& cells : rows_) {
        // Rows are checked before they are cleared, so the view is told only when some cell held
        // text.
        changed = changed || !cells.empty();
        cells.clear();
    }
    if (changed) {
        told({kItems});
    }
}

void StringGrid::beginUpdate() {
    ++updating_;
}

void StringGrid::endUpdate() {
    // Calls nest: only the endUpdate that brings the count back to zero notifies, and an endUpdate
    // without a matching beginUpdate does nothing.
    if (updating_ > 0 && --updating_ == 0 && changedWhileUpdating_) {
        changedWhileUpdating_ = false;
        notify({kItems});
    }
}

int StringGrid::ColWidths(int col) const {
    checkCol(col);
    const int width = colWidths_[static_cast<size_t>(col)];
    return width < 0 ? defaultColWidth_ : width;
}

void StringGrid::setColWidths(int col, int width) {
    // The effective width is compared, so giving a default-width column the default width stores
    // nothing; ColWidths also checks col first.
    if (ColWidths(col) != width) {
        colWidths_[static_cast<size_t>(col)] = width;
        told({ControlChange::Aspect::State, col, -1});
    }
}

void StringGrid::setDefaultColWidth(int width) {
    if (width != defaultColWidth_) {
        defaultColWidth_ = width;
        // Every explicit width goes back to -1, so each column then follows the new default.
        std::fill(colWidths_.begin(), colWidths_.end(), -1);
        told({});
    }
}

void StringGrid::setRow(int row) {
    checkRow(row);
    if (row != row_) {
        row_ = row;
        told({});
    }
}

void StringGrid::setCol(int col) {
    checkCol(col);
    if (col != col_) {
        col_ = col;
        told({});
    }
}

void StringGrid::mouseDown(MouseButton button, int col, int row) {
    // Outside the cells, the mouse cell is -1, -1, but the handlers still run.
    const bool inside = col >= 0 && col < colCount_ && row >= 0 && row < RowCount();
    mouseCol_ = inside ? col : -1;
    mouseRow_ = inside ? row : -1;
    if (OnMouseDown) {
        OnMouseDown(button);
    }
    if (button != MouseButton::Left) {
        return;
    }
    // Any left press, inside or not, arms the click that the next left release fires.
    clickPending_ = true;
    // Presses on fixed cells or outside the grid leave the current cell as it is.
    if (inside && !isFixed(col, row) && (col != col_ || row != row_)) {
        col_ = col;
        row_ = row;
        told({});
    }
}

void StringGrid::mouseUp(MouseButton button, int col, int row) {
    const bool inside = col >= 0 && col < colCount_ && row >= 0 && row < RowCount();
    mouseCol_ = inside ? col : -1;
    mouseRow_ = inside ? row : -1;
    // OnClick fires before OnMouseUp, and only once per armed press.
    if (button == MouseButton::Left && clickPending_) {
        clickPending_ = false;
        click();
    }
    if (OnMouseUp) {
        OnMouseUp(button);
    }
}

void StringGrid::doubleClick() {
    // The release that ends a double click is no click of its own.
    clickPending_ = false;
    fire(OnDblClick);
}

void StringGrid::userSelectCell(int col, int row) {
    checkCell(col, row);
    // Keyboard moves onto a fixed cell are ignored and fire no OnClick.
    if (isFixed(col, row)) {
        return;
    }
    // OnClick fires even when the cell is already current.
    if (col != col_ || row != row_) {
        col_ = col;
        row_ = row;
        told({});
    }
    click();
}

bool StringGrid::userTab(Tab tab) {
    const int first = fixedCols_;
    const int last = colCount_ - 1;
    // With no column or no row that is not fixed, there is no cell to move to.
    if (first > last || fixedRows_ >= RowCount()) {
        return false;
    }
    int col = col_;
    int row = row_;
    if (tab == Tab::Next) {
        // Next, with one fixed column and four columns: from (3, 2) to (1, 3); from a fixed row,
        // to the first cell that is not fixed.
        if (row < fixedRows_) {
            col = first;
            row = fixedRows_;
        } else if (col < first) {
            col = first;
        } else if (col < last) {
            ++col;
        } else {
            col = first;
            ++row;
        }
        if (row >= RowCount()) {
            return false;
        }
    } else {
        // Previous, in the same grid: from (1, 2) to (3, 1); from a fixed column or row, to the
        // last column of the row above.
        if (col > first && row >= fixedRows_) {
            --col;
        } else {
            col = last;
            --row;
        }
        if (row < fixedRows_) {
            return false;
        }
    }
    userSelectCell(col, row);
    return true;
}

bool StringGrid::userEditCell(int col, int row, const std::string& text) {
    checkCell(col, row);
    // Edits are refused while Editing is off or on fixed cells, and neither the cell nor the
    // handler is touched.
    if (!editing_ || isFixed(col, row)) {
        return false;
    }
    // The text is stored before OnSetEditText runs, so the handler reads the new value through
    // Cells.
    setCells(col, row, text);
    if (OnSetEditText) {
        OnSetEditText(col, row, text);
    }
    return true;
}

}  // namespace tirvo
