#pragma once

#include <QAbstractButton>
#include <QSignalBlocker>

#include "ui/binding.h"
#include "ui/control_binders.h"
#include "ui/qt_text.h"

namespace tirvo::ui {

// Binds a model with a caption, a checked flag and click() to a check or radio button. After
// a click the widget shows the model again: Qt toggles the button itself, and the model's
// handler may decide otherwise.
template <class Model>
void bindCheckable(Model& model, QAbstractButton& widget, Binding& binding) {
    bindCommon(model, widget, binding);
    auto update = [&model, &widget] {
        const QSignalBlocker blocker(&widget);
        const QString caption = toQt(model.Caption());
        if (widget.text() != caption) {
            widget.setText(caption);
        }
        if (widget.isChecked() != model.Checked()) {
            widget.setChecked(model.Checked());
        }
    };
    update();
    binding.listen(model, [update](const ControlChange&) { update(); });
    QObject::connect(&widget, &QAbstractButton::clicked, binding.context(),
                     [&model, &binding, update] {
                         binding.invoke([&model] { model.click(); });
                         update();
                     });
}

}  // namespace tirvo::ui
