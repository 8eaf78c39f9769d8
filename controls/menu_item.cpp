/*
 * Sets a menu item's caption, notifying listeners only when it changes.
 */
#include "controls/menu_item.h"

namespace tirvo {

void MenuItem::setCaption(const std::string& caption) {
    assign(caption_, caption);
}

}  // namespace tirvo
