/*
 * A Label model is bound to a QLabel. The caption passes through withLineBreaks, is shown as plain
 * text and follows each model change, and a left-button release on the label is reported to the
 * model as a click.
 */
#include <QLabel>

#include "controls/label.h"
#include "ui/control_binders.h"
#include "ui/qt_text.h"

namespace tirvo::ui {

bool bindLabel(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<Label*>(&control);
    auto* widget = qobject_cast<QLabel*>(&target);
    if (model == nullptr || widget == nullptr) {
        return false;
    }
    bindCommon(*model, *widget, binding);
    // Captions are plain text, never rich text that Qt would guess.
    widget->setTextFormat(Qt::PlainText);
    auto update = [model, widget] {
        const QString caption = withLineBreaks(model->Caption());
        if (widget->text() != caption) {
            widget->setText(caption);
        }
    };
    update();
    binding.listen(*model, [update](const ControlChange&) { update(); });
    // Only the release is watched; presses and double clicks never reach the model.
    watchMouse(*widget, binding,
               {.down = {},
                .up =
                    [model](MouseButton button, QPoint) {
                        if (button == MouseButton::Left) {
                            model->click();
                        }
                    },
                .doubleClick = {}});
    return true;
}

}  // namespace tirvo::ui
