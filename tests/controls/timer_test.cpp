#include "controls/timer.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

TEST(Timer, TicksRunTheHandlerOnlyWhileEnabledAndNeverInsideItself) {
    Timer timer;
    int ticks = 0;
    timer.OnTimer = [&] {
        ++ticks;
        timer.tick();  // as a tick arriving while the handler waits in a message box
    };
    timer.tick();
    EXPECT_EQ(ticks, 1);
    timer.setEnabled(false);
    timer.tick();
    EXPECT_EQ(ticks, 1);
    timer.setEnabled(true);
    timer.tick();
    EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace tirvo
