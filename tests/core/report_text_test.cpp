// Report lines built in one buffer, as the report file holds them.
#include "core/report_text.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// The parts of one add are joined with nothing between them, so "  " + "   12" + " - " + "   34" +
// ": " + "Joy" gives "     12 -    34: Joy". An empty line still gets its CR LF, and lines()
// returns each line without its ending.
TEST(ReportText, JoinsThePartsOfALineAndEndsEveryLineWithCrLf) {
    ReportText text;
    EXPECT_TRUE(text.empty());
    const std::string longPart(40, 'x');
    text.add({"  ", "   12", " - ", "   34", ": ", "Joy"});
    text.add("");
    text.add({"a", "", "bc", longPart});
    EXPECT_EQ(text.text(), "     12 -    34: Joy\r\n\r\nabc" + longPart + "\r\n");
    EXPECT_EQ(text.lines(), (Lines{"     12 -    34: Joy", "", "abc" + longPart}));
}

TEST(ReportText, StartsOverAfterClearAndGrowsBeyondAnyFirstRoom) {
    ReportText text;
    text.add("first");
    text.clear();
    EXPECT_TRUE(text.empty());
    const std::string line(1000, 'y');
    for (int i = 0; i < 200; ++i) {
        text.add({line, std::to_string(i)});
    }
    // Each line is 1000 bytes, plus the digits of i, plus CR LF. That is 1002 bytes per line, then
    // one more byte for each of i 0..9, two more for each of 10..99, and three more for each of
    // 100..199.
    EXPECT_EQ(text.text().size(), 200 * 1002u + 10 + 2 * 90 + 3 * 100);
    EXPECT_EQ(text.lines().back(), line + "199");
    // After release the text is empty, and later adds start a fresh buffer.
    text.release();
    EXPECT_TRUE(text.empty());
    text.add("again");
    EXPECT_EQ(text.text(), "again\r\n");
}

TEST(ReportText, HandsItsLinesOnWholeOnceTheyExceedTheBoundAndKeepsTheRest) {
    ReportText text;
    std::vector<std::string> pieces;
    // With a bound of 10, the held lines go out as one piece once they exceed 10 bytes. "abcd\r\n"
    // (6 bytes) stays, and adding "efgh\r\n" makes 12, so both go. The 15-byte line goes by
    // itself, and "z\r\n" (3 bytes) is kept.
    text.drainTo([&pieces](std::string_view piece) { pieces.emplace_back(piece); }, 10);
    text.add("abcd");  // 6 bytes: kept
    EXPECT_TRUE(pieces.empty());
    text.add({"ef", "gh"});     // 12 bytes: both lines go on
    text.add("0123456789012");  // longer than the bound by itself
    text.add("z");
    EXPECT_EQ(pieces, (Lines{"abcd\r\nefgh\r\n", "0123456789012\r\n"}));
    EXPECT_EQ(text.text(), "z\r\n");
}

}  // namespace
}  // namespace tirvo
