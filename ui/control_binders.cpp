/*
 * Ties model controls to Qt objects. bindControl tries each kind's binder in kBinders order and
 * stops at the first that accepts. bindCommon, which binders such as bindCheckable call first,
 * keeps visibility, enablement and font colour in step with the control and acts on focus, z-order
 * and repaint requests. watchMouse attaches a filter that turns Qt mouse events into the program's
 * down, up and double-click handlers, each run through binding.invoke.
 */
#include "ui/control_binders.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QSizePolicy>

#include "ui/drop_down_over.h"
#include "ui/view_helpers.h"

namespace tirvo::ui {

namespace {

using Binder = bool (*)(Control&, QObject&, Binding&);

// More derived kinds come before the kinds they extend.
const Binder kBinders[] = {
    bindLabeledEdit, bindEdit,         bindButton,   bindMenuItem, bindImage,        bindLabel,
    bindMemo,        bindTextView,     bindPanel,    bindCheckBox, bindRadioButton,  bindRadioGroup,
    bindSpinEdit,    bindProgressBar,  bindTrackBar, bindTimer,    bindDateTimeEdit, bindListBox,
    bindStringGrid,  bindTimelineGrid, bindPlayer,
};

class MouseFilter : public QObject {
public:
    MouseFilter(QObject* parent, Binding& binding, MouseHandlers handlers)
        : QObject(parent), binding_(binding), handlers_(std::move(handlers)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseButtonDblClick) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const MouseButton button = toMouseButton(mouse->button());
            const QPoint at = mouse->position().toPoint();
            // A double click arrives as press, release, double click, release; the program
            // sees a second press before its double click.
            if (type == QEvent::MouseButtonPress ||
                (type == QEvent::MouseButtonDblClick && handlers_.down)) {
                if (handlers_.down) {
                    binding_.invoke([&] { handlers_.down(button, at); });
                }
            }
            if (type == QEvent::MouseButtonDblClick && handlers_.doubleClick) {
                binding_.invoke([&] { handlers_.doubleClick(button, at); });
            }
            if (type == QEvent::MouseButtonRelease && handlers_.up) {
                binding_.invoke([&] { handlers_.up(button, at); });
            }
        }
        // The filter never consumes the event, so the widget still handles every mouse press
        // itself.
        return QObject::eventFilter(watched, event);
    }

private:
    Binding& binding_;
    MouseHandlers handlers_;
};

void applyFontColor(QWidget& widget, Rgb color) {
    QPalette palette = widget.palette();
    // kDefaultColor means the application's default text colour, taken from a freshly made
    // widget's palette.
    const QColor wanted = color == kDefaultColor ? QWidget().palette().color(QPalette::WindowText)
                                                 : QColor::fromRgb(static_cast<QRgb>(color));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, wanted);
    }
    widget.setPalette(palette);
}

}  // namespace

MouseButton toMouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            // Any other button, such as a back or forward button, counts as the left one.
            return MouseButton::Left;
    }
}

bool bindControl(Control& control, QObject& target, Binding& binding) {
    for (const Binder binder : kBinders) {
        if (binder(control, target, binding)) {
            return true;
        }
    }
    return false;
}

void bindCommon(Control& control, QWidget& widget, Binding& binding) {
    // A hidden control keeps its room, as on a form with fixed positions: nothing moves
    // under the pointer when it hides or shows.
    QSizePolicy policy = widget.sizePolicy();
    // A widget flagged with kFreesRoomWhileHidden opts out and lets its neighbours close up.
    policy.setRetainSizeWhenHidden(!widget.property(kFreesRoomWhileHidden).toBool());
    widget.setSizePolicy(policy);
    auto update = [&control, &widget] {
        // isHidden reads the widget's own flag, so a widget inside a hidden parent is left alone.
        // setVisible runs only when that flag differs from the model, for example when the model
        // says visible and the widget is hidden.
        if (widget.isHidden() == control.visible()) {
            widget.setVisible(control.visible());
        }
        if (widget.isEnabled() != control.enabled()) {
            widget.setEnabled(control.enabled());
        }
    };
    update();
    if (dropsDown(widget)) {
        closeWhenFocusGoesPast(control, widget, binding);
    }
    // shownColor remembers the last colour put on the widget. A control at the default colour
    // leaves the palette untouched.
    Rgb shownColor = kDefaultColor;
    if (control.FontColor() != kDefaultColor) {
        applyFontColor(widget, control.FontColor());
        shownColor = control.FontColor();
    }
    binding.listen(control,
                   [&control, &widget, update, shownColor](const ControlChange& change) mutable {
                       // Focus, z-order and repaint requests are acted on and end here. Every
                       // other change refreshes visibility, enablement and colour.
                       switch (change.aspect) {
                           case ControlChange::Aspect::Focus:
                               widget.setFocus(Qt::OtherFocusReason);
                               return;
                           case ControlChange::Aspect::ZOrder:
                               if (control.zOrder() == Control::ZOrder::Front) {
                                   widget.raise();
                               } else {
                                   widget.lower();
                               }
                               return;
                           case ControlChange::Aspect::Repaint:
                               widget.repaint();
                               return;
                           default:
                               break;
                       }
                       update();
                       // The palette is set again only when the colour has changed since the last
                       // one shown. mutable lets the lambda update its own copy of shownColor.
                       if (control.FontColor() != shownColor) {
                           applyFontColor(widget, control.FontColor());
                           shownColor = control.FontColor();
                       }
                   });
}

void watchMouse(QWidget& widget, Binding& binding, MouseHandlers handlers) {
    // The filter is parented to the binding's context, so it is deleted with that context. Each
    // call adds another filter.
    widget.installEventFilter(new MouseFilter(binding.context(), binding, std::move(handlers)));
}

}  // namespace tirvo::ui
