#pragma once

#include <QDialog>

#include "controls/window.h"

namespace tirvo::ui {

// The dialog a window model is shown in. Esc presses the model's cancel button where it
// has one, and otherwise closes the window; closing by the frame counts as Cancel.
class ModelDialog : public QDialog {
public:
    ModelDialog(Window& model, QWidget* parent = nullptr);
    Window& model() const { return model_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Window& model_;
};

}  // namespace tirvo::ui
