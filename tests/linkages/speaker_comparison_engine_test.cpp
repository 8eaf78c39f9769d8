// The search for confirmations and their report lines, one code file at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linkages/speaker_comparison_hypotheses.h"
#include "linkages/speaker_comparison_report.h"
#include "linkages/speaker_comparison_search.h"
#include "retrieval/parsed_code_file.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// Builds one code-file line: the start and end positions, each right-aligned in a five-character
// field, then the code text with nothing between. For example, coding(20, 25, "X") gives "   20
// 25X". Values wider than five digits do not fit this layout.
std::string coding(int start, int end, const std::string& code) {
    auto field = [](int value) {
        const std::string digits = std::to_string(value);
        // Pads the front with blanks up to five characters. For example, 7 becomes "    7" and 120
        // becomes "  120".
        return std::string(5 - digits.size(), ' ') + digits;
    };
    return field(start) + field(end) + code;
}

// Hypothesis n with speakers /$A and /$B and the code fields Edit3 .. Edit8, the labels as
// the window's choice sets them.
SpeakerComparisonInput input(int n, const Lines& codes) {
    SpeakerComparisonInput in;
    // Hypothesis 0 stands for no choice made, and the label loop below is skipped for it.
    in.hypothesis = n;
    // Edit1 and Edit2 hold the speaker codes, and a speaker-1 segment is any coding that carries
    // Edit1's code.
    in.edit[1] = "/$A";
    in.edit[2] = "/$B";
    // The codes fill the fields from Edit3 on. So {"X", "", "", "Y"} puts X in Edit3 and Y in
    // Edit6, with Edit4 and Edit5 left empty.
    for (size_t i = 0; i < codes.size(); ++i) {
        in.edit[i + 3] = codes[i];
    }
    if (n != 0) {
        for (const auto& label : speakerHypothesis(n).operatorLabels) {
            // Each operator label of the hypothesis is stored at its own label number, with the
            // text operatorText gives for it. This matches what clicking the hypothesis's radio
            // button sets in the window.
            in.label[static_cast<size_t>(label.label)] = operatorText(label);
        }
    }
    return in;
}

// Runs the engine on one parsed file and returns only what it appended. By the expectations below,
// that is the confirmation lines followed by a single count line.
Lines confirmationLines(const SpeakerComparisonInput& in, const Lines& file) {
    const ParsedCodeFile parsed(file);
    Lines lines;
    addConfirmations(in, parsed, lines);
    return lines;
}

// One edge case. The name becomes the test's name suffix, and codes start at Edit3 as in input().
struct Case {
    const char* name;
    int hypothesis;
    Lines codes;  // Edit3 ..
    Lines file;
    Lines expected;  // the confirmation lines and the count line
};

class Confirmations : public ::testing::TestWithParam<Case> {};

TEST_P(Confirmations, AreFoundAndListed) {
    const Case& c = GetParam();
    // The whole output is compared, so line order, indents and the count line all matter.
    EXPECT_EQ(confirmationLines(input(c.hypothesis, c.codes), c.file), c.expected);
}

// /$A runs 120-180 with X at 130, and /$B starts at 185. 185 is at or after 120, so /$B is the
// following segment. X's start 130 lies within 120..180, and Y's start 190 lies within 185..240,
// which gives one confirmation.
const Lines kTurns = {coding(120, 180, "/$A"), coding(130, 140, "X"), coding(185, 240, "/$B"),
                      coding(190, 200, "Y")};

