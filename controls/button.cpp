/*
 * Holds a button's caption and modal result. A click on an enabled button hands any result other
 * than None to its owner window, then runs OnClick.
 */
#include "controls/button.h"

#include "controls/window.h"

namespace tirvo {

void Button::setCaption(const std::string& caption) {
    assign(caption_, caption);
}

void Button::setModalResult(ModalResult result) {
    modalResult_ = result;
}

void Button::click() {
    if (!enabled()) {
        return;
    }
    if (modalResult_ != ModalResult::None && owner_ != nullptr) {
        owner_->setModalResult(modalResult_);
    }
    fire(OnClick);
}

}  // namespace tirvo
