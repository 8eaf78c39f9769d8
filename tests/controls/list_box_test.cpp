/*
 * Tests a list control and its file-backed variant: where items go on adding and when sorting is
 * switched, how the selection and the current item follow code and user actions, which changes
 * reach listeners as ControlChange records, how lookups and bounds behave, and how a file list
 * reads a folder through a mask. The Changes helper below records everything a listener is told,
 * so its counts show which calls stay silent.
 */
#include "controls/list_box.h"

#include <gtest/gtest.h>

#include "controls/file_list_box.h"
#include "core/file_system.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using Items = std::vector<std::string>;
using testing::TempDir;

// Counts what a view would be told.
struct Changes {
    explicit Changes(Control& control) {
        control.listen([this](const ControlChange& change) { seen.push_back(change); });
    }
    std::vector<ControlChange> seen;
};

TEST(ListBox, ASortedListAddsEachItemAtItsPlace) {
    ListBox list{ListBox::Sorted};
    EXPECT_EQ(list.add("joy"), 0);
    // Anger goes before joy, and bliss then falls between them, so the order ignores case first.
    EXPECT_EQ(list.add("Anger"), 0);
    EXPECT_EQ(list.add("bliss"), 1);
    EXPECT_EQ(list.add("anger"), 1);  // case counts only between otherwise equal texts
    EXPECT_EQ(list.add("joy"), 4);    // duplicates are kept
    EXPECT_EQ(list.Items(), (Items{"Anger", "anger", "bliss", "joy", "joy"}));
}

TEST(ListBox, AnUnsortedListKeepsTheOrderOfAdding) {
    ListBox list;
    list.add("joy");
    list.add("Anger");
    EXPECT_EQ(list.Items(), (Items{"joy", "Anger"}));
}

TEST(ListBox, SortingSwitchedOnSortsAndOffKeepsTheOrder) {
    ListBox list;
    list.setItems({"joy", "anger", "Bliss"});
    list.setItemIndex(0);
    list.setSorted(true);
    EXPECT_EQ(list.Items(), (Items{"anger", "Bliss", "joy"}));
    // Sorting ignores case, so Bliss lands between anger and joy.
    EXPECT_EQ(list.ItemIndex(), 2);  // the current item stays current
    // Switching sorting off does not reorder, and add then appends at the end.
    list.setSorted(false);
    list.add("abc");
    EXPECT_EQ(list.Items(), (Items{"anger", "Bliss", "joy", "abc"}));
}

TEST(ListBox, ItemIndexFromCodeFiresNoClick) {
    ListBox list;
    int clicks = 0;
    list.OnClick = [&] { ++clicks; };
    list.setItems({"a", "b", "c"});
    list.setItemIndex(1);
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_TRUE(list.Selected(1));
    list.setItemIndex(7);  // out of range: nothing current
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);
}

TEST(ListBox, TellsTheViewOnlyOfRealChanges) {
    ListBox list;
    list.setItems({"a", "b"});
    Changes changes(list);
    list.setItemIndex(1);
    list.setItemIndex(1);
    list.clearSelection();
    list.clearSelection();
    list.setItem(0, "a");
    // Only the first setItemIndex and the first clearSelection change anything; repeats and
    // writing the same text are silent.
    EXPECT_EQ(changes.seen.size(), 2u);
}

TEST(ListBox, ManyChangesInAnUpdateAreToldOnce) {
    ListBox list{ListBox::Sorted};
    Changes changes(list);
    list.beginUpdate();
    for (int i = 0; i < 1000; ++i) {
        list.add(std::to_string(i % 17));
    }
    list.setItemIndex(3);
    list.endUpdate();
    ASSERT_EQ(changes.seen.size(), 1u);
    EXPECT_EQ(changes.seen[0].aspect, ControlChange::Aspect::Items);
    // Row -1 stands for the whole list, told once at endUpdate instead of 1001 separate changes.
    EXPECT_EQ(changes.seen[0].row, -1);
    EXPECT_EQ(list.Count(), 1000);
}

