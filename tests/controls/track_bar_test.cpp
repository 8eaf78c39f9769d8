/*
 * Tests that TrackBar and ProgressBar keep Position within Min..Max, clamping it both when it is
 * set and when the range shrinks under it. It also checks that userMove raises no mouse event.
 */
#include "controls/track_bar.h"

#include <gtest/gtest.h>

#include "controls/progress_bar.h"

namespace tirvo {
namespace {

TEST(TrackBar, PositionStaysWithinTheRangeAsItShrinks) {
    TrackBar bar;
    int downs = 0;
    bar.OnMouseDown = [&](MouseButton) { ++downs; };
    bar.setMax(100);
    bar.setPosition(80);
    // Position 80 is pulled down to the new Max of 50. Raising Min to 60 then lifts it to 60.
    bar.setMax(50);
    EXPECT_EQ(bar.Position(), 50);
    bar.setMin(60);
    EXPECT_EQ(bar.Position(), 60);
    bar.setMin(0);
    // User moves are clamped too: -5 becomes Min 0, and 70 becomes Max 50.
    bar.userMove(-5);
    EXPECT_EQ(bar.Position(), 0);
    bar.userMove(70);
    EXPECT_EQ(bar.Position(), 50);
    EXPECT_EQ(downs, 0);  // moving is no mouse event
}

TEST(ProgressBar, PositionStaysWithinTheRange) {
    ProgressBar bar;
    // The defaults are 0..100, so 130 becomes 100. Max 40 pulls that to 40, and -1 becomes 0.
    bar.setPosition(130);
    EXPECT_EQ(bar.Position(), 100);
    bar.setMax(40);
    EXPECT_EQ(bar.Position(), 40);
    bar.setPosition(-1);
    EXPECT_EQ(bar.Position(), 0);
}

}  // namespace
}  // namespace tirvo
