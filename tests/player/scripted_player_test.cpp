/*
 * Tests ScriptedPlayer, which records each call as a text and changes its state as the libvlc
 * player does, but raises events only when the test calls its emit methods. calls() lists the
 * record in order, including calls that changed nothing. setTime raises a time event only when not
 * playing, and a seek on an ended recording leaves it paused there, from where resume plays.
 */
#include "player/scripted_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tirvo {
namespace {

TEST(ScriptedPlayer, StateFollowsTheCallsAsARealPlayerWould) {
    ScriptedPlayer player;
    // Resume before any play leaves Nothing, yet is still recorded.
    player.resume();
    EXPECT_EQ(player.state(), PlayerState::Nothing);
    player.play("/x/a.wav");
    EXPECT_EQ(player.state(), PlayerState::Playing);
    player.resume();
    EXPECT_EQ(player.state(), PlayerState::Playing);
    player.pause();
    EXPECT_EQ(player.state(), PlayerState::Paused);
    // A second pause does not toggle back to Playing.
    player.pause();
    EXPECT_EQ(player.state(), PlayerState::Paused);
    player.resume();
    EXPECT_EQ(player.state(), PlayerState::Playing);
    player.stop();
    EXPECT_EQ(player.state(), PlayerState::Stopped);
    player.pause();
    EXPECT_EQ(player.state(), PlayerState::Stopped);
    // stop() with no argument is recorded as stop 1000.
    EXPECT_EQ(player.calls(),
              (std::vector<std::string>{"resume", "play /x/a.wav", "resume", "pause", "pause",
                                        "resume", "stop 1000", "pause"}));
}

TEST(ScriptedPlayer, ASeekRaisesTheTimeEventOnlyWhileNotPlaying) {
    ScriptedPlayer player;
    std::vector<long long> times;
    player.OnMediaPlayerTimeChanged = [&](long long time) { times.push_back(time); };
    player.play("/x/a.wav");
    // While playing, the seek moves time() but raises no event.
    player.setTime(5000);
    EXPECT_TRUE(times.empty());
    EXPECT_EQ(player.time(), 5000);
    player.pause();
    player.setTime(12000);
    EXPECT_EQ(times, std::vector<long long>{12000});
    EXPECT_EQ(player.time(), 12000);
    EXPECT_EQ(player.calls().back(), "seek 12000");
}

TEST(ScriptedPlayer, EndsAtItsLengthAndASeekThenPausesIt) {
    ScriptedPlayer player;
    std::vector<long long> times;
    player.OnMediaPlayerTimeChanged = [&](long long time) { times.push_back(time); };
    player.play("/x/a.wav");
    player.emitLength(3000);
    player.emitTime(2700);
    // emitEnd sets the time to the length, 3000, and raises it as a last time event after 2700.
    player.emitEnd();
    EXPECT_EQ(player.state(), PlayerState::Ended);
    EXPECT_EQ(player.time(), 3000);
    EXPECT_EQ(times, (std::vector<long long>{2700, 3000}));
    player.pause();
    player.resume();
    EXPECT_EQ(player.state(), PlayerState::Ended);
    // From Ended, pause and resume did nothing, but a seek pauses at 1000 and reports that time.
    player.setTime(1000);
    EXPECT_EQ(player.state(), PlayerState::Paused);
    EXPECT_EQ(times.back(), 1000);
    player.resume();
    EXPECT_EQ(player.state(), PlayerState::Playing);
}

TEST(ScriptedPlayer, RaisesEventsOnlyWhenTheTestEmitsThem) {
    ScriptedPlayer player;
    int openings = 0;
    long long length = 0;
    long long time = 0;
    double position = 0;
    player.OnMediaPlayerOpening = [&] { ++openings; };
    player.OnMediaPlayerLengthChanged = [&](long long value) { length = value; };
    player.OnMediaPlayerTimeChanged = [&](long long value) { time = value; };
    player.OnMediaPlayerPositionChanged = [&](double value) { position = value; };
    int errors = 0;
    player.OnMediaPlayerEncounteredError = [&] { ++errors; };
    player.play("/x/a.wav");
    // play alone raises no Opening.
    EXPECT_EQ(openings, 0);
    player.emitOpening();
    player.emitLength(90000);
    player.emitTime(4500);
    player.emitPosition(0.05);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(length, 90000);
    EXPECT_EQ(player.length(), 90000);
    EXPECT_EQ(time, 4500);
    EXPECT_EQ(player.time(), 4500);
    EXPECT_EQ(position, 0.05);
    EXPECT_EQ(errors, 0);
    // emitError both raises the event and sets the state Error; setState then overrides the state
    // directly.
    player.emitError();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(player.state(), PlayerState::Error);
    player.setState(PlayerState::Ended);
    EXPECT_EQ(player.state(), PlayerState::Ended);
}

}  // namespace
}  // namespace tirvo
