#include "ui/binding.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <stdexcept>
#include <string>

#include "ui/control_binders.h"
#include "ui/focus_in_sight.h"
#include "ui/qt_text.h"

namespace tirvo::ui {

Binding::Binding(Window& model, QWidget& root, const HandlerGuard& guard)
    : model_(model), root_(root), guard_(guard) {}

Binding::~Binding() {
    for (const auto& [control, id] : listeners_) {
        control->unlisten(id);
    }
}

void Binding::invoke(const std::function<void()>& action) {
    ++depth_;
    guard_.run(action);
    --depth_;
    if (depth_ == 0 && model_.closing() && onClosing) {
        onClosing();
    }
    // A handler may have shown a control over the one that has the focus.
    if (depth_ == 0) {
        keepFocusInSight(*root_.window());
    }
}

void Binding::listen(Control& control, Control::Listener listener) {
    listeners_.emplace_back(&control, control.listen(std::move(listener)));
}

namespace {

// A handler that works long asks for this between its steps, without returning to the event
// loop: the window is laid out and painted now, so that it shows what is being worked on
// instead of looking hung. A paint costs about a millisecond, far more than a small data
// file, so asks within a frame of the last paint are let go; the next one shows the state.
void repaintNow(QWidget& root, QElapsedTimer& painted) {
    if (painted.isValid() && painted.elapsed() < kRepaintIntervalMs) {
        return;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    root.repaint();
    painted.start();
}

}  // namespace

void bindAll(Binding& binding) {
    Window& model = binding.model();
    QWidget& root = binding.root();
    root.setWindowTitle(toQt(model.Caption()));
    binding.listen(model,
                   [&model, &root, painted = QElapsedTimer()](const ControlChange& change) mutable {
                       if (change.aspect == ControlChange::Aspect::Repaint) {
                           repaintNow(root, painted);
                           return;
                       }
                       if (root.windowTitle() != toQt(model.Caption())) {
                           root.setWindowTitle(toQt(model.Caption()));
                       }
                   });
    for (const auto& [name, control] : model.controls()) {
        QObject* target = root.findChild<QObject*>(QString::fromStdString(name));
        if (target == nullptr) {
            throw std::logic_error(std::string(model.className()) + ": no widget named \"" + name +
                                   "\"");
        }
        if (!bindControl(*control, *target, binding)) {
            throw std::logic_error(std::string(model.className()) + ": widget \"" + name +
                                   "\" is not of the control's kind");
        }
    }
}

}  // namespace tirvo::ui
