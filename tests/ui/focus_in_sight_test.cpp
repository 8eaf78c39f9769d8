// In every window, the focus it opens with and where Tab and Shift+Tab take it are controls
// in sight, none that another control lies over, where what is typed next would land unseen;
// or nowhere, in a window that shows no control to type into.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>

#include "tests/ui/every_view.h"

namespace tirvo {
namespace {

using FocusInSight = testing::EveryViewTest;

// What shows at the middle of the widget: the widget itself, or something over it.
const QWidget* atMiddle(const QWidget& widget) {
    const QWidget* window = widget.window();
    return window->childAt(widget.mapTo(window, widget.rect().center()));
}

bool inSight(const QWidget& widget) {
    const QWidget* top = atMiddle(widget);
    return top == &widget || widget.isAncestorOf(top);
}

TEST_P(FocusInSight, TheFocusIsOnlyEverOnAControlInSight) {
    const std::string& className = GetParam();
    const testing::ShownView view = show(className);
    ASSERT_NE(view.model, nullptr) << "no window model for the view " << className;
    QApplication::setActiveWindow(view.dialog.get());
    QCoreApplication::processEvents();
    for (int press = 0; press <= 80; ++press) {
        const QWidget* focused = QApplication::focusWidget();
        const std::string keys = press == 0    ? "as it opens"
                                 : press <= 40 ? std::to_string(press) + " Tab"
                                               : std::to_string(press - 40) + " Shift+Tab";
        if (focused != nullptr && focused != view.dialog.get()) {
            EXPECT_TRUE(inSight(*focused))
                << className << ", " << keys << ": the focus is in "
                << focused->objectName().toStdString() << ", under "
                << (atMiddle(*focused) != nullptr ? atMiddle(*focused)->objectName().toStdString()
                                                  : "the window");
        }
        QWidget* to = QApplication::focusWidget();
        QTest::keyClick(to != nullptr ? to : view.dialog.get(), Qt::Key_Tab,
                        press < 40 ? Qt::NoModifier : Qt::ShiftModifier);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryView, FocusInSight, ::testing::ValuesIn(testing::registeredViews()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tirvo
