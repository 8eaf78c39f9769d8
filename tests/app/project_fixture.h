#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "core/file_system.h"
#include "core/run_state.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo::testing {

// An installation in a temporary folder: study/ with prg/, cod/, mco/, res/, the program
// running in study/prg as it is started.
class InstallationTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"study/prg", "study/cod", "study/mco", "study/res"}) {
            dir.makeFolder(folder);
        }
        char buffer[4096];
        previous_ = ::getcwd(buffer, sizeof buffer);
        ASSERT_EQ(::chdir(dir.at("study/prg").c_str()), 0);
        run.deriveFolders(dir.at("study/prg"));
    }
    void TearDown() override { (void)!::chdir(previous_.c_str()); }

    std::string read(const std::string& relative) const { return dir.read(relative); }

    TempDir dir;
    FileSystem files;
    RunState run;
    ScriptedDialogs dialogs;

private:
    std::string previous_;
};

}  // namespace tirvo::testing
