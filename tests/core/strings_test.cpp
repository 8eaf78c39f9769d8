/*
 * Pins the small text helpers. Covers blank padding, 1-based substrings clamped at both ends,
 * 1-based search with 0 for not found, and trimming. Also covers strict integer parsing that
 * throws ConversionError, right alignment, the text before a separator, half-even rounding and
 * progress percentages.
 */
#include "core/strings.h"

#include <gtest/gtest.h>

#include "core/errors.h"

namespace tirvo {
namespace {

TEST(Blanks, GivesCountBlanksAndNothingForZeroOrLess) {
    EXPECT_EQ(Blanks(5), "     ");
    EXPECT_EQ(Blanks(0), "");
    EXPECT_EQ(Blanks(-3), "");
}

TEST(CopyText, ClampsAtBothEnds) {
    struct Case {
        const char* text;
        int index;
        int count;
        const char* expected;
    };
    // Indexes are 1-based: index 11 of "   12   34Anger" is 'A', and a count past the end stops at
    // the end. Index 0 acts like 1 ("ab"), while an index past the end or a count of zero or less
    // gives "".
    const Case cases[] = {
        {"   12   34Anger", 1, 5, "   12"},
        {"   12   34Anger", 11, 999, "Anger"},
        {"abc", 3, 5, "c"},
        {"abc", 4, 1, ""},
        {"abc", 0, 2, "ab"},
        {"abc", 2, 0, ""},
        {"abc", 2, -1, ""},
        {"", 1, 5, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(copyText(c.text, c.index, c.count), c.expected) << c.text << " " << c.index;
    }
}

// findText takes the needle first and returns a 1-based position: "ng" in "Anger" is at 2. It
// returns 0 both when nothing is found and for an empty needle.
TEST(FindText, EmptyNeedleFindsNothing) {
    EXPECT_EQ(findText("", "anything"), 0);
    EXPECT_FALSE(containsText("anything", ""));
    EXPECT_FALSE(containsText("", ""));
    EXPECT_EQ(findText("ng", "Anger"), 2);
    EXPECT_EQ(findText("x", "Anger"), 0);
    EXPECT_TRUE(containsText("Anger", "ger"));
}

// Bytes of multi-byte UTF-8 characters are kept. Only blanks and control bytes such as \x01 and
// \x1f are removed.
TEST(Trim, RemovesBlanksAndControlCharactersOnly) {
    EXPECT_EQ(trim("  Anger \t\r\n"), "Anger");
    EXPECT_EQ(trim("\x01 a b \x1f"), "a b");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trim("\xC3\xA4 "), "\xC3\xA4");
    EXPECT_EQ(trimLeft("  a  "), "a  ");
    EXPECT_EQ(trimRight("  a  "), "  a");
}

TEST(ToInt, AcceptsLeadingBlanksAndASign) {
    EXPECT_EQ(toInt("   12"), 12);
    EXPECT_EQ(toInt("0"), 0);
    EXPECT_EQ(toInt("-7"), -7);
    EXPECT_EQ(toInt("+7"), 7);
    EXPECT_EQ(toInt("99999"), 99999);
    EXPECT_EQ(toInt("2147483647"), 2147483647);
}

TEST(ToInt, ThrowsAConversionErrorNamingTheText) {
    // A trailing blank, a blank after the sign, a decimal point, a hex prefix, and one past
    // 2147483647 are all rejected. The error keeps the input in text() and repeats it in what().
    for (const char* text : {"", "   ", "12 ", "1a", "abc", "- 1", "1.5", "2147483648", "0x10"}) {
        try {
            toInt(text);
            ADD_FAILURE() << "accepted \"" << text << "\"";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.text(), text);
            EXPECT_NE(std::string(error.what()).find(text), std::string::npos);
        }
    }
}

TEST(RightAligned, PadsToTheWidthAndKeepsTheLastCharacters) {
    EXPECT_EQ(rightAligned("12", 5), "   12");
    EXPECT_EQ(rightAligned("99999", 5), "99999");
    // A text longer than the width keeps its last characters: "123456" at width 5 gives "23456".
    EXPECT_EQ(rightAligned("123456", 5), "23456");
    EXPECT_EQ(rightAligned("", 3), "   ");
}

TEST(TextBeforeBar, IsTheCodeOfAMasterEntry) {
    EXPECT_EQ(textBeforeBar("Anger|12"), "Anger");
    // Without a bar the result is empty, not the whole text. With several bars, the first one
    // splits.
    EXPECT_EQ(textBeforeBar("Anger"), "");
    EXPECT_EQ(textBeforeBar("|3"), "");
    EXPECT_EQ(textBeforeBar("a|b|c"), "a");
    EXPECT_EQ(textBefore("Emotions.old.cco", '.'), "Emotions");
}

TEST(RoundHalfEven, RoundsTiesToTheEvenNeighbour) {
    const std::pair<double, long long> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {2.4999, 2}, {2.5001, 3}, {-0.5, 0}, {-1.5, -2},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(roundHalfEven(value), expected) << value;
    }
}

TEST(ProgressPercent, RoundsAndFallsBackToZero) {
    // The result is (i + 1) * 100 / n rounded half to even: 1/8 is 12.5, giving 12; 3/8 is 37.5,
    // giving 38; 8/8 gives 100. A count of 0 gives 0.
    EXPECT_EQ(progressPercent(0, 8), 12);  // 12.5 rounds to even
    EXPECT_EQ(progressPercent(2, 8), 38);  // 37.5
    EXPECT_EQ(progressPercent(7, 8), 100);
    EXPECT_EQ(progressPercent(0, 3), 33);
    EXPECT_EQ(progressPercent(0, 0), 0);
}

TEST(PathSeparator, IsEitherSlash) {
    EXPECT_TRUE(hasPathSeparator("a/b"));
    EXPECT_TRUE(hasPathSeparator("a\\b"));
    EXPECT_FALSE(hasPathSeparator("ab.cco"));
}

}  // namespace
}  // namespace tirvo
