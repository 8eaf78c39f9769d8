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

// The toolkit's static text behaves as a label here.
class StaticText : public Label {};

}  // namespace tirvo
