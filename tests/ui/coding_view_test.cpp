// The coding window builds, binds every control, and a click in its file grid reaches the
// model.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "tests/coding/coding_fixture.h"
#include "ui/binding.h"
#include "ui/coding_view.h"

namespace tirvo {
namespace {

class CodingViewTest : public testing::CodingWindowTest {};

TEST_F(CodingViewTest, BindsAndChoosesAFile) {
    const HandlerGuard guard(dialogs);
    auto dialog = ui::buildCodingView(*window);
    {
        ui::Binding binding(*window, *dialog, guard);
        ui::bindAll(binding);
        binding.invoke([&] { window->shown(); });
        dialog->show();
        auto* grid = dialog->findChild<QTableView*>("SG1");
        ASSERT_FALSE(grid->isHidden());
        const QRect cell = grid->visualRect(grid->model()->index(1, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(window->CurrentFile, "a.mp3");
        EXPECT_TRUE(grid->isHidden());
        EXPECT_FALSE(dialog->findChild<QWidget*>("WorkArea")->isHidden());
        QTest::mouseClick(dialog->findChild<QPushButton*>("PlayBtn"), Qt::LeftButton);
        EXPECT_EQ(player->calls().back(), "play " + dir.at("s/a.mp3"));
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

}  // namespace
}  // namespace tirvo
