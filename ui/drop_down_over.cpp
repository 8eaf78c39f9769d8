/*
 * Lets a list drop down over its field. dropDownOver marks the list with a dynamic property and
 * attaches a placer that puts the list over the field whenever it shows or the field or its parent
 * moves or resizes. closeWhenFocusGoesPast hides the bound control when focus passes the list
 * within the same window. The list must have a parent widget.
 */
#include "ui/drop_down_over.h"

#include <QApplication>
#include <QEvent>
#include <QVariant>

#include <algorithm>

namespace tirvo::ui {
namespace {

constexpr char kDropsDown[] = "dropsDown";

class DropDownPlacer : public QObject {
public:
    DropDownPlacer(QWidget& list, QWidget& field) : QObject(&list), list_(list), field_(field) {
        list.setAutoFillBackground(true);
        list.installEventFilter(this);
        field.installEventFilter(this);
        // Watching the parent too re-places the list when the area it may fill changes.
        list.parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool moved = type == QEvent::Move || type == QEvent::Resize;
        // For the list itself only Show counts. The Move and Resize that place causes are ignored,
        // so placing cannot loop.
        if (watched == &list_ ? type == QEvent::Show : moved) {
            place();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void place() {
        const QRect area = list_.parentWidget()->contentsRect();
        const int top = field_.geometry().top();
        const int wanted = std::max(list_.minimumHeight(), list_.sizeHint().height());
        // The list runs from the field's top down to the parent's bottom at most. With a content
        // bottom of 399, a field top of 300 and a wanted height of 200, it gets 100 pixels.
        list_.setGeometry(area.left(), top, area.width(),
                          std::min(wanted, area.bottom() + 1 - top));
        list_.raise();
    }

    QWidget& list_;
    QWidget& field_;
};

bool within(const QWidget& list, const QWidget* widget) {
    return widget == &list || list.isAncestorOf(widget);
}

QRect placeInWindow(const QWidget& widget) {
    return {widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()};
}

}  // namespace

void dropDownOver(QWidget& list, QWidget& field) {
    list.setProperty(kDropsDown, true);
    new DropDownPlacer(list, field);
}

bool dropsDown(const QWidget& list) {
    return list.property(kDropsDown).toBool();
}

bool inListThatDropsDown(const QWidget& widget) {
    // The walk stops below the top-level window, so the window itself is never tested.
    for (const QWidget* inside = &widget; inside != nullptr && !inside->isWindow();
         inside = inside->parentWidget()) {
        if (dropsDown(*inside)) {
            return true;
        }
    }
    return false;
}

void closeWhenFocusGoesPast(Control& control, QWidget& list, Binding& binding) {
    QObject::connect(
        qApp, &QApplication::focusChanged, binding.context(),
        [&control, &list, &binding](QWidget* from, QWidget* to) {
            if (to == nullptr || !list.isVisible() || within(list, to) ||
                to->window() != list.window()) {
                return;
            }
            // Focus either left from inside the list or lands on a widget that overlaps the list
            // in window coordinates. Either way the list has been passed and is hidden.
            if (within(list, from) || placeInWindow(list).intersects(placeInWindow(*to))) {
                binding.invoke([&control] { control.setVisible(false); });
            }
        });
}

}  // namespace tirvo::ui
