#include "ui/control_binders.h"

namespace tirvo::ui {

// Not built yet.
bool bindLabeledEdit(Control&, QObject&, Binding&) { return false; }

}  // namespace tirvo::ui
