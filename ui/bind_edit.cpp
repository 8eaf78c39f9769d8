/*
 * An Edit model is bound to a QLineEdit. Model text, length limit, read-only state and prompt are
 * copied into the field now and on every change; the user's typing, key presses and mouse go back
 * to the model through the binding. bindEdit checks the types, and bindEditWidget is the part the
 * labeled edit shares.
 */
#include <QEvent>
#include <QPalette>

#include "ui/control_binders.h"
#include "ui/edit_binding.h"
#include "ui/qt_text.h"

namespace tirvo::ui {

namespace {

// Tells the model of a key before the field handles it, as the program's key-down event.
class KeyDownFilter : public QObject {
public:
    KeyDownFilter(QObject* parent, Edit& model, Binding& binding)
        : QObject(parent), model_(model), binding_(binding) {}

protected:
    // Handing on the base result lets the field still handle the key after the model has been told
    // of it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            binding_.invoke([this] { model_.keyDown(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Edit& model_;
    Binding& binding_;
};

}  // namespace

void bindEditWidget(Edit& edit, QLineEdit& lineEdit, Binding& binding) {
    Edit* model = &edit;
    QLineEdit* widget = &lineEdit;
    bindCommon(*model, *widget, binding);
    auto update = [model, widget] {
        // Signals stay blocked while the model's values are written, so these writes reach no
        // listener of the widget.
        const QSignalBlocker blocker(widget);
        const QString text = toQt(model->Text());
        if (widget->text() != text) {
            widget->setText(text);
        }
        // A MaxLength of 0 or less means no limit, and 32767 is QLineEdit's own default maximum.
        const int maxLength = model->MaxLength() > 0 ? model->MaxLength() : 32767;
        if (widget->maxLength() != maxLength) {
            widget->setMaxLength(maxLength);
        }
        if (widget->isReadOnly() != model->ReadOnly()) {
            widget->setReadOnly(model->ReadOnly());
        }
        const QString prompt = toQt(model->Prompt());
        if (widget->placeholderText() != prompt) {
            widget->setPlaceholderText(prompt);
        }
    };
    // The text's colour follows the model's font colour; the prompt's stays apart from it.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::PlaceholderText, QColor::fromRgb(static_cast<QRgb>(kPromptColor)));
    widget->setPalette(palette);
    update();
    binding.listen(*model, [update](const ControlChange&) { update(); });
    // textEdited fires only on user edits, never on setText, so the model's own writes do not loop
    // back into userEdit.
    QObject::connect(widget, &QLineEdit::textEdited, binding.context(),
                     [model, &binding](const QString& text) {
                         binding.invoke([&] { model->userEdit(fromQt(text)); });
                     });
    // The filter is parented to the binding's context and lives as long as it does.
    widget->installEventFilter(new KeyDownFilter(binding.context(), *model, binding));
    watchMouse(*widget, binding,
               {.down = [model](MouseButton button, QPoint) { model->mouseDown(button); },
                .up =
                    [model](MouseButton button, QPoint) {
                        // A left-button release counts as the click; a press only reports the
                        // button.
                        if (button == MouseButton::Left) {
                            model->click();
                        }
                    },
                .doubleClick =
                    [model](MouseButton button, QPoint) {
                        if (button == MouseButton::Left) {
                            model->doubleClick();
                        }
                    }});
}

bool bindEdit(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<Edit*>(&control);
    auto* widget = qobject_cast<QLineEdit*>(&target);
    // A false result lets the caller try another binder.
    if (model == nullptr || widget == nullptr) {
        return false;
    }
    bindEditWidget(*model, *widget, binding);
    return true;
}

}  // namespace tirvo::ui
