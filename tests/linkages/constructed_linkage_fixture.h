#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "linkages/licon_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo::testing {

// The project of data/constructed (catalog p.nam with a.mp3 and b.txt, master code file
// p.tmc) copied to s/cod, with an empty results folder, and a construction window on it.
class ConstructedLinkageTest : public ::testing::Test {
protected:
    ConstructedLinkageTest() {
        dir.makeFolder("s/res");
        std::filesystem::copy(std::string(TIRVO_TEST_DATA_DIR) + "/constructed/cod",
                              dir.at("s/cod"));
        run.CodDir = dir.at("s/cod");
        run.ResDir = dir.at("s/res");
        run.ProjectName = "p";
        run.FileCatalogName = "p.nam";
    }

    // Another project of the data folder in place of that one.
    void useProject(const std::string& name) {
        std::filesystem::remove_all(dir.at("s/cod"));
        std::filesystem::copy(std::string(TIRVO_TEST_DATA_DIR) + "/" + name + "/cod",
                              dir.at("s/cod"));
    }
    // A new window, shown as the menu shows it, with its construction panel open.
    Tf_licon& open() {
        window = std::make_unique<Tf_licon>(run, dialogs, files, starter);
        window->shown();
        window->Button1.click();
        return *window;
    }
    // Fills the grid from the top as the user does: an operator button, then a code.
    void construct(const std::vector<std::string>& operators,
                   const std::vector<std::string>& codes) {
        for (size_t row = 0; row < operators.size(); ++row) {
            window->SG.setCells(Tf_licon::kOperatorCol, static_cast<int>(row) + 1, operators[row]);
            window->SG.setCells(Tf_licon::kCodeCol, static_cast<int>(row) + 1, codes[row]);
        }
    }
    void pickCode(const std::string& code) {
        window->SrcList.userClick(window->SrcList.indexOf(code));
    }
    // A press on one grid row and a release on another.
    void drag(int fromRow, int toRow, int col = 1) {
        window->SG.mouseDown(MouseButton::Left, col, fromRow);
        window->SG.mouseUp(MouseButton::Left, col, toRow);
    }
    std::string cell(int col, int row) const { return window->SG.Cells(col, row); }
    std::string report() const { return dir.read("s/res/work.}}}"); }
    bool reportWritten() const { return dir.exists("s/res/work.}}}"); }

    static std::string expected(const std::string& name,
                                const std::string& project = "constructed") {
        std::ifstream file(std::string(TIRVO_TEST_DATA_DIR) + "/" + project + "/expected/" + name,
                           std::ios::binary);
        EXPECT_TRUE(file.good()) << name;
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    TempDir dir;
    RunState run;
    ScriptedDialogs dialogs;
    RecordingProcessStarter starter;
    FileSystem files;
    std::unique_ptr<Tf_licon> window;
};

}  // namespace tirvo::testing
