#include "ui/grid_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <optional>

#include "ui/binding.h"

namespace tirvo::ui {

namespace {

// The keys Qt takes for a move along the focus chain.
std::optional<StringGrid::Tab> tabOf(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        return std::nullopt;
    }
    if (key.key() == Qt::Key_Backtab ||
        (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier))) {
        return StringGrid::Tab::Previous;
    }
    if (key.key() == Qt::Key_Tab) {
        return StringGrid::Tab::Next;
    }
    return std::nullopt;
}

// Qt's editor would go on to the next cell of the view, fixed ones included: a Tab in it
// ends the edit and goes where a Tab in the grid goes.
class TabbingDelegate : public QStyledItemDelegate {
public:
    TabbingDelegate(QTableView& view, GridKeys& keys) : QStyledItemDelegate(&view), keys_(&keys) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(watched);
        if (keys_ != nullptr && editor != nullptr && event->type() == QEvent::KeyPress) {
            if (const auto tab = tabOf(*static_cast<QKeyEvent*>(event))) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                if (keys_ != nullptr) {
                    keys_->tab(*tab, true);
                }
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    // Gone with the binding; the view, freed later, then has Qt's own keys.
    QPointer<GridKeys> keys_;
};

}  // namespace

GridKeys::GridKeys(QObject* parent, StringGrid& grid, QTableView& view, Binding& binding,
                   std::function<void()> showCurrent)
    : QObject(parent),
      grid_(grid),
      view_(view),
      binding_(binding),
      showCurrent_(std::move(showCurrent)) {
    view.setItemDelegate(new TabbingDelegate(view, *this));
    view.installEventFilter(this);
}

bool GridKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &view_ || event->type() != QEvent::KeyPress || moving_) {
        return QObject::eventFilter(watched, event);
    }
    if (const auto move = tabOf(*static_cast<QKeyEvent*>(event))) {
        tab(*move, false);
        return true;
    }
    moving_ = true;
    static_cast<QObject&>(view_).event(event);  // handled here, inside the mark
    moving_ = false;
    showCurrent_();
    return true;
}

void GridKeys::tab(StringGrid::Tab tab, bool fromEditor) {
    // Read from the grid: a click handler that fails after the move takes no focus away.
    const int col = grid_.Col();
    const int row = grid_.Row();
    binding_.invoke([&] { grid_.userTab(tab); });
    if (grid_.Col() == col && grid_.Row() == row) {
        leave(tab);
        return;
    }
    const QModelIndex current = view_.currentIndex();
    if (fromEditor && (current.flags() & Qt::ItemIsEditable)) {
        view_.edit(current);
    }
}

void GridKeys::leave(StringGrid::Tab tab) {
    // Without its own Tab moves the view hands the key to Qt's focus chain, as any widget does.
    const bool navigation = view_.tabKeyNavigation();
    view_.setTabKeyNavigation(false);
    const bool next = tab == StringGrid::Tab::Next;
    QKeyEvent key(QEvent::KeyPress, next ? Qt::Key_Tab : Qt::Key_Backtab,
                  next ? Qt::NoModifier : Qt::ShiftModifier);
    static_cast<QObject&>(view_).event(&key);
    view_.setTabKeyNavigation(navigation);
}

}  // namespace tirvo::ui
