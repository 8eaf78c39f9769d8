// The binder contract for the lists and the grid: a model change shows in the widget
// without firing the user's event, and a user action reaches the model and its handler once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTest>

#include "controls/file_list_box.h"
#include "controls/list_box.h"
#include "controls/string_grid.h"
#include "core/file_system.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/binder_test_window.h"
#include "tests/ui/keyboard.h"

namespace tirvo {
namespace {

using testing::BinderFixture;
using Rows = std::vector<int>;

// Reads the item texts in row order so a test can compare the shown order with the model's order.
// For example, a sorted list given "joy", "anger" and "bliss" reads back as anger, bliss, joy.
QStringList texts(const QListWidget& widget) {
    QStringList result;
    for (int i = 0; i < widget.count(); ++i) {
        result.append(widget.item(i)->text());
    }
    return result;
}

// Reads the rows from the selection model, not from the current row, so an empty result means
// nothing is selected even when a current row is left. selectedIndexes has no set order, so the
// rows are sorted before they are compared with a fixed vector such as {0, 2, 3}.
Rows selectedRows(const QListWidget& widget) {
    Rows rows;
    for (const QModelIndex& index : widget.selectionModel()->selectedIndexes()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Gives the middle of the row's item rectangle in viewport coordinates, which are the coordinates
// clickItem sends its mouse events in. The row must be a shown item.
QPoint centre(const QListWidget& widget, int row) {
    return widget.visualItemRect(widget.item(row)).center();
}

// The press and release go to the viewport, the child of an item view that takes mouse input.
// Modifiers default to none; Ctrl and Shift give the extended selections of the multi-select test.
void clickItem(QListWidget& widget, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, modifiers, centre(widget, row));
}

// The events a real double click delivers to a widget.
void doubleClick(QWidget* widget, QPoint at) {
    // mouseDClick delivers only the double-click event, so a press and release come before it and
    // a release after it, as with a real double click. This is why the double-click tests see a
    // second "down".
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// Every change in this test comes from code, so clicks must still be 0 at the end, even though the
// selection and the current row move.
TEST(ListBoxBinder, ShowsModelChangesWithoutFiringTheClick) {
    ListBox list{ListBox::Sorted};
    BinderFixture f;
    int clicks = 0;
    list.OnClick = [&] { ++clicks; };
    list.add("joy");
    // The model control and the widget share the name "ListBox1". Both exist before bind(), which
    // builds the binding over the model and the dialog that holds the widget.
    f.model.addControl("ListBox1", list);
    auto* widget = f.widget<QListWidget>("ListBox1");
    f.bind();
    // The item added before bind is already shown, so binding copies the model's existing state
    // into the widget.
    EXPECT_EQ(texts(*widget), QStringList{"joy"});

    list.add("anger");
    list.add("bliss");
    EXPECT_EQ(texts(*widget), (QStringList{"anger", "bliss", "joy"}));
    // In sorted order, row 2 is "joy".
    list.setItemIndex(2);
    EXPECT_EQ(widget->currentRow(), 2);
    EXPECT_EQ(selectedRows(*widget), Rows{2});
    // Removing row 0 moves "joy" from row 2 to row 1, and the current row follows it to 1 rather
    // than staying at 2.
    list.remove(0);
    EXPECT_EQ(texts(*widget), (QStringList{"bliss", "joy"}));
    EXPECT_EQ(widget->currentRow(), 1);
    list.remove(1);  // the current item: nothing is selected after it
    EXPECT_EQ(widget->currentRow(), -1);
    EXPECT_TRUE(selectedRows(*widget).empty());
    // Only "bliss" is left at row 0, and setItem replaces its text in place.
    list.setItem(0, "calm");
    EXPECT_EQ(texts(*widget), QStringList{"calm"});
    list.setVisible(false);
    EXPECT_TRUE(widget->isHidden());
    // The list is shown again so that clear is checked on a visible list.
    list.setVisible(true);
    list.clear();
    EXPECT_EQ(widget->count(), 0);
    EXPECT_EQ(clicks, 0);
}

TEST(ListBoxBinder, AClickSelectsTheItemThenClicksOnce) {
    ListBox list;
    BinderFixture f;
    int clicks = 0;
    // -2 is neither a row nor the -1 that means no selection, so the value shows whether the
    // handler ran.
    int indexAtClick = -2;
    std::vector<MouseButton> downs;
    list.OnClick = [&] {
        ++clicks;
        // Reading ItemIndex inside the handler checks the order of steps: the model's selection is
        // already updated when OnClick runs, so the handler sees 2, not the earlier -1.
        indexAtClick = list.ItemIndex();
    };
    list.OnMouseDown = [&](MouseButton button) { downs.push_back(button); };
    list.setItems({"a", "b", "c"});
    f.model.addControl("ListBox1", list);
    auto* widget = f.widget<QListWidget>("ListBox1");
    f.bind();

    // One left click must give exactly one OnMouseDown with Left, one OnClick, and the new index
    // in the model.
    clickItem(*widget, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(indexAtClick, 2);
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(downs, std::vector<MouseButton>{MouseButton::Left});

    clickItem(*widget, 2);  // no change of the selection: no click
    EXPECT_EQ(clicks, 1);
    // Moving to row 0 is a change of selection and counts as a click. In a single-select list,
    // selectedItems then holds only "a".
    clickItem(*widget, 0);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list.selectedItems(), std::vector<std::string>{"a"});
}

TEST(ListBoxBinder, AListThatClicksWhenReselectedCountsAClickOnItsSelectedItem) {
    ListBox list;
    BinderFixture f;
    int clicks = 0;
    list.OnClick = [&] { ++clicks; };
    // With this flag set, a click on the row that is already selected still fires OnClick. By
    // default it does not, as the previous test shows.
    list.setClicksWhenReselected(true);
    list.setItems({"a", "b"});
    list.setItemIndex(1);
    f.model.addControl("ListBox1", list);
    auto* widget = f.widget<QListWidget>("ListBox1");
    f.bind();

    // Row 1 was selected from code before bind, so this click counts only because of the flag.
    clickItem(*widget, 1);
    EXPECT_EQ(clicks, 1);
    clickItem(*widget, 0);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list.ItemIndex(), 0);
}

TEST(ListBoxBinder, ARightPressReportsTheButtonAndSelectsNothing) {
    ListBox list;
    BinderFixture f;
    int clicks = 0;
    std::vector<MouseButton> downs;
    list.OnClick = [&] { ++clicks; };
    list.OnMouseDown = [&](MouseButton button) { downs.push_back(button); };
    list.setItems({"a", "b"});
    f.model.addControl("ListBox1", list);
    auto* widget = f.widget<QListWidget>("ListBox1");
    f.bind();

    // A right click reaches OnMouseDown with Right. It leaves the model's index at -1 and the
    // widget's selection empty, and fires no click.
    QTest::mouseClick(widget->viewport(), Qt::RightButton, {}, centre(*widget, 1));
    EXPECT_EQ(downs, std::vector<MouseButton>{MouseButton::Right});
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_TRUE(selectedRows(*widget).empty());
    EXPECT_EQ(clicks, 0);
}

TEST(ListBoxBinder, AMultiSelectListKeepsWhatTheUserSelected) {
    // MultiSelect appears in the widget as ExtendedSelection: Ctrl adds one row and Shift extends
    // a range from the last clicked row.
    ListBox list{ListBox::Unsorted, ListBox::MultiSelect};
    BinderFixture f;
    int clicks = 0;
    std::vector<std::string> seen;
    list.OnClick = [&] {
        ++clicks;
        seen = list.selectedItems();
    };
    list.setItems({"a", "b", "c", "d"});
    f.model.addControl("FileListBox1", list);
    auto* widget = f.widget<QListWidget>("FileListBox1");
    f.bind();
    EXPECT_EQ(widget->selectionMode(), QAbstractItemView::ExtendedSelection);

    clickItem(*widget, 0);
    // Ctrl-clicking row 2 adds it to "a". The handler sees {"a", "c"}, and ItemIndex follows the
    // last clicked row.
    clickItem(*widget, 2, Qt::ControlModifier);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(list.ItemIndex(), 2);
    // Shift-clicking from the anchor at row 2 to row 3 adds row 3 and keeps row 0, giving {0, 2,
    // 3}.
    clickItem(*widget, 3, Qt::ShiftModifier);
    EXPECT_EQ(list.selectedIndexes(), (Rows{0, 2, 3}));
    EXPECT_EQ(list.ItemIndex(), 3);
    EXPECT_EQ(clicks, 3);

    list.setSelected(1, true);  // from code: shown, not clicked
    EXPECT_EQ(selectedRows(*widget), (Rows{0, 1, 2, 3}));
    clickItem(*widget, 1);  // a plain click on a selected item keeps only that one
    EXPECT_EQ(list.selectedIndexes(), Rows{1});
    EXPECT_EQ(clicks, 4);
}

TEST(ListBoxBinder, AClickHandlerMayChangeTheItems) {
    ListBox list{ListBox::Sorted, ListBox::MultiSelect};
    BinderFixture f;
    list.OnClick = [&] {
        // The selected rows are copied first and removed from the highest row down, so an earlier
        // removal does not shift a row still to be removed. Here the selection {1} removes "b",
        // which leaves a and c.
        const Rows selected = list.selectedIndexes();
        for (auto at = selected.rbegin(); at != selected.rend(); ++at) {
            list.remove(*at);
        }
    };
    list.setItems({"a", "b", "c"});
    f.model.addControl("ListBox1", list);
    auto* widget = f.widget<QListWidget>("ListBox1");
    f.bind();
    clickItem(*widget, 1);
    EXPECT_EQ(texts(*widget), (QStringList{"a", "c"}));
    EXPECT_EQ(list.Count(), 2);
    // The handler changes the items inside the very click it is reporting, and afterwards the
    // widget must show the new items with no selected row.
    EXPECT_TRUE(selectedRows(*widget).empty());
}

TEST(ListBoxBinder, ADoubleClickIsASecondPressThenTheDoubleClick) {
    ListBox list;
    BinderFixture f;
    std::vector<std::string> events;
    list.OnMouseDown = [&](MouseButton) { events.push_back("down"); };
    list.OnClick = [&] { events.push_back("click"); };
    list.OnDblClick = [&] { events.push_back("double " + std::to_string(list.ItemIndex())); };
    list.setItems({"a", "b"});
    f.model.addControl("ListBox1", list);
    auto* widget = f.widget<QListWidget>("ListBox1");
    f.bind();
    // The first press gives "down" and "click" as row 1 becomes selected. The second press gives
    // "down" but no click, since the selection does not change. The double click then fires
    // OnDblClick with ItemIndex already at 1.
    doubleClick(widget->viewport(), centre(*widget, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "click", "down", "double 1"}));
}

TEST(ListBoxBinder, TheArrowKeysSelectAndClick) {
    ListBox list;
    BinderFixture f;
    int clicks = 0;
    list.OnClick = [&] { ++clicks; };
    list.setItems({"a", "b", "c"});
    list.setItemIndex(0);
    f.model.addControl("ListBox1", list);
    auto* widget = f.widget<QListWidget>("ListBox1");
    f.bind();
    // The Down key moves the selection from row 0 to row 1, and this counts as one click, like a
    // mouse selection.
    QTest::keyClick(widget, Qt::Key_Down);
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
}

TEST(ListBoxBinder, ManyItemsInAnUpdateAreShownAtOnce) {
    ListBox list{ListBox::Sorted};
    BinderFixture f;
    f.model.addControl("ListBox1", list);
    auto* widget = f.widget<QListWidget>("ListBox1");
    f.bind();
    // 5000 adds between beginUpdate and endUpdate must all be shown once endUpdate and Repaint
    // have run, sorted so that "1" comes first.
    list.beginUpdate();
    for (int i = 0; i < 5000; ++i) {
        list.add(std::to_string(5000 - i));
    }
    list.endUpdate();
    list.Repaint();
    ASSERT_EQ(widget->count(), 5000);
    EXPECT_EQ(widget->item(0)->text(), "1");
    // These 2000 adds fall outside an update, so each one must show at once, taking the count to
    // 7000.
    for (int i = 0; i < 2000; ++i) {
        // Not "x" + ...: GCC 12 at -O3 warns falsely on a literal put before a string.
        list.add(std::string("x").append(std::to_string(i)));
    }
    EXPECT_EQ(widget->count(), 7000);
    // The order is by text, not by number: "x999" sorts after "x1999" because '9' is greater than
    // '1', so it is last.
    EXPECT_EQ(texts(*widget).last(), "x999");
}

// The first row of a bound list, highlighted, with the text as its item: its picture and the
// list's font.
struct FirstRow {
    QImage picture;
    QFont font;
};
// Builds its own list, fixture and dialog, which are destroyed on return, so only the grabbed
// picture and a copy of the font leave the function. Row 0 is selected so that the picture carries
// the highlight.
FirstRow highlightedFirstRow(const char* text) {
    ListBox list;
    list.setItems({text, "Demo.nam"});
    list.setItemIndex(0);
    BinderFixture f;
    f.model.addControl("ListBox1", list);
    auto* widget = f.widget<QListWidget>("ListBox1");
    f.bind();
    const QRect row = widget->visualItemRect(widget->item(0));
    return {widget->viewport()->grab(row).toImage(), widget->font()};
}

// The lowest line of the picture that differs from the other, or -1.
int lowestDifference(const QImage& picture, const QImage& other) {
    // Scans from the bottom line up and stops at the first line holding a differing pixel. The two
    // images must be the same size, which the test asserts before calling.
    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != other.pixel(x, y)) {
                return y;
            }
        }
    }
    return -1;
}

