// The adapter over the system's libvlc, playing a short recording the test writes itself,
// with libvlc's dummy audio and video outputs so that no sound device or display is needed.
#include "player/libvlc_player.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/player/sine_wav.h"
#include "tests/support/random_bytes.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// One libvlc instance for the whole suite: starting libvlc scans its plugins.
class LibVlcPlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<testing::TempDir>();
        // Seconds long: the dummy output reports the time only every 300 ms or so, and
        // ends a recording somewhat before its end.
        dir_->write("three.wav", testing::sineWav(3000));
        dir_->write("two.wav", testing::sineWav(2000));
        dir_->write("damaged.mp3", testing::randomBytes(64 * 1024));
        dir_->write("empty.mp3", "");
        player_ = std::make_unique<LibVlcPlayer>(
            std::vector<std::string>{"--aout=dummy", "--vout=dummy", "--no-video"});
    }
    static void TearDownTestSuite() {
        player_.reset();
        dir_.reset();
    }

    void SetUp() override {
        if (!player_->available()) {
            GTEST_SKIP() << "libvlc is not usable here: " << player_->problem();
        }
        player_->setWakeUp([this] { woken_ = true; });
        player_->OnMediaPlayerOpening = [this] {
            onOwnThread_ = onOwnThread_ && std::this_thread::get_id() == thread_;
            ++openings_;
        };
        player_->OnMediaPlayerLengthChanged = [this](long long length) {
            onOwnThread_ = onOwnThread_ && std::this_thread::get_id() == thread_;
            lengths_.push_back(length);
        };
        player_->OnMediaPlayerTimeChanged = [this](long long time) {
            onOwnThread_ = onOwnThread_ && std::this_thread::get_id() == thread_;
            times_.push_back(time);
        };
        player_->OnMediaPlayerPositionChanged = [this](double position) {
            onOwnThread_ = onOwnThread_ && std::this_thread::get_id() == thread_;
            positions_.push_back(position);
        };
        player_->OnMediaPlayerEncounteredError = [this] {
            onOwnThread_ = onOwnThread_ && std::this_thread::get_id() == thread_;
            ++errors_;
        };
    }
    void TearDown() override {
        if (player_->available()) {
            player_->stop();
            player_->drainEvents();
            player_->setWakeUp(nullptr);
        }
        player_->OnMediaPlayerOpening = nullptr;
        player_->OnMediaPlayerLengthChanged = nullptr;
        player_->OnMediaPlayerTimeChanged = nullptr;
        player_->OnMediaPlayerPositionChanged = nullptr;
        player_->OnMediaPlayerEncounteredError = nullptr;
    }

    LibVlcPlayer& player() { return *player_; }
    static std::string file(const char* name) { return dir_->at(name); }

    // Drains as the user-interface thread would, until the condition holds.
    bool waitFor(const std::function<bool()>& condition, int timeoutMs = 3000) {
        const auto deadline = Clock::now() + milliseconds(timeoutMs);
        while (Clock::now() < deadline) {
            player_->drainEvents();
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(milliseconds(10));
        }
        return false;
    }

    std::thread::id thread_ = std::this_thread::get_id();
    std::atomic<bool> woken_ = false;
    bool onOwnThread_ = true;
    int openings_ = 0;
    std::vector<long long> lengths_;
    std::vector<long long> times_;
    std::vector<double> positions_;
    int errors_ = 0;

private:
    static inline std::unique_ptr<testing::TempDir> dir_;
    static inline std::unique_ptr<LibVlcPlayer> player_;
};

TEST_F(LibVlcPlayerTest, ReportsLengthAndRisingTimesOnTheDrainingThread) {
    player().play(file("three.wav"));
    ASSERT_TRUE(waitFor([&] { return !lengths_.empty() && times_.size() >= 3; }));
    EXPECT_TRUE(woken_);
    EXPECT_EQ(openings_, 1);
    EXPECT_NEAR(lengths_.back(), 3000, 100);
    EXPECT_NEAR(player().length(), 3000, 100);
    EXPECT_EQ(player().state(), PlayerState::Playing);
    for (std::size_t i = 1; i < times_.size(); ++i) {
        EXPECT_GE(times_[i], times_[i - 1]);
    }
    EXPECT_GT(times_.back(), times_.front());
    ASSERT_FALSE(positions_.empty());
    EXPECT_GE(positions_.back(), 0.0);
    EXPECT_LE(positions_.back(), 1.0);
    EXPECT_TRUE(onOwnThread_);
}

TEST_F(LibVlcPlayerTest, ASeekWhilePausedReportsTheTimeAtOnceAndResumeGoesOn) {
    player().resume();  // not paused: nothing happens
    player().play(file("three.wav"));
    ASSERT_TRUE(waitFor([&] { return !times_.empty() && times_.back() > 200; }));

    player().pause();
    EXPECT_EQ(player().state(), PlayerState::Paused);
    player().pause();  // already paused: never toggles back
    ASSERT_TRUE(waitFor([&] { return player().state() == PlayerState::Paused; }));
    std::this_thread::sleep_for(milliseconds(200));
    EXPECT_EQ(player().state(), PlayerState::Paused);

    player().drainEvents();
    times_.clear();
    player().setTime(1000);
    ASSERT_EQ(times_, std::vector<long long>{1000});
    EXPECT_NEAR(player().time(), 1000, 100);

    player().resume();
    EXPECT_EQ(player().state(), PlayerState::Playing);
    ASSERT_TRUE(waitFor([&] { return times_.back() > 1100; }));
    EXPECT_LT(times_.back(), 3100);
    EXPECT_TRUE(onOwnThread_);
}

