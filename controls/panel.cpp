/*
 * Sets a panel's caption, notifying listeners only when it changes.
 */
#include "controls/panel.h"

namespace tirvo {

void Panel::setCaption(const std::string& caption) {
    assign(caption_, caption);
}

}  // namespace tirvo
