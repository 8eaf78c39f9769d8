#include "ui/focus_in_sight.h"

namespace tirvo::ui {
namespace {

// Whether Tab may give widget of window the focus, as Qt's own order takes it: it takes the
// focus by Tab itself, not through a proxy, and shows and works.
bool takesTab(const QWidget& widget, const QWidget& window) {
    return (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
           widget.focusProxy() == nullptr && widget.window() == &window &&
           widget.isVisibleTo(&window) && widget.isEnabled();
}

}  // namespace

bool isInSight(const QWidget& widget) {
    const QWidget* window = widget.window();
    const QWidget* top = window->childAt(widget.mapTo(window, widget.rect().center()));
    return top == &widget || widget.isAncestorOf(top);
}

QWidget* nextInSight(QWidget& window, bool next) {
    QWidget* from = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    QWidget* widget = from;
    do {
        widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain();
        if (widget != from && takesTab(*widget, window) && isInSight(*widget)) {
            return widget;
        }
    } while (widget != from && widget != nullptr);
    return nullptr;
}

void keepFocusInSight(QWidget& window) {
    QWidget* focused = window.focusWidget();
    if (focused == nullptr || focused == &window || !window.isVisible() || isInSight(*focused)) {
        return;
    }
    QWidget* to = nextInSight(window, true);
    (to != nullptr ? to : &window)->setFocus(Qt::OtherFocusReason);
}

}  // namespace tirvo::ui
