// Whole reports of GO on the project of data/constructed, one for every test of two and
// three rows, compared byte for byte with data/constructed/expected/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/linkages/constructed_linkage_fixture.h"

namespace tirvo::testing {
namespace {

// One golden case: the grid rows and the distance as typed into Edit1, which is 30 when not given.
// name is both the test name and the expected file's name.
struct Golden {
    const char* name;
    std::vector<std::string> operators;
    std::vector<std::string> codes;
    std::string distance = "30";
};

class GoldenReportTest : public ConstructedLinkageTest,
                         public ::testing::WithParamInterface<Golden> {};

// Builds the linkage through the window as a user would and presses GO. It requires that no dialog
// appeared, then compares the whole report file byte for byte.
TEST_P(GoldenReportTest, IsTheExpectedReport) {
    const Golden& golden = GetParam();
    open();
    construct(golden.operators, golden.codes);
    window->Edit1.userEdit(golden.distance);
    window->b_GO.click();
    ASSERT_TRUE(dialogs.shown().empty());
    const std::string name = std::string(golden.name) + ".txt";
    // TIRVO_UPDATE_GOLDEN=1 writes the reports afresh, to be read before they are committed.
    if (std::getenv("TIRVO_UPDATE_GOLDEN") != nullptr) {
        // The temporary stream is closed at the end of this statement, before expected() reads the
        // file, so in this mode the comparison reads back what was just written.
        std::ofstream(std::string(TIRVO_TEST_DATA_DIR) + "/constructed/expected/" + name,
                      std::ios::binary)
            << report();
    }
    EXPECT_EQ(report(), expected(name));
}

// Test names may hold only letters, digits and underscores, so "and-distance-0" becomes
// "and_distance_0".
std::string testName(const ::testing::TestParamInfo<Golden>& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        c = c == '-' ? '_' : c;
    }
    return name;
}

// Operator texts with their leading blank, as the grid cells hold them; every case starts with A.
const std::string A = " AND";
const std::string O = " OR";
const std::string N = " NOT";

INSTANTIATE_TEST_SUITE_P(TwoRows, GoldenReportTest,
                         ::testing::Values(Golden{"and", {A, A}, {"anger", "joy"}},
                                           Golden{"and-distance-0", {A, A}, {"anger", "joy"}, "0"},
                                           Golden{"and-same-code", {A, A}, {"joy", "joy"}},
                                           Golden{"and-speaker", {A, A}, {"/$Anna", "joy"}},
                                           Golden{"or", {A, O}, {"anger", "fear"}},
                                           Golden{"not", {A, N}, {"joy", "/$Anna"}, "0"}),
                         testName);

// not-and has no branch of its own in reference::threeRows and is read there as three ANDs.
INSTANTIATE_TEST_SUITE_P(ThreeRows, GoldenReportTest,
                         ::testing::Values(Golden{"and-and", {A, A, A}, {"anger", "joy", "fear"}},
                                           Golden{"and-or", {A, A, O}, {"anger", "joy", "fear"}},
                                           Golden{"or-and", {A, O, A}, {"anger", "joy", "fear"}},
                                           Golden{"or-or", {A, O, O}, {"anger", "joy", "coping"}},
                                           Golden{"and-not", {A, A, N}, {"anger", "joy", "fear"}},
                                           Golden{"not-not", {A, N, N}, {"anger", "joy", "fear"}},
                                           Golden{"or-not", {A, O, N}, {"anger", "joy", "coping"}},
                                           Golden{"not-and", {A, N, A}, {"anger", "joy", "fear"}}),
                         testName);

}  // namespace
}  // namespace tirvo::testing
