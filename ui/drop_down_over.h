#pragma once

#include <QWidget>

#include "controls/control.h"
#include "ui/binding.h"

namespace tirvo::ui {

// Lays `list` over its parent from the top of `field` down, across the parent's width, like a
// list that drops down: while shown it covers what lies there and it takes no room in a layout,
// so nothing moves when it shows or hides.
void dropDownOver(QWidget& list, QWidget& field);

// Whether dropDownOver laid the widget over others.
bool dropsDown(const QWidget& list);
// Whether the widget is such a list or lies in one.
bool inListThatDropsDown(const QWidget& widget);

// A list that dropped down closes, as its window closes it, once the focus leaves it for
// another control or goes to a control it covers: no key then goes into a field out of sight.
void closeWhenFocusGoesPast(Control& control, QWidget& list, Binding& binding);

}  // namespace tirvo::ui
