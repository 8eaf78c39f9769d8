// The conversion of a data table's values into truth values: the critical z-values, the
// z-scores in double, the stops, and the reading of a data table.
#include "minimization/truth_table_conversion.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// Checks the conversion of a data table into truth values. Each column is read as whole numbers,
// and its mean and its deviation over all n cases give each case a z-score. A case whose score
// reaches the critical z for the chosen percentage gets its condition's capital letter, and any
// other case gets the small one; column builds a one-condition table from a list of cell texts.
// Conversion walks the columns in order and stops at the first column without variation or the
// first cell that is no whole number, recording where and keeping the letters of the columns
// before. The data-table reader is checked for the empty lines it drops.
TableCells column(const Lines& values) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& value : values) {
        rows.push_back({value});
    }
    // The first argument is the condition count; each inner vector is one case.
    return TableCells(1, rows);
}

// The value for p percent is the negation of the one for 100 − p, so 50 percent gives 0.
TEST(CutoffZ, HoldsTheTableValuesForTheNineteenPercentages) {
    const double expected[] = {-1.645, -1.283, -1.036, -0.842, -0.675, -0.525, -0.385,
                               -0.255, -0.124, 0.0,    0.124,  0.255,  0.385,  0.525,
                               0.675,  0.842,  1.036,  1.283,  1.645};
    for (int i = 0; i < 19; ++i) {
        // i runs from 0 to 18, so the percentages are 5, 10, …, 95.
        const int percent = 5 * (i + 1);
        ASSERT_TRUE(CutoffZ(percent).has_value()) << percent;
        EXPECT_EQ(*CutoffZ(percent), expected[i]) << percent;
        EXPECT_EQ(*CutoffZ(percent), -*CutoffZ(100 - percent)) << percent;
    }
    // Only multiples of five strictly between 0 and 100 have a critical value.
    for (const int other : {0, 1, 4, 51, 100, -5, 105}) {
        EXPECT_FALSE(CutoffZ(other).has_value()) << other;
    }
}

TEST(ColumnStatistics, TakesTheMeanAndTheDeviationOverNCases) {
    // The mean is 2.5; the squared distances 2.25, 0.25, 0.25 and 2.25 average 1.25 over n = 4,
    // whose root is 1.118; case 3 scores 0.5 / 1.118 = 0.447.
    const ColumnStatistics s = columnStatistics({1, 2, 3, 4});
    EXPECT_DOUBLE_EQ(s.mean, 2.5);
    EXPECT_NEAR(s.deviation, 1.118, 0.0005);
    EXPECT_NEAR(zScore(3, s), 0.447, 0.0005);
    // For 0, 0 and 5 the mean is 5/3 and the variance 150/27, so the deviation is 2.357.
    EXPECT_NEAR(columnStatistics({0, 0, 5}).deviation, 2.357, 0.0005);
    // A constant column has deviation 0, which conversion treats as no variation.
    EXPECT_EQ(columnStatistics({4, 4, 4}).deviation, 0.0);
}

struct ConversionCase {
    const char* name;
    Lines values;
    int percent;
    std::string letters;
};
void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.name;
}

class ConversionCaseTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionCaseTest, ScoresReachingTheCriticalValueAreTrue) {
    const ConversionCase& c = GetParam();
    const TruthTableConversion conversion =
        convertToTruthTable(column(c.values), *CutoffZ(c.percent));
    // complete() being true means the conversion stopped nowhere.
    ASSERT_TRUE(conversion.complete());
    EXPECT_EQ(conversion.letters, Lines{c.letters});
}

