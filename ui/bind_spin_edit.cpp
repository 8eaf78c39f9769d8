#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <algorithm>
#include <climits>
#include <memory>

#include "controls/spin_edit.h"
#include "ui/control_binders.h"
#include "ui/qt_text.h"

namespace tirvo::ui {

// The spin box spans every int, so that it never rejects or corrects what the user types
// or the program sets (a typed 20 with MaxValue 12 stays 20 until a handler caps it). The
// arrows reach the model as steps, and the model keeps them within MinValue..MaxValue.
bool bindSpinEdit(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<SpinEdit*>(&control);
    auto* widget = qobject_cast<QSpinBox*>(&target);
    auto* editor = widget == nullptr ? nullptr : widget->findChild<QLineEdit*>();
    if (model == nullptr || editor == nullptr) {
        return false;
    }
    bindCommon(*model, *widget, binding);
    widget->setRange(INT_MIN, INT_MAX);
    // The model reads the text with plain digits.
    widget->setLocale(QLocale::c());
    widget->setPrefix({});
    widget->setSuffix({});
    // The value the spin box steps from, to tell the size of a step.
    auto shownValue = std::make_shared<int>(widget->value());
    auto update = [model, widget, editor, shownValue] {
        const QSignalBlocker blocker(widget);
        const int increment = std::max(1, model->Increment());
        if (widget->singleStep() != increment) {
            widget->setSingleStep(increment);
        }
        const QString text = toQt(model->Text());
        if (widget->text() != text) {
            bool isNumber = false;
            const int number = text.toInt(&isNumber);
            if (isNumber) {
                widget->setValue(number);
            }
            // Only the editor shows a text that is no plain number, such as "" or " 7".
            if (widget->text() != text) {
                editor->setText(text);
            }
        }
        *shownValue = widget->value();
    };
    update();
    binding.listen(*model, [update](const ControlChange&) { update(); });
    QObject::connect(editor, &QLineEdit::textEdited, binding.context(),
                     [model, &binding, update](const QString& text) {
                         binding.invoke([&] { model->userEdit(fromQt(text)); });
                         update();
                     });
    // Typing changes the value too, after textEdited, and then the texts agree already.
    QObject::connect(widget, &QSpinBox::valueChanged, binding.context(),
                     [model, widget, &binding, update, shownValue](int value) {
                         if (fromQt(widget->text()) == model->Text()) {
                             *shownValue = value;
                             return;
                         }
                         const int step = widget->singleStep();
                         const long long delta = static_cast<long long>(value) - *shownValue;
                         int steps = static_cast<int>(delta / step);
                         if (steps == 0) {
                             steps = delta < 0 ? -1 : 1;
                         }
                         binding.invoke([&] { model->stepBy(steps); });
                         update();
                     });
    // Leaving a half-typed field, the spin box shows its last number again; so does the model.
    // Then the window may correct what the field holds.
    QObject::connect(widget, &QSpinBox::editingFinished, binding.context(),
                     [model, widget, &binding, update] {
                         if (fromQt(widget->text()) != model->Text()) {
                             binding.invoke([&] { model->userEdit(fromQt(widget->text())); });
                             update();
                         }
                         if (model->OnExit) {
                             binding.invoke([&] { model->userExit(); });
                             update();
                         }
                     });
    return true;
}

}  // namespace tirvo::ui
