/*
 * Holds a slider's range, position and marked range; every change of the range goes through
 * setRange, which brings the position into the new range before telling the view.
 */
#include "controls/track_bar.h"

#include "controls/progress_bar.h"

namespace tirvo {

void TrackBar::setRange(int min, int max) {
    if (min == min_ && max == max_) {
        return;
    }
    min_ = min;
    max_ = max;
    // The position is fitted to the new range before notify, so the view never sees it outside.
    position_ = clampToRange(position_, min_, max_);
    notify();
}

void TrackBar::setMin(int min) {
    setRange(min, max_);
}

void TrackBar::setMax(int max) {
    setRange(min_, max);
}

void TrackBar::setPosition(int position) {
    // A position set by the program is fitted to the range as well.
    assign(position_, clampToRange(position, min_, max_));
}

void TrackBar::userMove(int position) {
    // A disabled slider ignores the user's moves, but its mouse handlers still run.
    if (enabled()) {
        setPosition(position);
    }
}

void TrackBar::mouseDown(MouseButton button) {
    if (OnMouseDown) {
        OnMouseDown(button);
    }
}

void TrackBar::mouseUp(MouseButton button) {
    if (OnMouseUp) {
        OnMouseUp(button);
    }
}

}  // namespace tirvo
