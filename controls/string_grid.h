#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/control.h"

namespace tirvo {

// A grid of texts. ColCount and RowCount include the fixed (header) rows and columns, and
// the fixed cells are addressed like any other: Cells(0, 0) is the top left header cell.
// Row and Col are the current cell; setting them from code fires no event. A time line
// can have 100,000 columns: a row stores its cells only up to its last non-empty one.
//
// The view is told Cell (col, row) for one cell, Items for the counts or every cell,
// State with col set for one column's width, and plain State for everything else.
class StringGrid : public Control {
public:
    StringGrid();

    Handler OnClick;
    Handler OnDblClick;
    std::function<void(MouseButton)> OnMouseDown;
    std::function<void(MouseButton)> OnMouseUp;
    // After the user has edited a cell.
    std::function<void(int col, int row, const std::string& value)> OnSetEditText;

    int ColCount() const { return colCount_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    // The cells that survive keep their texts; new cells are empty. A count below the
    // fixed count lowers the fixed count.
    void setColCount(int count);
    void setRowCount(int count);
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    // At most the column (row) count.
    void setFixedCols(int count);
    void setFixedRows(int count);
    bool isFixed(int col, int row) const { return col < fixedCols_ || row < fixedRows_; }

    // Out of the grid: std::out_of_range.
    const std::string& Cells(int col, int row) const;
    void setCells(int col, int row, const std::string& text);
    // Every cell of a row (of a column), empty ones included.
    std::vector<std::string> Rows(int row) const;
    std::vector<std::string> Cols(int col) const;
    // Sets a row's cells from texts in turn, emptying the cells after the last text.
    void setRows(int row, const std::vector<std::string>& texts);
    // Empties every cell, the fixed ones included; the counts stay.
    void Clean();
    // Many cell changes told to the view once, at endUpdate.
    void beginUpdate();
    void endUpdate();

    // In pixels. Setting the default width gives every column the default width.
    int ColWidths(int col) const;
    void setColWidths(int col, int width);
    int DefaultColWidth() const { return defaultColWidth_; }
    void setDefaultColWidth(int width);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int height) { assign(defaultRowHeight_, height); }

    // The user may edit the cells that are not fixed.
    bool Editing() const { return editing_; }
    void setEditing(bool editing) { assign(editing_, editing); }
    // The current cell shows as its whole row.
    bool RowSelect() const { return rowSelect_; }
    void setRowSelect(bool rowSelect) { assign(rowSelect_, rowSelect); }
    // Rows drawn in alternating colours.
    bool AlternateColor() const { return alternateColor_; }
    void setAlternateColor(bool alternate) { assign(alternateColor_, alternate); }
    // Cells drawn in a fixed-pitch font, for texts aligned in columns.
    bool monospaced() const { return monospaced_; }
    void setMonospaced(bool monospaced) { assign(monospaced_, monospaced); }

    // The current cell, kept on the cells that are not fixed while there are any; -1 only
    // while the grid has no rows (columns). Out of the grid: std::out_of_range.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void setRow(int row);
    void setCol(int col);

    // The cell of the last mouse event; -1 and -1 outside the cells.
    int mouseCol() const { return mouseCol_; }
    int mouseRow() const { return mouseRow_; }

    // The user's entry points, called in the order a mouse gives: a click is down, up; a double
    // click is down, up, down, doubleClick, up. A left press on a cell that is not fixed
    // makes it the current cell after OnMouseDown; the release that ends a left press fires
    // OnClick before OnMouseUp, except the release of a double click.
    void mouseDown(MouseButton button, int col, int row);
    void mouseUp(MouseButton button, int col, int row);
    void click() { fire(OnClick); }
    void doubleClick();
    // The user moves to a cell (with the keyboard): it becomes current, then OnClick.
    void userSelectCell(int col, int row);
    // The user's Tab (Shift+Tab): the next (previous) cell that is not fixed, row after row,
    // becomes current, then OnClick. False past the last (first) such cell, where the key
    // leaves the grid.
    enum class Tab { Next, Previous };
    bool userTab(Tab tab);
    // The user's edit of a cell that may be edited; false when it may not.
    bool userEditCell(int col, int row, const std::string& text);

private:
    void checkCell(int col, int row) const;
    void checkCol(int col) const;
    void checkRow(int row) const;
    void told(ControlChange change);
    void keepCurrentInside();

    // rows_[row] holds the cells up to its last one set; the rest are empty.
    std::vector<std::vector<std::string>> rows_;
    int colCount_ = 0;
    int fixedCols_ = 0;
    int fixedRows_ = 1;
    // -1: the default width.
    std::vector<int> colWidths_;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    bool editing_ = false;
    bool rowSelect_ = false;
    bool alternateColor_ = false;
    bool monospaced_ = false;
    int row_ = 1;
    int col_ = 0;
    int mouseCol_ = -1;
    int mouseRow_ = -1;
    bool clickPending_ = false;
    int updating_ = 0;
    bool changedWhileUpdating_ = false;
};

}  // namespace tirvo
