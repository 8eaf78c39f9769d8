#pragma once

#include <string>

#include "controls/control.h"

namespace tirvo {

class Window;
enum class ModalResult;

// A push button; a bit button is the same model with a glyph the view draws.
class Button : public Control {
public:
    Handler OnClick;

    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& caption);

    // A result other than None is handed to the owning window before OnClick runs, so the
    // window closes when the click is over unless OnClick takes the result back.
    ModalResult modalResult() const { return modalResult_; }
    void setModalResult(ModalResult result);

    // The user clicks: nothing happens while disabled.
    void click();

    void setOwner(Window* owner) { owner_ = owner; }

    // Enter presses the default button, Esc the cancel button.
    bool Default() const { return default_; }
    void setDefault(bool isDefault) { assign(default_, isDefault); }
    bool Cancel() const { return cancel_; }
    void setCancel(bool isCancel) { assign(cancel_, isCancel); }
    const std::string& Hint() const { return hint_; }
    void setHint(const std::string& hint) { assign(hint_, hint); }

private:
    std::string caption_;
    ModalResult modalResult_{};
    Window* owner_ = nullptr;
    bool default_ = false;
    bool cancel_ = false;
    std::string hint_;
};

using BitBtn = Button;

}  // namespace tirvo
