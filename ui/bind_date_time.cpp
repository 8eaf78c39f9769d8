#include <QLineEdit>

#include "controls/date_time_edit.h"
#include "ui/control_binders.h"
#include "ui/qt_text.h"

namespace tirvo::ui {

// The program only shows dates and times it has set, so a read-only line edit shows the
// text exactly as given.
bool bindDateTimeEdit(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<DateTimeEdit*>(&control);
    auto* widget = qobject_cast<QLineEdit*>(&target);
    if (model == nullptr || widget == nullptr) {
        return false;
    }
    bindCommon(*model, *widget, binding);
    widget->setReadOnly(true);
    auto update = [model, widget] {
        const QSignalBlocker blocker(widget);
        const QString text = toQt(model->Text());
        if (widget->text() != text) {
            widget->setText(text);
        }
    };
    update();
    binding.listen(*model, [update](const ControlChange&) { update(); });
    return true;
}

}  // namespace tirvo::ui
