/*
 * Holds a window's caption, modal result and registered controls. Registering a control sets its
 * parent, gives a button its window as owner and joins a radio button to its parent's sibling
 * list. findControl searches the controls in registration order.
 */
#include "controls/window.h"

#include "controls/button.h"
#include "controls/radio_button.h"

namespace tirvo {

void Window::setCaption(const std::string& caption) {
    assign(caption_, caption);
}

void Window::shown() {
    // The result is cleared before FormShow, so a window shown again does not start out closing.
    modalResult_ = ModalResult::None;
    FormShow();
}

void Window::Close() {
    // A result already set is kept; only an open window becomes Cancel.
    if (modalResult_ == ModalResult::None) {
        setModalResult(ModalResult::Cancel);
    }
}

Control* Window::findControl(std::string_view name) const {
    for (const auto& entry : controls_) {
        if (entry.name == name) {
            return entry.control;
        }
    }
    return nullptr;
}

void Window::addAll(const Control& parent,
                    std::initializer_list<std::pair<const char*, Control*>> controls) {
    for (const auto& [name, control] : controls) {
        add(name, *control, &parent);
    }
}

void Window::add(std::string name, Control& control, const Control* parent) {
    // Names must be unique within a window; a repeat throws before the control is touched.
    if (findControl(name) != nullptr) {
        throw std::logic_error(std::string(className()) + " registers \"" + name + "\" twice");
    }
    // Without a parent, the control's parent is the window itself.
    control.setParent(parent != nullptr ? parent : this);
    if (auto* button = dynamic_cast<Button*>(&control)) {
        // A button with a modal result hands it to its window before its click handler.
        button->setOwner(this);
    }
    if (auto* radio = dynamic_cast<RadioButton*>(&control)) {
        // Buttons are grouped by their parent; a std::map entry stays at one address while other
        // parents are added, so the pointer each button keeps stays valid.
        radio->joinSiblings(radioSiblings_[control.parent()]);
    }
    controls_.push_back({std::move(name), &control});
}

}  // namespace tirvo
