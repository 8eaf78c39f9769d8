/*
 * Drives PosixProcessStarter against real programs. start launches a program and returns at once,
 * calling onStarted once, while a failure reaches its handler only from a later reap. reap
 * collects whatever has ended without waiting for the rest, and watching tells whether anything is
 * still running. output instead runs a program to its end under a time limit and returns what it
 * wrote. noChildLeft confirms that every test reaps each child it started.
 */
#include "core/process_starter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::TempDir;

// Reaps as the user-interface timer does, until nothing is left to watch.
void reapAll(PosixProcessStarter& starter) {
    // At most 500 rounds of 10 ms gives a program about five seconds to end before the assertion
    // fails.
    for (int i = 0; i < 500 && starter.watching(); ++i) {
        starter.reap();
        if (starter.watching()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // A fatal assertion here only leaves this helper; the test itself goes on.
    ASSERT_FALSE(starter.watching());
}

bool noChildLeft() {
    int status = 0;
    // With WNOHANG, waitpid returns -1 with ECHILD only when no child exists at all; a running
    // child gives 0 and an unreaped one its pid.
    return ::waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD;
}

// The reason a start failed with, or nothing when it did not fail.
std::optional<std::string> outcome(const std::string& program,
                                   const std::vector<std::string>& arguments = {}) {
    PosixProcessStarter starter;
    std::optional<std::string> failure;
    int starts = 0;
    starter.onStarted = [&starts] { ++starts; };
    starter.start(program, arguments, [&failure](const std::string& reason) { failure = reason; });
    EXPECT_EQ(starts, 1);
    // A failure that is known at once, such as a missing program, must still wait for reap rather
    // than reach the handler during start.
    EXPECT_FALSE(failure) << "told from within start";
    reapAll(starter);
    return failure;
}

TEST(PosixProcessStarter, AProgramThatSucceedsIsNoFailure) {
    EXPECT_EQ(outcome("true"), std::nullopt);
    EXPECT_TRUE(noChildLeft());
}

TEST(PosixProcessStarter, AProgramThatEndsWithAStatusOtherThanZeroFails) {
    // Reasons take the form "<program> ended with status N", or "ended by signal N" when the shell
    // kills itself with SIGKILL.
    EXPECT_EQ(outcome("false"), "false ended with status 1");
    EXPECT_EQ(outcome("/bin/sh", {"-c", "exit 4"}), "/bin/sh ended with status 4");
    EXPECT_EQ(outcome("/bin/sh", {"-c", "kill -9 $$"}), "/bin/sh ended by signal 9");
    EXPECT_TRUE(noChildLeft());
}

TEST(PosixProcessStarter, AMissingProgramFails) {
    EXPECT_EQ(outcome("no-such-program-here", {"x"}),
              "no-such-program-here: program not found or not executable");
    // A Windows path is looked up as it stands and simply is not found.
    EXPECT_EQ(outcome("C:\\Windows\\notepad.exe", {"x"}),
              "C:\\Windows\\notepad.exe: program not found or not executable");
    TempDir dir;
    dir.write("not-executable", "#!/bin/sh\n");
    // The script was never made executable, so starting it must fail, whatever the reason text
    // says.
    EXPECT_TRUE(outcome(dir.at("not-executable")).has_value());
}

TEST(PosixProcessStarter, AFailedExecIsToldWithItsReason) {
    TempDir dir;
    // Executable, but neither a binary nor a script the kernel can run.
    dir.write("garbage", "\x01\x02\x03 not a program\n");
    ::chmod(dir.at("garbage").c_str(), 0755);
    // The reason carries the system's text for the exec error after the program path.
    EXPECT_EQ(outcome(dir.at("garbage")), dir.at("garbage") + ": Exec format error");
    EXPECT_TRUE(noChildLeft());
}

TEST(PosixProcessStarter, PassesEachArgumentAsOneParameterWithoutAShell) {
    TempDir dir;
    const std::string out = dir.at("args.txt");
    // The script prints each of its parameters on a line of its own.
    EXPECT_EQ(outcome("/bin/sh", {"-c", "for a in \"$@\"; do echo \"[$a]\"; done > \"$0\"", out,
                                  "/my study/res/work.}}}", "$(touch pwned)"}),
              std::nullopt);
    EXPECT_EQ(dir.read("args.txt"), "[/my study/res/work.}}}]\n[$(touch pwned)]\n");
    EXPECT_FALSE(dir.exists("pwned"));
}

TEST(PosixProcessStarter, NeverWaitsForAProgramThatRunsOn) {
    TempDir dir;
    PosixProcessStarter starter;
    bool failed = false;
    const auto before = std::chrono::steady_clock::now();
    // Runs until the test lets it end by making the file it waits for.
    starter.start("/bin/sh", {"-c", "while [ ! -e \"$0\" ]; do sleep 0.02; done", dir.at("go")},
                  [&failed](const std::string&) { failed = true; });
    // Two reaps while the script still loops must return at once, well under 500 ms, with the
    // program still watched.
    starter.reap();
    starter.reap();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
    EXPECT_TRUE(starter.watching());
    dir.write("go", "");
    reapAll(starter);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(noChildLeft());
}

TEST(PosixProcessStarter, AHandlerMayStartAgainWhileReaping) {
    PosixProcessStarter starter;
    std::vector<std::string> failures;
    // A handler that starts again while reap runs has its new program watched, and that program's
    // failure collected, within the same reapAll; the order shows false's failure first, and
    // "true" adds none.
    starter.start("false", {}, [&](const std::string& reason) {
        failures.push_back(reason);
        starter.start("no-such-program-here", {},
                      [&](const std::string& again) { failures.push_back(again); });
    });
    starter.start("true", {}, [&](const std::string& reason) { failures.push_back(reason); });
    reapAll(starter);
    EXPECT_EQ(failures, (std::vector<std::string>{
                            "false ended with status 1",
                            "no-such-program-here: program not found or not executable"}));
    EXPECT_TRUE(noChildLeft());
}

TEST(PosixProcessStarterOutput, GivesWhatAProgramThatSucceedsWrote) {
    struct Case {
        std::string program;
        std::vector<std::string> arguments;
        std::optional<std::string> output;
    };
    const Case cases[] = {
        {"printf", {"%s|%s\\n", "one word", "two"}, "one word|two\n"},
        {"true", {}, ""},
        // Its input is nothing, not the program's terminal.
        {"cat", {}, ""},
        // What it writes to its error output is not its answer.
        {"/bin/sh", {"-c", "echo shown; echo not shown >&2"}, "shown\n"},
        {"/bin/sh", {"-c", "echo half; exit 3"}, std::nullopt},
        {"/bin/sh", {"-c", "kill -9 $$"}, std::nullopt},
        {"no-such-program-here", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        PosixProcessStarter starter;
        // Only standard output counts, and only on status 0; input is empty, so cat ends at once,
        // and output leaves nothing watched.
        EXPECT_EQ(starter.output(c.program, c.arguments, 5000), c.output) << c.program;
        EXPECT_FALSE(starter.watching());
    }
    EXPECT_TRUE(noChildLeft());
}

TEST(PosixProcessStarterOutput, AProgramThatRunsTooLongIsEndedAndGivesNothing) {
    const std::vector<std::string> scripts = {
        "echo early; sleep 30",
        // Its output closed, still running.
        "exec >&-; sleep 30",
    };
    for (const auto& script : scripts) {
        PosixProcessStarter starter;
        const auto before = std::chrono::steady_clock::now();
        // Both scripts would sleep 30 seconds, one after writing and one with its output closed,
        // yet output must return nothing well within five seconds, and noChildLeft shows the
        // program was ended and reaped.
        EXPECT_EQ(starter.output("/bin/sh", {"-c", script}, 300), std::nullopt) << script;
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5)) << script;
    }
    EXPECT_TRUE(noChildLeft());
}

TEST(FindExecutable, SearchesThePath) {
    // An empty result means not found, and an empty name is never found.
    EXPECT_FALSE(findExecutable("sh").empty());
    EXPECT_TRUE(findExecutable("no-such-program-here").empty());
    EXPECT_TRUE(findExecutable("").empty());
}

}  // namespace
}  // namespace tirvo
