// The coding window with the program's own player, the libvlc adapter loaded from its module
// (libvlc's dummy outputs), on recordings that libvlc cannot play.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "core/own_texts.h"
#include "player/lazy_player.h"
#include "player/libvlc_module.h"
#include "tests/coding/coding_fixture.h"
#include "tests/player/sine_wav.h"
#include "tests/support/random_bytes.h"

namespace tirvo {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct Recording {
    const char* name;
    // What a.mp3 holds; nothing: it is missing from the root folder.
    std::optional<std::string> bytes;
};

void PrintTo(const Recording& recording, std::ostream* out) {
    *out << recording.name;
}

class LibVlcCodingWindow : public testing::CodingWindowTest {
protected:
    LibVlcCodingWindow()
        : CodingWindowTest(std::make_unique<LazyPlayer>(
              [](std::string& problem) {
                  return loadLibVlcPlayer(TIRVO_PLAYER_MODULE_PATH, problem,
                                          {"--aout=dummy", "--vout=dummy", "--no-video"});
              },
              [this](const std::string& problem) { playerProblem = problem; })) {}

    // Drains as the user-interface thread does, until the condition holds or the time is up.
    bool drainUntil(const std::function<bool()>& condition, int timeoutMs) {
        const auto deadline = Clock::now() + milliseconds(timeoutMs);
        while (Clock::now() < deadline) {
            window->player().drainEvents();
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(milliseconds(10));
        }
        return false;
    }

    std::string playerProblem;
};

class UnplayableRecording : public LibVlcCodingWindow,
                            public ::testing::WithParamInterface<Recording> {};

TEST_P(UnplayableRecording, IsNamedInOneMessageAndCodeDoesNothing) {
    if (GetParam().bytes) {
        dir.write("s/a.mp3", *GetParam().bytes);
    }
    dir.write("s/cod/p.tmc", "Joy|1\r\n");
    choose(1);
    window->PlayBtn.click();
    if (!playerProblem.empty()) {
        GTEST_SKIP() << "libvlc is not usable here: " << playerProblem;
    }
    drainUntil([&] { return !dialogs.shown().empty(); }, 5000);
    // libvlc then ends the media it could not play; that adds nothing.
    std::this_thread::sleep_for(milliseconds(300));
    window->player().drainEvents();

    EXPECT_EQ(dialogs.shown(),
              (std::vector<testing::ScriptedDialogs::Shown>{
                  {testing::ScriptedDialogs::Kind::Error,
                   OwnTexts::kCannotPlay1 + dir.at("s/a.mp3") + OwnTexts::kCannotPlay2}}));
    EXPECT_EQ(window->player().state(), PlayerState::Error);
    window->CodeBtn.click();
    EXPECT_FALSE(window->Codieren.visible());
}

// libvlc needs over a second to give up on megabytes of random bytes; another recording is
// chosen meanwhile.
TEST_F(LibVlcCodingWindow, ChoosingAnotherRecordingBeforeTheErrorLeavesNoErrorOfTheOneBefore) {
    dir.write("s/a.mp3", testing::randomBytes(4 * 1024 * 1024));
    dir.write("s/b.mp3", testing::sineWav(2000));
    choose(1);
    window->PlayBtn.click();
    if (!playerProblem.empty()) {
        GTEST_SKIP() << "libvlc is not usable here: " << playerProblem;
    }
    choose(2);
    // Time enough for the error of a.mp3 to come, had it kept playing.
    drainUntil([&] { return !dialogs.shown().empty(); }, 3000);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_NE(window->player().state(), PlayerState::Error);

    window->PlayBtn.click();
    ASSERT_TRUE(drainUntil([&] { return window->player().state() == PlayerState::Ended; }, 10000));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(window->ProgLabel2.Caption(), "20");
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnplayableRecording,
    ::testing::Values(Recording{"RandomBytes", testing::randomBytes(64 * 1024)},
                      Recording{"Empty", std::string()}, Recording{"Missing", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tirvo
