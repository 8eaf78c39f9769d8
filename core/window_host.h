#pragma once

#include <string_view>

namespace tirvo {

// A window model: the state and handlers of one window, without any toolkit.
class Window {
public:
    virtual ~Window() = default;
    // The program's class name of the window, such as "Tnewpro".
    virtual std::string_view className() const = 0;
};

// Shows window models. The caller creates and sets up the model, shows it, and frees it
// when its handler returns; showModal returns once the window has closed.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual void showModal(Window& window) = 0;
};

}  // namespace tirvo
