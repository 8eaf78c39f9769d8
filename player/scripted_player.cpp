/*
 * Records each control call as a text line and moves state_ as the real player would. Events come
 * only through the emit methods, which first store the length or time and then call the handler if
 * one is set.
 */
#include "player/scripted_player.h"

namespace tirvo {

void ScriptedPlayer::setLibraryFolder(const std::string& folder) {
    calls_.push_back("library " + folder);
}

void ScriptedPlayer::play(const std::string& path) {
    calls_.push_back("play " + path);
    // play always starts over in Playing at time 0, whatever the state before. The length stays as
    // it was until emitLength.
    state_ = PlayerState::Playing;
    time_ = 0;
}

void ScriptedPlayer::pause() {
    calls_.push_back("pause");
    if (state_ == PlayerState::Playing) {
        state_ = PlayerState::Paused;
    }
}

void ScriptedPlayer::resume() {
    calls_.push_back("resume");
    if (state_ == PlayerState::Paused) {
        state_ = PlayerState::Playing;
    }
}

void ScriptedPlayer::stop(int timeoutMs) {
    calls_.push_back("stop " + std::to_string(timeoutMs));
    // Records the time-out but returns at once.
    state_ = PlayerState::Stopped;
}

void ScriptedPlayer::setTime(long long ms) {
    calls_.push_back("seek " + std::to_string(ms));
    time_ = ms;
    // Ended becomes Paused, so a later resume plays on from the time sought.
    if (state_ == PlayerState::Ended) {
        state_ = PlayerState::Paused;
    }
    // As the real player: only a player that is not playing reports the seek itself.
    if (state_ != PlayerState::Playing && OnMediaPlayerTimeChanged) {
        OnMediaPlayerTimeChanged(ms);
    }
}

void ScriptedPlayer::setVideoWindow(unsigned long windowId) {
    calls_.push_back("window " + std::to_string(windowId));
    videoWindow_ = windowId;
}

void ScriptedPlayer::emitOpening() {
    if (OnMediaPlayerOpening) {
        OnMediaPlayerOpening();
    }
}

void ScriptedPlayer::emitLength(long long ms) {
    length_ = ms;
    if (OnMediaPlayerLengthChanged) {
        OnMediaPlayerLengthChanged(ms);
    }
}

void ScriptedPlayer::emitTime(long long ms) {
    time_ = ms;
    if (OnMediaPlayerTimeChanged) {
        OnMediaPlayerTimeChanged(ms);
    }
}

void ScriptedPlayer::emitPosition(double position) {
    if (OnMediaPlayerPositionChanged) {
        OnMediaPlayerPositionChanged(position);
    }
}

void ScriptedPlayer::emitEnd() {
    state_ = PlayerState::Ended;
    // The last time event reports the stored length, so without an earlier emitLength or setLength
    // it reports 0.
    emitTime(length_);
}

void ScriptedPlayer::emitError() {
    state_ = PlayerState::Error;
    if (OnMediaPlayerEncounteredError) {
        OnMediaPlayerEncounteredError();
    }
}

}  // namespace tirvo
