// The watch reaps from the event loop: an opener's failure arrives without anyone waiting.
#include "ui/process_watch.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QTest>
#include <cerrno>

#include "tests/support/scripted_dialogs.h"

namespace tirvo {
namespace {

// Two children are started: false exits with 1 and true with 0. Only the failure is reported, and
// it arrives from the event loop, not inside start.
TEST(ProcessWatch, TellsAFailureFromTheEventLoopAndLeavesNoZombie) {
    testing::ScriptedDialogs dialogs;
    const HandlerGuard guard(dialogs);
    PosixProcessStarter starter;
    const ui::ProcessWatch watch(starter, guard);
    std::vector<std::string> failures;
    starter.start("false", {}, [&](const std::string& reason) { failures.push_back(reason); });
    starter.start("true", {}, [&](const std::string& reason) { failures.push_back(reason); });
    EXPECT_TRUE(failures.empty());
    // qWaitFor spins the event loop for up to 5 s, until the starter watches nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !starter.watching(); }, 5000));
    EXPECT_EQ(failures, std::vector<std::string>{"false ended with status 1"});
    int status = 0;
    // With WNOHANG, waitpid fails with ECHILD only when no child is left at all, neither running
    // nor unreaped.
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

}  // namespace
}  // namespace tirvo
