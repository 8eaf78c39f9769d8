// The parsed form of a code file: fields, values, trimmed codes, the order of fields as
// text and the lines of each code.
#include "retrieval/parsed_code_file.h"

#include <gtest/gtest.h>

#include <random>

#include "core/file_system.h"
#include "core/strings.h"

namespace tirvo {
namespace {

// A field is read as a whole number after leading blanks, with an optional sign.
TEST(PositionValue, ReadsWholeNumbersWithLeadingBlanks) {
    EXPECT_EQ(positionValue("   12"), 12);
    EXPECT_EQ(positionValue("99999"), 99999);
    EXPECT_EQ(positionValue("   -5"), -5);
    EXPECT_EQ(positionValue("  +7"), 7);
}

// Trailing blanks, a letter inside, a lone sign and a tab in place of a blank each make the field
// read as 0.
TEST(PositionValue, ReadsAnythingElseAsZero) {
    EXPECT_EQ(positionValue(""), 0);
    EXPECT_EQ(positionValue("     "), 0);
    EXPECT_EQ(positionValue("12   "), 0);
    EXPECT_EQ(positionValue("  1x2"), 0);
    EXPECT_EQ(positionValue("   - "), 0);
    EXPECT_EQ(positionValue("\t  12"), 0);
}

// The first five characters form the start field, the next five the end field, and the rest the
// code text. "    5" gives an empty end field and end 0, and the empty line still counts, so size
// is 4.
TEST(ParsedCodeFile, TakesEveryLineApartOnce) {
    const ParsedCodeFile file({"   10   20 Joy ", "    5", "", "  300  400/$Ann"});
    ASSERT_EQ(file.size(), 4);
    EXPECT_EQ(file[0].startField(), "   10");
    EXPECT_EQ(file[0].endField(), "   20");
    EXPECT_EQ(file[0].codeText(), " Joy ");
    EXPECT_EQ(file[0].code(), "Joy");
    EXPECT_EQ(file[0].start, 10);
    EXPECT_EQ(file[0].end, 20);
    EXPECT_EQ(file[1].startField(), "    5");
    EXPECT_EQ(file[1].endField(), "");
    EXPECT_EQ(file[1].codeText(), "");
    EXPECT_EQ(file[1].end, 0);
    EXPECT_EQ(file[2].text(), "");
    EXPECT_EQ(file[3].code(), "/$Ann");
    EXPECT_EQ(file[3].text(), "  300  400/$Ann");
}

// As text, "    9" comes before "   10" because a blank sorts below '1', while "9    " comes after
// it; all three end fields are "   10" and share one rank.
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
    const auto lines = [&file](std::string_view code) {
        const auto found = file.linesOf(code);
        return std::vector<int>(found.begin(), found.end());
    };
    EXPECT_EQ(lines("Joy"), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(lines("joy"), (std::vector<int>{2}));
    EXPECT_TRUE(file.linesOf("Fear").empty());
}

// The fixed seed 3 repeats the same texts on every run. One file object is parsed 500 times, so
// each parse must replace the last one completely.
TEST(ParsedCodeFile, SplitsAWholeTextAsTheFileReaderSplitsIt) {
    std::mt19937 random(3);
    const char kBytes[] = {'\r', '\n', ' ', '5', 'A', '/'};
    ParsedCodeFile file;
    for (int round = 0; round < 500; ++round) {
        std::string text;
        const int size = static_cast<int>(random() % 120);
        for (int i = 0; i < size; ++i) {
            // A line break one time in three, else a byte of a line.
            const bool lineBreak = random() % 3 == 0;
            // random() % 2 picks CR or LF; otherwise 2 + random() % 4 picks a blank, '5', 'A' or
            // '/'.
            text += kBytes[lineBreak ? random() % 2 : 2 + random() % 4];
        }
        const std::vector<std::string> lines = splitLines(text);
        std::string given = text;
        file.parse(given);
        ASSERT_EQ(file.size(), static_cast<int>(lines.size())) << round;
        for (int i = 0; i < file.size(); ++i) {
            ASSERT_EQ(file[i].text(), lines[static_cast<size_t>(i)]) << round;
        }
    }
}

TEST(ParsedCodeFile, AParseTakesThePlaceOfTheFileBeforeAndGivesItsTextBack) {
    ParsedCodeFile file;
    std::string text = "    1    2Joy\r\n    3    4Fear\r\n";
    file.parse(text);
    // parse swaps texts with the caller: the first call leaves an empty string, and the second
    // hands back the first file's text.
    EXPECT_TRUE(text.empty());
    std::string next = "   10   20 Anger \r\n";
    file.parse(next);
    EXPECT_EQ(next, "    1    2Joy\r\n    3    4Fear\r\n");
    ASSERT_EQ(file.size(), 1);
    EXPECT_EQ(file[0].code(), "Anger");
    EXPECT_EQ(file[0].start, 10);
    EXPECT_EQ(file[0].endRank, 20);
    // The old file's codes must be gone: Joy finds no lines and Fear has id -1.
    EXPECT_TRUE(file.linesOf("Joy").empty());
    EXPECT_EQ(file.codeIdOf("Fear"), -1);
    EXPECT_EQ(file.linesOf("Anger").size(), 1u);
}

TEST(ParsedCodeFile, WithoutPositionsKeepsTheFieldsAsTextOnly) {
    ParsedCodeFile file;
    std::string text = "   10   20Joy\r\n";
    // With the flag false, fields stay as text and start stays 0, yet codes are still indexed; a
    // later default parse reads positions again.
    file.parse(text, false);
    EXPECT_FALSE(file.hasPositions());
    EXPECT_EQ(file[0].startField(), "   10");
    EXPECT_EQ(file[0].start, 0);
    EXPECT_EQ(file.linesOf("Joy").size(), 1u);
    text = "   10   20Joy\r\n";
    file.parse(text);
    EXPECT_TRUE(file.hasPositions());
    EXPECT_EQ(file[0].start, 10);
}

TEST(ParsedCodeFile, ManyCodesOfEveryLengthAreEachTheirOwn) {
    std::vector<std::string> lines;
    std::vector<std::string> codes;
    // 40 lengths times two endings make 80 codes; each pair shares a run of 'C's and differs only
    // in its last letter.
    for (int length = 1; length <= 40; ++length) {
        for (const char last : {'a', 'b'}) {
            codes.push_back(std::string(static_cast<size_t>(length - 1), 'C') + last);
            lines.push_back("    1    2" + codes.back());
        }
    }
    const ParsedCodeFile file(lines);
    for (size_t i = 0; i < codes.size(); ++i) {
        const auto found = file.linesOf(codes[i]);
        ASSERT_EQ(found.size(), 1u) << codes[i];
        EXPECT_EQ(found[0], static_cast<int>(i));
    }
    EXPECT_EQ(file.codeCount(), static_cast<int>(codes.size()));
}

// Fields of blanks, digits, a sign and a letter: right-aligned numbers and everything near
// them, each read as a number and ordered as text.
TEST(ParsedCodeFile, ReadsAndOrdersEveryKindOfFieldAsText) {
    const std::string bytes = " 019-x";
    std::vector<std::string> fields;
    for (int n = 0; n < 6 * 6 * 6 * 6 * 6; ++n) {
        std::string field;
        // n is written as five base-6 digits, least significant first, each picking one of blank,
        // '0', '1', '9', '-' or 'x'; 6^5 gives 7776 fields.
        for (int i = 0, rest = n; i < 5; ++i, rest /= 6) {
            field += bytes[static_cast<size_t>(rest % 6)];
        }
        fields.push_back(field);
    }
    for (const auto& field : fields) {
        // The field is used twice, so it serves as both the start and the end field.
        const ParsedCodeFile file({field + field + "A"});
        ASSERT_EQ(file[0].start, positionValue(field)) << field;
        ASSERT_EQ(file[0].end, positionValue(field)) << field;
    }
    // Right-aligned numbers compare by their values: every pair of them.
    std::vector<std::string> aligned;
    for (const auto& field : fields) {
        // A field counts as right-aligned when its value, written right-aligned in 5 characters,
        // gives the field back: "   19" passes, but " 0019" does not.
        if (rightAligned(std::to_string(positionValue(field)), 5) == field) {
            aligned.push_back(field);
        }
    }
    // Makes sure the filter keeps enough fields for the pair check to mean something.
    ASSERT_GT(aligned.size(), 200u);
    for (const auto& a : aligned) {
        for (const auto& b : aligned) {
            const ParsedCodeFile file({a + "    0A", b + "    0B"});
            ASSERT_EQ(file[0].startRank < file[1].startRank, a < b) << a << "|" << b;
        }
    }
    std::mt19937 random(9);
    // Random pairs from all fields, with seed 9, must have rank order and rank equality that match
    // the text comparison.
    for (int round = 0; round < 20000; ++round) {
        const std::string& a = fields[random() % fields.size()];
        const std::string& b = fields[random() % fields.size()];
        const ParsedCodeFile file({a + "    0A", b + "    0B"});
        ASSERT_EQ(file[0].startRank < file[1].startRank, a < b) << a << "|" << b;
        ASSERT_EQ(file[0].startRank == file[1].startRank, a == b) << a << "|" << b;
    }
}

}  // namespace
}  // namespace tirvo
