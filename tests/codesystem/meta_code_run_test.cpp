// Which codings a meta-code applies to, and what the replace and add runs make of a code
// file and the master code file.
#include <gtest/gtest.h>

#include "codesystem/meta_code_run.h"
#include "core/errors.h"
#include "tests/codesystem/codesystem_fixture.h"

namespace tirvo {
namespace {

using testing::Lines;

// One row: the listed codes of a definition, one coding line, and whether holdsListedCode must
// report a match.
struct Match {
    const char* name;
    Lines listed;
    const char* line;
    bool holds;
};

class ListedCodeTest : public ::testing::TestWithParam<Match> {};

// In the lines shown, two five-character position fields come before the code, which starts at
// character 10. A listed code matches as a case-sensitive substring of that code only: "Ang" is in
// "DAnger" but not in "Danger", and "1" in the positions does not count.
TEST_P(ListedCodeTest, ACodingHoldsAListedCodeAnywhereInItsCodeCaseSensitive) {
    EXPECT_EQ(holdsListedCode(GetParam().line, GetParam().listed), GetParam().holds);
}

// An empty listed code matches nothing, a line with no code matches nothing, and "Anger " with its
// trailing blank is not found in "Anger".
INSTANTIATE_TEST_SUITE_P(
    MetaCodeRun, ListedCodeTest,
    ::testing::Values(Match{"WholeCode", {"Anger"}, "    1    2Anger", true},
                      Match{"AtTheStart", {"Ang"}, "    1    2Anger", true},
                      Match{"InTheMiddle", {"Ang"}, "    1    2DAnger", true},
                      Match{"AtTheEnd", {"ger"}, "    1    2DAnger", true},
                      Match{"OtherCaseDoesNot", {"Ang"}, "    1    2Danger", false},
                      Match{"SmallLettersMatchSmall", {"ang"}, "    1    2Danger", true},
                      Match{"SecondListedCode", {"Joy", "Ang"}, "    1    2Anger", true},
                      Match{"OnlyInThePositions", {"1"}, "    1    2Anger", false},
                      Match{"EmptyListedCodeMatchesNothing", {""}, "    1    2Anger", false},
                      Match{"NoCodeAtAll", {"A"}, "    1    2", false},
                      Match{"BlanksCount", {"Anger "}, "    1    2Anger", false}),
    [](const auto& info) { return std::string(info.param.name); });

// DAnger holds Ang and Zeal holds Zeal, so both become Emotion with their positions kept, while
// Danger is left alone. The result runs by start position: 5, 10, 20.
TEST(MetaCodeRun, ReplacingKeepsThePositionsAndSortsLikeACodeFile) {
    EXPECT_EQ(replaceByMetaCode({"   20   30Zeal", "   10   12DAnger", "    5    9Danger"},
                                {"Ang", "Zeal"}, "Emotion"),
              (Lines{"    5    9Danger", "   10   12Emotion", "   20   30Emotion"}));
}

TEST(MetaCodeRun, AddingPutsOneCodingBesideForEveryListedCodeHeld) {
    Lines lines{"    1    2AngerJoy", "    3    4Fear"};
    // "AngerJoy" holds both Ang and Joy, so two Emotion lines are added; the empty code adds none
    // and Fear holds nothing, so the count is 2.
    EXPECT_EQ(addMetaCode(lines, {"Ang", "Joy", ""}, "Emotion"), 2);
    EXPECT_EQ(lines, (Lines{"    1    2AngerJoy", "    1    2Emotion", "    1    2Emotion",
                            "    3    4Fear"}));
    Lines last{"    1    2Joy"};
    EXPECT_EQ(addMetaCode(last, {"Joy"}, "E"), 1);
    EXPECT_EQ(last, (Lines{"    1    2E", "    1    2Joy"}));
}

TEST(MetaCodeRun, AnAddRunRaisesTheEntryOfExactlyTheMetaCodeOrAppendsOne) {
    // "Emotion|3" plus 4 becomes "Emotion|7", while "emotion|2" is another code and keeps its
    // count.
    EXPECT_EQ(masterAfterAdding({"Joy|1", "Emotion|3", "emotion|2"}, "Emotion", 4),
              (Lines{"emotion|2", "Emotion|7", "Joy|1"}));
    // A missing entry is added with the added count, here 0.
    EXPECT_EQ(masterAfterAdding({"Joy|1"}, "Emotion", 0), (Lines{"Emotion|0", "Joy|1"}));
    // A count that is not a number throws ConversionError instead of being treated as zero.
    EXPECT_THROW(masterAfterAdding({"Emotion|x"}, "Emotion", 1), ConversionError);
}

TEST(MetaCodeRun, TheRecountCountsEveryLineByItsUntrimmedCode) {
    ExactCodeCount count;
    // Codes are counted exactly as written after the positions: "Joy ", "joy" and "Joy" are three
    // entries, and a line with no code counts under the empty code as "|1".
    count.addCodeFile({"    1    2Joy", "    3    4Joy", "    5    6joy", "    7    8Joy "}, 1);
    // Joy appears twice in the first file and once in the second, giving "Joy|3".
    count.addCodeFile({"    1    2Joy", "    1    2"}, 1);
    EXPECT_EQ(count.masterLines(), (Lines{"|1", "Joy |1", "joy|1", "Joy|3"}));
}

}  // namespace
}  // namespace tirvo