// Worked bounds in these cases: X starting at 50 in /$A's 10-50 passes, because a start equal to
// the end is allowed, while a start of 51 fails. A /$B starting at 5 comes before /$A's 10 and so
// does not follow it. Only the first Y in file order at or after the start decides: Y 90-95 lies
// past /$B's end of 70, so the later Y at 65 is never reached.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, Confirmations,
    ::testing::Values(
        Case{"TheExampleOfHypothesis1",
             1,
             {"X", "", "", "Y"},
             kTurns,
             {"   130-  140: X", "            ->    190-  200: Y", " 1 Confirmation/s"}},
        Case{"SpeakerTwoStartingInsideSpeakerOneFollows",
             1,
             {"X", "", "", "Y"},
             {coding(10, 50, "/$A"), coding(20, 30, "/$B"), coding(20, 25, "X"),
              coding(25, 28, "Y")},
             {"    20-   25: X", "            ->     25-   28: Y", " 1 Confirmation/s"}},
        Case{"SpeakerTwoStartingAtTheSameStartFollows",
             1,
             {"X", "", "", "Y"},
             {coding(10, 50, "/$B"), coding(10, 50, "/$A"), coding(10, 25, "X"),
              coding(30, 40, "Y")},
             {"    10-   25: X", "            ->     30-   40: Y", " 1 Confirmation/s"}},
        Case{
            "SpeakerTwoStartingBeforeDoesNotFollow",
            1,
            {"X", "", "", "Y"},
            {coding(5, 60, "/$B"), coding(10, 50, "/$A"), coding(20, 25, "X"), coding(30, 40, "Y")},
            {" 0 Confirmation/s"}},
        Case{"NoSpeakerTwoAfterwardsNoConfirmation",
             1,
             {"X", "", "", "Y"},
             {coding(0, 9, "/$B"), coding(10, 50, "/$A"), coding(20, 25, "X"), coding(30, 40, "Y")},
             {" 0 Confirmation/s"}},
        Case{"ACodeAtTheSegmentsEndPasses",
             1,
             {"X", "", "", "Y"},
             {coding(10, 50, "/$A"), coding(50, 90, "X"), coding(60, 70, "/$B"),
              coding(70, 99, "Y")},
             {"    50-   90: X", "            ->     70-   99: Y", " 1 Confirmation/s"}},
        Case{"ACodeOnePositionLaterFails",
             1,
             {"X", "", "", "Y"},
             {coding(10, 50, "/$A"), coding(51, 90, "X"), coding(60, 70, "/$B"),
              coding(70, 99, "Y")},
             {" 0 Confirmation/s"}},
        Case{"ACodingFromBeforeTheSegmentIsSkipped",
             1,
             {"X", "", "", "Y"},
             {coding(5, 20, "X"), coding(10, 50, "/$A"), coding(12, 14, "X"), coding(60, 70, "/$B"),
              coding(65, 66, "Y")},
             {"    12-   14: X", "            ->     65-   66: Y", " 1 Confirmation/s"}},
        Case{"OnlyTheFirstCodingAtOrAfterTheStartDecides",
             1,
             {"X", "", "", "Y"},
             {coding(10, 50, "/$A"), coding(20, 25, "X"), coding(60, 70, "/$B"),
              coding(90, 95, "Y"), coding(65, 66, "Y")},
             {" 0 Confirmation/s"}},
        Case{"TwoSegmentsOfSpeakerOneShareTheFollowingOne",
             1,
             {"X", "", "", "Y"},
             {coding(10, 20, "/$A"), coding(10, 15, "X"), coding(30, 40, "/$A"),
              coding(35, 36, "X"), coding(50, 60, "/$B"), coding(55, 56, "Y")},
             {"    10-   15: X", "            ->     55-   56: Y", "    35-   36: X",
              "            ->     55-   56: Y", " 2 Confirmation/s"}},
        Case{"AnUnsortedFileIsReadInFileOrder",
             1,
             {"X", "", "", "Y"},
             {coding(60, 70, "/$B"), coding(10, 50, "/$A"), coding(40, 41, "X"),
              coding(20, 25, "X"), coding(65, 66, "Y"), coding(61, 62, "Y")},
             {"    40-   41: X", "            ->     65-   66: Y", " 1 Confirmation/s"}},
        Case{"ACodeWithBlanksPassesACodeTestButNotAnAlternativeTest",
             3,
             {"X", "", "", "Y", "Z"},
             {coding(10, 50, "/$A"), coding(20, 25, " X "), coding(60, 70, "/$B"),
              coding(61, 62, " Y"), coding(63, 64, "Z")},
             {"    20-   25: X", "            ->     63-   64: Z", " 1 Confirmation/s"}},
        Case{"AFieldWithBlanksIsPrintedAsTyped",
             2,
             {" X ", "", "", "Y", "Z "},
             {coding(10, 50, "/$A"), coding(20, 25, "X"), coding(60, 70, "/$B"),
              coding(61, 62, "Y"), coding(63, 64, "Z")},
             {"    20-   25:  X ", "            ->     61-   62: Y",
              "            AND    63-   64: Z ", " 1 Confirmation/s"}},
        Case{"AnAlternativeTestPrintsTheCodeTheCodingCarries",
             7,
             {"X", "W", "", "Y"},
             {coding(10, 50, "/$A"), coding(20, 25, "W"), coding(30, 35, "X"),
              coding(60, 70, "/$B"), coding(61, 62, "Y")},
             {"    20-   25: W", "            ->     61-   62: Y", " 1 Confirmation/s"}},
        Case{"FieldsThatAreNoNumbersReadAsZero",
             1,
             {"X", "", "", "Y"},
             {"  abc   50/$A", "    0    5X", "   10   20/$B", "   15   16Y"},
             {"     0-    5: X", "            ->     15-   16: Y", " 1 Confirmation/s"}},
        Case{"AnEmptyCodeFile", 1, {"X", "", "", "Y"}, {}, {" 0 Confirmation/s"}},
        Case{"NoHypothesisFindsNothing", 0, {}, kTurns, {" 0 Confirmation/s"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The lines of one confirmation for each hypothesis: indents, connectors and codes.
struct LinesCase {
    // Only hypotheses 1 to 13 appear. Each case expects exactly one confirmation against
    // kAnswered.
    int hypothesis;
    Lines codes;
    Lines expected;
};

class ConfirmationLines : public ::testing::TestWithParam<LinesCase> {};

// Speaker 1 talks with P, Q and R, speaker 2 answers with S, T and U.
const Lines kAnswered = {coding(10, 50, "/$A"), coding(11, 12, "P"),   coding(13, 14, "Q"),
                         coding(15, 16, "R"),   coding(60, 90, "/$B"), coding(61, 62, "S"),
                         coding(63, 64, "T"),   coding(65, 66, "U")};

// The count line is the same for every case, so it is appended here instead of in each
// expectation.
TEST_P(ConfirmationLines, FollowTheHypothesis) {
    const LinesCase& c = GetParam();
    Lines expected = c.expected;
    expected.push_back(" 1 Confirmation/s");
    EXPECT_EQ(confirmationLines(input(c.hypothesis, c.codes), kAnswered), expected);
}

// The speaker-1 line that most cases print first, for P at 11-12.
const std::string P = "    11-   12: P";
// The indents that come before the connectors. A connector whose text begins with a blank lands
// one column further in.
const std::string b11 = std::string(11, ' ');
const std::string b15 = std::string(15, ' ');
const std::string b16 = std::string(16, ' ');

// Alternatives resolve in file order, not field order. In hypothesis 8, Edit3 Q or Edit4 P finds P
// first, because P's line comes before Q's. In hypothesis 9, U or T finds T at 63, which comes
// before U in the file. Hypotheses 5, 11 and 13 use the shorter arrow (" ->    61"), while the
// others use " ->     61". The AND line of hypothesis 13 sits one column further in, at 16.
INSTANTIATE_TEST_SUITE_P(
    Hypotheses, ConfirmationLines,
    ::testing::Values(
        LinesCase{1, {"P", "", "", "S"}, {P, b11 + " ->     61-   62: S"}},
        LinesCase{2,
                  {"P", "", "", "S", "T"},
                  {P, b11 + " ->     61-   62: S", b11 + " AND    63-   64: T"}},
        LinesCase{3, {"P", "", "", "X", "T"}, {P, b11 + " ->     63-   64: T"}},
        LinesCase{
            4, {"P", "Q", "", "S"}, {P, b11 + " AND    13-   14: Q", b11 + " ->     61-   62: S"}},
        LinesCase{5,
                  {"P", "Q", "", "S", "T"},
                  {P, b11 + " AND    13-   14: Q", b15 + " ->    61-   62: S",
                   b15 + " AND    63-   64: T"}},
        LinesCase{6,
                  {"P", "Q", "", "X", "U"},
                  {P, b11 + " AND    13-   14: Q", b11 + " ->     65-   66: U"}},
        LinesCase{7, {"X", "Q", "", "S"}, {"    13-   14: Q", b11 + " ->     61-   62: S"}},
        LinesCase{8,
                  {"Q", "P", "", "S", "T"},
                  {P, b11 + " ->     61-   62: S", b15 + " AND    63-   64: T"}},
        LinesCase{9, {"R", "X", "", "U", "T"}, {"    15-   16: R", b11 + " ->     63-   64: T"}},
        LinesCase{10,
                  {"P", "X", "R", "S"},
                  {P, b11 + " AND    15-   16: R", b15 + " ->     61-   62: S"}},
        LinesCase{11,
                  {"P", "Q", "R", "S", "T"},
                  {P, b11 + " AND    13-   14: Q", b15 + " ->    61-   62: S",
                   b15 + " AND    63-   64: T"}},
        LinesCase{12,
                  {"P", "R", "X", "X", "S"},
                  {P, b11 + " AND    15-   16: R", b11 + " ->     61-   62: S"}},
        LinesCase{13,
                  {"P", "Q", "R", "S", "U", "X"},
                  {P, b11 + " AND    13-   14: Q", b11 + " ->    61-   62: S",
                   b16 + " AND    65-   66: U"}}),
    [](const ::testing::TestParamInfo<LinesCase>& info) {
        // The test name is built from the hypothesis number alone, which is unique in this suite.
        return "Hypothesis" + std::to_string(info.param.hypothesis);
    });

// The following segment is the first coding of the code from the segment's start on: the
// segment itself, unless one of the same start stands before it.
TEST(SpeakerComparison, EqualSpeakerCodesFollowThemselves) {
    SpeakerComparisonInput in = input(1, {"X", "", "", "Y"});
    // Both speakers are /$A, so every /$A segment can follow itself.
    in.edit[2] = "/$A";
    // The segment 10-20 is followed by the first /$A starting at or after 10, which is itself. X
    // at 12 and Y at 15 both lie within 10..20. The /$A at 30 has no X starting at or after 30, so
    // the count stays 1.
    EXPECT_EQ(confirmationLines(in, {coding(10, 20, "/$A"), coding(12, 14, "X"),
                                     coding(15, 16, "Y"), coding(30, 40, "/$A")}),
              (Lines{"    12-   14: X", "            ->     15-   16: Y", " 1 Confirmation/s"}));
    // Both segments start at 10, so each is followed by the first one, 10-12. Y starts at 15,
    // which is past 12, so neither segment confirms.
    EXPECT_EQ(confirmationLines(in, {coding(10, 12, "/$A"), coding(10, 20, "/$A"),
                                     coding(11, 11, "X"), coding(15, 16, "Y")}),
              Lines{" 0 Confirmation/s"});
}

TEST(SpeakerComparisonEntries, NeedTheFieldsOfTheHypothesis) {
    // No hypothesis means no fields are required.
    EXPECT_TRUE(requiredFieldsFilled(input(0, {})));
    EXPECT_TRUE(requiredFieldsFilled(input(1, {"X", "", "", "Y"})));
    // Edit6, the speaker-2 code that hypothesis 1 tests, is empty here.
    EXPECT_FALSE(requiredFieldsFilled(input(1, {"X", "", "", ""})));
    // Blanks are a text.
    EXPECT_TRUE(requiredFieldsFilled(input(1, {" ", "", "", "Y"})));
    SpeakerComparisonInput noSpeaker = input(1, {"X", "", "", "Y"});
    // An empty Edit2 fails even though every code field is filled.
    noSpeaker.edit[2].clear();
    EXPECT_FALSE(requiredFieldsFilled(noSpeaker));
    // Hypothesis 10 also needs Edit5, and this case leaves it empty.
    EXPECT_FALSE(requiredFieldsFilled(input(10, {"X", "Y", "", "Z"})));
}

// An empty Edit5 would match every coding without a code text.
class TheThirdSpeakerOneCode : public ::testing::TestWithParam<int> {};

TEST_P(TheThirdSpeakerOneCode, IsNeededWhereItIsTested) {
    // Edit5 is left empty while Edit3, Edit4 and Edit6 to Edit8 are filled. Every hypothesis from
    // 10 to 13 must refuse this.
    EXPECT_FALSE(requiredFieldsFilled(input(GetParam(), {"P", "Q", "", "S", "T", "U"})));
    EXPECT_TRUE(requiredFieldsFilled(input(GetParam(), {"P", "Q", "R", "S", "T", "U"})));
}

INSTANTIATE_TEST_SUITE_P(Hypotheses, TheThirdSpeakerOneCode, ::testing::Values(10, 11, 12, 13));

// In file order, the codings are 0: X at 30, 1: Y at 10, 2: X at 50, 3: X at 20 and 4: " X" at 40.
// The index returned is a position in the file, not a position after sorting by start.
TEST(CodingsAtOrAfter, FindTheFirstInFileOrderWhateverTheOrderOfStarts) {
    const ParsedCodeFile file(Lines{coding(30, 31, "X"), coding(10, 11, "Y"), coding(50, 51, "X"),
                                    coding(20, 21, "X"), coding(40, 41, " X")});
    const CodingsAtOrAfter all(file, "X", false);
    EXPECT_EQ(all.first(0), 0);
    EXPECT_EQ(all.first(30), 0);
    // From 31, index 0 (30) is too early. Index 2 (50) comes before index 3 and index 4 in the
    // file, so it wins even though 3 starts earlier.
    EXPECT_EQ(all.first(31), 2);
    // No coding starts at or after 51, so the result is -1.
    EXPECT_EQ(all.first(51), -1);
    const CodingsAtOrAfter exact(file, "X", true);
    // From 35, the X at 20 (index 3) is too early, and index 2 comes before index 4 in the file.
    // So both searches give 2.
    EXPECT_EQ(all.first(35), 2);
    EXPECT_EQ(exact.first(35), 2);
    const CodingsAtOrAfter blanks(file, " X", true);
    // With the flag set, a search for " X" finds nothing from 0, even though index 4 carries " X".
    EXPECT_EQ(blanks.first(0), -1);
    EXPECT_EQ(CodingsAtOrAfter(file, "Z", false).first(0), -1);
}

}  // namespace
}  // namespace tirvo
