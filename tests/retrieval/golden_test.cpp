// The report of every mode on the test project, with and without the speaker option,
// byte for byte.
#include <gtest/gtest.h>

#include "core/text_table.h"
#include "tests/retrieval/retrieval_fixture.h"

namespace tirvo {
namespace {

// A report case: the mode given to retrieve, whether the speaker box is clicked, and the name of
// the expected file in the project's expected folder.
struct Case {
    int mode;
    bool speakers;
    const char* expected;
};

// Each parameter runs on its own fixture, so every run starts from a freshly copied project and an
// empty results folder.
class GoldenReport : public testing::RetrievalProjectTest,
                     public ::testing::WithParamInterface<Case> {};

TEST_P(GoldenReport, IsTheExpectedReport) {
    const Case& c = GetParam();
    EXPECT_EQ(retrieve(c.mode, c.speakers), expected(c.expected));
    // A run must show no dialog, start exactly one process, close the window, and leave
    // ReportLines empty.
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(starter.starts().size(), 1u);
    EXPECT_TRUE(window->closing());
    EXPECT_TRUE(run.ReportLines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, GoldenReport,
    ::testing::Values(Case{10, false, "10.txt"}, Case{10, true, "10-speakers.txt"},
                      Case{20, false, "20.txt"}, Case{20, true, "20-speakers.txt"},
                      Case{21, false, "21.txt"}, Case{21, true, "21-speakers.txt"},
                      Case{22, false, "22.txt"}, Case{22, true, "22-speakers.txt"},
                      Case{23, false, "23.txt"}, Case{23, true, "23-speakers.txt"},
                      Case{24, false, "24.txt"}, Case{24, true, "24-speakers.txt"},
                      Case{30, false, "30.txt"}, Case{30, true, "30-speakers.txt"}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // Test names must be unique; every Case differs in mode or speakers, so Case{22, true}
        // alone gives "Mode22WithSpeakers".
        return "Mode" + std::to_string(info.param.mode) +
               (info.param.speakers ? "WithSpeakers" : "");
    });

// The mode is always 40. withMissing false clicks CheckBox2, and expected is a base name that gets
// ".txt" or "_DT.CSV" appended.
struct CountCase {
    bool speakers;
    bool withMissing;
    const char* expected;
};

class GoldenCount : public testing::RetrievalProjectTest,
                    public ::testing::WithParamInterface<CountCase> {};

// The report, its copy as the result text, and the count table.
TEST_P(GoldenCount, WritesTheExpectedFiles) {
    const CountCase& c = GetParam();
    const std::string name = c.expected;
    EXPECT_EQ(retrieve(40, c.speakers, c.withMissing), expected(name + ".txt"));
    // The result text must match the very same expected file as the report.
    EXPECT_EQ(dir.read("s/res/emotions.txt"), expected(name + ".txt"));
    EXPECT_EQ(dir.read("s/res/emotions_DT.CSV"), expected(name + "_DT.CSV"));
    std::vector<std::string> messages;
    if (c.speakers) {
        messages.push_back(MessageTexts[429]);  // the catalog holds /$Ann
    }
    // The order matters, since the whole vector is compared: the speaker message comes first, then
    // message 94 followed by the table's full path.
    messages.push_back(MessageTexts[94] + dir.at("s/res/emotions_DT.CSV"));
    EXPECT_EQ(dialogs.texts(), messages);
    EXPECT_EQ(starter.starts().size(), 1u);
    EXPECT_TRUE(window->closing());
    EXPECT_TRUE(run.ReportLines.empty());
}

INSTANTIATE_TEST_SUITE_P(Options, GoldenCount,
                         ::testing::Values(CountCase{false, true, "40"},
                                           CountCase{true, true, "40-speakers"},
                                           CountCase{false, false, "40-present"},
                                           CountCase{true, false, "40-present-speakers"}),
                         [](const ::testing::TestParamInfo<CountCase>& info) {
                             // Gives names such as "SpeakersPresent" or "AllWithMissingData".
                             return std::string(info.param.speakers ? "Speakers" : "All") +
                                    (info.param.withMissing ? "WithMissingData" : "Present");
                         });

}  // namespace
}  // namespace tirvo
