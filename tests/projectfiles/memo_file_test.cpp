/*
 * Checks the memo line: a data file, a position trimmed and right-aligned in five characters, a
 * code, and text lines each closed by "@", joined by "|a|", "|b|" and "|c|", and how such a line
 * splits back into its parts.
 */
#include "projectfiles/memo_file.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

TEST(MemoLine, IsWrittenWithItsMarkersAndNoBlanksAround) {
    EXPECT_EQ(makeMemoLine("a.mp3", "40", "Joy", {"one", "", "three"}),
              "a.mp3|a|   40|b|Joy|c|one@  @three@");
    EXPECT_EQ(makeMemoLine("a.mp3", " 7 ", "Joy", {}), "a.mp3|a|    7|b|Joy|c|");
    EXPECT_EQ(memoKey("a.mp3", "40", "Joy"), "a.mp3|a|   40|b|Joy|c|");
}

TEST(MemoLine, IsReadByTheFirstOfEachMarker) {
    // The text after the last "@" ("rest") is dropped, so only closed lines count as text.
    const MemoLine memo = parseMemoLine("a.mp3|a|   40|b|Joy|c|one@mail@home@rest");
    EXPECT_EQ(memo.dataFile, "a.mp3");
    EXPECT_EQ(memo.position, "   40");
    EXPECT_EQ(memo.code, "Joy");
    EXPECT_EQ(memo.text, (Lines{"one", "mail", "home"}));
}

TEST(MemoLine, KeyAndTextAreSplitAtTheFirstCodeMarker) {
    EXPECT_EQ(memoKeyOf("a|a|1|b|X|c|t@|c|u@"), "a|a|1|b|X|c|");
    EXPECT_EQ(memoTextOf("a|a|1|b|X|c|t@|c|u@"), "t@|c|u@");
    EXPECT_EQ(memoKeyOf("no markers"), "no markers");
    EXPECT_EQ(memoTextOf("no markers"), "");
}

}  // namespace
}  // namespace tirvo
