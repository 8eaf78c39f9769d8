// The lazy player makes the real one at the first call that needs it and hands it what the
// window set before; until then it reports what a player that has played nothing reports.
#include "player/lazy_player.h"

#include <gtest/gtest.h>

#include "player/scripted_player.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// Checks LazyPlayer, which makes the real MediaPlayer through a factory only when a play or seek
// first needs it. Until then the window's settings are only kept, and the other calls make no
// player and report an idle one; once the player is made, it receives the library folder and the
// video window before the call that made it. The fixture's factory counts its runs in made and
// keeps a pointer to the ScriptedPlayer it returns. Tests can then read the calls that player got
// and make it emit events, which must reach the lazy player's On... callbacks. A factory that
// returns null is asked only once, and the two-argument form hands the loader's problem to a
// second function at every later play or seek.
class LazyPlayerTest : public ::testing::Test {
protected:
    LazyPlayer lazy{[this]() -> std::unique_ptr<MediaPlayer> {
        ++made;
        auto player = std::make_unique<ScriptedPlayer>();
        scripted = player.get();
        return player;
    }};
    // made and scripted are declared after lazy, but the factory reads them only when it first
    // runs, at a play or seek after construction.
    int made = 0;
    ScriptedPlayer* scripted = nullptr;
};

TEST_F(LazyPlayerTest, MakesNothingForWhatAWindowDoesBeforePlaying) {
    lazy.setLibraryFolder("C:\\vlc");
    lazy.setVideoWindow(42);
    int wakeUps = 0;
    lazy.setWakeUp([&] { ++wakeUps; });
    lazy.pause();
    lazy.resume();
    lazy.stop(1000);
    lazy.drainEvents();
    EXPECT_EQ(lazy.state(), PlayerState::Nothing);
    EXPECT_EQ(lazy.time(), 0);
    EXPECT_EQ(lazy.length(), 0);
    EXPECT_EQ(made, 0);
    // started() stays false until some call has tried to make the player.
    EXPECT_FALSE(lazy.started());
}

TEST_F(LazyPlayerTest, TheFirstPlayMakesThePlayerOnceAndHandsItWhatWasSet) {
    lazy.setLibraryFolder("C:\\vlc");
    lazy.setVideoWindow(42);
    lazy.play("/r/a.wav");
    ASSERT_EQ(made, 1);
    EXPECT_TRUE(lazy.started());
    EXPECT_EQ(scripted->calls(), (Lines{"library C:\\vlc", "window 42", "play /r/a.wav"}));
    EXPECT_EQ(lazy.state(), PlayerState::Playing);
    lazy.pause();
    EXPECT_EQ(lazy.state(), PlayerState::Paused);
    // Once the player is made, a new window goes straight to it, as videoWindow() shows, and the
    // next play makes no second one.
    lazy.setVideoWindow(0);
    lazy.play("/r/b.wav");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(scripted->calls().back(), "play /r/b.wav");
    EXPECT_EQ(scripted->videoWindow(), 0u);
}

TEST_F(LazyPlayerTest, EventsOfThePlayerReachTheWindow) {
    std::vector<long long> times;
    std::vector<long long> lengths;
    int openings = 0;
    int errors = 0;
    // The callbacks are set before the player exists and must still be connected when it is made.
    lazy.OnMediaPlayerTimeChanged = [&](long long time) { times.push_back(time); };
    lazy.OnMediaPlayerLengthChanged = [&](long long length) { lengths.push_back(length); };
    lazy.OnMediaPlayerOpening = [&] { ++openings; };
    lazy.OnMediaPlayerEncounteredError = [&] { ++errors; };
    lazy.play("/r/a.wav");
    scripted->emitOpening();
    scripted->emitLength(60000);
    scripted->emitTime(1200);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(lengths, std::vector<long long>{60000});
    EXPECT_EQ(times, std::vector<long long>{1200});
    // time() and length() report the last values the player emitted.
    EXPECT_EQ(lazy.time(), 1200);
    EXPECT_EQ(lazy.length(), 60000);
    EXPECT_EQ(errors, 0);
    lazy.play("/r/b.wav");
    scripted->emitError();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(lazy.state(), PlayerState::Error);
}

TEST_F(LazyPlayerTest, ASeekBeforeAnyPlayReportsItsTimeAsThePlayerDoes) {
    std::vector<long long> times;
    lazy.OnMediaPlayerTimeChanged = [&](long long time) { times.push_back(time); };
    lazy.setTime(5000);
    EXPECT_EQ(made, 1);
    // Nothing was set before, so the made player's only call is the seek, and the time callback
    // hears 5000.
    EXPECT_EQ(scripted->calls(), Lines{"seek 5000"});
    EXPECT_EQ(times, std::vector<long long>{5000});
}

TEST(LazyPlayer, APlayerThatCannotBeMadePlaysNothing) {
    int asked = 0;
    LazyPlayer lazy([&]() -> std::unique_ptr<MediaPlayer> {
        ++asked;
        return nullptr;
    });
    lazy.play("/r/a.wav");
    lazy.setTime(100);
    lazy.play("/r/a.wav");
    EXPECT_EQ(asked, 1);
    // No player exists, so the state is Nothing, yet started() is true because making one was
    // tried.
    EXPECT_EQ(lazy.state(), PlayerState::Nothing);
    EXPECT_TRUE(lazy.started());
}

TEST(LazyPlayer, APlayerThatCannotBeLoadedIsToldAtEveryPlayOrSeek) {
    int asked = 0;
    std::vector<std::string> told;
    LazyPlayer lazy(
        [&](std::string& problem) -> std::unique_ptr<MediaPlayer> {
            ++asked;
            problem = "no libvlc here";
            return nullptr;
        },
        [&](const std::string& problem) { told.push_back(problem); });
    lazy.setVideoWindow(42);
    // A pause before any play does not try to make the player, so nothing is told.
    lazy.pause();
    EXPECT_TRUE(told.empty());
    lazy.play("/r/a.wav");
    lazy.setTime(100);
    lazy.play("/r/a.wav");
    EXPECT_EQ(asked, 1);
    // Two plays and one seek each tell the same problem, though the loader ran only once.
    EXPECT_EQ(told, (Lines{"no libvlc here", "no libvlc here", "no libvlc here"}));
    EXPECT_EQ(lazy.state(), PlayerState::Nothing);
}

TEST(LazyPlayer, ALoaderThatSaysNothingStillGivesAReason) {
    std::vector<std::string> told;
    LazyPlayer lazy([](std::string&) -> std::unique_ptr<MediaPlayer> { return nullptr; },
                    [&](const std::string& problem) { told.push_back(problem); });
    lazy.play("/r/a.wav");
    ASSERT_EQ(told.size(), 1u);
    // The loader left its problem text empty, yet a non-empty reason reaches the second function.
    EXPECT_FALSE(told[0].empty());
}

}  // namespace
}  // namespace tirvo