// The dots of a capital rise above the font's ascent in many fonts: a row only as tall as the
// font cuts them off at its top. The baseline is found where an "H" is drawn on it.
TEST(ListBoxBinder, AHighlightedFirstRowHoldsTheAccentOfACapital) {
    // The empty text gives the highlight with no ink, so any pixel that differs in the "H" picture
    // belongs to the letter.
    const FirstRow empty = highlightedFirstRow("");
    const FirstRow letter = highlightedFirstRow("H");
    ASSERT_EQ(letter.picture.size(), empty.picture.size());
    const QFontMetrics metrics(letter.font);
    const int inkEnd = lowestDifference(letter.picture, empty.picture);
    ASSERT_GE(inkEnd, 0);
    const int baseline = inkEnd - metrics.tightBoundingRect("H").bottom();
    // The top of the bounding rect is negative, the height above the baseline. For example, a
    // baseline of 14 with a top of -16 gives -2, which means the dots rise above the row and are
    // cut off.
    EXPECT_GE(baseline + metrics.boundingRect(QStringLiteral("\u00dc")).top(), 0)
        << "the row of " << letter.picture.height() << " px cuts the dots of \"\u00dc\"";
    // Everything the font can draw below the baseline must also end within the row's height.
    EXPECT_LE(baseline + metrics.descent(), letter.picture.height()) << "it cuts the descenders";
}

