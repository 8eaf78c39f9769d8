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

// Whether the middle of the widget shows the widget itself, not something over it.
bool inSight(const QWidget& widget) {
    const QWidget* window = widget.window();
    const QPoint middle = widget.mapTo(window, widget.rect().center());
    const QWidget* top = window->childAt(middle);
    return top == &widget || widget.isAncestorOf(top);
}

// What lies at the middle of the widget, by name.
std::string over(const QWidget& widget) {
    const QWidget* window = widget.window();
    const QWidget* top = window->childAt(widget.mapTo(window, widget.rect().center()));
    return top != nullptr ? top->objectName().toStdString() : "nothing";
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
                << focused->objectName().toStdString() << ", under " << over(*focused);
        }
        QWidget* to = focused != nullptr ? QApplication::focusWidget() : view.dialog.get();
        QTest::keyClick(to, Qt::Key_Tab, press < 40 ? Qt::NoModifier : Qt::ShiftModifier);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryView, FocusInSight, ::testing::ValuesIn(testing::registeredViews()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tirvo
