#pragma once

#include "controls/control.h"

namespace tirvo {

// A timer: while enabled, OnTimer runs every Interval milliseconds. Enabled is the
// control's enabled flag.
class Timer : public Control {
public:
    Handler OnTimer;

    int Interval() const { return interval_; }
    void setInterval(int milliseconds) { assign(interval_, milliseconds); }

    // The view calls this when the interval has passed.
    void tick();

private:
    int interval_ = 1000;
    bool ticking_ = false;
};

}  // namespace tirvo
