#pragma once

#include <string>

#include "controls/control.h"

namespace tirvo {

// A caption on the window; CR or CR LF in it are line breaks.
class Label : public Control {
public:
    Handler OnClick;

    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& caption);

    void click();

private:
    std::string caption_;
};

// A static text has nothing of its own: a caption and a click, as a label has.
class StaticText : public Label {};

}  // namespace tirvo
