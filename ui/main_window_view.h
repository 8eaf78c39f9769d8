#pragma once

#include <QMainWindow>
#include <memory>

#include "app/main_window.h"
#include "core/handler_guard.h"
#include "ui/binding.h"

namespace tirvo::ui {

// The main window: the menu bar built from the model's menu tree and the picture that
// fills the client area.
class MainWindowView : public QMainWindow {
public:
    MainWindowView(Tmmenu& model, const HandlerGuard& guard);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Tmmenu& model_;
    std::unique_ptr<Binding> binding_;
    bool shownOnce_ = false;
};

}  // namespace tirvo::ui