TEST(ListBoxBinder, AFileListShowsItsFolderAndReportsClicks) {
    // Two project files sit in a subfolder. Setting the directory after bind must list them in the
    // widget, in the order the test expects.
    testing::TempDir dir;
    dir.write("cod/a.prj", "");
    dir.write("cod/b.prj", "");
    FileSystem files;
    FileListBox list{files};
    BinderFixture f;
    std::string chosen;
    // FileName read inside the handler gives the full path, the folder joined with the clicked
    // item's text.
    list.OnClick = [&] { chosen = list.FileName(); };
    f.model.addControl("flb2", list);
    auto* widget = f.widget<QListWidget>("flb2");
    f.bind();
    list.setDirectory(dir.at("cod"));
    EXPECT_EQ(texts(*widget), (QStringList{"a.prj", "b.prj"}));
    clickItem(*widget, 1);
    EXPECT_EQ(chosen, FileSystem::join(dir.at("cod"), "b.prj"));
    // A new mask filters the shown list at once, so "a*" leaves only a.prj.
    list.setMask("a*");
    EXPECT_EQ(texts(*widget), QStringList{"a.prj"});
}

// Takes the column before the row, the order the grid uses, and swaps them for the model's index,
// which takes the row first.
QPoint centre(const QTableView& view, int col, int row) {
    return view.visualRect(view.model()->index(row, col)).center();
}

