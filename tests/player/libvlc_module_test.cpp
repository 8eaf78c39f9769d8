// The program's player as the program gets it: the libvlc adapter loaded from its module by a
// lazy player at the first play, with libvlc's dummy outputs.
#include "player/libvlc_module.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "player/lazy_player.h"
#include "tests/player/sine_wav.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using std::chrono::milliseconds;

TEST(LibVlcModule, TheLazyPlayerLoadsTheModuleAndPlays) {
    testing::TempDir dir;
    dir.write("three.wav", testing::sineWav(3000));
    std::string problem;
    // The lambda captures problem by reference, so whatever loadLibVlcPlayer reports lands in this
    // test's string, but only once the lazy player has run it.
    LazyPlayer player([&] {
        return loadLibVlcPlayer(TIRVO_PLAYER_MODULE_PATH, problem,
                                {"--aout=dummy", "--vout=dummy", "--no-video"});
    });
    std::atomic<bool> woken = false;
    player.setWakeUp([&] { woken = true; });
    std::vector<long long> lengths;
    std::vector<long long> times;
    player.OnMediaPlayerLengthChanged = [&](long long length) { lengths.push_back(length); };
    player.OnMediaPlayerTimeChanged = [&](long long time) { times.push_back(time); };
    player.play(dir.at("three.wav"));
    // Only after play has the loader run; a non-empty problem means the module or libvlc could not
    // start on this host, and the test skips instead of failing.
    if (!problem.empty()) {
        GTEST_SKIP() << "libvlc is not usable here: " << problem;
    }
    const auto deadline = std::chrono::steady_clock::now() + milliseconds(3000);
    // Events wait in the player's queue until drainEvents hands them to the handlers on this
    // thread, so the loop drains every 10 ms until a length and at least two times arrive or 3 s
    // pass.
    while ((lengths.empty() || times.size() < 2) && std::chrono::steady_clock::now() < deadline) {
        player.drainEvents();
        std::this_thread::sleep_for(milliseconds(10));
    }
    ASSERT_FALSE(lengths.empty());
    // The 3000 ms tone must report a length within 100 ms of 3000.
    EXPECT_NEAR(lengths.back(), 3000, 100);
    EXPECT_GE(times.size(), 2u);
    // The wake-up was set before any module was loaded, so this checks that it reaches the player
    // loaded at the first play.
    EXPECT_TRUE(woken);
    EXPECT_EQ(player.state(), PlayerState::Playing);
    player.stop();
}

TEST(LibVlcModule, AModuleThatIsMissingIsNamed) {
    std::string problem;
    // A path that does not exist yields no player, and problem must name that path.
    EXPECT_EQ(loadLibVlcPlayer("/nonexistent/tirvo8-player.so", problem), nullptr);
    EXPECT_NE(problem.find("/nonexistent/tirvo8-player.so"), std::string::npos) << problem;
}

TEST(LibVlcModule, AnOptionLibvlcRefusesGivesNoPlayerAndSaysWhy) {
    // In a process of its own: after a refused start, the leak checker of a sanitizer build
    // crashes at exit inside libvlc's leftovers.
    enum Outcome { kSaysWhy, kSaysNothing, kPlayer };
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child reports only through its exit status, one of the Outcome values; _exit skips
        // the child's atexit handlers, so nothing of the test framework runs again in it.
        std::string problem;
        const auto player =
            loadLibVlcPlayer(TIRVO_PLAYER_MODULE_PATH, problem, {"--no-such-option-of-vlc"});
        const bool saysWhy = problem.find("libvlc") != std::string::npos;
        ::_exit(player ? kPlayer : saysWhy ? kSaysWhy : kSaysNothing);
    }
    int status = 0;
    // waitpid blocks until the child ends; a child killed by a signal instead of exiting fails at
    // WIFEXITED.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // A libvlc that accepts the unknown option gives a player, so no refusal can be checked here.
    if (WEXITSTATUS(status) == kPlayer) {
        GTEST_SKIP() << "this libvlc accepts unknown options";
    }
    // A refusal must give no player and a problem mentioning libvlc; kSaysNothing would mean no
    // player with no word of why.
    EXPECT_EQ(WEXITSTATUS(status), kSaysWhy);
}

TEST(LibVlcModule, TheModuleIsLookedForInTheProgramsOwnFolder) {
    const std::string folder = ownProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    // This test binary is the running program.
    EXPECT_TRUE(std::filesystem::exists(folder + "/player_tests")) << folder;
    // playerModulePath joins that folder and kLibVlcPlayerModule with one slash.
    EXPECT_EQ(playerModulePath(), folder + "/" + kLibVlcPlayerModule);
}

TEST(LibVlcModule, ABareNameIsNotLookedForAnywhere) {
    // Not even in the current folder, where a module of that name lies.
    const auto here = std::filesystem::current_path();
    const std::string module = TIRVO_PLAYER_MODULE_PATH;
    // The working directory moves to the folder holding the built module, so a search of the
    // current folder would find it.
    std::filesystem::current_path(std::filesystem::path(module).parent_path());
    std::string problem;
    const auto player = loadLibVlcPlayer(kLibVlcPlayerModule, problem);
    // Restored right after the load, so later tests run in the folder they started in.
    std::filesystem::current_path(here);
    EXPECT_EQ(player, nullptr);
    EXPECT_NE(problem.find("not a whole path"), std::string::npos) << problem;
    std::string none;
    // An empty path is refused too, with a problem that mentions the own folder.
    EXPECT_EQ(loadLibVlcPlayer("", none), nullptr);
    EXPECT_NE(none.find("own folder"), std::string::npos) << none;
}

TEST(LibVlcModule, AMissingModuleIsToldAtEveryPlayAndNothingPlays) {
    std::vector<std::string> told;
    // This LazyPlayer takes a loader that fills the problem string and a second callback that is
    // told each problem.
    LazyPlayer player(
        [](std::string& problem) {
            return loadLibVlcPlayer("/nonexistent/tirvo8-player.so", problem);
        },
        [&](const std::string& problem) { told.push_back(problem); });
    // Each play tries the load again and tells the same problem, so two plays give two equal
    // reports; pause, resume and stop with nothing loaded tell nothing and leave the state
    // Nothing.
    player.play("/r/a.wav");
    player.play("/r/a.wav");
    player.pause();
    player.resume();
    player.stop();
    EXPECT_EQ(player.state(), PlayerState::Nothing);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NE(told[0].find("/nonexistent/tirvo8-player.so"), std::string::npos) << told[0];
    EXPECT_EQ(told[1], told[0]);
}

}  // namespace
}  // namespace tirvo
