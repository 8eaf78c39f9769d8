#pragma once

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "controls/control.h"

namespace tirvo {

class RadioButton;

enum class ModalResult { None, Ok, Cancel, Close, Yes, No };

// A window model: the state and handlers of one window, without any toolkit. Its controls
// are registered by their names, which the view's widgets carry as object names.
class Window : public Control {
public:
    struct NamedControl {
        std::string name;
        Control* control;
    };

    // The program's class name of the window, such as "Tnewpro".
    virtual std::string_view className() const = 0;

    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& caption);

    // The host calls this as the window is shown.
    void shown();

    // A modal window closes once the handler that set its modal result
    // has returned; the handler itself runs to its end. Close sets the result Cancel.
    void Close();
    ModalResult modalResult() const { return modalResult_; }
    void setModalResult(ModalResult result) { assign(modalResult_, result); }
    bool closing() const { return modalResult_ != ModalResult::None; }

    const std::vector<NamedControl>& controls() const { return controls_; }
    Control* findControl(std::string_view name) const;

    // The control of that name and kind; a miss is a programming error and fails loudly.
    template <class T>
    T& control(std::string_view name) const {
        auto* found = dynamic_cast<T*>(findControl(name));
        if (found == nullptr) {
            throw std::logic_error(std::string(className()) + " has no control \"" +
                                   std::string(name) + "\" of kind " + typeid(T).name());
        }
        return *found;
    }

protected:
    virtual void FormShow() {}

    // Registers a control under its name; the window's own parent is kept for panels.
    void add(std::string name, Control& control, const Control* parent = nullptr);
    // Registers the controls of one panel.
    void addAll(const Control& parent,
                std::initializer_list<std::pair<const char*, Control*>> controls);

private:
    std::string caption_;
    ModalResult modalResult_ = ModalResult::None;
    std::vector<NamedControl> controls_;
    // The radio buttons of each parent, which exclude each other.
    std::map<const Control*, std::vector<RadioButton*>> radioSiblings_;
};

}  // namespace tirvo
