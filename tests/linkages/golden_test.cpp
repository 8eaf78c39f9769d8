// Every structure over the small test project, compared with its report as it must read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/linkages/lipre_fixture.h"

namespace tirvo {
namespace {

// An expected report file with its structure, up to four codes and up to two distances. Unused
// slots stay as empty strings.
struct GoldenCase {
    const char* report;
    int structure;
    std::array<std::string, 4> codes;
    std::array<std::string, 2> distances;
};

// Prints only the report name, so a failing parameter is named readably.
std::ostream& operator<<(std::ostream& out, const GoldenCase& c) {
    return out << c.report;
}

class LipreGoldenTest : public testing::LipreProjectTest,
                        public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(LipreGoldenTest, WritesTheReport) {
    const GoldenCase& c = GetParam();
    const std::string report = analyse(c.structure, c.codes, c.distances);
    // TIRVO_WRITE_GOLDEN=1 writes the reports anew, to be read before they are committed.
    if (std::getenv("TIRVO_WRITE_GOLDEN") != nullptr) {
        // Opened in binary so the report's \r\n line ends are written unchanged.
        std::ofstream(std::string(TIRVO_TEST_DATA_DIR) + "/project/expected/" + c.report,
                      std::ios::binary)
            << report;
    }
    EXPECT_EQ(report, expected(c.report));
    // A run with good input shows no dialog and leaves no report lines behind.
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{});
    EXPECT_TRUE(run.ReportLines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Structures1To6, LipreGoldenTest,
    ::testing::Values(GoldenCase{"s1.txt", 1, {"Anger", "Joy"}, {"30"}},
                      GoldenCase{"s1_speaker.txt", 1, {"/$Ann", "Joy"}, {"30"}},
                      GoldenCase{"s1_profile.txt", 1, {"/age", "Joy"}, {"30"}},
                      GoldenCase{"s2.txt", 2, {"Anger", "Fear"}, {"10"}},
                      GoldenCase{"s2_speaker.txt", 2, {"/$Bob", "Anger"}, {"10"}},
                      GoldenCase{"s2_profile.txt", 2, {"/age", "Anger"}, {"10"}},
                      GoldenCase{"s3.txt", 3, {"Anger", "Joy", "Fear"}, {"20", "30"}},
                      GoldenCase{"s3_speaker.txt", 3, {"/$Ann", "Anger", "Fear"}, {"20", "5"}},
                      GoldenCase{"s3_profile.txt", 3, {"/age", "Joy", "Anger"}, {"20", "30"}},
                      GoldenCase{"s4.txt", 4, {"Anger", "Joy", "Fear"}, {"30"}},
                      GoldenCase{"s4_speaker.txt", 4, {"/$Ann", "Anger", "Joy"}, {"30"}},
                      GoldenCase{"s4_profile.txt", 4, {"/age", "Fear", "Joy"}, {"30"}},
                      GoldenCase{"s5.txt", 5, {"Anger", "Joy ", "Fear", "Joy"}, {"15"}},
                      GoldenCase{"s5_speaker.txt", 5, {"/$Bob", "Fear", "Anger", "Joy"}, {"15"}},
                      GoldenCase{"s5_profile.txt", 5, {"/age", "Anger", "Fear", "Joy"}, {"15"}},
                      GoldenCase{"s6.txt", 6, {"Anger", "Joy", "Calm"}, {"30"}},
                      GoldenCase{"s6_speaker.txt", 6, {"/$Ann", "Joy", "Fear"}, {"30"}},
                      GoldenCase{"s6_profile.txt", 6, {"/age", "Anger", "/$Bob"}, {"30"}}));

}  // namespace
}  // namespace tirvo
