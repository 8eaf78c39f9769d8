#pragma once

#include "controls/window.h"

namespace tirvo {

// Shows window models. The caller creates and sets up the model, shows it, and frees it
// when its handler returns; showModal runs the window's FormShow and returns once the
// window has closed.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual void showModal(Window& window) = 0;
};

}  // namespace tirvo
