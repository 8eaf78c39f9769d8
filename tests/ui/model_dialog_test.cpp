/*
 * Checks how a ModelDialog handles Esc. With a bound cancel button, the key runs that button's
 * OnClick and the window stays open; without one, the key closes the window.
 */
#include "ui/model_dialog.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "controls/button.h"
#include "tests/ui/binder_test_window.h"

namespace tirvo {
namespace {

TEST(ModelDialog, EscPressesTheCancelButtonOrClosesTheWindow) {
    Button cancel;
    testing::BinderTestWindow withCancel;
    withCancel.addControl("CancelBtn", cancel);
    int clicks = 0;
    cancel.OnClick = [&] { ++clicks; };
    cancel.setCancel(true);
    ui::ModelDialog dialog(withCancel);
    (new QPushButton(&dialog))->setObjectName("CancelBtn");
    testing::ScriptedDialogs dialogs;
    const HandlerGuard guard(dialogs);
    ui::Binding binding(withCancel, dialog, guard);
    ui::bindAll(binding);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(dialog.isVisible());

    testing::BinderTestWindow bare;
    ui::ModelDialog plain(bare);
    plain.show();
    QTest::keyClick(&plain, Qt::Key_Escape);
    EXPECT_FALSE(plain.isVisible());
}

}  // namespace
}  // namespace tirvo
