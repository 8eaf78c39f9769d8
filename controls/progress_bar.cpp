/*
 * Keeps a progress bar's position within its range, clamping it again whenever either bound
 * changes.
 */
#include "controls/progress_bar.h"

#include <algorithm>

namespace tirvo {

int clampToRange(int value, int min, int max) {
    // With min 10 and max 5 the inner min gives 5 and the outer max gives 10, so an empty range
    // yields min.
    return std::max(min, std::min(value, max));
}

void ProgressBar::setMin(int min) {
    if (min_ != min) {
        min_ = min;
        keepPositionInRange();
        notify();
    }
}

void ProgressBar::setMax(int max) {
    if (max_ != max) {
        max_ = max;
        keepPositionInRange();
        notify();
    }
}

void ProgressBar::setPosition(int position) {
    assign(position_, clampToRange(position, min_, max_));
}

void ProgressBar::keepPositionInRange() {
    position_ = clampToRange(position_, min_, max_);
}

}  // namespace tirvo
