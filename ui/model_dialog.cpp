#include "ui/model_dialog.h"

#include <QKeyEvent>
#include <QPushButton>

#include "controls/button.h"

namespace tirvo::ui {

ModelDialog::ModelDialog(Window& model, QWidget* parent) : QDialog(parent), model_(model) {}

void ModelDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        for (const auto& [name, control] : model_.controls()) {
            auto* button = dynamic_cast<Button*>(control);
            if (button != nullptr && button->Cancel() && button->showing()) {
                if (auto* widget = findChild<QPushButton*>(QString::fromStdString(name))) {
                    widget->click();
                }
                return;
            }
        }
        // Without a cancel button Esc closes the window, as its frame does.
        QDialog::keyPressEvent(event);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace tirvo::ui