// Records each grid event as text, in the order it arrives. A mouse down reports the cell under
// the mouse, while a click reports the grid's current cell. The two differ when a press lands on a
// cell that cannot become current, such as a header cell.
struct GridEvents {
    explicit GridEvents(StringGrid& grid) {
        // The lambdas hold the grid by reference. In each test the GridEvents is declared after
        // the grid, so it is destroyed first.
        grid.OnMouseDown = [this, &grid](MouseButton) {
            seen.push_back("down " + std::to_string(grid.mouseCol()) + "," +
                           std::to_string(grid.mouseRow()));
        };
        grid.OnMouseUp = [this](MouseButton) { seen.push_back("up"); };
        grid.OnClick = [this, &grid] {
            seen.push_back("click " + std::to_string(grid.Col()) + "," +
                           std::to_string(grid.Row()));
        };
        grid.OnDblClick = [this] { seen.push_back("double"); };
    }
    std::vector<std::string> seen;
};

using Seen = std::vector<std::string>;

TEST(StringGridBinder, ShowsTheGridHeaderRowAsItsFirstRow) {
    StringGrid grid;
    BinderFixture f;
    GridEvents events(grid);
    grid.setColCount(3);
    grid.setRowCount(2);
    grid.setCells(0, 0, "Code");
    f.model.addControl("SG1", grid);
    auto* view = f.widget<QTableView>("SG1");
    f.bind();
    QAbstractItemModel& shown = *view->model();
    // The model's header row is shown as row 0 of the view, so Qt's own headers are hidden.
    EXPECT_FALSE(view->horizontalHeader()->isVisible());
    EXPECT_FALSE(view->verticalHeader()->isVisible());
    EXPECT_EQ(shown.rowCount(), 2);
    EXPECT_EQ(shown.columnCount(), 3);
    EXPECT_EQ(shown.index(0, 0).data().toString(), "Code");
    // Header cells cannot be selected, so a click never makes row 0 current.
    EXPECT_FALSE(shown.flags(shown.index(0, 1)) & Qt::ItemIsSelectable);

    grid.setCells(2, 1, "Anger");
    EXPECT_EQ(shown.index(1, 2).data().toString(), "Anger");
    // Growing the rows and shrinking the columns must both show at once, and cell (0,0) keeps its
    // text.
    grid.setRowCount(4);
    grid.setColCount(2);
    EXPECT_EQ(shown.rowCount(), 4);
    EXPECT_EQ(shown.columnCount(), 2);
    EXPECT_EQ(shown.index(0, 0).data().toString(), "Code");
    // setRow and setCol move the view's current index and its selection to row 3, column 1.
    grid.setRow(3);
    grid.setCol(1);
    EXPECT_EQ(view->currentIndex(), shown.index(3, 1));
    EXPECT_TRUE(view->selectionModel()->isSelected(shown.index(3, 1)));
    grid.setColWidths(1, 140);
    EXPECT_EQ(view->columnWidth(1), 140);
    grid.setDefaultRowHeight(18);
    EXPECT_EQ(view->rowHeight(2), 18);
    grid.setAlternateColor(true);
    EXPECT_TRUE(view->alternatingRowColors());
    // Clean empties the cells. Like every other change in this test it comes from code, so no
    // event is recorded.
    grid.Clean();
    EXPECT_EQ(shown.index(0, 0).data().toString(), "");
    EXPECT_TRUE(events.seen.empty());
}

