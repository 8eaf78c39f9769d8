#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

#include "controls/control.h"
#include "ui/binding.h"

namespace tirvo::ui {

// Binds one control to its widget; false when the control or the widget is of another kind.
bool bindControl(Control& control, QObject& target, Binding& binding);

// What every control kind shares: visible (the control's own flag), enabled, font colour,
// focus, z-order and repaint requests.
void bindCommon(Control& control, QWidget& widget, Binding& binding);

MouseButton toMouseButton(Qt::MouseButton button);

// Mouse presses, releases and double clicks on a widget, as the program's events see them.
struct MouseHandlers {
    std::function<void(MouseButton, QPoint)> down;
    std::function<void(MouseButton, QPoint)> up;
    std::function<void(MouseButton, QPoint)> doubleClick;
};
void watchMouse(QWidget& widget, Binding& binding, MouseHandlers handlers);

// One binder per control kind, tried in turn by bindControl; each checks both kinds.
bool bindEdit(Control& control, QObject& target, Binding& binding);
bool bindButton(Control& control, QObject& target, Binding& binding);
bool bindMenuItem(Control& control, QObject& target, Binding& binding);
bool bindImage(Control& control, QObject& target, Binding& binding);
bool bindLabel(Control& control, QObject& target, Binding& binding);
bool bindMemo(Control& control, QObject& target, Binding& binding);
bool bindTextView(Control& control, QObject& target, Binding& binding);
bool bindPanel(Control& control, QObject& target, Binding& binding);
bool bindCheckBox(Control& control, QObject& target, Binding& binding);
bool bindRadioButton(Control& control, QObject& target, Binding& binding);
bool bindRadioGroup(Control& control, QObject& target, Binding& binding);
bool bindSpinEdit(Control& control, QObject& target, Binding& binding);
bool bindProgressBar(Control& control, QObject& target, Binding& binding);
bool bindTrackBar(Control& control, QObject& target, Binding& binding);
bool bindTimer(Control& control, QObject& target, Binding& binding);
bool bindDateTimeEdit(Control& control, QObject& target, Binding& binding);
bool bindLabeledEdit(Control& control, QObject& target, Binding& binding);
bool bindListBox(Control& control, QObject& target, Binding& binding);
bool bindStringGrid(Control& control, QObject& target, Binding& binding);
bool bindTimelineGrid(Control& control, QObject& target, Binding& binding);
bool bindPlayer(Control& control, QObject& target, Binding& binding);

}  // namespace tirvo::ui
