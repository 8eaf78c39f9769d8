#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tables/table_analysis_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo::testing {

// The test project of data/project (file catalog p.nam, the definitions *.tta) copied to
// s/, with an empty results folder, and a table analysis window on it.
class TableAnalysisTest : public ::testing::Test {
protected:
    TableAnalysisTest() {
        dir.makeFolder("s/res");
        std::filesystem::copy(std::string(TIRVO_TEST_DATA_DIR) + "/project/cod", dir.at("s/cod"));
        run.CodDir = dir.at("s/cod");
        run.ResDir = dir.at("s/res");
        run.ProjectName = std::string("p");
        run.FileCatalogName = "p.nam";
    }

    // A new window in that mode, shown, as the menu opens it.
    Tf_taban& open(int mode) {
        run.TaskCode = mode;
        window = std::make_unique<Tf_taban>(run, dialogs, files, starter);
        window->shown();
        return *window;
    }
    void choose(const std::string& definition) {
        const int index = window->FileListBox1.indexOf(definition);
        ASSERT_GE(index, 0) << definition;
        window->FileListBox1.userClick(index);
    }
    // A whole run of the mode with the definition.
    void analyse(int mode, const std::string& definition) {
        open(mode);
        choose(definition);
        window->OKBtn.click();
    }
    // The grid as lines of its cells, each followed by "|".
    std::string grid() const {
        std::string text;
        const StringGrid& grid = window->SG;
        for (int row = 0; row < grid.RowCount(); ++row) {
            for (int col = 0; col < grid.ColCount(); ++col) {
                text += grid.Cells(col, row) + "|";
            }
            text += "\r\n";
        }
        return text;
    }
    static std::string expected(const std::string& name) {
        std::ifstream file(std::string(TIRVO_TEST_DATA_DIR) + "/project/expected/" + name,
                           std::ios::binary);
        EXPECT_TRUE(file.good()) << name;
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    std::string report() const { return dir.read("s/res/work.}}}"); }

    TempDir dir;
    RunState run;
    ScriptedDialogs dialogs;
    RecordingProcessStarter starter;
    FileSystem files;
    std::unique_ptr<Tf_taban> window;
};

}  // namespace tirvo::testing