TEST(StringGridBinder, AClickOnACellReachesTheModelOnce) {
    StringGrid grid;
    BinderFixture f;
    GridEvents events(grid);
    f.model.addControl("SG1", grid);
    auto* view = f.widget<QTableView>("SG1");
    f.bind();
    // A click on column 2, row 3 of a fresh grid gives the down, then the click with the new
    // current cell, then the up. So OnClick fires before the release.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(*view, 2, 3));
    EXPECT_EQ(events.seen, (Seen{"down 2,3", "click 2,3", "up"}));
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(view->currentIndex(), view->model()->index(3, 2));

    events.seen.clear();
    // A press on the header row still reports its cell 1,0 to OnMouseDown, but the current cell
    // stays at 2,3, and the click reports that cell.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(*view, 1, 0));
    EXPECT_EQ(events.seen, (Seen{"down 1,0", "click 2,3", "up"}));  // the header moves nothing
    EXPECT_EQ(view->currentIndex(), view->model()->index(3, 2));
}

TEST(StringGridBinder, ADoubleClickArrivesAsDownUpDownDoubleClickUp) {
    StringGrid grid;
    BinderFixture f;
    GridEvents events(grid);
    f.model.addControl("SG1", grid);
    auto* view = f.widget<QTableView>("SG1");
    f.bind();
    // The second press gives "down" and "double" but no second click, since the current cell is
    // already 1,2.
    doubleClick(view->viewport(), centre(*view, 1, 2));
    EXPECT_EQ(events.seen, (Seen{"down 1,2", "click 1,2", "up", "down 1,2", "double", "up"}));
}

