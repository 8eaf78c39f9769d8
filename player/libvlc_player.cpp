#include "player/libvlc_player.h"

#include <vlc/vlc.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <system_error>
#include <thread>
#include <utility>

#include "player/libvlc_silence.h"

namespace tirvo {

namespace {

// "--no-xlib": libvlc 3 needs XInitThreads before Qt opens the display when any of its
// modules uses Xlib; this keeps it to its XCB outputs, which are safe without, so the
// player needs no X11 set-up in main(). The title would be drawn over the interview video.
const char* const kOwnOptions[] = {"--no-xlib", "--no-video-title-show", kLibVlcQuietOption};

const libvlc_event_type_t kEvents[] = {
    libvlc_MediaPlayerOpening,     libvlc_MediaPlayerLengthChanged,
    libvlc_MediaPlayerTimeChanged, libvlc_MediaPlayerPositionChanged,
    libvlc_MediaPlayerEndReached,  libvlc_MediaPlayerEncounteredError,
};

PlayerState toPlayerState(libvlc_state_t state) {
    switch (state) {
        case libvlc_Opening:
            return PlayerState::Opening;
        case libvlc_Buffering:
            return PlayerState::Buffering;
        case libvlc_Playing:
            return PlayerState::Playing;
        case libvlc_Paused:
            return PlayerState::Paused;
        case libvlc_Stopped:
            return PlayerState::Stopped;
        case libvlc_Ended:
            return PlayerState::Ended;
        case libvlc_Error:
            return PlayerState::Error;
        default:
            break;
    }
    return PlayerState::Nothing;
}

std::string lastError(const char* what) {
    std::string text = what;
    if (const char* message = libvlc_errmsg(); message != nullptr && *message != '\0') {
        text += ": ";
        text += message;
    }
    return text;
}

}  // namespace

// A stop running on its own thread; shared with that thread, so it outlives a time-out.
struct LibVlcPlayer::StopJob {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
};

LibVlcPlayer::LibVlcPlayer(const std::vector<std::string>& options) {
    silenceAlsa();
    std::vector<const char*> arguments(std::begin(kOwnOptions), std::end(kOwnOptions));
    for (const std::string& option : options) {
        arguments.push_back(option.c_str());
    }
    instance_ = libvlc_new(static_cast<int>(arguments.size()), arguments.data());
    if (instance_ == nullptr) {
        problem_ = lastError(
            "libvlc could not start: an option it does not know, or VLC's plugins missing "
            "(Debian: vlc-plugin-base)");
        return;
    }
    silenceLibVlcLog(instance_);
    player_ = libvlc_media_player_new(instance_);
    if (player_ == nullptr) {
        problem_ = lastError("libvlc could not create a media player");
        libvlc_release(instance_);
        instance_ = nullptr;
        return;
    }
    // Clicks on the video belong to the window (the coding window's mouse-down event).
    libvlc_video_set_mouse_input(player_, 0);
    libvlc_video_set_key_input(player_, 0);
    attachEvents(true);
}

LibVlcPlayer::~LibVlcPlayer() {
    if (!available()) {
        return;
    }
    // libvlc holds its event lock while it calls back, so after detaching no callback runs.
    attachEvents(false);
    setWakeUp(nullptr);
    stop();
    // A stop past its time-out holds its own reference and releases the player last.
    libvlc_media_player_release(player_);
    libvlc_release(instance_);
}

void LibVlcPlayer::attachEvents(bool attach) {
    libvlc_event_manager_t* events = libvlc_media_player_event_manager(player_);
    for (const libvlc_event_type_t type : kEvents) {
        if (attach) {
            libvlc_event_attach(events, type, &LibVlcPlayer::onEvent, this);
        } else {
            libvlc_event_detach(events, type, &LibVlcPlayer::onEvent, this);
        }
    }
}

// libvlc's threads: queue and wake, never call libvlc, never let an exception into C.
void LibVlcPlayer::onEvent(const libvlc_event_t* event, void* self) {
    auto* player = static_cast<LibVlcPlayer*>(self);
    try {
        switch (event->type) {
            case libvlc_MediaPlayerOpening:
                player->push(PlayerEvent::Kind::Opening, 0);
                break;
            case libvlc_MediaPlayerLengthChanged: {
                const libvlc_time_t length = event->u.media_player_length_changed.new_length;
                if (length > 0) {
                    player->shownGeneration_ = player->queue_.generation();
                }
                player->push(PlayerEvent::Kind::Length, static_cast<double>(length));
                break;
            }
            case libvlc_MediaPlayerTimeChanged: {
                const libvlc_time_t time = event->u.media_player_time_changed.new_time;
                if (time > 0) {
                    player->shownGeneration_ = player->queue_.generation();
                }
                player->push(PlayerEvent::Kind::Time, static_cast<double>(time));
                break;
            }
            case libvlc_MediaPlayerPositionChanged:
                player->push(PlayerEvent::Kind::Position,
                             event->u.media_player_position_changed.new_position);
                break;
            case libvlc_MediaPlayerEndReached:
                if (player->shownGeneration_ == player->queue_.generation()) {
                    player->push(PlayerEvent::Kind::End, 0);
                } else {
                    player->fail();
                }
                break;
            case libvlc_MediaPlayerEncounteredError:
                player->fail();
                break;
            default:
                break;
        }
    } catch (...) {
        // An event lost for want of memory is better than unwinding through libvlc.
    }
}

void LibVlcPlayer::push(PlayerEvent::Kind kind, double value) {
    if (queue_.push(kind, value)) {
        std::lock_guard lock(wakeUpMutex_);
        if (wakeUp_) {
            wakeUp_();
        }
    }
}

void LibVlcPlayer::fail() {
    const std::uint64_t generation = queue_.generation();
    if (failedGeneration_.exchange(generation) != generation) {
        push(PlayerEvent::Kind::Error, 0);
    }
}

void LibVlcPlayer::setWakeUp(std::function<void()> wakeUp) {
    std::lock_guard lock(wakeUpMutex_);
    wakeUp_ = std::move(wakeUp);
    // Events queued while nobody listened would otherwise wait for the next one.
    if (wakeUp_ && !queue_.empty()) {
        wakeUp_();
    }
}

void LibVlcPlayer::drainEvents() {
    if (!available()) {
        return;
    }
    const std::vector<PlayerEvent> events = queue_.drain();
    const unsigned seeks = seeks_;
    for (const PlayerEvent& event : events) {
        // A handler may have started another media or sought meanwhile.
        if (event.generation != queue_.generation()) {
            return;
        }
        switch (event.kind) {
            case PlayerEvent::Kind::Opening:
                if (OnMediaPlayerOpening) {
                    OnMediaPlayerOpening();
                }
                break;
            case PlayerEvent::Kind::Length:
                lastLength_ = static_cast<long long>(event.value);
                if (OnMediaPlayerLengthChanged) {
                    OnMediaPlayerLengthChanged(lastLength_);
                }
                break;
            case PlayerEvent::Kind::Time:
                if (seeks == seeks_) {
                    lastTime_ = static_cast<long long>(event.value);
                    if (OnMediaPlayerTimeChanged) {
                        OnMediaPlayerTimeChanged(lastTime_);
                    }
                }
                break;
            case PlayerEvent::Kind::Position:
                if (seeks == seeks_ && OnMediaPlayerPositionChanged) {
                    OnMediaPlayerPositionChanged(event.value);
                }
                break;
            case PlayerEvent::Kind::End:
                // Unless a seek has moved it since, it stands at its end.
                if (state() == PlayerState::Ended) {
                    const long long end = time();
                    if (OnMediaPlayerTimeChanged) {
                        OnMediaPlayerTimeChanged(end);
                    }
                }
                break;
            case PlayerEvent::Kind::Error:
                // Nothing of a failed media follows that matters, and the handler may open a
                // message box, whose own event loop drains what comes meanwhile.
                if (OnMediaPlayerEncounteredError) {
                    OnMediaPlayerEncounteredError();
                }
                return;
        }
    }
}

void LibVlcPlayer::setLibraryFolder(const std::string&) {}

void LibVlcPlayer::play(const std::string& path) {
    if (!available()) {
        return;
    }
    path_ = path;
    playingOn_ = false;
    start(0);
}

void LibVlcPlayer::start(long long fromMs) {
    // A stop that passed its time-out must not end the new media once it gets through.
    if (stopJob_) {
        std::unique_lock lock(stopJob_->mutex);
        stopJob_->finished.wait(lock, [this] { return stopJob_->done; });
        lock.unlock();
        stopJob_.reset();
    }
    libvlc_media_t* media = libvlc_media_new_path(instance_, path_.c_str());
    if (media == nullptr) {
        return;
    }
    // Ends the former media's input thread before it returns, so every event of that media
    // is queued under the former generation.
    libvlc_media_player_set_media(player_, media);
    libvlc_media_release(media);
    queue_.newGeneration();
    asked_.reset();
    pausedAfterEnd_.reset();
    lastTime_ = fromMs;
    if (!playingOn_) {
        lastLength_ = 0;
    }
    libvlc_media_player_play(player_);
    if (fromMs > 0) {
        libvlc_media_player_set_time(player_, fromMs);
    }
}

void LibVlcPlayer::pause() {
    if (state() != PlayerState::Playing) {
        return;
    }
    libvlc_media_player_set_pause(player_, 1);
    asked_ = PlayerState::Paused;
}

void LibVlcPlayer::resume() {
    if (pausedAfterEnd_) {
        const long long from = *pausedAfterEnd_;
        playingOn_ = true;
        start(from);
        return;
    }
    if (state() != PlayerState::Paused) {
        return;
    }
    libvlc_media_player_set_pause(player_, 0);
    asked_ = PlayerState::Playing;
}

// libvlc_media_player_stop waits for the input and audio output to end, which a stuck
// sound server can draw out; it runs on its own thread so that the window never hangs.
void LibVlcPlayer::stop(int timeoutMs) {
    if (!available()) {
        return;
    }
    asked_.reset();
    pausedAfterEnd_.reset();
    playingOn_ = false;
    if (!stopJob_) {
        auto job = std::make_shared<StopJob>();
        libvlc_media_player_retain(player_);
        try {
            std::thread([job, player = player_] {
                libvlc_media_player_stop(player);
                libvlc_media_player_release(player);
                std::lock_guard lock(job->mutex);
                job->done = true;
                job->finished.notify_all();
            }).detach();
        } catch (const std::system_error&) {
            libvlc_media_player_release(player_);
            libvlc_media_player_stop(player_);
            return;
        }
        stopJob_ = std::move(job);
    }
    std::unique_lock lock(stopJob_->mutex);
    const bool done =
        stopJob_->finished.wait_for(lock, std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0),
                                    [this] { return stopJob_->done; });
    lock.unlock();
    if (done) {
        stopJob_.reset();
    }
}

