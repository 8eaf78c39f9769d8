/*
 * Checks that a fresh RunState starts with empty names and zero numbers, and how its folder paths
 * are cut from the program folder as plain text.
 */
#include "core/run_state.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

TEST(RunState, StartsEmpty) {
    const RunState run;
    EXPECT_TRUE(run.ProjectName.empty());
    EXPECT_TRUE(run.CodDir.empty());
    EXPECT_EQ(run.TaskCode, 0);
    EXPECT_EQ(run.CriticalDistance, 0);
    EXPECT_TRUE(run.ReportLines.empty());
    EXPECT_TRUE(run.TimelineCodings.empty());
}

TEST(RunState, DerivesFoldersFromTheProgramFolderAsText) {
    struct Case {
        const char* program;
        const char* root;
    };
    // RootDir is the program folder minus its last four characters, so "/data/prg" gives "/data"
    // and "/data/program" gives "/data/pro". Four or fewer characters leave an empty root, and
    // cod, mco and res are still appended to it, as in "/cod".
    const Case cases[] = {
        {"/data/prg", "/data"},
        {"/tools/bin", "/tools"},
        {"/home/ana/study/prg", "/home/ana/study"},
        {"/abc", ""},  // four characters: nothing is left
        {"/ab", ""},
        {"/data/program", "/data/pro"},  // not checked to end in a four-character name
    };
    for (const auto& c : cases) {
        RunState run;
        run.deriveFolders(c.program);
        EXPECT_EQ(run.PrgDir, c.program);
        EXPECT_EQ(run.RootDir, c.root) << c.program;
        EXPECT_EQ(run.CodDir, std::string(c.root) + "/cod");
        EXPECT_EQ(run.McoDir, std::string(c.root) + "/mco");
        EXPECT_EQ(run.ResDir, std::string(c.root) + "/res");
    }
}

// deriveProgramAndRoot sets only PrgDir and RootDir, so a CodDir set earlier survives.
TEST(RunState, ProgramAndRootOnlyLeaveTheOtherFolders) {
    RunState run;
    run.CodDir = "/x/cod";
    run.deriveProgramAndRoot("/data/prg");
    EXPECT_EQ(run.RootDir, "/data");
    EXPECT_EQ(run.CodDir, "/x/cod");
}

}  // namespace
}  // namespace tirvo
