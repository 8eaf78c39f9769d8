// The truth table as the minimization reads it: configurations of the cells as they stand,
// the number of cases from the last line, labels from a line after the cases; and every
// file whose cells would not make configurations of its conditions' letters refused by line.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/strings.h"
#include "minimization/truth_table.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::TempDir;
using Lines = std::vector<std::string>;

// Checks reading a truth table file. The header's semicolons fix the condition count, at most
// twelve. The first cell of the last line, which is the header when it is the only line, gives the
// number n of cases: the n lines after the header, each holding just its letter per condition,
// capital for true and small for false. rows keeps every case's letters in order, configurations
// keeps each distinct row once in first-seen order, and labels come from the first line after the
// cases, or from the header when none follows. Every other first cell is ignored, and each
// malformed file is refused with a FileFormatError that names the line and ends with the path in
// parentheses.
struct ReadCase {
    const char* name;
    std::string bytes;
    int conditions;
    int cases;
    // Each case's letters joined in condition order, repeats included.
    Lines rows;
    // Distinct rows in the order they first appear.
    Lines configurations;
    Lines labels;
};
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadWTATest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadWTATest, ReadsTheConfigurations) {
    const ReadCase& c = GetParam();
    TempDir dir;
    dir.write("t_TT.csv", c.bytes);
    const TruthTable table = ReadWTA(FileSystem(), dir.at("t_TT.csv"));
    EXPECT_EQ(table.CondCount, c.conditions);
    EXPECT_EQ(table.CaseCount, c.cases);
    EXPECT_EQ(table.rows, c.rows);
    EXPECT_EQ(table.configurations, c.configurations);
    // ConfigCount() must agree with the number of distinct configurations.
    EXPECT_EQ(table.ConfigCount(), static_cast<int>(c.configurations.size()));
    EXPECT_EQ(table.labels, c.labels);
}

