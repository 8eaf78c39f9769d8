// The coding window builds, binds every control, and a click in its file grid reaches the
// model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "tests/coding/coding_fixture.h"
#include "ui/binding.h"
#include "ui/coding_view.h"

namespace tirvo {
namespace {

// The fixture supplies the window model, its scripted player, the project folder and the dialogs.
class CodingViewTest : public testing::CodingWindowTest {};

TEST_F(CodingViewTest, BindsAndChoosesAFile) {
    const HandlerGuard guard(dialogs);
    // The dialog outlives the inner block, so the binding ends first while the dialog still
    // exists.
    auto dialog = ui::buildCodingView(*window);
    {
        ui::Binding binding(*window, *dialog, guard);
        ui::bindAll(binding);
        binding.invoke([&] { window->shown(); });
        dialog->show();
        auto* grid = dialog->findChild<QTableView*>("SG1");
        ASSERT_FALSE(grid->isHidden());
        // Clicking cell (1, 1) chooses a.mp3: the grid hides and the work area shows.
        const QRect cell = grid->visualRect(grid->model()->index(1, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(window->CurrentFile, "a.mp3");
        EXPECT_TRUE(grid->isHidden());
        EXPECT_FALSE(dialog->findChild<QWidget*>("WorkArea")->isHidden());
        QTest::mouseClick(dialog->findChild<QPushButton*>("PlayBtn"), Qt::LeftButton);
        // Play sends the player the full path of the chosen file.
        EXPECT_EQ(player->calls().back(), "play " + dir.at("s/a.mp3"));
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

TEST_F(CodingViewTest, ThePanelsLeaveThePlayerButtonsWhereTheyAre) {
    const HandlerGuard guard(dialogs);
    auto dialog = ui::buildCodingView(*window);
    ui::Binding binding(*window, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] {
        window->shown();
        // The file is chosen inside the same invoke as shown(), without a mouse click.
        window->SG1.userSelectCell(1, 1);
    });
    dialog->show();
    auto* play = dialog->findChild<QPushButton*>("PlayBtn");
    // Events are processed first, so any pending layout is done before the button's place in the
    // dialog is read.
    const auto place = [&] {
        QApplication::processEvents();
        return play->mapTo(dialog.get(), QPoint(0, 0));
    };
    const QPoint before = place();
    // Showing Codieren, then the search panel and then the substitute panel must each leave
    // PlayBtn where it was.
    binding.invoke([&] { window->Codieren.setVisible(true); });
    EXPECT_EQ(place(), before);
    binding.invoke([&] {
        window->Codieren.setVisible(false);
        window->searchB.click();
    });
    EXPECT_EQ(place(), before);
    binding.invoke([&] { window->substitB.click(); });
    EXPECT_EQ(place(), before);
}

}  // namespace
}  // namespace tirvo
