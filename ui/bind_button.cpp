/*
 * A Button model is bound to a QPushButton. It gives false when either side is of another type, so
 * other binders can be tried. Otherwise caption, default flag and hint are copied now and on every
 * model change, and clicks go back to the model through the binding.
 */
#include <QAbstractButton>
#include <QPushButton>

#include "controls/button.h"
#include "ui/control_binders.h"
#include "ui/qt_text.h"

namespace tirvo::ui {

bool bindButton(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<Button*>(&control);
    auto* widget = qobject_cast<QPushButton*>(&target);
    if (model == nullptr || widget == nullptr) {
        return false;
    }
    bindCommon(*model, *widget, binding);
    auto update = [model, widget] {
        const QString caption = toQt(model->Caption());
        if (widget->text() != caption) {
            widget->setText(caption);
        }
        if (widget->isDefault() != model->Default()) {
            widget->setDefault(model->Default());
        }
        // Only the default button is autoDefault, so a merely focused other button never takes
        // over Enter in a dialog.
        widget->setAutoDefault(model->Default());
        if (widget->toolTip() != toQt(model->Hint())) {
            widget->setToolTip(toQt(model->Hint()));
        }
    };
    update();
    binding.listen(*model, [update](const ControlChange&) { update(); });
    QObject::connect(widget, &QAbstractButton::clicked, binding.context(),
                     [model, &binding] { binding.invoke([model] { model->click(); }); });
    return true;
}

}  // namespace tirvo::ui
