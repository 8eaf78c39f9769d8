/*
 * Tests RadioGroup. ItemIndex starts at -1. Setting the index from code, or clicking the item
 * already chosen, runs no handler. An index past the items throws std::out_of_range. New items
 * keep the choice only while its index is still among them.
 */
#include "controls/radio_group.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tirvo {
namespace {

TEST(RadioGroup, OnlyTheUsersNewChoiceRunsTheHandler) {
    RadioGroup group;
    int clicks = 0;
    group.OnClick = [&] { ++clicks; };
    group.setItems({"codes", "speakers", "files"});
    EXPECT_EQ(group.ItemIndex(), -1);

    group.setItemIndex(1);
    EXPECT_EQ(clicks, 0);
    // Item 1 is already chosen, so this click is no new choice.
    group.click(1);
    EXPECT_EQ(clicks, 0);
    group.click(2);
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_THROW(group.setItemIndex(3), std::out_of_range);
}

TEST(RadioGroup, NewItemsKeepTheChoiceOnlyWhileItIsOneOfThem) {
    RadioGroup group;
    group.setItems({"a", "b", "c"});
    group.setItemIndex(1);
    // With two items, index 1 is still valid and stays. With one item it falls back to -1.
    group.setItems({"x", "y"});
    EXPECT_EQ(group.ItemIndex(), 1);
    group.setItems({"x"});
    EXPECT_EQ(group.ItemIndex(), -1);
}

}  // namespace
}  // namespace tirvo
