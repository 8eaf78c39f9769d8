#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "player/media_player.h"
#include "player/player_event_queue.h"

struct libvlc_instance_t;
struct libvlc_media_player_t;
struct libvlc_event_t;

namespace tirvo {

// The media player over the system's libvlc 3. libvlc reports on its own threads; its
// events wait in a queue until the user-interface thread calls drainEvents, which the
// wake-up hook asks for.
class LibVlcPlayer : public MediaPlayer {
public:
    // The options go to libvlc after the player's own ones (tests add "--aout=dummy").
    explicit LibVlcPlayer(const std::vector<std::string>& options = {});
    ~LibVlcPlayer() override;
    LibVlcPlayer(const LibVlcPlayer&) = delete;
    LibVlcPlayer& operator=(const LibVlcPlayer&) = delete;

    // False when libvlc could not start; then every operation does nothing.
    bool available() const { return player_ != nullptr; }
    // Why libvlc could not start; empty when it did.
    const std::string& problem() const { return problem_; }

    void setLibraryFolder(const std::string& folder) override;
    void play(const std::string& path) override;
    void pause() override;
    void resume() override;
    void stop(int timeoutMs = 1000) override;
    PlayerState state() const override;
    long long length() const override;
    long long time() const override;
    void setTime(long long ms) override;
    void setVideoWindow(unsigned long windowId) override;

    // Called on libvlc's threads when events wait; it must only post a call of drainEvents
    // to the user-interface thread. Once setWakeUp returns, the former hook is never
    // called again.
    void setWakeUp(std::function<void()> wakeUp) override;
    // User-interface thread: delivers the waiting events of the current media.
    void drainEvents() override;

private:
    struct StopJob;

    // Plays the current media, from its beginning or on from a time.
    void start(long long fromMs);
    static void onEvent(const libvlc_event_t* event, void* self);
    void push(PlayerEvent::Kind kind, double value);
    // libvlc's threads: the current media cannot be played; reported once.
    void fail();
    void attachEvents(bool attach);
    // True while a stop that passed its time-out still runs.
    bool stopping() const;

    std::string problem_;
    // The media played, to play it again once it has ended.
    std::string path_;
    libvlc_instance_t* instance_ = nullptr;
    libvlc_media_player_t* player_ = nullptr;
    PlayerEventQueue queue_;
    std::mutex wakeUpMutex_;
    std::function<void()> wakeUp_;
    std::shared_ptr<StopJob> stopJob_;
    // A pause or resume asked for that libvlc has not carried out yet.
    mutable std::optional<PlayerState> asked_;
    // libvlc's input of an ended media is gone: a seek then leaves the player paused here,
    // and resume plays the media again from here.
    std::optional<long long> pausedAfterEnd_;
    // The media plays again after its end: its length is known before libvlc has found it.
    bool playingOn_ = false;
    // The media libvlc could not play; libvlc reports that one as ended too.
    std::atomic<std::uint64_t> failedGeneration_ = 0;
    // The media that showed a length or a time. libvlc plays a file of no format it knows
    // (random bytes named .mp3) without an error: it ends at once, having shown neither.
    std::atomic<std::uint64_t> shownGeneration_ = 0;
    // Counts seeks, so that time events drained before a seek are not delivered after it.
    unsigned seeks_ = 0;
    mutable long long lastTime_ = 0;
    mutable long long lastLength_ = 0;
};

}  // namespace tirvo
