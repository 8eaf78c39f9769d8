// The player's area: its native window reaches the player, mouse presses reach the model,
// and libvlc's events reach the handlers on the user-interface thread until the binding dies.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <string>
#include <thread>
#include <vector>

#include "player/libvlc_player.h"
#include "player/scripted_player.h"
#include "tests/player/sine_wav.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/binder_test_window.h"

namespace tirvo {
namespace {

using testing::BinderFixture;

TEST(PlayerBinder, GivesItsNativeWindowAndReportsMousePresses) {
    ScriptedPlayer player;
    PlayerControl control(player);
    BinderFixture f;
    std::vector<MouseButton> presses;
    control.OnMouseDown = [&](MouseButton button) { presses.push_back(button); };
    f.model.addControl("PasLibVlcPlayer1", control);
    auto* widget = f.widget<QWidget>("PasLibVlcPlayer1");
    f.bind();

    EXPECT_TRUE(widget->testAttribute(Qt::WA_NativeWindow));
    EXPECT_EQ(widget->palette().color(QPalette::Window), QColor(Qt::black));
    // The offscreen platform may give no native window; then nothing is handed over.
    if (widget->internalWinId() != 0) {
        EXPECT_EQ(player.videoWindow(), static_cast<unsigned long>(widget->internalWinId()));
        EXPECT_EQ(player.calls().size(), 1u);
    } else {
        EXPECT_TRUE(player.calls().empty());
    }

    QTest::mousePress(widget, Qt::RightButton);
    QTest::mouseRelease(widget, Qt::RightButton);
    EXPECT_EQ(presses, std::vector<MouseButton>{MouseButton::Right});
}

TEST(PlayerBinder, DeliversLibVlcEventsThroughTheEventLoopWhileBound) {
    LibVlcPlayer player({"--aout=dummy", "--vout=dummy", "--no-video"});
    if (!player.available()) {
        GTEST_SKIP() << "libvlc is not usable here: " << player.problem();
    }
    testing::TempDir dir;
    dir.write("two.wav", testing::sineWav(2000));
    PlayerControl control(player);
    BinderFixture f;
    const auto uiThread = std::this_thread::get_id();
    bool onUiThread = true;
    long long length = 0;
    int times = 0;
    player.OnMediaPlayerLengthChanged = [&](long long value) {
        onUiThread = onUiThread && std::this_thread::get_id() == uiThread;
        length = value;
    };
    player.OnMediaPlayerTimeChanged = [&](long long) {
        onUiThread = onUiThread && std::this_thread::get_id() == uiThread;
        ++times;
    };
    f.model.addControl("PasLibVlcPlayer1", control);
    f.widget<QWidget>("PasLibVlcPlayer1");
    f.bind();

    player.play(dir.at("two.wav"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return length > 0 && times > 0; }, 3000));
    EXPECT_NEAR(length, 2000, 100);
    EXPECT_TRUE(onUiThread);

    // Wake-ups after the binding is gone do nothing.
    f.binding.reset();
    const int timesBound = times;
    QTest::qWait(400);
    EXPECT_EQ(times, timesBound);
    player.stop();
}

}  // namespace
}  // namespace tirvo
