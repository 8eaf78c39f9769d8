/*
 * Holds a check box's caption and checked state; a click on an enabled box toggles it, then fires
 * OnClick.
 */
#include "controls/check_box.h"

namespace tirvo {

void CheckBox::setCaption(const std::string& caption) {
    assign(caption_, caption);
}

void CheckBox::setChecked(bool checked) {
    assign(checked_, checked);
}

void CheckBox::click() {
    if (!enabled()) {
        return;
    }
    setChecked(!checked_);
    fire(OnClick);
}

}  // namespace tirvo
