// The reports, grids, result texts and data tables of the three shapes on the test project,
// byte for byte. Set TIRVO_WRITE_GOLDEN to a folder to get the files a run writes there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core/text_table.h"
#include "tests/tables/table_analysis_fixture.h"

namespace tirvo {
namespace {

struct Case {
    int mode;
    const char* definition;
    // The files compared, each by its name under expected/: the report file, the grid, the
    // result text and the data table; none when the run writes none.
    const char* report;
    const char* grid;
    const char* resultText;
    const char* dataTable;
};

class GoldenAnalysis : public testing::TableAnalysisTest,
                       public ::testing::WithParamInterface<Case> {
protected:
    void compare(const char* name, const std::string& actual) {
        if (const char* folder = std::getenv("TIRVO_WRITE_GOLDEN")) {
            std::ofstream(std::string(folder) + "/" + name, std::ios::binary) << actual;
        }
        EXPECT_EQ(actual, expected(name)) << name;
    }
};

TEST_P(GoldenAnalysis, WritesAndShowsTheExpectedTables) {
    const Case& c = GetParam();
    dialogs.answer(Answer::Yes);
    analyse(c.mode, c.definition);
    EXPECT_TRUE(dialogs.texts().empty() ||
                dialogs.texts() == std::vector<std::string>{CaptionTexts[169]});
    const std::string base =
        std::string(c.definition).substr(0, std::string(c.definition).size() - 4);
    if (c.report != nullptr) {
        compare(c.report, report());
    } else {
        EXPECT_FALSE(dir.exists("s/res/work.}}}"));
    }
    if (c.grid != nullptr) {
        EXPECT_TRUE(window->SG.visible());
        compare(c.grid, grid());
    } else {
        EXPECT_FALSE(window->SG.visible());
    }
    if (c.resultText != nullptr) {
        compare(c.resultText, dir.read("s/res/" + base + ".txt"));
        compare(c.dataTable, dir.read("s/res/" + base + "_DT.csv"));
    } else {
        EXPECT_FALSE(dir.exists("s/res/" + base + ".txt"));
        EXPECT_FALSE(dir.exists("s/res/" + base + "_DT.csv"));
    }
    // Only the codings report opens in the editor.
    EXPECT_EQ(starter.starts().size(), c.mode == Tf_taban::kCodingsMode ? 1u : 0u);
    EXPECT_FALSE(window->OKBtn.visible());
    EXPECT_EQ(window->CancelBtn.Caption(), MessageTexts[275]);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, GoldenAnalysis,
    ::testing::Values(Case{112, "one.tta", "one-codings.txt", nullptr, nullptr, nullptr},
                      Case{112, "two.tta", "two-codings.txt", nullptr, nullptr, nullptr},
                      Case{112, "three.tta", "three-codings.txt", nullptr, nullptr, nullptr},
                      Case{112, "gap.tta", "gap-codings.txt", nullptr, nullptr, nullptr},
                      Case{113, "one.tta", "one.txt", "one-grid.txt", "one.txt", "one_DT.csv"},
                      Case{113, "two.tta", "two-counts.txt", "two-grid.txt", nullptr, nullptr},
                      Case{113, "three.tta", nullptr, "three-grid.txt", nullptr, nullptr},
                      Case{113, "single.tta", "single.txt", "single-grid.txt", "single.txt",
                           "single_DT.csv"}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.definition;
        name = name.substr(0, name.size() - 4);
        return (info.param.mode == 112 ? "Codings_" : "Frequencies_") + name;
    });

}  // namespace
}  // namespace tirvo
