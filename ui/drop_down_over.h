#pragma once

#include <QWidget>

namespace tirvo::ui {

// Lays `list` over its parent from the top of `field` down, across the parent's width, like a
// list that drops down: while shown it covers what lies there and it takes no room in a layout,
// so nothing moves when it shows or hides.
void dropDownOver(QWidget& list, QWidget& field);

}  // namespace tirvo::ui
