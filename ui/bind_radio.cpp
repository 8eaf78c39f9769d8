/*
 * Binds radio buttons and radio groups to Qt widgets. A single radio button goes through the
 * shared checkable binding once Qt's auto-exclusivity is off. A group box gets a RadioGroupView
 * that shows the caption, rebuilds one button per item when items change or the count differs, and
 * sets each button's text and checked state from the model. A click goes to the model by index,
 * and then the whole group is shown again.
 */
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "controls/radio_button.h"
#include "controls/radio_group.h"
#include "ui/checkable_binding.h"
#include "ui/control_binders.h"
#include "ui/qt_text.h"

namespace tirvo::ui {

// The models keep their buttons exclusive; Qt's own exclusivity is off so that it never
// checks or unchecks a button the model has not.

bool bindRadioButton(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<RadioButton*>(&control);
    auto* widget = qobject_cast<QRadioButton*>(&target);
    if (model == nullptr || widget == nullptr) {
        return false;
    }
    widget->setAutoExclusive(false);
    bindCheckable(*model, *widget, binding);
    return true;
}

namespace {

// The buttons the group box shows for the items, named "<name>_<index>".
class RadioGroupView {
public:
    RadioGroupView(RadioGroup& model, QGroupBox& widget, Binding& binding)
        : model_(model), widget_(widget), binding_(binding) {}

    void show(bool itemsChanged) {
        const QSignalBlocker blocker(&widget_);
        const QString caption = toQt(model_.Caption());
        if (widget_.title() != caption) {
            widget_.setTitle(caption);
        }
        // A count mismatch also rebuilds, so buttons stay one per item even after a change
        // reported under another aspect.
        if (itemsChanged || static_cast<int>(buttons_.size()) != model_.Count()) {
            rebuild();
        }
        for (size_t i = 0; i < buttons_.size(); ++i) {
            QRadioButton* button = buttons_[i];
            // A QPointer reads null once Qt has destroyed the button it held.
            if (button == nullptr) {
                continue;
            }
            const QSignalBlocker buttonBlocker(button);
            const QString text = toQt(model_.Items()[i]);
            if (button->text() != text) {
                button->setText(text);
            }
            // Only the button at ItemIndex is checked; an ItemIndex of -1 or past the last item
            // leaves every button unchecked.
            const bool checked = static_cast<int>(i) == model_.ItemIndex();
            if (button->isChecked() != checked) {
                button->setChecked(checked);
            }
        }
    }

private:
    void rebuild() {
        // A handler run by one of these buttons may set new items.
        for (const auto& button : buttons_) {
            if (button != nullptr) {
                button->hide();
                // deleteLater, not delete, so a button whose clicked handler is still on the stack
                // is freed only back in the event loop; hide takes it off screen at once.
                button->deleteLater();
            }
        }
        buttons_.clear();
        QLayout* layout = widget_.layout();
        if (layout == nullptr) {
            layout = new QVBoxLayout(&widget_);
        }
        for (int i = 0; i < model_.Count(); ++i) {
            auto* button = new QRadioButton(&widget_);
            button->setObjectName(widget_.objectName() + QStringLiteral("_%1").arg(i));
            button->setAutoExclusive(false);
            layout->addWidget(button);
            QObject::connect(button, &QRadioButton::clicked, binding_.context(), [this, i] {
                binding_.invoke([this, i] { model_.click(i); });
                // Clicking toggles the Qt button by itself; show puts every checked state back to
                // the model's ItemIndex and rebuilds if the handler changed the items.
                show(false);
            });
            buttons_.emplace_back(button);
        }
    }

    RadioGroup& model_;
    QGroupBox& widget_;
    Binding& binding_;
    std::vector<QPointer<QRadioButton>> buttons_;
};

}  // namespace

bool bindRadioGroup(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<RadioGroup*>(&control);
    auto* widget = qobject_cast<QGroupBox*>(&target);
    if (model == nullptr || widget == nullptr) {
        return false;
    }
    bindCommon(*model, *widget, binding);
    auto view = std::make_shared<RadioGroupView>(*model, *widget, binding);
    view->show(true);
    binding.listen(*model, [view](const ControlChange& change) {
        view->show(change.aspect == ControlChange::Aspect::Items);
    });
    return true;
}

}  // namespace tirvo::ui
