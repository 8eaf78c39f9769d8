/*
 * Binds a progress bar model to a QProgressBar. One update lambda, run here and on every model
 * change, copies range, orientation and position with the widget's signals blocked, changing each
 * only when it differs.
 */
#include <QProgressBar>

#include "controls/progress_bar.h"
#include "ui/control_binders.h"

namespace tirvo::ui {

bool bindProgressBar(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<ProgressBar*>(&control);
    auto* widget = qobject_cast<QProgressBar*>(&target);
    if (model == nullptr || widget == nullptr) {
        return false;
    }
    bindCommon(*model, *widget, binding);
    auto update = [model, widget] {
        const QSignalBlocker blocker(widget);
        if (widget->minimum() != model->Min() || widget->maximum() != model->Max()) {
            // The range is set before the value, so a position that lies inside the new range is
            // not refused against the old one.
            widget->setRange(model->Min(), model->Max());
        }
        const auto orientation =
            model->orientation() == ProgressBar::pbVertical ? Qt::Vertical : Qt::Horizontal;
        if (widget->orientation() != orientation) {
            widget->setOrientation(orientation);
        }
        if (widget->value() != model->Position()) {
            widget->setValue(model->Position());
            // Long work sets the position without returning to the event loop.
            widget->repaint();
        }
    };
    update();
    binding.listen(*model, [update](const ControlChange&) { update(); });
    return true;
}

}  // namespace tirvo::ui
