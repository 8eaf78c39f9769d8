/*
 * Tests FoldedLineSet, whose insert returns true only when no line of the same folded form is
 * already held, and whose clear empties it. Lines differing only in letter case count as one,
 * bytes outside UTF-8 stay as they are, and a random run must agree with a std::set of foldCase
 * results.
 */
#include "core/folded_line_set.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "core/encoding.h"

namespace tirvo {
namespace {

TEST(FoldedLineSet, KnowsALineAgainUnderAnyLetterCase) {
    FoldedLineSet set;
    // clear takes the expected number of lines, and the set is cleared before it is first used.
    set.clear(4);
    EXPECT_TRUE(set.insert("    1    2Anger"));
    EXPECT_FALSE(set.insert("    1    2ANGER"));
    EXPECT_FALSE(set.insert("    1    2anger"));
    // A trailing space makes the line a different one.
    EXPECT_TRUE(set.insert("    1    2Anger "));
    EXPECT_TRUE(set.insert("\xC3\x84rger"));   // Ärger
    EXPECT_FALSE(set.insert("\xC3\xA4RGER"));  // äRGER
    EXPECT_TRUE(set.insert("K\xE4se"));        // legacy bytes stay as they are
    EXPECT_TRUE(set.insert("K\xF6se"));
    // The bytes outside UTF-8 match as they are, while the ASCII letters around them fold.
    EXPECT_FALSE(set.insert("k\xE4SE"));
    EXPECT_TRUE(
        set.insert("Stra\xC3\x9F"
                   "e"));
    // Both inserts succeed, so the sharp s is not folded into two letters.
    EXPECT_TRUE(set.insert("STRASSE"));
    // The empty line is a line like any other: the first insert succeeds and a repeat does not.
    EXPECT_TRUE(set.insert(""));
    EXPECT_FALSE(set.insert(""));
}

TEST(FoldedLineSet, ClearForgetsEveryLine) {
    FoldedLineSet set;
    set.clear(1);
    EXPECT_TRUE(set.insert("a"));
    set.clear(1);
    EXPECT_TRUE(set.insert("A"));
}

TEST(FoldedLineSet, AgreesWithFoldCaseOnManyLines) {
    // More lines than announced, so that the table grows on the way.
    const char* const pieces[] = {"a",    "A",    "b", "Code ", "CODE ",    "\xC3\xA4", "\xC3\x84",
                                  "\xE4", "\xC4", "1", " ",     "\xCF\x83", "\xCE\xA3"};
    std::mt19937 random(3);
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> count(0, 6);
    std::vector<std::string> lines;
    for (int i = 0; i < 4000; ++i) {
        std::string line;
        for (int n = count(random); n > 0; --n) {
            line += pieces[piece(random)];
        }
        lines.push_back(line);
    }
    FoldedLineSet set;
    // Only 100 lines are announced for 4000 inserted.
    set.clear(100);
    std::set<std::string> folded;
    for (const auto& line : lines) {
        // std::set::insert's second member is true only for a new element, the answer the set must
        // give too.
        EXPECT_EQ(set.insert(line), folded.insert(foldCase(line)).second) << line;
    }
}

}  // namespace
}  // namespace tirvo
