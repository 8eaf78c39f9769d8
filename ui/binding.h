#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "controls/window.h"
#include "core/handler_guard.h"

namespace tirvo::ui {

// Joins a window model to its widgets. Model changes reach the widgets under a signal
// blocker; user actions reach the model through invoke, inside the handler guard. The
// binding lets go of the model when it is destroyed, before the model is freed.
class Binding {
public:
    Binding(Window& model, QWidget& root, const HandlerGuard& guard);
    ~Binding();
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    Window& model() const { return model_; }
    QWidget& root() const { return root_; }

    // Runs a user action in the guard; afterwards a modal result set by it closes the window.
    void invoke(const std::function<void()>& action);
    // Called when the window's modal result is set and no handler is running.
    std::function<void()> onClosing;

    // Listens to a control for as long as the binding lives.
    void listen(Control& control, Control::Listener listener);
    // The receiver of every widget connection and the parent of every event filter, so
    // that nothing reaches the model once the binding is gone.
    QObject* context() const { return context_.get(); }

private:
    Window& model_;
    QWidget& root_;
    const HandlerGuard& guard_;
    std::vector<std::pair<Control*, int>> listeners_;
    std::unique_ptr<QObject> context_ = std::make_unique<QObject>();
    int depth_ = 0;
};

// A window model's Repaint paints the window at once, at most once in this time.
constexpr int kRepaintIntervalMs = 25;

// Binds every control of the model to the widget under root whose object name is the
// control's name, and the window's caption to root's title. A control without a widget, or
// with a widget of the wrong kind, is a programming error: it throws std::logic_error.
void bindAll(Binding& binding);

}  // namespace tirvo::ui
