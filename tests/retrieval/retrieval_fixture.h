#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "retrieval/retrieval_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo::testing {

// The test project of data/project (file catalog p.nam, catalog emotions.cco) copied to s/,
// with an empty results folder, and a retrieval window on it.
class RetrievalProjectTest : public ::testing::Test {
protected:
    RetrievalProjectTest() {
        dir.makeFolder("s/res");
        std::filesystem::copy(std::string(TIRVO_TEST_DATA_DIR) + "/project/cod", dir.at("s/cod"));
        run.CodDir = dir.at("s/cod");
        run.ResDir = dir.at("s/res");
        run.FileCatalogName = "p.nam";
    }

    // A new window in that mode, shown, as the menu opens it.
    Tf_retc& open(int mode) {
        run.TaskCode = mode;
        window = std::make_unique<Tf_retc>(run, dialogs, host, files, starter);
        window->Edit1.setText("*.cco");
        window->shown();
        return *window;
    }
    void chooseCatalog(const std::string& name) {
        window->FileListBox1.userClick(window->FileListBox1.indexOf(name));
    }
    // The report file of a whole run of the mode over the project with emotions.cco; the
    // distance dialog of mode 24 is closed with OK on the value it preselects.
    std::string retrieve(int mode, bool speakers, bool withMissing = true) {
        open(mode);
        chooseCatalog("emotions.cco");
        if (speakers) {
            window->CheckBox1.click();
        }
        if (!withMissing) {
            window->CheckBox2.click();
        }
        host.onShow = [](Window& dialog) { dialog.control<Button>("OKBtn").click(); };
        window->b_ok.click();
        return dir.read("s/res/work.}}}");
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
    ScriptedWindowHost host;
    RecordingProcessStarter starter;
    FileSystem files;
    std::unique_ptr<Tf_retc> window;
};

}  // namespace tirvo::testing