TEST(StringGridBinder, ARightPressGivesTheCellAndMovesNothing) {
    StringGrid grid;
    BinderFixture f;
    std::vector<int> at;
    // The check inside the handler confirms that the right button arrives, and mouseCol and
    // mouseRow give the cell under the press.
    grid.OnMouseDown = [&](MouseButton button) {
        EXPECT_EQ(button, MouseButton::Right);
        at = {grid.mouseCol(), grid.mouseRow()};
    };
    f.model.addControl("SG1", grid);
    auto* view = f.widget<QTableView>("SG1");
    f.bind();
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, centre(*view, 3, 4));
    EXPECT_EQ(at, (std::vector<int>{3, 4}));
    // Row stays at 1, the fresh grid's first row below the header, so the right press moved
    // nothing.
    EXPECT_EQ(grid.Row(), 1);
}

TEST(StringGridBinder, TheKeyboardMovesTheCurrentCellAndClicks) {
    StringGrid grid;
    BinderFixture f;
    GridEvents events(grid);
    f.model.addControl("SG1", grid);
    auto* view = f.widget<QTableView>("SG1");
    f.bind();
    // From row 1, column 0, the Down key moves to row 2 and reports one click with that cell.
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(events.seen, Seen{"click 0,2"});
    QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Up);  // into the header: not for the user
    // Lets pending events run before the current row is read back, which must still be 1.
    QApplication::processEvents();
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(view->currentIndex().row(), 1);
}

TEST(StringGridBinder, AnEditInTheViewReachesTheModel) {
    StringGrid grid;
    BinderFixture f;
    std::string edited;
    grid.OnSetEditText = [&](int col, int row, const std::string& value) {
        edited = std::to_string(col) + "," + std::to_string(row) + "=" + value;
    };
    // Editing is turned on and the current cell is set to column 1, row 2 before bind, so the view
    // opens on that cell.
    grid.setEditing(true);
    grid.setRow(2);
    grid.setCol(1);
    f.model.addControl("SG1", grid);
    auto* view = f.widget<QTableView>("SG1");
    f.bind();
    // The dialog must be the active window for the view and then its editor to take keyboard
    // focus.
    QApplication::setActiveWindow(&f.dialog);
    view->setFocus();
    view->edit(view->currentIndex());
    // The only QLineEdit under the view is the cell editor opened by edit().
    auto* editor = view->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Removes the text the editor opened with, so only "Joy" is committed.
    editor->clear();
    QTest::keyClicks(editor, "Joy");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the editor commits from a queued call
    EXPECT_EQ(grid.Cells(1, 2), "Joy");
    // OnSetEditText gets the column first, then the row, then the new text.
    EXPECT_EQ(edited, "1,2=Joy");
    EXPECT_EQ(view->model()->index(2, 1).data().toString(), "Joy");
}

TEST(StringGridBinder, AClickOnTheCurrentCellOfAnEditedGridOpensTheEditor) {
    StringGrid grid;
    BinderFixture f;
    grid.setEditing(true);
    f.model.addControl("SG1", grid);
    auto* view = f.widget<QTableView>("SG1");
    f.bind();
    // The first click only makes (1,1) current. The second click, on the now current cell, opens
    // the editor.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(*view, 1, 1));
    EXPECT_EQ(view->findChild<QLineEdit*>(), nullptr);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(*view, 1, 1));
    EXPECT_NE(view->findChild<QLineEdit*>(), nullptr);
}

