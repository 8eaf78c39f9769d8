#pragma once

#include <functional>
#include <memory>
#include <string>

#include "player/media_player.h"

namespace tirvo {

// A player that makes the real one only when something is to be played: a coding window
// that is opened and closed again, or only shows its files, never starts the media
// library. Until then it keeps the library folder, the video window and the wake-up hook
// for the real player and reports what a player that has played nothing reports.
class LazyPlayer : public MediaPlayer {
public:
    // make may return nothing (the media library cannot be had); then nothing plays.
    explicit LazyPlayer(std::function<std::unique_ptr<MediaPlayer>()> make);
    // load may return nothing and say why in its problem; then nothing plays, and every
    // play or seek, each something the user asked for, tells that problem through tell.
    using Load = std::function<std::unique_ptr<MediaPlayer>(std::string& problem)>;
    LazyPlayer(Load load, std::function<void(const std::string& problem)> tell);

    // True once the real player has been asked for.
    bool started() const { return started_; }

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
    void setWakeUp(std::function<void()> wakeUp) override;
    void drainEvents() override;

private:
    // The real player, made at the first call that needs it; null when it could not be,
    // and then the user is told why.
    MediaPlayer* real();

    // Hands the real player what the window set and passes its events on.
    void connect();

    Load load_;
    std::function<void(const std::string&)> tell_;
    std::string problem_;
    std::unique_ptr<MediaPlayer> player_;
    bool started_ = false;
    std::string libraryFolder_;
    bool libraryFolderSet_ = false;
    unsigned long videoWindow_ = 0;
    std::function<void()> wakeUp_;
};

}  // namespace tirvo
