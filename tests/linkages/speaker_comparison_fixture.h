#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "linkages/speaker_comparison_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo::testing {

// The two-speaker project of data/speaker_comparison (file catalog p.nam: interview1.mp3,
// Interview2.MP3 and Notes.txt, whose code file is empty) copied to s/, with an empty
// results folder, and a speaker comparison window on it.
struct SpeakerComparisonProject {
    SpeakerComparisonProject() {
        dir.makeFolder("s/res");
        std::filesystem::copy(data("cod"), dir.at("s/cod"));
        run.CodDir = dir.at("s/cod");
        run.ResDir = dir.at("s/res");
        run.FileCatalogName = "p.nam";
        run.ProjectFileName = "p.prj";
    }

    static std::string data(const std::string& relative) {
        return std::string(TIRVO_TEST_DATA_DIR) + "/speaker_comparison/" + relative;
    }
    static std::string expected(const std::string& name) {
        std::ifstream file(data("expected/" + name), std::ios::binary);
        EXPECT_TRUE(file.good()) << name;
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // A new window, shown as the menu shows it.
    Tf_lipre2& open() {
        window = std::make_unique<Tf_lipre2>(run, dialogs, files, starter);
        window->shown();
        return *window;
    }
    // Opens the window, chooses hypothesis n and types the fields: Edit1 .. Edit8 in order.
    Tf_lipre2& enter(int n, const std::vector<std::string>& fields) {
        open();
        if (n != 0) {
            window->control<RadioButton>("RadioButton" + std::to_string(n)).click();
        }
        for (size_t i = 0; i < fields.size(); ++i) {
            window->control<Edit>("Edit" + std::to_string(i + 1)).userEdit(fields[i]);
        }
        return *window;
    }
    // The report file after Continue; empty when none was written.
    std::string report() {
        window->OKBtn.click();
        return dir.exists("s/res/work.}}}") ? dir.read("s/res/work.}}}") : std::string();
    }

    TempDir dir;
    RunState run;
    ScriptedDialogs dialogs;
    RecordingProcessStarter starter;
    FileSystem files;
    std::unique_ptr<Tf_lipre2> window;
};

class SpeakerComparisonTest : public ::testing::Test, public SpeakerComparisonProject {};

}  // namespace tirvo::testing