bool LibVlcPlayer::stopping() const {
    if (!stopJob_) {
        return false;
    }
    std::lock_guard lock(stopJob_->mutex);
    return !stopJob_->done;
}

PlayerState LibVlcPlayer::state() const {
    if (!available()) {
        return PlayerState::Nothing;
    }
    if (stopping()) {
        return PlayerState::Stopped;
    }
    if (pausedAfterEnd_) {
        return PlayerState::Paused;
    }
    const PlayerState state = toPlayerState(libvlc_media_player_get_state(player_));
    if (state == PlayerState::Ended && failedGeneration_ == queue_.generation()) {
        return PlayerState::Error;
    }
    // libvlc pauses and resumes on its input thread; until it has, report what was asked.
    if (asked_) {
        if ((*asked_ == PlayerState::Paused && state == PlayerState::Playing) ||
            (*asked_ == PlayerState::Playing && state == PlayerState::Paused)) {
            return *asked_;
        }
        asked_.reset();
    }
    return state;
}

long long LibVlcPlayer::length() const {
    if (!available()) {
        return 0;
    }
    if (!stopping()) {
        const libvlc_time_t length = libvlc_media_player_get_length(player_);
        if (length > 0 || !playingOn_) {
            lastLength_ = length > 0 ? length : 0;
        }
    }
    return lastLength_;
}

