#pragma once

#include "controls/control.h"

namespace tirvo {

// Position is held within Min..Max, whatever is set. Long work sets it without yielding to
// the event loop, so the view repaints at every change.
class ProgressBar : public Control {
public:
    enum Orientation { pbHorizontal, pbVertical };

    int Min() const { return min_; }
    void setMin(int min);
    int Max() const { return max_; }
    void setMax(int max);
    int Position() const { return position_; }
    void setPosition(int position);

    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation orientation) { assign(orientation_, orientation); }

private:
    void keepPositionInRange();

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    Orientation orientation_ = pbHorizontal;
};

// Within min..max; min when the range is empty.
int clampToRange(int value, int min, int max);

}  // namespace tirvo
