/*
 * Tests StringGrid, which holds text cells addressed as (col, row). Row 0 is a fixed header by
 * default. Resizing keeps the cells that still fit, and any index outside the grid throws
 * std::out_of_range with a message. Listeners hear of each changed cell, or once for a whole
 * update. The current cell (Col, Row) moves silently when set from code. It fires OnClick when the
 * user moves it by mouse, by userSelectCell or by Tab. Changes records listener notices and Events
 * records event names in the order they fire.
 */
#include "controls/string_grid.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

using Texts = std::vector<std::string>;

struct Changes {
    explicit Changes(Control& control) {
        // The listener captures this, so a Changes object must not be copied or moved once built.
        control.listen([this](const ControlChange& change) { seen.push_back(change); });
    }
    std::vector<ControlChange> seen;
};

// Records the grid's events in the order they fire.
struct Events {
    explicit Events(StringGrid& grid) {
        // The constructor replaces the grid's handlers. A test that sets OnClick later overrides
        // the one recorded here. Only the left button records "down".
        grid.OnMouseDown = [this](MouseButton button) {
            seen.push_back(button == MouseButton::Left ? "down" : "down other");
        };
        grid.OnMouseUp = [this](MouseButton) { seen.push_back("up"); };
        grid.OnClick = [this] { seen.push_back("click"); };
        grid.OnDblClick = [this] { seen.push_back("double"); };
    }
    Texts seen;
};

TEST(StringGrid, CountsIncludeTheHeaderRow) {
    StringGrid grid;
    // Counts include the header row. isFixed(1, 0) is true only because row 0 is that header.
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 0);
    grid.setColCount(3);
    grid.setRowCount(4);
    grid.setCells(0, 0, "Code");
    grid.setCells(2, 3, "last");
    EXPECT_EQ(grid.Cells(0, 0), "Code");
    EXPECT_EQ(grid.Cells(2, 3), "last");
    EXPECT_EQ(grid.Cells(1, 1), "");
    EXPECT_TRUE(grid.isFixed(1, 0));
    EXPECT_FALSE(grid.isFixed(0, 1));
}

TEST(StringGrid, ResizingKeepsTheSurvivingCells) {
    StringGrid grid;
    grid.setColCount(3);
    grid.setRowCount(3);
    grid.setCells(1, 1, "a");
    grid.setCells(2, 2, "b");
    // Shrinking to 2 columns drops column 2 together with "b". Growing to 5 rows adds empty rows.
    grid.setColCount(2);
    grid.setRowCount(5);
    EXPECT_EQ(grid.Cells(1, 1), "a");
    EXPECT_EQ(grid.Cells(1, 4), "");
    grid.setColCount(3);
    EXPECT_EQ(grid.Cells(2, 2), "");  // the column was gone: its cells with it
    EXPECT_EQ(grid.Rows(1), (Texts{"", "a", ""}));
    EXPECT_EQ(grid.Cols(1), (Texts{"", "a", "", "", ""}));
}

TEST(StringGrid, ACellOutsideTheGridThrows) {
    StringGrid grid;
    grid.setColCount(2);
    grid.setRowCount(2);
    EXPECT_THROW(grid.Cells(2, 0), std::out_of_range);
    EXPECT_THROW(grid.Cells(0, -1), std::out_of_range);
    // The valid indexes in a 2 by 2 grid are 0 and 1. A negative index, a width past the columns,
    // and 3 fixed rows in a grid of 2 rows all throw.
    EXPECT_THROW(grid.setCells(0, 2, "x"), std::out_of_range);
    EXPECT_THROW(grid.setRow(2), std::out_of_range);
    EXPECT_THROW(grid.ColWidths(5), std::out_of_range);
    EXPECT_THROW(grid.setFixedRows(3), std::out_of_range);
    try {
        grid.Cells(4, 1);
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(),
                     "grid cell (col 4, row 1) is outside the grid of 2 columns and 2 rows");
    }
}

