#pragma once

#include <string>

#include "controls/control.h"

namespace tirvo {

// An entry of a main menu; a caption of "-" is a separator.
class MenuItem : public Control {
public:
    Handler OnClick;

    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& caption);
    bool isSeparator() const { return caption_ == "-"; }

    void click() { fire(OnClick); }

private:
    std::string caption_;
};

}  // namespace tirvo
