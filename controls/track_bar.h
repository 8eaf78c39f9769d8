#pragma once

#include <functional>

#include "controls/control.h"

namespace tirvo {

// A slider. Position stays within Min..Max, also when the range shrinks; SelStart..SelEnd is
// a marked range the program draws on it. Moving fires no event: the program reacts to the
// mouse going down and up.
class TrackBar : public Control {
public:
    std::function<void(MouseButton)> OnMouseDown;
    std::function<void(MouseButton)> OnMouseUp;

    int Min() const { return min_; }
    void setMin(int min);
    int Max() const { return max_; }
    void setMax(int max);
    int Position() const { return position_; }
    void setPosition(int position);

    int SelStart() const { return selStart_; }
    void setSelStart(int position) { assign(selStart_, position); }
    int SelEnd() const { return selEnd_; }
    void setSelEnd(int position) { assign(selEnd_, position); }

    // The user's entry points.
    void userMove(int position);
    void mouseDown(MouseButton button);
    void mouseUp(MouseButton button);

private:
    void setRange(int min, int max);

    int min_ = 0;
    int max_ = 10;
    int position_ = 0;
    int selStart_ = 0;
    int selEnd_ = 0;
};

}  // namespace tirvo
