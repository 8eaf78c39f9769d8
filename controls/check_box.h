#pragma once

#include <string>

#include "controls/control.h"

namespace tirvo {

// Checked set by the program fires no event; the user's click toggles it, then OnClick runs.
class CheckBox : public Control {
public:
    Handler OnClick;

    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& caption);

    bool Checked() const { return checked_; }
    void setChecked(bool checked);

    void click();

private:
    std::string caption_;
    bool checked_ = false;
};

}  // namespace tirvo