// A grid of 3 columns and 3 rows, the first of each fixed, between two fields, all bound
// and the grid's view with the focus on the cell at column 1 and row 1.
struct TabFixture {
    // The widgets "before" and "after" are created before and after the view, and Qt's default tab
    // order follows creation order, so Tab leaves the grid into one of them.
    explicit TabFixture(bool editing) {
        grid.setColCount(3);
        grid.setRowCount(3);
        grid.setFixedCols(1);
        grid.setEditing(editing);
        // Each commit is recorded as "col,row=value" in order, so a test sees both what was
        // committed and how many times.
        grid.OnSetEditText = [this](int col, int row, const std::string& value) {
            edits.push_back(std::to_string(col) + "," + std::to_string(row) + "=" + value);
        };
        before = f.widget<QLineEdit>("before");
        f.model.addControl("SG1", grid);
        view = f.widget<QTableView>("SG1");
        after = f.widget<QLineEdit>("after");
        f.bind();
        // The view becomes the focus widget only once its window is active.
        QApplication::setActiveWindow(&f.dialog);
        view->setFocus();
    }
    // Names where the focus is, followed by the grid's current cell. Any focused child of the view
    // counts as the editor, so "editor 2,2" means a cell editor has the focus while the current
    // cell is column 2, row 2.
    std::string at() const {
        const QWidget* focus = QApplication::focusWidget();
        const std::string where = focus == before             ? "before"
                                  : focus == after            ? "after"
                                  : focus == view             ? "grid"
                                  : view->isAncestorOf(focus) ? "editor"
                                                              : "elsewhere";
        return where + " " + std::to_string(grid.Col()) + "," + std::to_string(grid.Row());
    }

    StringGrid grid;
    BinderFixture f;
    std::vector<std::string> edits;
    QLineEdit* before = nullptr;
    QTableView* view = nullptr;
    QLineEdit* after = nullptr;
};

using testing::Key;
using testing::typeKeys;

struct KeyStep {
    Key key;
    const char* at;  // the focus and the grid's current cell after the key
};

TEST(StringGridBinder, TabGoesOverTheCellsThatAreNotFixedAndOutOfTheGridAtItsEnds) {
    // Shift+Tab may arrive as Tab with Shift or as Backtab, so the steps use both.
    const Key shiftTab{Qt::Key_Tab, Qt::ShiftModifier};
    const Key backtab{Qt::Key_Backtab, Qt::ShiftModifier};  // as X11 gives Shift+Tab
    // Tab walks 1,1 to 2,1 to 1,2 to 2,2, skipping fixed column 0 and the header row. It then
    // leaves to "after" with the current cell kept. Shift+Tab walks back the same way and leaves
    // to "before" from 1,1.
    const KeyStep steps[] = {
        {Qt::Key_Tab, "grid 2,1"},  {Qt::Key_Tab, "grid 1,2"}, {Qt::Key_Tab, "grid 2,2"},
        {Qt::Key_Tab, "after 2,2"}, {shiftTab, "grid 2,2"},    {shiftTab, "grid 1,2"},
        {backtab, "grid 2,1"},      {shiftTab, "grid 1,1"},    {shiftTab, "before 1,1"},
    };
    // The same steps run with editing off and on, each with a fresh fixture.
    for (const bool editing : {false, true}) {
        TabFixture t(editing);
        for (const KeyStep& step : steps) {
            typeKeys({step.key});
            EXPECT_EQ(t.at(), step.at) << (editing ? "editing" : "not editing");
            // After every key, the view's current index must match the model's Row and Col.
            EXPECT_EQ(t.view->currentIndex(), t.view->model()->index(t.grid.Row(), t.grid.Col()));
        }
    }
}

