// The adapter writes nothing to the terminal while it plays, not even where the sound output
// fails: ALSA fails on every machine for a device that is nowhere, and libvlc tries it again
// and again while the recording plays.
#include "player/libvlc_player.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/player/sine_wav.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What the process writes to its standard error goes into a file while this lives.
class CapturedStandardError {
public:
    explicit CapturedStandardError(const std::string& path) {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (saved_ >= 0 && file >= 0) {
            captured_ = ::dup2(file, STDERR_FILENO) >= 0;
        }
        if (file >= 0) {
            ::close(file);
        }
    }
    ~CapturedStandardError() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    bool captured() const { return captured_; }

private:
    int saved_ = -1;
    bool captured_ = false;
};

TEST(LibVlcPlayerTerminal, NothingIsWrittenWhileARecordingPlaysWithoutSoundOutput) {
    testing::TempDir dir;
    dir.write("one.wav", testing::sineWav(1000));
    bool captured = false;
    std::string problem;
    PlayerState state = PlayerState::Nothing;
    {
        const CapturedStandardError standardError(dir.at("stderr.txt"));
        captured = standardError.captured();
        LibVlcPlayer player({"--aout=alsa", "--alsa-audio-device=tirvo-no-such-device",
                             "--vout=dummy", "--no-video"});
        problem = player.problem();
        if (player.available()) {
            player.play(dir.at("one.wav"));
            const auto deadline = Clock::now() + milliseconds(10000);
            while (player.state() != PlayerState::Ended && Clock::now() < deadline) {
                player.drainEvents();
                std::this_thread::sleep_for(milliseconds(10));
            }
            state = player.state();
            player.stop();
        }
    }
    ASSERT_TRUE(captured);
    if (!problem.empty()) {
        GTEST_SKIP() << "libvlc is not usable here: " << problem;
    }
    EXPECT_EQ(state, PlayerState::Ended);
    EXPECT_EQ(dir.read("stderr.txt"), "");
}

}  // namespace
}  // namespace tirvo
