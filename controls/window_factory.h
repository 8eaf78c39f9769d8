#pragma once

#include <memory>
#include <string_view>

#include "controls/window.h"

namespace tirvo {

// Creates the window models the menu opens, by the program's class name.
class WindowFactory {
public:
    virtual ~WindowFactory() = default;
    // A new window of that class, or nothing when the program does not have it yet.
    virtual std::unique_ptr<Window> create(std::string_view className) = 0;
};

}  // namespace tirvo
