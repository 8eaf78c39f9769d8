#include "ui/model_dialog.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QPushButton>

#include "controls/button.h"
#include "ui/drop_down_over.h"
#include "ui/focus_in_sight.h"

namespace tirvo::ui {

ModelDialog::ModelDialog(Window& model, QWidget* parent) : QDialog(parent), model_(model) {}

bool ModelDialog::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // The focus a window opens with goes to the first control of its order, even to one
    // that another lies over: looked at once the activation has given it.
    if (event->type() == QEvent::WindowActivate) {
        QMetaObject::invokeMethod(
            this, [this] { keepFocusInSight(*this); }, Qt::QueuedConnection);
    }
    return handled;
}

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

bool ModelDialog::focusNextPrevChild(bool next) {
    // A list that dropped down closes as the focus leaves it, and so shows what it covered;
    // the binding then moves a focus that is still out of sight on.
    if (focusWidget() != nullptr && inListThatDropsDown(*focusWidget())) {
        return QDialog::focusNextPrevChild(next);
    }
    QWidget* to = nextInSight(*this, next);
    if (to == nullptr) {
        return false;
    }
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

}  // namespace tirvo::ui
