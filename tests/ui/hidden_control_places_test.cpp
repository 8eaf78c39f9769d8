// In every window, a control that hides or shows leaves every other widget where it stands,
// as on forms with fixed positions: nothing moves under the user's pointer.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ui/every_view.h"
#include "tests/ui/widget_places.h"
#include "ui/binding.h"
#include "ui/qt_window_host.h"
#include "ui/views.h"

namespace tirvo {
namespace {

using HiddenControlPlaces = testing::EveryViewTest;

// What moved or changed its size between two pictures of the window, but for the widget
// that was shown or hidden and what lies in it.
std::string moved(const testing::Places& before, const testing::Places& after,
                  const QWidget* changed) {
    std::ostringstream out;
    for (const auto& [widget, place] : before) {
        const auto now = after.find(widget);
        if (now == after.end() || now->second == place || widget == changed ||
            (changed != nullptr && changed->isAncestorOf(widget))) {
            continue;
        }
        out << "\n  " << testing::describe(widget) << " from " << place.x() << "," << place.y()
            << " " << place.width() << "x" << place.height() << " to " << now->second.x() << ","
            << now->second.y() << " " << now->second.width() << "x" << now->second.height();
    }
    return out.str();
}

TEST_P(HiddenControlPlaces, NoWidgetMovesWhenAControlHidesOrShows) {
    const std::string& className = GetParam();
    const testing::ShownView view = show(className);
    ASSERT_NE(view.model, nullptr) << "no window model for the view " << className;
    Window* model = view.model.get();
    ui::ModelDialog* dialog = view.dialog.get();
    const QSize size = dialog->size();
    const testing::Places start = testing::shownPlaces(*dialog);

    int toggled = 0;
    for (const auto& [name, control] : model->controls()) {
        const auto* widget = dialog->findChild<QWidget*>(QString::fromStdString(name));
        if (widget == nullptr) {
            continue;  // a menu entry or a timer
        }
        for (const bool visible : {!control->visible(), control->visible()}) {
            const testing::Places before = testing::shownPlaces(*dialog);
            control->setVisible(visible);
            testing::settleLayouts();
            EXPECT_EQ(moved(before, testing::shownPlaces(*dialog), widget), "")
                << className << ": " << name << (visible ? " shown" : " hidden");
            EXPECT_EQ(dialog->size(), size) << className << ": " << name;
        }
        ++toggled;
    }
    EXPECT_GT(toggled, 0);
    EXPECT_EQ(moved(start, testing::shownPlaces(*dialog), nullptr), "") << className;
}

INSTANTIATE_TEST_SUITE_P(EveryView, HiddenControlPlaces,
                         ::testing::ValuesIn(testing::registeredViews()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tirvo
