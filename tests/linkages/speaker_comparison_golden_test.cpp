// The report of every hypothesis on the two-speaker project, byte for byte.
#include <gtest/gtest.h>

#include "tests/linkages/speaker_comparison_fixture.h"

namespace tirvo {
namespace {

// One golden run. The fields are typed in order from Edit1, and expected names a file under the
// test data's expected folder.
struct Case {
    int hypothesis;
    std::vector<std::string> fields;  // Edit1 .. Edit8
    const char* expected;
};

class SpeakerComparisonGolden : public testing::SpeakerComparisonTest,
                                public ::testing::WithParamInterface<Case> {};

TEST_P(SpeakerComparisonGolden, IsTheExpectedReport) {
    const Case& c = GetParam();
    // Clicks the radio button for the hypothesis (none for 0), then types each field.
    enter(c.hypothesis, c.fields);
    // The report is compared byte for byte, so line endings and the leading bytes of the file
    // lines count too.
    EXPECT_EQ(report(), expected(c.expected));
    EXPECT_TRUE(dialogs.shown().empty());
    // Exactly one process is started, and its only argument is the written report's path.
    ASSERT_EQ(starter.starts().size(), 1u);
    EXPECT_EQ(starter.starts()[0].arguments, std::vector<std::string>{dir.at("s/res/work.}}}")});
    EXPECT_TRUE(run.ReportLines.empty());
    // The window stays open after a run, without its button and its progress.
    EXPECT_FALSE(window->closing());
    EXPECT_FALSE(window->OKBtn.visible());
    EXPECT_FALSE(window->PB1.visible());
}

// These speaker codes match the project's master codes.
const std::string A = "/$Ann";
const std::string B = "/$Ben";

// Edit5 stays empty for hypotheses 1 to 9. For example, hypothesis 5 gets Edit3 Joy, Edit4 Anger,
// Edit6 Hope and Edit7 Calm.
INSTANTIATE_TEST_SUITE_P(
    Hypotheses, SpeakerComparisonGolden,
    ::testing::Values(Case{0, {A, B}, "none.txt"},
                      Case{1, {A, B, "Joy", "", "", "Hope"}, "h01.txt"},
                      Case{2, {A, B, "Joy", "", "", "Hope", "Calm"}, "h02.txt"},
                      Case{3, {A, B, "Anger", "", "", "Calm", "Fear"}, "h03.txt"},
                      Case{4, {A, B, "Joy", "Fear", "", "Hope"}, "h04.txt"},
                      Case{5, {A, B, "Joy", "Anger", "", "Hope", "Calm"}, "h05.txt"},
                      Case{6, {A, B, "Anger", "Joy", "", "Fear", "Calm"}, "h06.txt"},
                      Case{7, {A, B, "Fear", "Doubt", "", "Hope"}, "h07.txt"},
                      Case{8, {A, B, "Joy", "Doubt", "", "Hope", "Calm"}, "h08.txt"},
                      Case{9, {A, B, "Fear", "Anger", "", "Calm", "Hope"}, "h09.txt"},
                      Case{10, {A, B, "Joy", "Anger", "Fear", "Hope"}, "h10.txt"},
                      Case{11, {A, B, "Joy", "Fear", "Anger", "Hope", "Fear"}, "h11.txt"},
                      Case{12, {A, B, "Anger", "Joy", "Doubt", "Calm", "Fear"}, "h12.txt"},
                      Case{13, {A, B, "Joy", "Anger", "Fear", "Hope", "Calm", "Fear"}, "h13.txt"}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // Hypothesis 0 gets a test name of its own, because "Hypothesis0" would misread as a
        // chosen hypothesis.
        return info.param.hypothesis == 0 ? std::string("NoHypothesis")
                                          : "Hypothesis" + std::to_string(info.param.hypothesis);
    });

}  // namespace
}  // namespace tirvo
