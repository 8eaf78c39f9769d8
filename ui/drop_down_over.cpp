#include "ui/drop_down_over.h"

#include <QEvent>

#include <algorithm>

namespace tirvo::ui {
namespace {

class DropDownPlacer : public QObject {
public:
    DropDownPlacer(QWidget& list, QWidget& field) : QObject(&list), list_(list), field_(field) {
        list.setAutoFillBackground(true);
        list.installEventFilter(this);
        field.installEventFilter(this);
        list.parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool moved = type == QEvent::Move || type == QEvent::Resize;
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
        list_.setGeometry(area.left(), top, area.width(),
                          std::min(wanted, area.bottom() + 1 - top));
        list_.raise();
    }

    QWidget& list_;
    QWidget& field_;
};

}  // namespace

void dropDownOver(QWidget& list, QWidget& field) {
    new DropDownPlacer(list, field);
}

}  // namespace tirvo::ui