TEST(ListBox, AddAndRemoveTellTheirRow) {
    ListBox list{ListBox::Sorted};
    list.setItems({"a", "c"});
    Changes changes(list);
    list.add("b");
    list.remove(0);
    ASSERT_EQ(changes.seen.size(), 2u);
    // In the sorted list a and c, b goes in at row 1 with delta +1; removing row 0 is told as
    // delta -1.
    EXPECT_EQ(changes.seen[0].row, 1);
    EXPECT_EQ(changes.seen[0].delta, 1);
    EXPECT_EQ(changes.seen[1].row, 0);
    EXPECT_EQ(changes.seen[1].delta, -1);
}

TEST(ListBox, ClearLeavesNoCurrentItem) {
    ListBox list;
    list.setItems({"a", "b"});
    list.setItemIndex(1);
    list.clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(list.SelCount(), 0);
}

TEST(ListBox, AUserSelectionInAMultiSelectListKeepsEveryItemAndTheLastClickedIsCurrent) {
    ListBox list{ListBox::Unsorted, ListBox::MultiSelect};
    list.setItems({"a", "b", "c", "d"});
    list.userSelect(std::vector<int>{3, 0, 2});
    EXPECT_EQ(list.selectedIndexes(), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(list.selectedItems(), (Items{"a", "c", "d"}));
    EXPECT_EQ(list.SelCount(), 3);
    // The selection is kept in ascending order, while the current item is the last one clicked, 2.
    EXPECT_EQ(list.ItemIndex(), 2);
    list.userSelect(Items{"b"});
    EXPECT_EQ(list.selectedIndexes(), (std::vector<int>{1}));
    // Selecting by text replaces the whole selection, and a text not in the list throws.
    EXPECT_THROW(list.userSelect(Items{"x"}), std::invalid_argument);
}

TEST(ListBox, ASingleSelectListKeepsOnlyTheLastOfAUserSelection) {
    ListBox list;
    list.setItems({"a", "b", "c"});
    list.userSelect(std::vector<int>{0, 2});
    EXPECT_EQ(list.selectedIndexes(), (std::vector<int>{2}));
    EXPECT_EQ(list.ItemIndex(), 2);
}

TEST(ListBox, ItemIndexFromCodeSelectsThatItemAloneInAMultiSelectList) {
    ListBox list{ListBox::Unsorted, ListBox::MultiSelect};
    list.setItems({"a", "b", "c"});
    list.userSelect(std::vector<int>{0, 1});
    list.setItemIndex(2);
    EXPECT_EQ(list.selectedIndexes(), (std::vector<int>{2}));
    list.setSelected(0, true);
    // setSelected adds to the selection without moving the current item; switching multi-select
    // off keeps only the current item.
    EXPECT_EQ(list.selectedIndexes(), (std::vector<int>{0, 2}));
    EXPECT_EQ(list.ItemIndex(), 2);
    list.setMultiSelect(false);
    EXPECT_EQ(list.selectedIndexes(), (std::vector<int>{2}));
}

TEST(ListBox, AUserClickSelectsThenClicks) {
    ListBox list;
    list.setItems({"a", "b"});
    int seenIndex = -2;
    list.OnClick = [&] { seenIndex = list.ItemIndex(); };
    list.userClick(1);
    // The item is already current when OnClick runs.
    EXPECT_EQ(seenIndex, 1);
}

TEST(ListBox, LooksUpExactlyOrWithoutRegardToCase) {
    ListBox list;
    list.setItems({"Anger", "joy", "anger"});
    EXPECT_EQ(list.indexOf("anger"), 2);
    EXPECT_EQ(list.indexOf("ANGER"), -1);
    // The exact lookup finds anger at index 2, while the lookup ignoring case returns the first
    // match, Anger at 0; an empty text finds nothing.
    EXPECT_EQ(list.indexOfIgnoringCase("ANGER"), 0);
    EXPECT_EQ(list.indexOfIgnoringCase("Joy"), 1);
    EXPECT_EQ(list.indexOfIgnoringCase(""), -1);
}

TEST(ListBox, RemovingAnItemBeforeTheCurrentOneMovesItemIndex) {
    ListBox list;
    list.setItems({"a", "b", "c"});
    list.setItemIndex(2);
    list.remove(0);
    // Removing or inserting before the current item shifts its index so the same text stays
    // current; removing the current item leaves none.
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(list.item(list.ItemIndex()), "c");
    list.insert(0, "z");
    EXPECT_EQ(list.item(list.ItemIndex()), "c");
    list.remove(list.ItemIndex());
    EXPECT_EQ(list.ItemIndex(), -1);
}

TEST(ListBox, AnIndexOutOfBoundsThrows) {
    ListBox list;
    list.add("a");
    EXPECT_THROW(list.item(1), std::out_of_range);
    EXPECT_THROW(list.remove(-1), std::out_of_range);
    EXPECT_THROW(list.insert(2, "x"), std::out_of_range);
    // Inserting at Count appends, so index 1 is allowed on a list of one, but 2 is not.
    EXPECT_NO_THROW(list.insert(1, "x"));
}

TEST(ListBox, MouseDownReportsTheButton) {
    ListBox list;
    std::vector<MouseButton> buttons;
    list.OnMouseDown = [&](MouseButton button) { buttons.push_back(button); };
    list.mouseDown(MouseButton::Right);
    EXPECT_EQ(buttons, std::vector<MouseButton>{MouseButton::Right});
}

class FileListBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("cod/b.prj", "");
        dir.write("cod/A.PRJ", "");
        dir.write("cod/notes.txt", "");
        dir.write("cod/.hidden", "");
        dir.makeFolder("cod/sub");
        dir.write("res/r.prj", "");
    }
    TempDir dir;
    FileSystem files;
};

