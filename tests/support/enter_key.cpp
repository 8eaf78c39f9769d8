/*
 * Clicks the first default button that shows, in the order controls() lists them; returns false
 * when there is none.
 */
#include "tests/support/enter_key.h"

#include "controls/button.h"

namespace tirvo::testing {

bool pressEnter(const Window& window) {
    for (const auto& [name, control] : window.controls()) {
        auto* button = dynamic_cast<Button*>(control);
        if (button != nullptr && button->Default() && button->showing()) {
            button->click();
            return true;
        }
    }
    return false;
}

}  // namespace tirvo::testing