TEST(StringGridBinder, TabInACellsEditorKeepsTheTextAndEditsTheNextCellThatTakesOne) {
    TabFixture t(true);
    // Each Tab commits the editor's text and opens the editor on the next cell that is not fixed.
    // So '1' lands in 1,1, '2' in 2,1 and '3' in 1,2, while '4' is still uncommitted in 2,2.
    typeKeys({'1', Qt::Key_Tab, '2', Qt::Key_Tab, '3', Qt::Key_Tab, '4'});
    EXPECT_EQ(t.at(), "editor 2,2");
    typeKeys({{Qt::Key_Tab, Qt::ShiftModifier}, '5', {Qt::Key_Tab, Qt::ShiftModifier}});
    EXPECT_EQ(t.at(), "editor 2,1");
    typeKeys({'6', Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab});
    EXPECT_EQ(t.at(), "after 2,2");
    // Leaving a cell by Tab or Shift+Tab commits it even when its text is unchanged. That is why
    // "1,2=5" and "2,2=4" appear again when the last Tabs pass over those cells.
    EXPECT_EQ(t.edits,
              (Seen{"1,1=1", "2,1=2", "1,2=3", "2,2=4", "1,2=5", "2,1=6", "1,2=5", "2,2=4"}));
    // Rows(1) lists row 1 by column: the fixed column 0 stays empty, and 2,1 holds "6", which
    // replaced "2".
    EXPECT_EQ(t.grid.Rows(1), (Seen{"", "1", "6"}));
    EXPECT_EQ(t.grid.Rows(2), (Seen{"", "5", "4"}));
}

TEST(StringGridBinder, AKeyTypedAfterAnArrowIntoTheHeaderGoesIntoTheCurrentCell) {
    TabFixture t(true);
    // Up from row 1 would enter the header, so the current cell stays at 1,1. The typed '7' edits
    // that cell, and Return commits it.
    typeKeys({Qt::Key_Up, '7', Qt::Key_Return});
    QApplication::processEvents();  // the editor commits from a queued call
    EXPECT_EQ(t.grid.Cells(1, 1), "7");
    // Left into the fixed column likewise leaves the current cell at 1,1, and '8' replaces '7'.
    typeKeys({Qt::Key_Left, '8', Qt::Key_Return});
    QApplication::processEvents();
    EXPECT_EQ(t.grid.Cells(1, 1), "8");
    EXPECT_EQ(t.at(), "grid 1,1");
}

// A window's binding goes before its dialog, which is freed later: the view that stays
// must not be left selected over a model that is gone (Qt warns when it clears that).
TEST(StringGridBinder, AViewThatOutlivesItsBindingHoldsNoSelectionOfAGoneModel) {
    StringGrid grid;
    BinderFixture f;
    f.model.addControl("SG1", grid);
    auto* view = f.widget<QTableView>("SG1");
    f.bind();
    // After bind the view already selects row 1, column 0, the grid's first cell below the header.
    ASSERT_TRUE(view->selectionModel()->isSelected(view->model()->index(1, 0)));
    // Only the binding is destroyed; the model, the dialog and the view stay.
    f.binding.reset();
    QApplication::processEvents();
    ASSERT_NE(view->selectionModel(), nullptr);
    EXPECT_NE(view->selectionModel()->model(), nullptr);
    // The view keeps a selection model over a live model, with nothing selected.
    EXPECT_FALSE(view->selectionModel()->hasSelection());
}

TEST(StringGridBinder, ATimeLineGridBindsAndFillsCellByCell) {
    StringGrid grid;
    BinderFixture f;
    grid.setRowCount(50);
    grid.setColCount(1000);
    f.model.addControl("SG1", grid);
    auto* view = f.widget<QTableView>("SG1");
    f.bind();
    // The grid grows to 100000 columns after bind, and each setCells below must show without a
    // separate refresh.
    grid.setColCount(100000);
    for (int col = 0; col < 100000; ++col) {
        grid.setCells(col, 0, std::to_string(col));
    }
    for (int row = 1; row < 50; ++row) {
        // Row r fills a band of 1000 columns starting at r times 1000. For example, row 49 fills
        // columns 49000 to 49999, so cell (49, 49999) holds "x".
        for (int col = row * 1000; col < row * 1000 + 1000; ++col) {
            grid.setCells(col, row, "x");
        }
    }
    grid.Repaint();
    // Making the last column current must move the view's current index to column 99999.
    grid.setCol(99999);
    ASSERT_EQ(view->model()->columnCount(), 100000);
    EXPECT_EQ(view->model()->index(0, 99999).data().toString(), "99999");
    EXPECT_EQ(view->model()->index(49, 49999).data().toString(), "x");
    EXPECT_EQ(view->currentIndex().column(), 99999);
}

}  // namespace
}  // namespace tirvo
