#pragma once

#include <string>

#include "controls/control.h"

namespace tirvo {

// A number field. Text is what the user typed, kept as typed (empty, or past MaxValue):
// the program's handlers read Value and correct it. OnChange fires on every change of the
// text, the program's own included.
class SpinEdit : public Control {
public:
    Handler OnChange;
    // The user leaves the field.
    Handler OnExit;

    int MinValue() const { return minValue_; }
    void setMinValue(int value) { assign(minValue_, value); }
    int MaxValue() const { return maxValue_; }
    void setMaxValue(int value) { assign(maxValue_, value); }
    int Increment() const { return increment_; }
    void setIncrement(int value) { assign(increment_, value); }

    // Throws ConversionError when the text is not a whole number.
    int Value() const;
    // Not limited to MinValue..MaxValue.
    void setValue(int value);

    const std::string& Text() const { return text_; }
    void setText(const std::string& text);

    // The user's entry points: typing, and the arrows, which step by Increment from the
    // shown number and stay within MinValue..MaxValue.
    void userEdit(const std::string& text);
    void stepBy(int steps);
    void userExit() { fire(OnExit); }

private:
    int minValue_ = 0;
    int maxValue_ = 100;
    int increment_ = 1;
    std::string text_ = "0";
};

}  // namespace tirvo
