#pragma once

#include <QDialog>
#include <QVBoxLayout>
#include <memory>

#include "controls/window.h"
#include "core/handler_guard.h"
#include "tests/support/scripted_dialogs.h"
#include "ui/binding.h"

namespace tirvo::testing {

// A window model with whatever controls a binder test adds, and a dialog to bind it to.
class BinderTestWindow : public Window {
public:
    std::string_view className() const override { return "BinderTestWindow"; }
    template <class T>
    void addControl(const std::string& name, T& control) {
        add(name, control);
    }
};

// Holds the model, the widgets and the binding of one binder test.
struct BinderFixture {
    BinderTestWindow model;
    QDialog dialog;
    QVBoxLayout* layout = new QVBoxLayout(&dialog);
    ScriptedDialogs dialogs;
    HandlerGuard guard{dialogs};
    std::unique_ptr<ui::Binding> binding;

    template <class W>
    W* widget(const char* name) {
        auto* w = new W(&dialog);
        w->setObjectName(name);
        layout->addWidget(w);
        return w;
    }
    void bind() {
        binding = std::make_unique<ui::Binding>(model, dialog, guard);
        ui::bindAll(*binding);
        dialog.show();
    }
};

}  // namespace tirvo::testing
