#include "ui/control_binders.h"

namespace tirvo::ui {

// Not built yet.
bool bindRadioButton(Control&, QObject&, Binding&) { return false; }

// Not built yet.
bool bindRadioGroup(Control&, QObject&, Binding&) { return false; }

}  // namespace tirvo::ui
