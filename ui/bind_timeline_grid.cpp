/*
 * Adapts a TimelineGrid to a QTableView through a table model that reads each cell from the grid
 * only when the view asks for it. bindTimelineGrid installs the adapter, hides both headers and
 * sizes the columns. It then forwards every change of the control to the adapter, which refreshes
 * either a single row or the whole table.
 */
#include <QAbstractTableModel>
#include <QBrush>
#include <QHeaderView>
#include <QPalette>
#include <QTableView>

#include "coding/timeline_grid.h"
#include "ui/control_binders.h"
#include "ui/qt_text.h"

namespace tirvo::ui {

namespace {

// Cells are asked for as they come into view, so hours of positions cost nothing.
class TimelineModel : public QAbstractTableModel {
public:
    TimelineModel(const TimelineGrid& grid, QColor alternate, QObject* parent)
        : QAbstractTableModel(parent), grid_(grid), alternate_(alternate) {}

    // The table is flat: only the invisible root has rows and columns, and any valid parent has
    // none.
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : grid_.RowCount();
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : grid_.ColCount();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole) {
            // The grid takes the column first and the row second, the reverse of the index's row
            // and column order.
            return toQt(grid_.Cells(index.column(), index.row()));
        }
        // Rows 0, 2, 4 and so on get the alternate colour, which was read once from the view's
        // palette at bind time.
        if (role == Qt::BackgroundRole && index.row() % 2 == 0) {
            return QBrush(alternate_);
        }
        if (role == Qt::TextAlignmentRole && index.column() > 0) {
            return Qt::AlignCenter;
        }
        return {};
    }

    // A change naming a row from 1 up to the last row repaints only that row, across all of its
    // columns.
    void changed(const ControlChange& change) {
        if (change.row >= 1 && change.row < rowCount({})) {
            emit dataChanged(index(change.row, 0), index(change.row, columnCount({}) - 1));
            return;
        }
        // Row 0, a negative row or one past the end resets the whole model, so the view asks again
        // for counts and cells.
        beginResetModel();
        endResetModel();
    }

private:
    const TimelineGrid& grid_;
    QColor alternate_;
};

}  // namespace

bool bindTimelineGrid(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<TimelineGrid*>(&control);
    auto* view = qobject_cast<QTableView*>(&target);
    if (model == nullptr || view == nullptr) {
        return false;
    }
    bindCommon(*model, *view, binding);
    auto* adapter = new TimelineModel(*model, view->palette().color(QPalette::AlternateBase),
                                      binding.context());
    view->setModel(adapter);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    // A minimum of one pixel lets position columns be narrower than the header's usual minimum.
    view->horizontalHeader()->setMinimumSectionSize(1);
    view->horizontalHeader()->setDefaultSectionSize(TimelineGrid::kPositionWidth);
    view->setColumnWidth(0, TimelineGrid::kNameWidth);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    // Column 0 is set to its width again after each change, so that a reset leaves the name column
    // at kNameWidth.
    binding.listen(*model, [adapter, view](const ControlChange& change) {
        adapter->changed(change);
        view->setColumnWidth(0, TimelineGrid::kNameWidth);
    });
    return true;
}

}  // namespace tirvo::ui
