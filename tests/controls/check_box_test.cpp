/*
 * Checks that setting the check box from code tells its listeners only of a real change and never
 * runs OnClick, while a user click toggles first, then runs OnClick, and does nothing when
 * disabled.
 */
#include "controls/check_box.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

TEST(CheckBox, OnlyTheUsersClickRunsTheHandlerAfterToggling) {
    CheckBox box;
    int changes = 0;
    std::vector<bool> seen;
    box.listen([&](const ControlChange&) { ++changes; });
    box.OnClick = [&] { seen.push_back(box.Checked()); };

    box.setChecked(true);
    box.setChecked(true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(seen.empty());

    box.click();
    box.click();
    // Starting checked, the two clicks show false, then true.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    box.setEnabled(false);
    box.click();
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace tirvo
