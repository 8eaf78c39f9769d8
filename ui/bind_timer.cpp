#include <QTimer>

#include "controls/timer.h"
#include "ui/control_binders.h"

namespace tirvo::ui {

// The timer is a QTimer child of the window, named as the control; it has no widget.
bool bindTimer(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<Timer*>(&control);
    auto* timer = qobject_cast<QTimer*>(&target);
    if (model == nullptr || timer == nullptr) {
        return false;
    }
    auto update = [model, timer] {
        // A timer without an interval never runs, enabled or not.
        const bool running = model->enabled() && model->Interval() > 0;
        if (model->Interval() > 0 && timer->interval() != model->Interval()) {
            timer->setInterval(model->Interval());
        }
        if (running && !timer->isActive()) {
            timer->start();
        } else if (!running && timer->isActive()) {
            timer->stop();
        }
    };
    update();
    binding.listen(*model, [update](const ControlChange&) { update(); });
    QObject::connect(timer, &QTimer::timeout, binding.context(),
                     [model, &binding] { binding.invoke([model] { model->tick(); }); });
    return true;
}

}  // namespace tirvo::ui
