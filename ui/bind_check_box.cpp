#include "ui/control_binders.h"

namespace tirvo::ui {

// Not built yet.
bool bindCheckBox(Control&, QObject&, Binding&) { return false; }

}  // namespace tirvo::ui