TEST(StringGrid, SettingACellTellsThatCellOnlyOnARealChange) {
    StringGrid grid;
    Changes changes(grid);
    // The default grid holds cell (4, 4). Writing "" into an empty cell, or repeating "x", is no
    // change, so only one Cell notice arrives.
    grid.setCells(3, 2, "x");
    grid.setCells(3, 2, "x");
    grid.setCells(4, 4, "");
    ASSERT_EQ(changes.seen.size(), 1u);
    EXPECT_EQ(changes.seen[0].aspect, ControlChange::Aspect::Cell);
    EXPECT_EQ(changes.seen[0].col, 3);
    EXPECT_EQ(changes.seen[0].row, 2);
}

TEST(StringGrid, AnUpdateTellsItsCellsOnce) {
    StringGrid grid;
    grid.setColCount(100);
    Changes changes(grid);
    // The 100 cell writes inside the update collapse into a single Items notice, not 100 Cell
    // notices.
    grid.beginUpdate();
    for (int col = 0; col < 100; ++col) {
        grid.setCells(col, 1, std::to_string(col));
    }
    grid.endUpdate();
    ASSERT_EQ(changes.seen.size(), 1u);
    EXPECT_EQ(changes.seen[0].aspect, ControlChange::Aspect::Items);
}

TEST(StringGrid, TheCurrentCellFromCodeFiresNothing) {
    StringGrid grid;
    Events events(grid);
    // The default current cell is (0, 1), the first cell below the header.
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 0);
    grid.setRow(3);
    grid.setCol(2);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_TRUE(events.seen.empty());
}

TEST(StringGrid, TheCurrentCellStaysInsideAShrunkGrid) {
    StringGrid grid;
    // Shrinking clamps Row to the last row. With 3 rows Row becomes 2, and with 1 row it becomes
    // 0, the header. With no rows it is -1, and FixedRows drops to 0.
    grid.setRow(4);
    grid.setRowCount(3);
    EXPECT_EQ(grid.Row(), 2);
    grid.setRowCount(1);
    EXPECT_EQ(grid.Row(), 0);  // only the header is left
    grid.setRowCount(0);
    EXPECT_EQ(grid.Row(), -1);
    EXPECT_EQ(grid.FixedRows(), 0);
}

TEST(StringGrid, AClickIsDownThenClickBeforeUp) {
    StringGrid grid;
    Events events(grid);
    int rowAtClick = -1;
    // This replaces the Events handler, so the test records "click" itself. The current row is
    // already 3 when OnClick runs.
    grid.OnClick = [&] {
        rowAtClick = grid.Row();
        events.seen.push_back("click");
    };
    grid.mouseDown(MouseButton::Left, 2, 3);
    grid.mouseUp(MouseButton::Left, 2, 3);
    EXPECT_EQ(events.seen, (Texts{"down", "click", "up"}));
    EXPECT_EQ(rowAtClick, 3);
    EXPECT_EQ(grid.Col(), 2);
}

TEST(StringGrid, ADoubleClickArrivesAsDownUpDownDoubleUp) {
    StringGrid grid;
    Events events(grid);
    grid.mouseDown(MouseButton::Left, 1, 1);
    grid.mouseUp(MouseButton::Left, 1, 1);
    // The second press on the same cell records no "click". doubleClick fires between that press
    // and its release.
    grid.mouseDown(MouseButton::Left, 1, 1);
    grid.doubleClick();
    grid.mouseUp(MouseButton::Left, 1, 1);
    EXPECT_EQ(events.seen, (Texts{"down", "click", "up", "down", "double", "up"}));
}

