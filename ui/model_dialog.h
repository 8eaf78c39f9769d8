#pragma once

#include <QDialog>

#include "controls/window.h"

namespace tirvo::ui {

// The dialog a window model is shown in. Esc presses the model's cancel button where it
// has one, and otherwise closes the window; closing by the frame counts as Cancel. Tab and
// Shift+Tab go only to controls in sight.
class ModelDialog : public QDialog {
public:
    ModelDialog(Window& model, QWidget* parent = nullptr);
    Window& model() const { return model_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab pass over a control that another lies over.
    bool focusNextPrevChild(bool next) override;

private:
    Window& model_;
};

}  // namespace tirvo::ui
