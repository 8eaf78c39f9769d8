#pragma once

#include <QLineEdit>

#include "controls/edit.h"
#include "ui/binding.h"

namespace tirvo::ui {

// The binding of an edit to its line edit, shared by the edit kinds.
void bindEditWidget(Edit& model, QLineEdit& widget, Binding& binding);

}  // namespace tirvo::ui