TEST(StringGrid, TheMouseCellIsKeptAndTheHeaderMovesNoCurrentCell) {
    StringGrid grid;
    int downRow = -2;
    grid.OnMouseDown = [&](MouseButton) { downRow = grid.mouseRow(); };
    // A press on the header row sets mouseCol and mouseRow, readable inside OnMouseDown, but
    // leaves the current cell at (0, 1). A release outside the cells, at (-1, -1), resets both to
    // -1.
    grid.mouseDown(MouseButton::Left, 2, 0);
    EXPECT_EQ(downRow, 0);
    EXPECT_EQ(grid.mouseCol(), 2);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 0);
    grid.mouseUp(MouseButton::Left, -1, -1);
    EXPECT_EQ(grid.mouseCol(), -1);
    EXPECT_EQ(grid.mouseRow(), -1);
}

TEST(StringGrid, ARightPressNeitherMovesNorClicks) {
    StringGrid grid;
    Events events(grid);
    // A right press records the mouse cell but neither moves the current cell nor fires a click.
    grid.mouseDown(MouseButton::Right, 3, 3);
    grid.mouseUp(MouseButton::Right, 3, 3);
    EXPECT_EQ(events.seen, (Texts{"down other", "up"}));
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.mouseRow(), 3);
}

TEST(StringGrid, AUserSelectedCellIsCurrentWhenTheClickFires) {
    StringGrid grid;
    int colAtClick = -1;
    grid.OnClick = [&] { colAtClick = grid.Col(); };
    // The current cell is updated before OnClick runs. A header cell is refused entirely: no click
    // and no move.
    grid.userSelectCell(3, 2);
    EXPECT_EQ(colAtClick, 3);
    EXPECT_EQ(grid.Row(), 2);
    colAtClick = -1;
    grid.userSelectCell(3, 0);  // a header cell is never current
    EXPECT_EQ(colAtClick, -1);
    EXPECT_EQ(grid.Row(), 2);
}

// One Tab case. The grid's fixed columns and rows, the start cell and the key, then whether
// userTab reports a move and the cell it ends on.
struct TabCase {
    int fixedCols;
    int fixedRows;
    int col;
    int row;
    StringGrid::Tab tab;
    bool moves;
    int toCol;
    int toRow;
};

// A grid of 3 columns and 3 rows.
const TabCase kTabCases[] = {
    {1, 1, 1, 1, StringGrid::Tab::Next, true, 2, 1},
    {1, 1, 2, 1, StringGrid::Tab::Next, true, 1, 2},  // a row's last to the next row's first
    {1, 1, 2, 2, StringGrid::Tab::Next, false, 2, 2},
    {1, 1, 1, 2, StringGrid::Tab::Previous, true, 2, 1},  // back across a row's start
    {1, 1, 2, 2, StringGrid::Tab::Previous, true, 1, 2},
    {1, 1, 1, 1, StringGrid::Tab::Previous, false, 1, 1},
    // A fixed cell made current from code.
    {1, 1, 0, 2, StringGrid::Tab::Next, true, 1, 2},
    {1, 1, 0, 2, StringGrid::Tab::Previous, true, 2, 1},
    {1, 1, 2, 0, StringGrid::Tab::Next, true, 1, 1},
    {1, 1, 2, 0, StringGrid::Tab::Previous, false, 2, 0},
    {0, 0, 2, 0, StringGrid::Tab::Next, true, 0, 1},
    {0, 0, 0, 0, StringGrid::Tab::Previous, false, 0, 0},
    {3, 1, 1, 1, StringGrid::Tab::Next, false, 1, 1},  // no cell takes a value
};

