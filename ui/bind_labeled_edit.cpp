#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

#include "ui/control_binders.h"
#include "ui/edit_binding.h"
#include "ui/qt_text.h"

namespace tirvo::ui {

// The named widget is the edit; its label is a QLabel under the same root named
// "<name>_label", shown and enabled with the edit.
bool bindLabeledEdit(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<LabeledEdit*>(&control);
    auto* widget = qobject_cast<QLineEdit*>(&target);
    if (model == nullptr || widget == nullptr) {
        return false;
    }
    const QString labelName = target.objectName() + QStringLiteral("_label");
    auto* label = binding.root().findChild<QLabel*>(labelName);
    if (label == nullptr) {
        // Bound as a plain edit, the caption would be lost without a word.
        throw std::logic_error("no label named \"" + fromQt(labelName) + "\"");
    }
    bindEditWidget(*model, *widget, binding);
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(widget);
    auto update = [model, label] {
        const QString caption = toQt(model->LabelCaption());
        if (label->text() != caption) {
            label->setText(caption);
        }
        if (label->isHidden() == model->visible()) {
            label->setVisible(model->visible());
        }
        if (label->isEnabled() != model->enabled()) {
            label->setEnabled(model->enabled());
        }
    };
    update();
    binding.listen(*model, [update](const ControlChange&) { update(); });
    return true;
}

}  // namespace tirvo::ui
