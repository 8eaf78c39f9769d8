#include "controls/timer.h"

namespace tirvo {

void Timer::tick() {
    // A handler that waits in a message box must not be entered again by the next tick.
    if (!enabled() || ticking_) {
        return;
    }
    ticking_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{ticking_};
    fire(OnTimer);
}

}  // namespace tirvo
