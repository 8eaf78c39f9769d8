/*
 * Tests the encoding helpers. ToUtf8 passes valid UTF-8 through unchanged and drops a leading
 * byte-order mark. It converts UTF-16 marked by either byte-order mark. Any other byte it reads as
 * one Windows-1252 character. utf8ToUtf16 and utf16ToUtf8 round trip in both byte orders.
 * sameTextIgnoringCase folds UTF-8 letters one for one and leaves non-UTF-8 bytes as they are.
 */
#include "core/encoding.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

TEST(ToUtf8, FollowsTheFiveRules) {
    struct Case {
        const char* name;
        std::string input;
        std::string expected;
    };
    // In the overlong case, two bytes that form no valid UTF-8 are each converted on their own, so
    // 2 input bytes give 4 output bytes. In the mixed case, ASCII stays as it is between the
    // converted bytes.
    const Case cases[] = {
        {"empty", "", ""},
        {"ascii", "Anger and joy", "Anger and joy"},
        {"utf8 unchanged", "\xC3\xA4rger \xE2\x82\xAC", "\xC3\xA4rger \xE2\x82\xAC"},
        {"utf8 mark dropped",
         "\xEF\xBB\xBF"
         "abc",
         "abc"},
        {"utf16 le",
         std::string("\xFF\xFE"
                     "a\0\xE4\0",
                     6),
         "a\xC3\xA4"},
        {"utf16 be", std::string("\xFE\xFF\0a\0\xE4", 6), "a\xC3\xA4"},
        {"latin byte", "\xE4", "\xC3\xA4"},
        {"windows-1252 euro", "\x80", "\xE2\x82\xAC"},
        {"mixed legacy text", "K\xE4se \x80 5", "K\xC3\xA4se \xE2\x82\xAC 5"},
        {"overlong is not utf8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToUtf8(c.input), c.expected) << c.name;
    }
}

TEST(Utf16, RoundTripsThroughUtf8) {
    const std::string text =
        "Fr\xC3\xBC"
        "he \xF0\x9F\x98\x80 end";
    // The bool chooses the byte order, and both orders must round trip. The text includes a 4-byte
    // UTF-8 character, which needs a UTF-16 surrogate pair.
    EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text, true), true), text);
    EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text, false), false), text);
}

TEST(Utf16, AnOddTrailingByteIsSubstitutedNotDropped) {
    // The 3 bytes are one whole 16-bit unit and one lone byte. Only the first character is checked
    // exactly. The lone byte must still add something to the result.
    const std::string result = utf16ToUtf8(std::string("a\0b", 3), true);
    EXPECT_EQ(result.substr(0, 1), "a");
    EXPECT_GT(result.size(), 1u);
}

TEST(FoldCase, MatchesNamesWithoutRegardToCaseOneLetterToOne) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // Only UTF-8 letters fold. In non-UTF-8 names only the ASCII letters fold and every other byte
    // must match exactly. A letter never matches a two-letter expansion or a compatibility form.
    const Case cases[] = {
        {"A.TCO", "a.tco", true},
        {"\xC3\x84RGER.tco", "\xC3\xA4rger.TCO", true},  // Ärger / ärger
        {"\xCE\xA3\xCE\xB1", "\xCF\x83\xCE\xB1", true},  // Σα / σα
        {"a.tco", "a.tc_", false},
        // Windows-1252 names are no UTF-8: their bytes compare as themselves.
        {"M\xE4ller.tco", "M\xF6ller.tco", false},
        {"K\xE4se", "K\xF6se", false},
        {"M\xE4LLER.tco", "m\xE4ller.TCO", true},
        {"\xE4", "\xC3\xA4", false},
        // Full folding would merge these; a name is mapped letter by letter.
        {"Stra\xC3\x9F"
         "e",
         "STRASSE", false},
        {"\xEF\xAC\x81le", "file", false},  // the ligature "fi"
        {"\xE2\x84\xAA", "K", false},       // the Kelvin sign
        {"\xE2\x84\xAA", "k", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sameTextIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
    }
}

}  // namespace
}  // namespace tirvo
