/*
 * Tests sortLines and compareLines. Right-aligned numbers come out in numeric order, and case is
 * ignored with ties broken by bytes. Blanks and punctuation take part in the comparison. The order
 * does not depend on the input order, and compareLines ranks any two lines as sortLines places
 * them.
 */
#include "core/collation.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

TEST(SortLines, SortsRightAlignedNumbersAsNumbers) {
    Lines lines{"  100  200b", "   12   34a", "    5    9c"};
    sortLines(lines);
    EXPECT_EQ(lines, (Lines{"    5    9c", "   12   34a", "  100  200b"}));
}

TEST(SortLines, IgnoresCaseButBreaksTiesByBytes) {
    // Letters compare without case first. Equal words then order by bytes, and 'A' (0x41) is below
    // 'a' (0x61), so the upper-case form leads. Duplicates stay next to each other.
    Lines lines{"joy", "anger", "Joy", "Anger", "bliss", "anger"};
    sortLines(lines);
    EXPECT_EQ(lines, (Lines{"Anger", "anger", "anger", "bliss", "Joy", "joy"}));
}

TEST(SortLines, CountsBlanksAndPunctuation) {
    Lines lines{"a-c", "ab", "a c", "/$S1", "/prof", "a"};
    sortLines(lines);
    EXPECT_EQ(lines.front(), "/$S1");
    // The blank is not skipped, so "a c" comes before "ab". A line that is a prefix of another
    // sorts first.
    EXPECT_LT(compareLines("a c", "ab"), 0);
    EXPECT_LT(compareLines("a", "a c"), 0);
}

TEST(SortLines, GivesTheSameOrderWhateverTheInputOrder) {
    Lines first{"B", "b", "\xC3\xA4", "a", "A", "\xC3\x84"};
    // The input is reversed. Equal results require a total order in which no two different lines
    // compare equal.
    Lines second(first.rbegin(), first.rend());
    sortLines(first);
    sortLines(second);
    EXPECT_EQ(first, second);
    // Umlauts sort with their base letter, not after "z".
    EXPECT_LT(compareLines("\xC3\xA4", "b"), 0);
}

TEST(CompareLines, AgreesWithSortLines) {
    Lines lines{"  100x", "   12x", "Anger", "anger", "", "zz", "\xC3\xA4rger"};
    sortLines(lines);
    // Each neighbour must be strictly less, so no pair of the distinct lines here ties.
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_LT(compareLines(lines[i - 1], lines[i]), 0) << lines[i - 1] << " / " << lines[i];
    }
    EXPECT_EQ(compareLines("x", "x"), 0);
}

}  // namespace
}  // namespace tirvo