// Tab walks the cells that are not fixed in reading order and wraps from a row's last column to
// the next row's first free column. At either end it returns false and fires nothing. From a fixed
// cell it goes to the nearest free cell after or before it. For example (0,2) Previous goes to
// (2,1), and (2,0) Next goes to (1,1). With 3 fixed columns no cell is free, so nothing moves.
TEST(StringGrid, TabMovesOverTheCellsThatAreNotFixedRowAfterRow) {
    for (const TabCase& c : kTabCases) {
        StringGrid grid;
        grid.setColCount(3);
        grid.setRowCount(3);
        grid.setFixedCols(c.fixedCols);
        grid.setFixedRows(c.fixedRows);
        grid.setCol(c.col);
        grid.setRow(c.row);
        // Events is attached only after the start cell is set, so seen holds only what userTab
        // fires.
        Events events(grid);
        const std::string at = std::to_string(c.col) + "," + std::to_string(c.row) +
                               (c.tab == StringGrid::Tab::Next ? " Tab" : " Shift+Tab");
        EXPECT_EQ(grid.userTab(c.tab), c.moves) << at;
        EXPECT_EQ(grid.Col(), c.toCol) << at;
        EXPECT_EQ(grid.Row(), c.toRow) << at;
        EXPECT_EQ(events.seen, c.moves ? Texts{"click"} : Texts{}) << at;
    }
}

TEST(StringGrid, OnlyCellsThatAreNotFixedCanBeEditedAndOnlyWhenEditing) {
    StringGrid grid;
    std::vector<std::string> edits;
    grid.OnSetEditText = [&](int col, int row, const std::string& value) {
        edits.push_back(std::to_string(col) + "," + std::to_string(row) + "=" + value);
    };
    // An edit is refused unless editing is on, and a header cell is refused even then.
    // OnSetEditText hears only accepted edits, as col, row and value.
    EXPECT_FALSE(grid.userEditCell(1, 1, "x"));
    grid.setEditing(true);
    EXPECT_FALSE(grid.userEditCell(1, 0, "x"));
    EXPECT_TRUE(grid.userEditCell(1, 2, "y"));
    EXPECT_EQ(grid.Cells(1, 2), "y");
    EXPECT_EQ(grid.Cells(1, 0), "");
    EXPECT_EQ(edits, (Texts{"1,2=y"}));
}

TEST(StringGrid, TheDefaultWidthResetsEveryColumn) {
    StringGrid grid;
    grid.setColWidths(1, 120);
    EXPECT_EQ(grid.ColWidths(1), 120);
    // Every column starts at 64, and columns added later take that width too. setDefaultColWidth
    // then overwrites even a column set by hand.
    EXPECT_EQ(grid.ColWidths(0), 64);
    grid.setColCount(8);
    EXPECT_EQ(grid.ColWidths(1), 120);
    EXPECT_EQ(grid.ColWidths(7), 64);
    grid.setDefaultColWidth(30);
    EXPECT_EQ(grid.ColWidths(1), 30);
}

TEST(StringGrid, RowsSetAndCleaned) {
    StringGrid grid;
    grid.setColCount(3);
    // Values past ColCount are dropped, and missing values blank the rest of the row. Clean
    // empties every cell but keeps the size.
    grid.setRows(0, {"Code", "Count", "Extra", "ignored"});
    grid.setRows(1, {"Anger"});
    EXPECT_EQ(grid.Rows(0), (Texts{"Code", "Count", "Extra"}));
    EXPECT_EQ(grid.Rows(1), (Texts{"Anger", "", ""}));
    grid.setRows(0, {"Code"});
    EXPECT_EQ(grid.Rows(0), (Texts{"Code", "", ""}));
    grid.Clean();
    EXPECT_EQ(grid.Cells(0, 0), "");
    EXPECT_EQ(grid.Cells(0, 1), "");
    EXPECT_EQ(grid.ColCount(), 3);
}

TEST(StringGrid, ATimeLineGridIsFilledCellByCell) {
    StringGrid grid;
    grid.setRowCount(50);
    grid.setColCount(100000);
    // Rows 0, 7, ... 49 are filled, since 49 = 7 × 7, while row 48 stays empty. This is 8 rows of
    // 100000 cells each, set one by one.
    for (int row = 0; row < 50; row += 7) {
        for (int col = 0; col < 100000; ++col) {
            grid.setCells(col, row, "x");
        }
    }
    EXPECT_EQ(grid.Cells(99999, 49), "x");
    EXPECT_EQ(grid.Cells(99999, 48), "");
}

}  // namespace
}  // namespace tirvo
