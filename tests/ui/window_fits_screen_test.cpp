// Every window opens whole on a screen of 1024 x 768: no control lies beyond its edges, where
// without a window manager the window could not be moved to reach it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <memory>
#include <string>

#include "tests/ui/every_view.h"
#include "tests/ui/widget_places.h"
#include "ui/binding.h"
#include "ui/qt_window_host.h"
#include "ui/views.h"

namespace tirvo {
namespace {

using WindowFitsScreen = testing::EveryViewTest;

TEST_P(WindowFitsScreen, OpensWithinTheScreen) {
    const QRect screen(0, 0, 1024, 768);
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), screen);
    const std::string& className = GetParam();
    const testing::ShownView view = show(className);
    ASSERT_NE(view.model, nullptr) << "no window model for the view " << className;
    const QRect frame = view.dialog->frameGeometry();
    EXPECT_TRUE(screen.contains(frame))
        << className << " opens at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
        << frame.height();
}

INSTANTIATE_TEST_SUITE_P(EveryView, WindowFitsScreen,
                         ::testing::ValuesIn(testing::registeredViews()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tirvo
