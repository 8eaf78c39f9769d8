#pragma once

#include <QWidget>

namespace tirvo::ui {

// Whether the middle of the widget shows the widget itself, not another control laid over it,
// such as a panel or a list shown in its place.
bool isInSight(const QWidget& widget);

// The control that Tab (next) or Shift+Tab moves the focus of window to, in the order of its
// focus chain, past every control that another lies over: what is typed there would land out
// of sight. Null when no other control in sight takes the focus.
QWidget* nextInSight(QWidget& window, bool next);

// Moves the focus of window off a control that another has come to lie over, to the next in
// sight, or to the window itself, where a key typed goes into no field.
void keepFocusInSight(QWidget& window);

}  // namespace tirvo::ui
