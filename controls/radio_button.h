#pragma once

#include <string>
#include <vector>

#include "controls/control.h"

namespace tirvo {

// The radio buttons that share a parent exclude each other: checking one, by the program
// or the user, unchecks the others. A choice handler runs exactly when its button becomes
// checked by the user, so a click on a checked button fires nothing, and nor does the
// program's own setChecked.
class RadioButton : public Control {
public:
    Handler OnClick;

    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& caption);

    bool Checked() const { return checked_; }
    void setChecked(bool checked);

    void click();

    // The window joins the buttons of one parent as it registers them.
    void joinSiblings(std::vector<RadioButton*>& siblings);

private:
    std::string caption_;
    bool checked_ = false;
    std::vector<RadioButton*>* siblings_ = nullptr;
};

}  // namespace tirvo
