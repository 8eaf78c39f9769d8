// The contract every binder keeps: a model change shows in the widget without firing the
// user's event, and a user action reaches the model and its handler once.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/image.h"
#include "controls/menu_item.h"
#include "tests/ui/binder_test_window.h"

namespace tirvo {
namespace {

using testing::BinderFixture;

// Walks one Edit through three phases in order: a program-side setText, typing under a MaxLength
// limit, and mouse clicks; the OnChange count is reset before the mouse phase so that phase shows
// clicks fire no change.
TEST(EditBinder, ShowsModelChangesAndReportsTyping) {
    Edit edit;
    BinderFixture f;
    int changes = 0;
    int clicks = 0;
    int doubleClicks = 0;
    edit.OnChange = [&] { ++changes; };
    edit.OnClick = [&] { ++clicks; };
    edit.OnDblClick = [&] { ++doubleClicks; };
    f.model.addControl("ecod1", edit);
    auto* widget = f.widget<QLineEdit>("ecod1");
    f.bind();

    edit.setText("Anger");
    EXPECT_EQ(widget->text(), "Anger");
    EXPECT_EQ(changes, 1);  // the program's own change fires OnChange too

    // With MaxLength 3, typing "Joyful" must leave only "Joy" in both the model and the widget;
    // the limit is set before the typing so the widget already holds it.
    edit.setMaxLength(3);
    widget->clear();  // a programmatic clear is not the user's edit
    EXPECT_EQ(edit.Text(), "Anger");
    QTest::keyClicks(widget, "Joyful");
    EXPECT_EQ(edit.Text(), "Joy");
    EXPECT_EQ(widget->text(), "Joy");

    // Reset so the checks below can show that a click and a double-click leave OnChange untouched.
    changes = 0;
    QTest::mouseClick(widget, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    QTest::mouseDClick(widget, Qt::LeftButton);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(changes, 0);
}

// OnKeyDown records Text() as it stands when each key arrives, before that key takes effect: after
// "x", 'a' records "x", 'b' records "xa", and Left, which edits nothing, records "xab".
TEST(EditBinder, ReportsEveryKeyBeforeTheTextChanges) {
    Edit edit;
    BinderFixture f;
    std::vector<std::string> textsAtKeys;
    edit.OnKeyDown = [&] { textsAtKeys.push_back(edit.Text()); };
    f.model.addControl("Edit1", edit);
    auto* widget = f.widget<QLineEdit>("Edit1");
    f.bind();
    edit.setText("x");
    // A setText from the program is not a key, so nothing is recorded.
    EXPECT_TRUE(textsAtKeys.empty());
    QTest::keyClicks(widget, "ab");
    QTest::keyClick(widget, Qt::Key_Left);
    EXPECT_EQ(textsAtKeys, (std::vector<std::string>{"x", "xa", "xab"}));
}

// The program's caption and visibility changes must reach the widget and fire no OnClick; only the
// real mouse click counts.
TEST(ButtonBinder, ShowsTheCaptionAndClicksOnce) {
    Button button;
    BinderFixture f;
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    f.model.addControl("b_ok", button);
    auto* widget = f.widget<QPushButton>("b_ok");
    f.bind();

    button.setCaption("OK");
    button.setVisible(false);
    EXPECT_EQ(widget->text(), "OK");
    EXPECT_TRUE(widget->isHidden());
    EXPECT_EQ(clicks, 0);
    // Shown again so the click reaches a visible widget, as a user's click would.
    button.setVisible(true);
    QTest::mouseClick(widget, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// The handler records whether onClosing had already run; with a ModalResult set, the click must
// run OnClick first, then close the window once and store the result on the model.
TEST(ButtonBinder, AModalResultClosesTheWindowOnlyAfterTheHandler) {
    Button button;
    BinderFixture f;
    bool closedDuringHandler = false;
    int closings = 0;
    button.setModalResult(ModalResult::Ok);
    button.OnClick = [&] { closedDuringHandler = closings > 0; };
    f.model.addControl("OKBtn", button);
    auto* widget = f.widget<QPushButton>("OKBtn");
    f.bind();
    // Set after bind, on the fixture's binding, so it counts only closings caused by the click
    // below.
    f.binding->onClosing = [&] { ++closings; };

    QTest::mouseClick(widget, Qt::LeftButton);
    EXPECT_FALSE(closedDuringHandler);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(f.model.modalResult(), ModalResult::Ok);
}

// An exception from OnClick must be caught by the binder and shown as exactly one error box
// through the fixture's scripted dialogs; it must not escape the click or close the window.
TEST(ButtonBinder, AFailingHandlerShowsTheErrorBoxAndTheWindowStays) {
    Button button;
    BinderFixture f;
    button.OnClick = [] { throw std::runtime_error("cannot read \"x.tco\""); };
    f.model.addControl("b_go", button);
    auto* widget = f.widget<QPushButton>("b_go");
    f.bind();
    QTest::mouseClick(widget, Qt::LeftButton);
    ASSERT_EQ(f.dialogs.shown().size(), 1u);
    EXPECT_EQ(f.dialogs.shown()[0].kind, testing::ScriptedDialogs::Kind::ErrorBox);
    EXPECT_FALSE(f.model.closing());
}

// Menu items bind to QActions on the dialog, matched by object name; a caption of "-" turns the
// action into a separator.
TEST(MenuItemBinder, ShowsTheCaptionAndTriggersOnce) {
    MenuItem item;
    MenuItem separator;
    BinderFixture f;
    int clicks = 0;
    item.OnClick = [&] { ++clicks; };
    f.model.addControl("MNew", item);
    f.model.addControl("MenuItem4", separator);
    // The actions are parented to the fixture's dialog and named before bind, so bind can find
    // them by name.
    auto* action = new QAction(&f.dialog);
    action->setObjectName("MNew");
    auto* line = new QAction(&f.dialog);
    line->setObjectName("MenuItem4");
    f.bind();

    item.setCaption("New Project");
    separator.setCaption("-");
    EXPECT_EQ(action->text(), "New Project");
    EXPECT_TRUE(line->isSeparator());
    EXPECT_EQ(clicks, 0);
    action->trigger();
    EXPECT_EQ(clicks, 1);
}

// After setPicture the label must hold a non-null pixmap; Stretch maps to the label's
// scaled-contents flag.
TEST(ImageBinder, LoadsAndStretchesThePicture) {
    Image image;
    BinderFixture f;
    f.model.addControl("Image1", image);
    auto* widget = f.widget<QLabel>("Image1");
    f.bind();
    image.setPicture("main_picture");
    image.setStretch(true);
    EXPECT_FALSE(widget->pixmap().isNull());
    EXPECT_TRUE(widget->hasScaledContents());
}

// Two failure cases, each in its own fixture: a widget of the wrong class under the control's
// name, and no widget at all; bind throws logic_error in both.
TEST(Binding, AControlWithoutItsWidgetFailsLoudly) {
    Edit edit;
    Edit other;
    BinderFixture f;
    f.model.addControl("Edit1", edit);
    f.widget<QPushButton>("Edit1");  // the wrong kind
    EXPECT_THROW(f.bind(), std::logic_error);

    BinderFixture g;
    g.model.addControl("Edit2", other);
    EXPECT_THROW(g.bind(), std::logic_error);
}

// The caption is set after bind and must still reach the dialog's title, so the binding follows
// later changes as well as the first one.
TEST(Binding, TheWindowCaptionIsTheTitle) {
    BinderFixture f;
    f.bind();
    f.model.setCaption("Timeline");
    EXPECT_EQ(f.dialog.windowTitle(), "Timeline");
}

}  // namespace
}  // namespace tirvo
