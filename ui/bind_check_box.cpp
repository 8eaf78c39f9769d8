#include <QCheckBox>

#include "core/check_box.h"
#include "ui/control_binders.h"
#include "ui/qt_text.h"

namespace tirvo::ui {

bool bindCheckBox(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<CheckBox*>(&control);
    auto* widget = qobject_cast<QCheckBox*>(&target);
    if (model == nullptr || widget == nullptr) {
        return false;
    }
    bindCommon(*model, *widget, binding);
    auto update = [model, widget] {
        const QSignalBlocker blocker(widget);
        const QString caption = toQt(model->Caption());
        if (widget->text() != caption) {
            widget->setText(caption);
        }
        if (widget->isChecked() != model->Checked()) {
            widget->setChecked(model->Checked());
        }
    };
    update();
    binding.listen(*model, [update](const ControlChange&) { update(); });
    QObject::connect(widget, &QCheckBox::clicked, binding.context(), [model, &binding, update] {
        binding.invoke([model] { model->click(); });
        // The widget toggled itself; the model's state may differ after the handler.
        update();
    });
    return true;
}

}  // namespace tirvo::ui
