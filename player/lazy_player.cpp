/*
 * Wraps a MediaPlayer that is made only when first needed. play and setTime go through real(),
 * which calls the loader once and connects the player if one comes back. The other calls act only
 * on a player already made, and until then report state Nothing and zero times. Settings given
 * beforehand are kept in fields and handed over by connect. The real player's events are forwarded
 * to the wrapper's own handlers.
 */
#include "player/lazy_player.h"

#include <utility>

namespace tirvo {

LazyPlayer::LazyPlayer(std::function<std::unique_ptr<MediaPlayer>()> make)
    : LazyPlayer(
          [make = std::move(make)](std::string&) -> std::unique_ptr<MediaPlayer> {
              // This form passes no tell, so a failed load here is never reported to the user.
              return make ? make() : nullptr;
          },
          {}) {}

LazyPlayer::LazyPlayer(Load load, std::function<void(const std::string& problem)> tell)
    : load_(std::move(load)), tell_(std::move(tell)) {}

MediaPlayer* LazyPlayer::real() {
    if (!started_) {
        // The flag is set before the loader runs, so a failed load is not tried again.
        started_ = true;
        player_ = load_ ? load_(problem_) : nullptr;
        if (player_) {
            connect();
        } else if (problem_.empty()) {
            // A loader that fails without saying why still leaves tell a message.
            problem_ = "No player could be made.";
        }
    }
    // tell runs on every call while no player exists, not only on the first failure.
    if (!player_ && tell_) {
        tell_(problem_);
    }
    return player_.get();
}

void LazyPlayer::connect() {
    // The window set these on this player; its events come from the real one.
    player_->OnMediaPlayerOpening = [this] {
        if (OnMediaPlayerOpening) {
            OnMediaPlayerOpening();
        }
    };
    player_->OnMediaPlayerLengthChanged = [this](long long length) {
        if (OnMediaPlayerLengthChanged) {
            OnMediaPlayerLengthChanged(length);
        }
    };
    player_->OnMediaPlayerTimeChanged = [this](long long time) {
        if (OnMediaPlayerTimeChanged) {
            OnMediaPlayerTimeChanged(time);
        }
    };
    player_->OnMediaPlayerPositionChanged = [this](double position) {
        if (OnMediaPlayerPositionChanged) {
            OnMediaPlayerPositionChanged(position);
        }
    };
    player_->OnMediaPlayerEncounteredError = [this] {
        if (OnMediaPlayerEncounteredError) {
            OnMediaPlayerEncounteredError();
        }
    };
    // A separate flag, rather than an empty string, marks the folder as set, so an empty folder
    // given on purpose is still handed on.
    if (libraryFolderSet_) {
        player_->setLibraryFolder(libraryFolder_);
    }
    // A window id of 0 is taken to mean that no video window was set.
    if (videoWindow_ != 0) {
        player_->setVideoWindow(videoWindow_);
    }
    if (wakeUp_) {
        player_->setWakeUp(wakeUp_);
    }
}

void LazyPlayer::setLibraryFolder(const std::string& folder) {
    libraryFolder_ = folder;
    libraryFolderSet_ = true;
    if (player_) {
        player_->setLibraryFolder(folder);
    }
}

void LazyPlayer::play(const std::string& path) {
    if (MediaPlayer* player = real()) {
        player->play(path);
    }
}

// Pause, resume and stop act on what plays: a player not made yet has nothing.
void LazyPlayer::pause() {
    if (player_) {
        player_->pause();
    }
}

void LazyPlayer::resume() {
    if (player_) {
        player_->resume();
    }
}

void LazyPlayer::stop(int timeoutMs) {
    if (player_) {
        player_->stop(timeoutMs);
    }
}

PlayerState LazyPlayer::state() const {
    return player_ ? player_->state() : PlayerState::Nothing;
}

long long LazyPlayer::length() const {
    return player_ ? player_->length() : 0;
}

long long LazyPlayer::time() const {
    return player_ ? player_->time() : 0;
}

// A seek reports its time even while nothing plays, so it needs the real player.
void LazyPlayer::setTime(long long ms) {
    if (MediaPlayer* player = real()) {
        player->setTime(ms);
    }
}

void LazyPlayer::setVideoWindow(unsigned long windowId) {
    videoWindow_ = windowId;
    if (player_) {
        player_->setVideoWindow(windowId);
    }
}

void LazyPlayer::setWakeUp(std::function<void()> wakeUp) {
    // The hook is copied first because both the wrapper and the real player keep one.
    wakeUp_ = wakeUp;
    if (player_) {
        player_->setWakeUp(std::move(wakeUp));
    }
}

void LazyPlayer::drainEvents() {
    if (player_) {
        player_->drainEvents();
    }
}

}  // namespace tirvo
