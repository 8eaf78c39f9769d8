#include "core/process_starter.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "core/errors.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::TempDir;

// Waits until the detached child has written its file.
std::string waitForFile(const TempDir& dir, const std::string& name) {
    for (int i = 0; i < 200 && !dir.exists(name); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return dir.exists(name) ? dir.read(name) : std::string("<missing>");
}

TEST(PosixProcessStarter, PassesEachArgumentAsOneParameterWithoutAShell) {
    TempDir dir;
    PosixProcessStarter starter;
    const std::string out = dir.at("args.txt");
    // The script prints each of its parameters on a line of its own.
    starter.start("/bin/sh", {"-c", "for a in \"$@\"; do echo \"[$a]\"; done > \"$0\"", out,
                              "/my study/res/work.}}}", "$(touch pwned)"});
    EXPECT_EQ(waitForFile(dir, "args.txt"), "[/my study/res/work.}}}]\n[$(touch pwned)]\n");
    EXPECT_FALSE(dir.exists("pwned"));
}

TEST(PosixProcessStarter, LeavesNoZombie) {
    PosixProcessStarter starter;
    starter.start("true", {});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    int status = 0;
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);  // no child of ours is left to reap
    EXPECT_EQ(errno, ECHILD);
}

TEST(PosixProcessStarter, AProgramThatCannotStartIsAnError) {
    PosixProcessStarter starter;
    EXPECT_THROW(starter.start("C:\\Windows\\notepad.exe", {"x"}), ProcessError);
    EXPECT_THROW(starter.start("/nonexistent/editor", {"x"}), ProcessError);
    TempDir dir;
    dir.write("not-executable", "#!/bin/sh\n");
    EXPECT_THROW(starter.start(dir.at("not-executable"), {}), ProcessError);
}

TEST(FindExecutable, SearchesThePath) {
    EXPECT_FALSE(findExecutable("sh").empty());
    EXPECT_TRUE(findExecutable("no-such-program-here").empty());
    EXPECT_TRUE(findExecutable("").empty());
}

}  // namespace
}  // namespace tirvo