long long LibVlcPlayer::time() const {
    if (!available()) {
        return 0;
    }
    if (pausedAfterEnd_) {
        return *pausedAfterEnd_;
    }
    // libvlc keeps the time it last reported while playing, which lags behind the end.
    if (state() == PlayerState::Ended) {
        lastTime_ = length();
        return lastTime_;
    }
    if (!stopping()) {
        const libvlc_time_t time = libvlc_media_player_get_time(player_);
        lastTime_ = time > 0 ? time : 0;
    }
    return lastTime_;
}

void LibVlcPlayer::setTime(long long ms) {
    if (!available()) {
        return;
    }
    if (pausedAfterEnd_ || state() == PlayerState::Ended) {
        pausedAfterEnd_ = ms;
    } else if (!stopping()) {
        libvlc_media_player_set_time(player_, ms);
    }
    queue_.dropTimes();
    ++seeks_;
    // A paused or stopped player reports no time of its own after a seek.
    if (state() != PlayerState::Playing) {
        lastTime_ = ms;
        if (OnMediaPlayerTimeChanged) {
            OnMediaPlayerTimeChanged(ms);
        }
    }
}

void LibVlcPlayer::setVideoWindow(unsigned long windowId) {
    if (!available()) {
        return;
    }
    libvlc_media_player_set_xwindow(player_, static_cast<std::uint32_t>(windowId));
    libvlc_video_set_mouse_input(player_, 0);
    libvlc_video_set_key_input(player_, 0);
}

}  // namespace tirvo
