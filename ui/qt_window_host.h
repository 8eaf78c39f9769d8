#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/window_host.h"
#include "core/handler_guard.h"
#include "ui/model_dialog.h"

namespace tirvo::ui {

// Shows window models modally in the dialogs their views lay out.
class QtWindowHost : public WindowHost {
public:
    using ViewBuilder = std::function<std::unique_ptr<ModelDialog>(Window&)>;

    explicit QtWindowHost(const HandlerGuard& guard) : guard_(guard) {}

    void registerView(const std::string& className, ViewBuilder builder);
    bool hasView(const std::string& className) const { return views_.count(className) > 0; }
    // The class names that have a view, in order.
    std::vector<std::string> classNames() const;
    // The view of the window's class, laid out and not yet bound.
    std::unique_ptr<ModelDialog> buildView(Window& window) const;

    // Builds the view, binds it, runs FormShow and, unless FormShow closed the window,
    // waits until it closes. The dialog is freed once control is back in the event loop,
    // after the handler that opened it has returned.
    void showModal(Window& window) override;

private:
    const HandlerGuard& guard_;
    std::map<std::string, ViewBuilder> views_;
};

}  // namespace tirvo::ui
