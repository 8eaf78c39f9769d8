/*
 * Keeps one radio button's caption and checked flag; the window joins buttons of one parent into a
 * shared list, and a button that becomes checked walks that list to uncheck the others.
 */
#include "controls/radio_button.h"

namespace tirvo {

void RadioButton::setCaption(const std::string& caption) {
    assign(caption_, caption);
}

void RadioButton::setChecked(bool checked) {
    // Returns early unless assign returns true and the new value is true, so unchecking a sibling
    // never walks the list again.
    if (!assign(checked_, checked) || !checked || siblings_ == nullptr) {
        return;
    }
    for (RadioButton* other : *siblings_) {
        if (other != this) {
            other->setChecked(false);
        }
    }
}

void RadioButton::click() {
    if (!enabled() || checked_) {
        return;
    }
    // Checking comes before the handler, so OnClick already sees Checked true and its siblings
    // unchecked.
    setChecked(true);
    fire(OnClick);
}

void RadioButton::joinSiblings(std::vector<RadioButton*>& siblings) {
    siblings.push_back(this);
    // The button keeps a pointer to the caller's list, so that list must outlive it.
    siblings_ = &siblings;
}

}  // namespace tirvo
