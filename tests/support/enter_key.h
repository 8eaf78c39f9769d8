#pragma once

#include "controls/window.h"

namespace tirvo::testing {

// Enter, as the window's dialog takes it: it presses the default button that shows. False
// when none shows, so that Enter does nothing.
bool pressEnter(const Window& window);

}  // namespace tirvo::testing
