#pragma once

#include <string>

#include "controls/control.h"

namespace tirvo {

// A date or time field; the program sets its text and the view shows it as given.
class DateTimeEdit : public Control {
public:
    const std::string& Text() const { return text_; }
    void setText(const std::string& text);

private:
    std::string text_;
};

class DateEdit : public DateTimeEdit {};
class TimeEdit : public DateTimeEdit {};

}  // namespace tirvo
