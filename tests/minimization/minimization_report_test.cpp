// The parts of the minimization report: member cases and their number lines, the names of
// the legend and the copy, the heading.
#include "minimization/minimization_report.h"

#include <gtest/gtest.h>

#include <numeric>

#include "core/text_table.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// Returns 1 to n; an n of 0 gives an empty vector.
std::vector<int> oneTo(int n) {
    std::vector<int> numbers(static_cast<size_t>(n));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

// Builds the expected text by right-aligning each number in four columns, so 1 to 15 makes 60
// characters.
std::string numbers(int from, int to) {
    std::string line;
    for (int i = from; i <= to; ++i) {
        const std::string n = std::to_string(i);
        line += std::string(4 - n.size(), ' ') + n;
    }
    return line;
}

struct WrapCase {
    int members;
    Lines lines;
};

class MemberLinesTest : public ::testing::TestWithParam<WrapCase> {};

// memberLines starts a new line after every fifteenth number, and returns no line at all for no
// numbers.
TEST_P(MemberLinesTest, WritesFifteenNumbersToALine) {
    EXPECT_EQ(memberLines(oneTo(GetParam().members)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Wrapping, MemberLinesTest,
                         ::testing::Values(WrapCase{0, {}}, WrapCase{1, {"   1"}},
                                           WrapCase{15, {numbers(1, 15)}},
                                           WrapCase{16, {numbers(1, 15), "  16"}},
                                           WrapCase{30, {numbers(1, 15), numbers(16, 30)}}));

// 1000 fills its four columns and follows 10 with nothing between them. The five- and six-digit
// numbers each appear after a single space.
TEST(MemberLines, FourDigitsFillTheFieldAndLongerNumbersAreWrittenWhole) {
    EXPECT_EQ(memberLines({9, 10, 1000}), Lines{"   9  101000"});
    EXPECT_EQ(memberLines({9999, 10000, 123456}), Lines{"9999 10000 123456"});
    EXPECT_EQ(numbers(1, 15).size(), 60u);
}

// Case numbers start at 1. A case counts when it holds every letter of the implicant and its
// letter at the criterion column (here the third, C) is capital for True or small for False.
TEST(MemberCases, CountsOnlyCasesWhoseCriterionHasTheSense) {
    const Lines cases = {"ABC", "AbC", "aBC", "abc", "ABC", "ABc"};
    EXPECT_EQ(memberCases("A", cases, 3, Criterion::True), (std::vector<int>{1, 2, 5}));
    // Case 6 holds A and B but its criterion letter is small.
    EXPECT_EQ(memberCases("AB", cases, 3, Criterion::True), (std::vector<int>{1, 5}));
    EXPECT_EQ(memberCases("AB", cases, 3, Criterion::False), (std::vector<int>{6}));
    // The "< " marker is ignored: B matches cases 1, 3 and 5, while case 6 has a small c.
    EXPECT_EQ(memberCases("< B", cases, 3, Criterion::True), (std::vector<int>{1, 3, 5}));
    // With the criterion at column 4, AbcD counts, ABcd fails on its small d, and AbCd fails on
    // its C.
    EXPECT_EQ(memberCases("Ac", {"AbcD", "ABcd", "AbCd"}, 4, Criterion::True),
              (std::vector<int>{1}));
}

// The legend name cuts the table name at its first dot, or appends to a name with no dot. The copy
// name drops only the last extension and adds T or F for the criterion.
TEST(ReportNames, LegendAndCopyFollowTheTableName) {
    EXPECT_EQ(legendFileName("study_TT.csv"), "study_TT.bed");
    EXPECT_EQ(legendFileName("my.study_TT.csv"), "my.bed");
    EXPECT_EQ(legendFileName("plain"), "plain.bed");
    EXPECT_EQ(reportCopyName("study_TT.csv", Criterion::True), "study_TT_Output_T.txt");
    EXPECT_EQ(reportCopyName("my.study_TT.csv", Criterion::False), "my.study_TT_Output_F.txt");
}

// The last four lines are a rule of 59 underscores, a blank line, message text 110 and another
// blank line.
TEST(MemberReport, AnELineOfTheMarkerAloneGivesAnEmptySection) {
    const Lines lines = memberReport({"ABC", "AbC"}, 3, Criterion::True, "M = A + ", "E = < ");
    const Lines tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail, (Lines{std::string(59, '_'), "", MessageTexts[110], ""}));
    const Lines section =
        memberReport({"ABC", "AbC"}, 3, Criterion::True, "M = A + ", "E = Ab + < cD + ");
    // The secondary implicant keeps its marker and is numbered 2, after Ab. Neither case has a
    // small c, so it reports 0 cases.
    EXPECT_NE(std::find(section.begin(), section.end(), "---> 2. implicant: < cD - cases:"),
              section.end());
    EXPECT_NE(std::find(section.begin(), section.end(), "Implicant < cD: 0 cases"), section.end());
}

}  // namespace
}  // namespace tirvo
