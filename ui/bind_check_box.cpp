/*
 * A CheckBox model is bound to a QCheckBox through the shared checkable binding; the call gives
 * false when either side is of another type.
 */
#include <QCheckBox>

#include "controls/check_box.h"
#include "ui/checkable_binding.h"
#include "ui/control_binders.h"
#include "ui/qt_text.h"

namespace tirvo::ui {

bool bindCheckBox(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<CheckBox*>(&control);
    auto* widget = qobject_cast<QCheckBox*>(&target);
    if (model == nullptr || widget == nullptr) {
        return false;
    }
    bindCheckable(*model, *widget, binding);
    return true;
}

}  // namespace tirvo::ui
