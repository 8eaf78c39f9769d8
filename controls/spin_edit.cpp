/*
 * Holds a number field as its text, read as an int only on demand; every path that changes the
 * text goes through setText, which fires OnChange only when assign reports a change.
 */
#include "controls/spin_edit.h"

#include <algorithm>

#include "core/errors.h"
#include "core/strings.h"

namespace tirvo {

int SpinEdit::Value() const {
    return toInt(text_);
}

void SpinEdit::setValue(int value) {
    setText(intToStr(value));
}

void SpinEdit::setText(const std::string& text) {
    if (assign(text_, text)) {
        fire(OnChange);
    }
}

void SpinEdit::userEdit(const std::string& text) {
    if (enabled()) {
        setText(text);
    }
}

void SpinEdit::stepBy(int steps) {
    if (!enabled()) {
        return;
    }
    long long from = minValue_;
    try {
        from = toInt(text_);
    } catch (const ConversionError&) {
        // A half-typed text steps from the lowest value.
    }
    // The sum is taken in long long so a large step cannot overflow int: text "7", steps 2,
    // increment 5, range 0..10 gives 17, clamped to 10.
    long long to = from + static_cast<long long>(steps) * increment_;
    // When MinValue is above MaxValue, no clamping is done.
    if (minValue_ <= maxValue_) {
        to = std::clamp<long long>(to, minValue_, maxValue_);
    }
    setValue(static_cast<int>(to));
}

}  // namespace tirvo
