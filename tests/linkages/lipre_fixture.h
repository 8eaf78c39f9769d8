#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/handler_guard.h"
#include "linkages/lipre_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo::testing {

// The test project of data/project (catalog p.nam: a.mp3, B.wav and c.mp3, whose code file
// is empty) copied to s/, with an empty results folder, and a linkage window on it.
class LipreProjectTest : public ::testing::Test {
protected:
    LipreProjectTest() {
        dir.makeFolder("s/res");
        std::filesystem::copy(std::string(TIRVO_TEST_DATA_DIR) + "/project/cod", dir.at("s/cod"));
        run.CodDir = dir.at("s/cod");
        run.ResDir = dir.at("s/res");
        run.ProjectName = "p";
        run.FileCatalogName = "p.nam";
    }

    // A new window, shown as the menu shows it.
    Tf_lipre& open() {
        window = std::make_unique<Tf_lipre>(run, dialogs, files, starter);
        window->shown();
        return *window;
    }

    // Chooses the structure and clicks its codes into its fields in order; an empty code
    // leaves its field empty.
    void enter(int structure, const std::array<std::string, 4>& codes,
               const std::array<std::string, 2>& distances = {"30", "30"}) {
        window->radioButton(structure).click();
        const LinkageStructure& described = *findLinkageStructure(structure);
        for (size_t i = 0; i < described.codeFields.size(); ++i) {
            window->field(described.codeFields[i]).setText(codes[i]);
        }
        for (size_t i = 0; i < described.distanceFields.size(); ++i) {
            window->field(described.distanceFields[i].name).userEdit(distances[i]);
        }
    }

    // Continue, through the guard as the view runs it; false when it failed.
    bool pressContinue() {
        HandlerGuard guard(dialogs);
        return guard.run([this] { window->OKBtn.click(); });
    }

    // The report of a whole run of the structure with these entries.
    std::string analyse(int structure, const std::array<std::string, 4>& codes,
                        const std::array<std::string, 2>& distances = {"30", "30"}) {
        open();
        enter(structure, codes, distances);
        EXPECT_TRUE(pressContinue());
        return report();
    }

    std::string report() const {
        return dir.exists("s/res/work.}}}") ? dir.read("s/res/work.}}}") : std::string();
    }

    static std::string expected(const std::string& name) {
        std::ifstream file(std::string(TIRVO_TEST_DATA_DIR) + "/project/expected/" + name,
                           std::ios::binary);
        EXPECT_TRUE(file.good()) << name;
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    TempDir dir;
    RunState run;
    ScriptedDialogs dialogs;
    FileSystem files;
    RecordingProcessStarter starter;
    std::unique_ptr<Tf_lipre> window;
};

}  // namespace tirvo::testing
