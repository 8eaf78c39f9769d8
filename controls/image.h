#pragma once

#include <string>

#include "controls/control.h"

namespace tirvo {

// A picture, named by the resource the view loads; stretched over the control when asked.
class Image : public Control {
public:
    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& picture);
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);

private:
    std::string picture_;
    bool stretch_ = false;
};

}  // namespace tirvo