// Traces: in the first table, "5;A;B;C" counts five cases and is itself the fifth, so no label
// line follows and the header gives the labels. In OnlyTheLastLineCountsTheCases, the last line
// "2;a;B" follows two cases, so it supplies the labels "a" and "B", while "first" and "second" are
// ignored. A label line shorter than the header pads with empty labels.
INSTANTIATE_TEST_SUITE_P(
    Tables, ReadWTATest,
    ::testing::Values(
        ReadCase{"ARepeatedConfigurationIsShownOnce",
                 ";A;B;C\r\n1;A;B;C\r\n2;A;b;C\r\n3;a;B;C\r\n4;a;b;c\r\n5;A;B;C\r\n",
                 3,
                 5,
                 {"ABC", "AbC", "aBC", "abc", "ABC"},
                 {"ABC", "AbC", "aBC", "abc"},
                 {"A", "B", "C"}},
        ReadCase{"ALineAfterTheCasesLabelsTheConditions",
                 ";A;B;C\r\n1;A;b;C\r\n2;a;B;c\r\n2;Age;Sex;Work\r\n",
                 3,
                 2,
                 {"AbC", "aBc"},
                 {"AbC", "aBc"},
                 {"Age", "Sex", "Work"}},
        ReadCase{"OnlyTheFirstLineAfterTheCasesLabels",
                 ";A;B\r\n1;A;b\r\nx;Age\r\n1;Sex;Work\r\n",
                 2,
                 1,
                 {"Ab"},
                 {"Ab"},
                 {"Age", ""}},
        ReadCase{"OnlyTheLastLineCountsTheCases",
                 "title;x;y\r\nfirst;a;B\r\nsecond;A;B\r\n2;a;B\r\n",
                 2,
                 2,
                 {"aB", "AB"},
                 {"aB", "AB"},
                 {"a", "B"}},
        ReadCase{"TwelveConditions",
                 ";A;B;C;D;E;F;G;H;I;J;K;L\r\n1;A;b;C;d;E;f;G;h;I;j;K;l\r\n",
                 12,
                 1,
                 {"AbCdEfGhIjKl"},
                 {"AbCdEfGhIjKl"},
                 {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}},
        ReadCase{"AHeaderAloneNamingNoCasesIsAnEmptyTable", "0;A;B\r\n", 2, 0, {}, {}, {"A", "B"}},
        ReadCase{
            "AByteOrderMarkIsHonoured", "\xEF\xBB\xBF;A\r\n1;a\r\n", 1, 1, {"a"}, {"a"}, {"A"}},
        ReadCase{"TheCaseCountMayHaveLeadingBlanks", ";A\r\n  1;A\r\n", 1, 1, {"A"}, {"A"}, {"A"}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(ReadWTA, TheLabelsThemselvesAreNotChecked) {
    // "1; x ;" is both the count line and the label line; in a case its texts would be refused,
    // but as labels they stay as they stand, blanks and the empty one included.
    const TruthTable table = parseTruthTable({";A;B", "1;A;b", "1; x ;"}, "t_TT.csv");
    EXPECT_EQ(table.labels, (Lines{" x ", ""}));
}

struct RefusedCase {
    const char* name;
    std::string bytes;
    std::string begins;  // what the message begins with
};
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedTruthTableTest : public ::testing::TestWithParam<RefusedCase> {};

// The message must end in the full path in parentheses, and path() must hold the same path.
TEST_P(RefusedTruthTableTest, IsAFormatErrorNamingFileAndLine) {
    const RefusedCase& c = GetParam();
    TempDir dir;
    dir.write("bad_TT.csv", c.bytes);
    try {
        ReadWTA(FileSystem(), dir.at("bad_TT.csv"));
        FAIL() << "read";
    } catch (const FileFormatError& error) {
        EXPECT_TRUE(startsWith(error.what(), c.begins)) << error.what();
        EXPECT_TRUE(endsWith(error.what(), "(" + dir.at("bad_TT.csv") + ")")) << error.what();
        EXPECT_EQ(error.path(), dir.at("bad_TT.csv"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedTruthTableTest,
    ::testing::Values(
        RefusedCase{"Empty", "", "The truth table is empty"},
        RefusedCase{"NoConditionInTheHeader", "title\r\n1;A\r\n",
                    "Line 1 of the truth table names no condition"},
        RefusedCase{"ThirteenConditions",
                    ";A;B;C;D;E;F;G;H;I;J;K;L;M\r\n1;A;B;C;D;E;F;G;H;I;J;K;L;M\r\n",
                    "Line 1 of the truth table names 13 conditions"},
        RefusedCase{"LastLineWithoutCaseNumber", ";A\r\n1;a\r\nx;A\r\n",
                    "Line 3 of the truth table, its last line, must begin with the number"},
        RefusedCase{"AnEmptyLastLine", ";A\r\n1;a\r\n\r\n",
                    "Line 3 of the truth table, its last line"},
        RefusedCase{"ACaseCountWithTextAfterIt", ";A\r\n1a;a\r\n",
                    "Line 2 of the truth table, its"},
        RefusedCase{"ANegativeCaseCount", ";A\r\n-1;a\r\n", "Line 2 of the truth table, its"},
        RefusedCase{"AHeaderAloneWithoutCaseCount", ";A;B\r\n", "Line 1 of the truth table, its"},
        RefusedCase{"MoreCasesThanLines", ";A\r\n1;a\r\n3;A\r\n",
                    "Line 3, the last line of the truth table, names 3 cases, but the table has "
                    "only 2 lines of cases."},
        RefusedCase{"ABlankBesideTheLetter", ";A;B\r\n1;A;B\r\n2;a; b\r\n",
                    "Line 3 of the truth table, condition B: \" b\" is no truth value"},
        RefusedCase{"TheLetterOfAnotherCondition", ";A;B\r\n1;B;b\r\n",
                    "Line 2 of the truth table, condition A: \"B\" is no truth value. A cell "
                    "holds only the letter of its condition, the capital for true and the small "
                    "letter for false: A or a."},
        RefusedCase{"TwoLetters", ";A;B\r\n1;Ab\r\n", "Line 2 of the truth table, condition A"},
        RefusedCase{"AShortLine", ";A;B;C\r\n1;A;b\r\n",
                    "Line 2 of the truth table, condition C: \"\""},
        RefusedCase{"AHeaderEndingInASemicolon", ";A;B;\r\n1;A;b\r\n",
                    "Line 2 of the truth table, condition C: \"\""},
        RefusedCase{"AStar", ";A;B\r\n1;*;b\r\n", "Line 2 of the truth table, condition A"},
        RefusedCase{"ADigit", ";A\r\n1;1\r\n", "Line 2 of the truth table, condition A: \"1\""}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST(ReadWTA, AMissingTableIsAFileError) {
    TempDir dir;
    EXPECT_THROW(ReadWTA(FileSystem(), dir.at("gone_TT.csv")), FileError);
}

TEST(ReadWTA, ALongCellIsQuotedShort) {
    try {
        // The 5000-letter cell is no truth value for A; the message must stay under 300
        // characters, so it quotes the cell shortened.
        parseTruthTable({";A", "1;" + std::string(5000, 'A')}, "t_TT.csv");
        FAIL() << "read";
    } catch (const FileFormatError& error) {
        EXPECT_LT(std::string(error.what()).size(), 300u);
    }
}

}  // namespace
}  // namespace tirvo
