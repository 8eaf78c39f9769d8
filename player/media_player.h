#pragma once

#include <functional>
#include <string>

#include "controls/control.h"

namespace tirvo {

// The player's states as the coding window reads them: 3 playing, 4 paused, 6 played to
// the end.
enum class PlayerState {
    Nothing = 0,
    Opening = 1,
    Buffering = 2,
    Playing = 3,
    Paused = 4,
    Stopped = 5,
    Ended = 6,
    Error = 7
};

// Plays one media file at a time. Every call and every event is on the user-interface
// thread; times are milliseconds.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;

    // Where the media library lies; the system's library is used here, so this does nothing.
    virtual void setLibraryFolder(const std::string& folder) = 0;
    // Plays the file from its beginning.
    virtual void play(const std::string& path) = 0;
    // Acts only while playing.
    virtual void pause() = 0;
    // Acts only while paused; an ended media has nothing left to play.
    virtual void resume() = 0;
    // Returns once the player has stopped or the time-out has passed.
    virtual void stop(int timeoutMs = 1000) = 0;
    // A media played to its end is Ended and stands at its end: its time is its length, and
    // a last time event reports that, since the ones while playing lag behind.
    virtual PlayerState state() const = 0;
    virtual long long length() const = 0;
    virtual long long time() const = 0;
    // Seeks; while the player is not playing, the seek raises the time event itself. An ended
    // media is then paused at the time sought, so that resume plays on from there.
    virtual void setTime(long long ms) = 0;
    // The native window the video is drawn into (0: none).
    virtual void setVideoWindow(unsigned long windowId) = 0;

    // A player that reports from threads of its own calls wakeUp there when events wait;
    // the hook must only post a call of drainEvents to the user-interface thread, which
    // then delivers them. A player that reports on the user-interface thread needs neither.
    virtual void setWakeUp(std::function<void()> /*wakeUp*/) {}
    virtual void drainEvents() {}

    std::function<void()> OnMediaPlayerOpening;
    std::function<void(long long length)> OnMediaPlayerLengthChanged;
    std::function<void(long long time)> OnMediaPlayerTimeChanged;
    std::function<void(double position)> OnMediaPlayerPositionChanged;
    // Once for a media that cannot be played (missing, empty, damaged, of no known format);
    // the state is then Error.
    std::function<void()> OnMediaPlayerEncounteredError;
};

// The player's area on a window: the video, and the mouse presses on it.
class PlayerControl : public Control {
public:
    explicit PlayerControl(MediaPlayer& player) : player_(player) {}
    MediaPlayer& player() const { return player_; }

    std::function<void(MouseButton)> OnMouseDown;
    void mouseDown(MouseButton button) {
        if (OnMouseDown) {
            OnMouseDown(button);
        }
    }

private:
    MediaPlayer& player_;
};

}  // namespace tirvo
