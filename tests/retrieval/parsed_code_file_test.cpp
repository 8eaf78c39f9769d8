// The parsed form of a code file: fields, values, trimmed codes, the order of fields as
// text and the lines of each code.
#include "retrieval/parsed_code_file.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

TEST(PositionValue, ReadsWholeNumbersWithLeadingBlanks) {
    EXPECT_EQ(positionValue("   12"), 12);
    EXPECT_EQ(positionValue("99999"), 99999);
    EXPECT_EQ(positionValue("   -5"), -5);
    EXPECT_EQ(positionValue("  +7"), 7);
}

TEST(PositionValue, ReadsAnythingElseAsZero) {
    EXPECT_EQ(positionValue(""), 0);
    EXPECT_EQ(positionValue("     "), 0);
    EXPECT_EQ(positionValue("12   "), 0);
    EXPECT_EQ(positionValue("  1x2"), 0);
    EXPECT_EQ(positionValue("   - "), 0);
    EXPECT_EQ(positionValue("\t  12"), 0);
}

TEST(ParsedCodeFile, TakesEveryLineApartOnce) {
    const ParsedCodeFile file({"   10   20 Joy ", "    5", "", "  300  400/$Ann"});
    ASSERT_EQ(file.size(), 4);
    EXPECT_EQ(file[0].startField, "   10");
    EXPECT_EQ(file[0].endField, "   20");
    EXPECT_EQ(file[0].codeText, " Joy ");
    EXPECT_EQ(file[0].code, "Joy");
    EXPECT_EQ(file[0].start, 10);
    EXPECT_EQ(file[0].end, 20);
    EXPECT_EQ(file[1].startField, "    5");
    EXPECT_EQ(file[1].endField, "");
    EXPECT_EQ(file[1].codeText, "");
    EXPECT_EQ(file[1].end, 0);
    EXPECT_EQ(file[2].text, "");
    EXPECT_EQ(file[3].code, "/$Ann");
    EXPECT_EQ(file.lines()[3], "  300  400/$Ann");
}

TEST(ParsedCodeFile, OrdersFieldsAsText) {
    // Right-aligned fields keep the order of their numbers; a left-aligned "9" does not.
    const ParsedCodeFile file({"    9   10A", "9       10B", "   10   10C"});
    EXPECT_LT(file[0].startRank, file[2].startRank);
    EXPECT_GT(file[1].startRank, file[2].startRank);
    EXPECT_EQ(file[0].endRank, file[2].endRank);
    EXPECT_EQ(file[1].endRank, file[2].endRank);
}

TEST(ParsedCodeFile, FindsTheLinesOfACodeInFileOrder) {
    const ParsedCodeFile file(
        {"    1    2Joy", "    3    4 Joy", "    5    6joy", "    7    8Joy"});
    EXPECT_EQ(file.linesOf("Joy"), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(file.linesOf("joy"), (std::vector<int>{2}));
    EXPECT_TRUE(file.linesOf("Fear").empty());
}

}  // namespace
}  // namespace tirvo