TEST_F(LibVlcPlayerTest, StopReturnsWithinItsTimeOut) {
    player().play(file("three.wav"));
    ASSERT_TRUE(waitFor([&] { return player().state() == PlayerState::Playing; }));
    const auto start = Clock::now();
    player().stop(1000);
    EXPECT_LT(Clock::now() - start, milliseconds(1500));
    EXPECT_EQ(player().state(), PlayerState::Stopped);
    player().pause();  // not playing: nothing happens
    EXPECT_EQ(player().state(), PlayerState::Stopped);
}

TEST_F(LibVlcPlayerTest, EventsOfTheFormerMediaAreDroppedByTheNextPlay) {
    player().play(file("three.wav"));
    // Undrained: the first media's length and times are waiting in the queue.
    const auto deadline = Clock::now() + milliseconds(3000);
    while (player().time() < 300 && Clock::now() < deadline) {
        std::this_thread::sleep_for(milliseconds(10));
    }
    ASSERT_GE(player().time(), 300);
    ASSERT_TRUE(woken_);

    player().play(file("two.wav"));
    ASSERT_TRUE(waitFor([&] { return !lengths_.empty() && !times_.empty(); }));
    EXPECT_EQ(openings_, 1);
    for (const long long length : lengths_) {
        EXPECT_NEAR(length, 2000, 100);
    }
    EXPECT_LT(times_.front(), 1000);
}

TEST_F(LibVlcPlayerTest, ARecordingPlayedToItsEndStandsEndedAtItsLength) {
    player().play(file("two.wav"));
    // The last time event comes at the end, not where the time events while playing stopped.
    ASSERT_TRUE(waitFor(
        [&] {
            return player().state() == PlayerState::Ended && !times_.empty() &&
                   times_.back() == player().length();
        },
        10000));
    EXPECT_NEAR(player().length(), 2000, 100);
    EXPECT_EQ(player().time(), player().length());
    // Nothing is left to pause or to play on.
    player().pause();
    player().resume();
    EXPECT_EQ(player().state(), PlayerState::Ended);
    EXPECT_EQ(player().time(), player().length());
    EXPECT_EQ(errors_, 0);
    EXPECT_TRUE(onOwnThread_);
}

TEST_F(LibVlcPlayerTest, ASeekAfterTheEndPausesThereAndResumePlaysOnFromIt) {
    player().play(file("three.wav"));
    ASSERT_TRUE(waitFor([&] { return player().state() == PlayerState::Ended; }, 10000));
    const long long length = player().length();
    player().drainEvents();
    times_.clear();

    player().setTime(1500);
    EXPECT_EQ(times_, std::vector<long long>{1500});
    EXPECT_EQ(player().state(), PlayerState::Paused);
    EXPECT_EQ(player().time(), 1500);
    player().setTime(1200);
    EXPECT_EQ(player().time(), 1200);

    times_.clear();
    player().resume();
    EXPECT_EQ(player().length(), length);  // known while libvlc opens the media again
    ASSERT_TRUE(waitFor([&] { return player().state() == PlayerState::Playing; }));
    ASSERT_TRUE(waitFor([&] { return !times_.empty(); }));
    EXPECT_GE(times_.front(), 1100);  // on from the seek, not from the beginning
    ASSERT_TRUE(waitFor([&] { return player().state() == PlayerState::Ended; }, 10000));
    player().drainEvents();
    EXPECT_EQ(times_.back(), length);
    EXPECT_TRUE(onOwnThread_);
}

TEST_F(LibVlcPlayerTest, AFileThatCannotBePlayedIsAnErrorNotAnEnd) {
    player().play(file("missing.wav"));
    ASSERT_TRUE(waitFor([&] { return player().state() == PlayerState::Error; }));
    // libvlc itself reports such a media as ended once its input is gone.
    std::this_thread::sleep_for(milliseconds(300));
    player().drainEvents();
    EXPECT_EQ(player().state(), PlayerState::Error);
    EXPECT_TRUE(times_.empty());
}

// libvlc reports a missing or empty file as an error, but plays bytes of no format it knows
// without one: it ends them at once, having shown no length and no time.
TEST_F(LibVlcPlayerTest, EveryFileThatCannotBePlayedRaisesOneErrorAndStaysAnError) {
    for (const char* name : {"missing.mp3", "empty.mp3", "damaged.mp3"}) {
        SCOPED_TRACE(name);
        errors_ = 0;
        times_.clear();
        player().play(file(name));
        ASSERT_TRUE(waitFor([&] { return errors_ > 0; }));
        std::this_thread::sleep_for(milliseconds(300));
        player().drainEvents();
        EXPECT_EQ(errors_, 1);
        EXPECT_EQ(player().state(), PlayerState::Error);
        EXPECT_TRUE(times_.empty());
        // Not an ended recording, which a seek would leave paused there.
        player().setTime(1000);
        EXPECT_EQ(player().state(), PlayerState::Error);
    }
    EXPECT_TRUE(onOwnThread_);
}

TEST(LibVlcPlayerStart, AFailedStartLeavesAPlayerThatDoesNothing) {
    LibVlcPlayer player({"--no-such-option-of-vlc"});
    if (player.available()) {
        GTEST_SKIP() << "this libvlc accepts unknown options";
    }
    EXPECT_FALSE(player.problem().empty());
    int times = 0;
    player.OnMediaPlayerTimeChanged = [&](long long) { ++times; };
    player.play("/nowhere/a.wav");
    player.pause();
    player.setTime(1000);
    player.stop();
    player.drainEvents();
    EXPECT_EQ(player.state(), PlayerState::Nothing);
    EXPECT_EQ(player.length(), 0);
    EXPECT_EQ(player.time(), 0);
    EXPECT_EQ(times, 0);
}

}  // namespace
}  // namespace tirvo
