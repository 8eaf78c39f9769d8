#include <QCoreApplication>
#include <QEvent>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "controls/list_box.h"
#include "ui/accent_room_delegate.h"
#include "ui/control_binders.h"
#include "ui/qt_text.h"

namespace tirvo::ui {

namespace {

std::vector<int> selectedRows(const QListWidget& widget) {
    std::vector<int> rows;
    for (const QModelIndex& index : widget.selectionModel()->selectedIndexes()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void moveToEnd(std::vector<int>& rows, int row) {
    const auto at = std::find(rows.begin(), rows.end(), row);
    if (at != rows.end()) {
        std::rotate(at, at + 1, rows.end());
    }
}

// The selection in the order userSelect takes it: the current item last.
std::vector<int> modelSelection(const ListBox& model) {
    std::vector<int> rows = model.selectedIndexes();
    moveToEnd(rows, model.ItemIndex());
    return rows;
}

// The widget's selection in the same order. A current item the user left unselected (a
// control-click) gives way to the model's current item.
std::vector<int> widgetSelection(std::vector<int> rows, const QListWidget& widget,
                                 const ListBox& model) {
    const int current = widget.currentRow();
    const bool currentSelected = std::find(rows.begin(), rows.end(), current) != rows.end();
    moveToEnd(rows, currentSelected ? current : model.ItemIndex());
    return rows;
}

// Follows the model in the widget and reports the user's presses, releases and keys. It
// keeps what the widget shows selected, so that following a change costs no query of Qt's
// selection and a change of one item touches only that item.
class ListView : public QObject {
public:
    ListView(QObject* parent, ListBox& model, QListWidget& widget, Binding& binding)
        : QObject(parent), model_(model), widget_(widget), binding_(binding) {}

    void showAll() {
        const QSignalBlocker blocker(&widget_);
        showItems();
        showSelection();
    }

    void show(const ControlChange& change) {
        const QSignalBlocker blocker(&widget_);
        switch (change.aspect) {
            case ControlChange::Aspect::Items:
                // An item added or removed moves the selection alike in model and widget.
                if (showItemChange(change)) {
                    showCurrent();
                    return;
                }
                break;
            case ControlChange::Aspect::Repaint:
                // Long work never returns to the event loop: lay out and paint now.
                widget_.doItemsLayout();
                widget_.viewport()->repaint();
                return;
            case ControlChange::Aspect::Focus:
            case ControlChange::Aspect::ZOrder:
                return;
            default:
                break;
        }
        showSelection();
    }

protected:
    // The list handles the event first; then the model learns what it changed, so that
    // OnClick sees the new selection.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (forwarding_) {
            return false;
        }
        const auto type = event->type();
        if (watched == widget_.viewport() &&
            (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
             type == QEvent::MouseButtonRelease)) {
            return mouse(watched, *static_cast<QMouseEvent*>(event));
        }
        if (watched == &widget_ && type == QEvent::KeyPress && event->spontaneous()) {
            forward(watched, *event);
            report(false);
            return true;
        }
        return false;
    }

private:
    void showItems() {
        widget_.clear();
        QStringList texts;
        texts.reserve(model_.Count());
        for (const auto& item : model_.Items()) {
            texts.append(toQt(item));
        }
        widget_.addItems(texts);
        shown_.assign(static_cast<size_t>(model_.Count()), false);
        pieces_ = 0;
    }

    // One change of the items; a change the widget cannot follow item by item (or one it
    // missed) rebuilds the list and gives false.
    bool showItemChange(const ControlChange& change) {
        const int row = change.row;
        if (row >= 0 && change.delta == 1 && widget_.count() == model_.Count() - 1 &&
            row < model_.Count()) {
            widget_.insertItem(row, toQt(model_.item(row)));
            shown_.insert(shown_.begin() + row, false);
        } else if (row >= 0 && change.delta == -1 && widget_.count() == model_.Count() + 1 &&
                   row < widget_.count()) {
            // Otherwise a single-selection view selects a neighbour of the removed item.
            if (widget_.currentRow() == row) {
                widget_.selectionModel()->setCurrentIndex(QModelIndex(),
                                                          QItemSelectionModel::NoUpdate);
            }
            delete widget_.takeItem(row);
            shown_.erase(shown_.begin() + row);
        } else if (row >= 0 && change.delta == 0 && widget_.count() == model_.Count() &&
                   row < model_.Count()) {
            widget_.item(row)->setText(toQt(model_.item(row)));
        } else {
            showItems();
            return false;
        }
        return true;
    }

    void showSelection() {
        if (widget_.count() != model_.Count() ||
            shown_.size() != static_cast<size_t>(widget_.count())) {
            showItems();  // a change the widget missed
        }
        const auto mode = model_.isMultiSelect() ? QAbstractItemView::ExtendedSelection
                                                 : QAbstractItemView::SingleSelection;
        if (widget_.selectionMode() != mode) {
            widget_.setSelectionMode(mode);
        }
        QItemSelectionModel& selection = *widget_.selectionModel();
        // Qt's cost grows with the pieces its selection is kept in, and a selected item
        // adds one: a few changed items are told one by one while the pieces are few, else
        // the whole selection goes in runs.
        constexpr size_t kFew = 16;
        constexpr int kFewPieces = 64;
        std::vector<int> changed;
        for (int row = 0; row < model_.Count(); ++row) {
            if (model_.Selected(row) != shown_[static_cast<size_t>(row)]) {
                shown_[static_cast<size_t>(row)] = model_.Selected(row);
                changed.push_back(row);
            }
        }
        if (changed.size() <= kFew && pieces_ + static_cast<int>(changed.size()) <= kFewPieces) {
            for (const int row : changed) {
                selection.select(widget_.model()->index(row, 0),
                                 shown_[static_cast<size_t>(row)] ? QItemSelectionModel::Select
                                                                  : QItemSelectionModel::Deselect);
            }
            pieces_ += static_cast<int>(changed.size());
        } else {
            const QItemSelection whole = runs(model_.selectedIndexes());
            selection.select(whole, QItemSelectionModel::ClearAndSelect);
            pieces_ = static_cast<int>(whole.size());
        }
        showCurrent();
    }

    void showCurrent() {
        const int current = model_.ItemIndex();
        if (widget_.currentRow() != current) {
            const QModelIndex index =
                current >= 0 ? widget_.model()->index(current, 0) : QModelIndex();
            widget_.selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            if (index.isValid()) {
                widget_.scrollTo(index);
            }
        }
    }

    QItemSelection runs(const std::vector<int>& rows) const {
        QItemSelection ranges;
        for (size_t i = 0; i < rows.size();) {
            size_t end = i + 1;
            while (end < rows.size() && rows[end] == rows[end - 1] + 1) {
                ++end;
            }
            ranges.select(widget_.model()->index(rows[i], 0),
                          widget_.model()->index(rows[end - 1], 0));
            i = end;
        }
        return ranges;
    }

    bool mouse(QObject* watched, QMouseEvent& event) {
        const auto type = event.type();
        const MouseButton button = toMouseButton(event.button());
        if (type != QEvent::MouseButtonRelease) {
            // A double click reaches the program as a second press before it.
            binding_.invoke([&] { model_.mouseDown(button); });
        }
        // Only the left button selects; the others reach the program as presses alone.
        if (event.button() != Qt::LeftButton) {
            event.accept();
            return true;
        }
        forward(watched, event);
        // On a press the list may only move its current item and select on release; that
        // release then reports it.
        if (type == QEvent::MouseButtonPress) {
            clickedInPress_ = false;
        }
        clickedInPress_ = report(type != QEvent::MouseButtonRelease) || clickedInPress_;
        if (!clickedInPress_ && type == QEvent::MouseButtonRelease &&
            model_.clicksWhenReselected() &&
            widget_.itemAt(event.position().toPoint()) != nullptr) {
            binding_.invoke([&] { model_.click(); });
        }
        if (type == QEvent::MouseButtonDblClick) {
            binding_.invoke([&] { model_.doubleClick(); });
        }
        return true;
    }

    void forward(QObject* watched, QEvent& event) {
        const QPointer<QObject> alive(watched);
        if (alive.isNull()) {
            return;
        }
        forwarding_ = true;
        QCoreApplication::sendEvent(watched, &event);
        forwarding_ = false;
        // Delivered once, parents included; the watched event goes no further.
        event.accept();
    }

    // True when the selection changed, which the model is told with a click.
    bool report(bool selectionOnly) {
        const std::vector<int> rows = selectedRows(widget_);
        shown_.assign(static_cast<size_t>(widget_.count()), false);
        for (const int row : rows) {
            shown_[static_cast<size_t>(row)] = true;
        }
        pieces_ = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            pieces_ += i == 0 || rows[i] != rows[i - 1] + 1 ? 1 : 0;
        }
        const std::vector<int> user = widgetSelection(rows, widget_, model_);
        const bool changed =
            selectionOnly ? rows != model_.selectedIndexes() : user != modelSelection(model_);
        if (changed) {
            binding_.invoke([&] {
                model_.userSelect(user);
                model_.click();
            });
        }
        return changed;
    }

    ListBox& model_;
    QListWidget& widget_;
    Binding& binding_;
    std::vector<bool> shown_;
    // About how many pieces Qt keeps the selection in.
    int pieces_ = 0;
    bool forwarding_ = false;
    // Whether the press now going on has been reported as a click already.
    bool clickedInPress_ = false;
};

}  // namespace

bool bindListBox(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<ListBox*>(&control);
    auto* widget = qobject_cast<QListWidget*>(&target);
    if (model == nullptr || widget == nullptr) {
        return false;
    }
    bindCommon(*model, *widget, binding);
    widget->setSortingEnabled(false);
    widget->setUniformItemSizes(true);
    widget->setItemDelegate(new AccentRoomDelegate(widget));
    auto* view = new ListView(binding.context(), *model, *widget, binding);
    view->showAll();
    binding.listen(*model, [view](const ControlChange& change) { view->show(change); });
    widget->viewport()->installEventFilter(view);
    widget->installEventFilter(view);
    return true;
}

}  // namespace tirvo::ui
