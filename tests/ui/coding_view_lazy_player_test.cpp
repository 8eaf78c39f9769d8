// The coding window as the program opens it, on a lazy player: opening, binding and choosing
// a file make no player; the first Play makes it and hands it the video window.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "core/own_texts.h"
#include "player/lazy_player.h"
#include "player/libvlc_module.h"
#include "tests/coding/coding_fixture.h"
#include "ui/binding.h"
#include "ui/coding_view.h"

namespace tirvo {
namespace {

class CodingViewLazyPlayerTest : public testing::CodingWindowTest {
protected:
    CodingViewLazyPlayerTest() {
        auto lazy = std::make_unique<LazyPlayer>([this]() -> std::unique_ptr<MediaPlayer> {
            ++made;
            auto player = std::make_unique<ScriptedPlayer>();
            real = player.get();
            return player;
        });
        lazyPlayer = lazy.get();
        lazyWindow =
            std::make_unique<Tfaudioan>(run, dialogs, host, files, starter, std::move(lazy));
    }

    int made = 0;
    ScriptedPlayer* real = nullptr;
    LazyPlayer* lazyPlayer = nullptr;
    std::unique_ptr<Tfaudioan> lazyWindow;
};

TEST_F(CodingViewLazyPlayerTest, TheFirstPlayMakesThePlayer) {
    const HandlerGuard guard(dialogs);
    auto dialog = ui::buildCodingView(*lazyWindow);
    ui::Binding binding(*lazyWindow, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { lazyWindow->shown(); });
    dialog->show();
    auto* grid = dialog->findChild<QTableView*>("SG1");
    const QRect cell = grid->visualRect(grid->model()->index(1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(lazyWindow->CurrentFile, "a.mp3");
    EXPECT_EQ(made, 0);

    QTest::mouseClick(dialog->findChild<QPushButton*>("PlayBtn"), Qt::LeftButton);
    ASSERT_EQ(made, 1);
    ASSERT_FALSE(real->calls().empty());
    EXPECT_EQ(real->calls().front(), "library C:\\Program Files\\audioLAN\\VLC");
    EXPECT_EQ(real->calls().back(), "play " + dir.at("s/a.mp3"));
    // The video goes into the native window the view made for it.
    EXPECT_EQ(real->videoWindow(),
              static_cast<unsigned long>(dialog->findChild<QWidget*>("PasLibVlcPlayer1")->winId()));

    // The player's events reach the window through the lazy player.
    real->emitLength(60000);
    real->emitTime(12345);
    EXPECT_EQ(lazyWindow->ProgLabel1.Caption(), "123");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CodingViewLazyPlayerTest, AWindowClosedWithoutPlayingMadeNoPlayer) {
    const HandlerGuard guard(dialogs);
    {
        auto dialog = ui::buildCodingView(*lazyWindow);
        ui::Binding binding(*lazyWindow, *dialog, guard);
        ui::bindAll(binding);
        binding.invoke([&] { lazyWindow->shown(); });
        dialog->show();
        QTest::mouseClick(dialog->findChild<QPushButton*>("CancBtn"), Qt::LeftButton);
    }
    lazyWindow.reset();
    EXPECT_EQ(made, 0);
}

// The program's player when its module is missing: Play tells why and the window goes on.
TEST_F(CodingViewLazyPlayerTest, PlayWithoutThePlayerModuleSaysWhyAndTheWindowGoesOn) {
    auto lazy = std::make_unique<LazyPlayer>(
        [](std::string& problem) {
            return loadLibVlcPlayer("/nonexistent/tirvo8-player.so", problem);
        },
        [this](const std::string& problem) {
            dialogs.typedMessage(MessageKind::Error, OwnTexts::kPlayerCannotStart + problem);
        });
    auto window = std::make_unique<Tfaudioan>(run, dialogs, host, files, starter, std::move(lazy));
    const HandlerGuard guard(dialogs);
    auto dialog = ui::buildCodingView(*window);
    ui::Binding binding(*window, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { window->shown(); });
    dialog->show();
    auto* grid = dialog->findChild<QTableView*>("SG1");
    const QRect cell = grid->visualRect(grid->model()->index(1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(window->CurrentFile, "a.mp3");

    for (int press = 1; press <= 2; ++press) {
        QTest::mouseClick(dialog->findChild<QPushButton*>("PlayBtn"), Qt::LeftButton);
        ASSERT_EQ(dialogs.shown().size(), static_cast<size_t>(press));
        const std::string& text = dialogs.shown().back().text;
        EXPECT_TRUE(text.starts_with(OwnTexts::kPlayerCannotStart)) << text;
        EXPECT_NE(text.find("/nonexistent/tirvo8-player.so"), std::string::npos) << text;
    }
    // The window still works: the position shown is the start.
    EXPECT_EQ(window->ProgLabel1.Caption(), "0");
    QTest::mouseClick(dialog->findChild<QPushButton*>("PauseBtn"), Qt::LeftButton);
    EXPECT_EQ(dialogs.shown().size(), 2u);
}

}  // namespace
}  // namespace tirvo
