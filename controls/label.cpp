/*
 * Sets a label's caption, and fires OnClick only while the label is enabled.
 */
#include "controls/label.h"

namespace tirvo {

void Label::setCaption(const std::string& caption) {
    assign(caption_, caption);
}

void Label::click() {
    if (enabled()) {
        fire(OnClick);
    }
}

}  // namespace tirvo
