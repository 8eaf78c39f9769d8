// The critical-distance dialog.
#include "retrieval/distance_dialog.h"

#include <gtest/gtest.h>

#include "core/text_table.h"

namespace tirvo {
namespace {

class DistanceDialogTest : public ::testing::Test {
protected:
    RunState run;
    // The dialog stores its choice in run, so each test reads run.CriticalDistance.
    Tf_distan dialog{run};
};

TEST_F(DistanceDialogTest, OffersTheValuesFrom0To100WithThreeSelected) {
    // Items set before shown() do not survive: it fills the values 0 to 100, 101 items, and
    // selects 3.
    dialog.ListBox1.setItems({"left", "over"});
    dialog.shown();
    ASSERT_EQ(dialog.ListBox1.Count(), 101);
    EXPECT_EQ(dialog.ListBox1.item(0), "0");
    EXPECT_EQ(dialog.ListBox1.item(25), "25");
    EXPECT_EQ(dialog.ListBox1.item(100), "100");
    // ItemIndex and the selected items agree on the preselected 3.
    EXPECT_EQ(dialog.ListBox1.ItemIndex(), 3);
    EXPECT_EQ(dialog.ListBox1.selectedItems(), std::vector<std::string>{"3"});
}

TEST_F(DistanceDialogTest, ShowsItsTexts) {
    dialog.shown();
    EXPECT_EQ(dialog.Caption(), "Maximal distance ");
    EXPECT_EQ(dialog.Label1.Caption(), MessageTexts[413]);
    EXPECT_EQ(dialog.Memo1.Lines(), memoLines(HelpTexts[50]));
    // Memo2 holds an empty line, a blank and another empty line before the help text.
    std::vector<std::string> memo2 = {"", " ", ""};
    for (const auto& line : memoLines(HelpTexts[10])) {
        memo2.push_back(line);
    }
    EXPECT_EQ(dialog.Memo2.Lines(), memo2);
    EXPECT_EQ(dialog.OKBtn.Caption(), "&OK");
    EXPECT_EQ(dialog.CancelBtn.Caption(), "&Close");
    EXPECT_TRUE(dialog.CancelBtn.Cancel());
}

TEST_F(DistanceDialogTest, OkTakesTheSelectedValue) {
    dialog.shown();
    dialog.ListBox1.userClick(25);
    dialog.OKBtn.click();
    // OK stores the selected item as a number and closes the dialog.
    EXPECT_EQ(run.CriticalDistance, 25);
    EXPECT_TRUE(dialog.closing());
}

TEST_F(DistanceDialogTest, OkWithThePreselectedValueTakesThree) {
    dialog.shown();
    dialog.OKBtn.click();
    EXPECT_EQ(run.CriticalDistance, 3);
}

TEST_F(DistanceDialogTest, CloseKeepsTheValue) {
    run.CriticalDistance = 17;
    dialog.shown();
    dialog.ListBox1.userClick(40);
    // Close leaves the value as it was, even after a click in the list.
    dialog.CancelBtn.click();
    EXPECT_EQ(run.CriticalDistance, 17);
    EXPECT_TRUE(dialog.closing());
}

TEST_F(DistanceDialogTest, OkWithNothingSelectedKeepsTheValue) {
    run.CriticalDistance = 17;
    dialog.shown();
    // With no selection, OK changes nothing yet still closes.
    dialog.ListBox1.clearSelection();
    dialog.OKBtn.click();
    EXPECT_EQ(run.CriticalDistance, 17);
    EXPECT_TRUE(dialog.closing());
}

}  // namespace
}  // namespace tirvo