TEST_F(FileListBoxTest, ListsTheFilesOfTheFolderThatMatchTheMask) {
    FileListBox list{files};
    // Until a folder is set, the list is empty even with a mask.
    EXPECT_EQ(list.Count(), 0);  // no folder yet
    list.setMask("*.prj");
    list.setDirectory(dir.at("cod"));
    // The mask matches A.PRJ regardless of case, and the file names sort ignoring case; .hidden
    // and the folder sub never show up.
    EXPECT_EQ(list.Items(), (Items{"A.PRJ", "b.prj"}));
    list.setMask("*.*");
    EXPECT_EQ(list.Items(), (Items{"A.PRJ", "b.prj", "notes.txt"}));
    list.setDirectory(dir.at("res"));
    EXPECT_EQ(list.Items(), (Items{"r.prj"}));
}

TEST_F(FileListBoxTest, ListsTheFolderAgainOnEveryChange) {
    FileListBox list{files};
    list.setDirectory(dir.at("cod"));
    dir.write("cod/c.prj", "");
    list.setDirectory(dir.at("cod"));
    // Setting the same folder again rereads it, so c.prj appears after A.PRJ and b.prj.
    EXPECT_EQ(list.indexOf("c.prj"), 2);
    dir.write("cod/d.prj", "");
    list.setMask("*.*");
    EXPECT_GE(list.indexOf("d.prj"), 0);
}

TEST_F(FileListBoxTest, ItemsCanBeRemovedFromCode) {
    FileListBox list{files};
    list.setDirectory(dir.at("cod"));
    list.remove(list.indexOf("notes.txt"));
    EXPECT_EQ(list.Items(), (Items{"A.PRJ", "b.prj"}));
    list.setItemIndex(1);
    // FileName joins the folder and the current item.
    EXPECT_EQ(list.FileName(), FileSystem::join(dir.at("cod"), "b.prj"));
    list.UpdateFileList();
    // UpdateFileList rereads the folder, bringing back notes.txt and leaving no current item, so
    // FileName is empty.
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.FileName(), "");
}

}  // namespace
}  // namespace tirvo
