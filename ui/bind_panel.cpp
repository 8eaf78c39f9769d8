/*
 * Binds a panel model to a QFrame and shows the panel's caption in a child label. The update
 * lambda runs once here and on each model change. It finds the label by object name among direct
 * children, so repeated updates reuse one label. A CaptionFitter installed on the frame then
 * resizes that label along with the frame.
 */
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>

#include "controls/panel.h"
#include "ui/control_binders.h"
#include "ui/qt_text.h"

namespace tirvo::ui {

namespace {

// Keeps the caption label over the whole panel, behind the panel's controls.
class CaptionFitter : public QObject {
public:
    CaptionFitter(QObject* parent, QLabel& label) : QObject(parent), label_(&label) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && label_ != nullptr) {
            // The filter is installed only on the panel frame, so watched is a QWidget; the
            // QPointer check skips the resize once the label has been destroyed.
            label_->setGeometry(static_cast<QWidget*>(watched)->rect());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QLabel> label_;
};

}  // namespace

// The caption shows centred in a label "<name>_caption", made only once a panel has one.
bool bindPanel(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<Panel*>(&control);
    auto* widget = qobject_cast<QFrame*>(&target);
    if (model == nullptr || widget == nullptr) {
        return false;
    }
    bindCommon(*model, *widget, binding);
    auto update = [model, widget, &binding] {
        const QString caption = withLineBreaks(model->Caption());
        const QString name = widget->objectName() + QStringLiteral("_caption");
        auto* label = widget->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
        if (label == nullptr) {
            if (caption.isEmpty()) {
                // With no label yet, an empty caption creates nothing; once a label exists it
                // stays, and a later empty caption only clears its text.
                return;
            }
            label = new QLabel(widget);
            label->setObjectName(name);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignCenter);
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            label->setGeometry(widget->rect());
            label->lower();
            label->show();
            // The fitter is parented to the binding's context, so it lives as long as the binding
            // and not the frame.
            widget->installEventFilter(new CaptionFitter(binding.context(), *label));
        }
        if (label->text() != caption) {
            label->setText(caption);
        }
    };
    update();
    binding.listen(*model, [update](const ControlChange&) { update(); });
    return true;
}

}  // namespace tirvo::ui
