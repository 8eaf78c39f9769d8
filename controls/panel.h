#pragma once

#include <string>

#include "controls/control.h"

namespace tirvo {

// A container: the controls inside are registered with the panel as their parent, so that
// they show only while the panel does.
class Panel : public Control {
public:
    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& caption);

private:
    std::string caption_;
};

}  // namespace tirvo