// At 50 percent the critical value is 0, and 1 to 4 score −1.342, −0.447, 0.447 and 1.342, hence
// "aaAA". At 5 percent it is −1.645, which even −1.342 reaches, hence "AAAA". The mean scores
// exactly 0 and counts as true, which shows that reaching means greater than or equal.
INSTANTIATE_TEST_SUITE_P(
    Columns, ConversionCaseTest,
    ::testing::Values(ConversionCase{"oneToFourAtFifty", {"1", "2", "3", "4"}, 50, "aaAA"},
                      // The third case scores 0.447, below 0.525.
                      ConversionCase{"oneToFourAtSeventy", {"1", "2", "3", "4"}, 70, "aaaA"},
                      ConversionCase{"theMeanItselfIsTrueAtFifty", {"1", "2", "3"}, 50, "aAA"},
                      ConversionCase{"zeroZeroFive", {"0", "0", "5"}, 50, "aaA"},
                      ConversionCase{"lowCutoff", {"1", "2", "3", "4"}, 5, "AAAA"},
                      ConversionCase{
                          "blankPaddedCounts", {"          4", "          3", " 2 "}, 50, "AAa"},
                      ConversionCase{"negatives", {"-3", "-1", "1"}, 50, "aAA"},
                      // Summed as whole numbers these would overflow.
                      ConversionCase{"largeValues", {"2147483647", "2147483646", "0"}, 50, "AAa"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Conversion, ColumnsGetTheirOwnLettersInOrder) {
    const TableCells table(3, {{"1", "5", "0"}, {"2", "1", "9"}});
    // With a critical value of 0, each case is true exactly when it lies at or above its column's
    // mean.
    const TruthTableConversion conversion = convertToTruthTable(table, 0.0);
    EXPECT_EQ(conversion.letters, (Lines{"aA", "Bb", "cC"}));
}

TEST(Conversion, StopsAtAColumnWithoutVariationKeepingTheColumnsBefore) {
    // Column 1 is 4 in both cases, so conversion stops there and never reaches the "x" in column
    // 2.
    const TableCells table(3, {{"1", "4", "1"}, {"2", "4", "x"}});
    const TruthTableConversion conversion = convertToTruthTable(table, 0.0);
    EXPECT_EQ(conversion.stop, ConversionStop::NoVariation);
    EXPECT_EQ(conversion.stopCondition, 1);
    EXPECT_EQ(conversion.letters, Lines{"aA"});
}

TEST(Conversion, StopsAtTheFirstCellThatIsNoWholeNumber) {
    // An empty cell, a fraction, a letter, blanks inside, two minus signs and digits beyond the
    // accepted range all count as no whole number.
    for (const char* bad : {"", "1.5", "x", "1 2", "--", "99999999999"}) {
        const TableCells table(2, {{"1", "3"}, {"2", bad}});
        const TruthTableConversion conversion = convertToTruthTable(table, 0.0);
        EXPECT_EQ(conversion.stop, ConversionStop::NotAWholeNumber) << bad;
        EXPECT_EQ(conversion.stopCondition, 1) << bad;
        EXPECT_EQ(conversion.stopCase, 1) << bad;
        EXPECT_EQ(conversion.letters, Lines{"aA"}) << bad;
    }
}

// A single case has deviation 0, so conversion stops just as it does for a constant column.
TEST(Conversion, ASingleCaseHasNoVariation) {
    EXPECT_EQ(convertToTruthTable(column({"7"}), 0.0).stop, ConversionStop::NoVariation);
}

TEST(ReadDataTable, EmptyLinesAfterTheLastCaseAreNoCases) {
    testing::TempDir dir;
    // The lines after the header are a case, an empty line, a case, an empty line and a line of
    // two blanks.
    dir.write("t_DT.csv", ";A;B\r\n1;1;2\r\n\r\n2;3;4\r\n\r\n  \r\n");
    FileSystem files;
    const TableCells table = readDataTable(files, dir.at("t_DT.csv"));
    EXPECT_EQ(table.conditionCount(), 2);
    // The empty line between two cases stays one.
    ASSERT_EQ(table.caseCount(), 3);
    // The kept empty line is case 1, with empty cells, so the second data line becomes case 2.
    EXPECT_EQ(table.cell(1, 0), "");
    EXPECT_EQ(table.cell(2, 1), "4");
}

}  // namespace
}  // namespace tirvo
