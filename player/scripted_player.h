#pragma once

#include <string>
#include <vector>

#include "player/media_player.h"

namespace tirvo {

// A player for window tests: records every call, keeps the state a real player would
// reach, and raises events only when the test emits them.
class ScriptedPlayer : public MediaPlayer {
public:
    void setLibraryFolder(const std::string& folder) override;
    void play(const std::string& path) override;
    void pause() override;
    void resume() override;
    void stop(int timeoutMs = 1000) override;
    PlayerState state() const override { return state_; }
    long long length() const override { return length_; }
    long long time() const override { return time_; }
    void setTime(long long ms) override;
    void setVideoWindow(unsigned long windowId) override;

    // "library /x", "play /x/a.wav", "pause", "resume", "stop 1000", "seek 12000",
    // "window 42"; a pause or resume that does nothing is recorded too.
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    unsigned long videoWindow() const { return videoWindow_; }

    void setState(PlayerState state) { state_ = state; }
    void setLength(long long ms) { length_ = ms; }
    void setTimeValue(long long ms) { time_ = ms; }

    void emitOpening();
    // Sets the length and raises its event.
    void emitLength(long long ms);
    // Sets the time and raises its event.
    void emitTime(long long ms);
    void emitPosition(double position);
    // Plays to the end as the real player does: Ended at the length, with its last time event.
    void emitEnd();
    // Fails as the real player does with a file it cannot play: Error, with its event.
    void emitError();

private:
    std::vector<std::string> calls_;
    PlayerState state_ = PlayerState::Nothing;
    long long length_ = 0;
    long long time_ = 0;
    unsigned long videoWindow_ = 0;
};

}  // namespace tirvo
