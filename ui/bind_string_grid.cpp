#include <QAbstractTableModel>
#include <QBrush>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>

#include "controls/string_grid.h"
#include "ui/control_binders.h"
#include "ui/grid_keys.h"
#include "ui/qt_text.h"

namespace tirvo::ui {

namespace {

// The grid as Qt's table sees it, cell for cell: row 0 and column 0 are the grid's own,
// fixed cells included, so the view needs no header views. It keeps the counts it has
// announced, as Qt's structural signals require.
class GridModel : public QAbstractTableModel {
public:
    GridModel(StringGrid& grid, Binding& binding, QTableView& view, QColor fixedColor,
              QObject* parent)
        : QAbstractTableModel(parent),
          grid_(grid),
          binding_(binding),
          view_(&view),
          fixedColor_(fixedColor),
          rows_(grid.RowCount()),
          cols_(grid.ColCount()) {}

    // Freed with the binding, before the window's dialog: the view lets go of it now, or its
    // selection would outlive the model and Qt's later reset of the view clear it with a
    // warning.
    ~GridModel() override {
        if (view_ != nullptr && view_->model() == this) {
            view_->setModel(nullptr);
        }
    }
    GridModel(const GridModel&) = delete;
    GridModel& operator=(const GridModel&) = delete;

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : cols_;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!inside(index)) {
            return {};
        }
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                return toQt(grid_.Cells(index.column(), index.row()));
            case Qt::BackgroundRole:
                if (grid_.isFixed(index.column(), index.row())) {
                    return QBrush(fixedColor_);
                }
                return {};
            default:
                return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!inside(index)) {
            return Qt::NoItemFlags;
        }
        if (grid_.isFixed(index.column(), index.row())) {
            return Qt::ItemIsEnabled;
        }
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (grid_.Editing()) {
            flags |= Qt::ItemIsEditable;
        }
        return flags;
    }

    // Only the view's editor writes here: the user's edit.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole || !inside(index)) {
            return false;
        }
        bool accepted = false;
        binding_.invoke([&] {
            accepted = grid_.userEditCell(index.column(), index.row(), fromQt(value.toString()));
        });
        return accepted;
    }

    void cellChanged(int col, int row) {
        if (row < rows_ && col < cols_) {
            const QModelIndex at = index(row, col);
            emit dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
        }
    }

    // New counts, or every cell changed.
    void gridChanged() {
        follow(rows_, grid_.RowCount(), Qt::Vertical);
        follow(cols_, grid_.ColCount(), Qt::Horizontal);
        if (rows_ > 0 && cols_ > 0) {
            emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
        }
    }

private:
    bool inside(const QModelIndex& index) const {
        return index.isValid() && index.row() < grid_.RowCount() &&
               index.column() < grid_.ColCount();
    }

    void follow(int& shown, int wanted, Qt::Orientation orientation) {
        const bool rows = orientation == Qt::Vertical;
        if (wanted > shown) {
            rows ? beginInsertRows({}, shown, wanted - 1)
                 : beginInsertColumns({}, shown, wanted - 1);
            shown = wanted;
            rows ? endInsertRows() : endInsertColumns();
        } else if (wanted < shown) {
            rows ? beginRemoveRows({}, wanted, shown - 1)
                 : beginRemoveColumns({}, wanted, shown - 1);
            shown = wanted;
            rows ? endRemoveRows() : endRemoveColumns();
        }
    }

    StringGrid& grid_;
    Binding& binding_;
    QPointer<QTableView> view_;
    QColor fixedColor_;
    int rows_;
    int cols_;
};

// What the view last showed of the grid's settings, so that only changes reach it.
struct Shown {
    int defaultColWidth = -1;
    int defaultRowHeight = -1;
    bool monospaced = false;
    QFont font;
};

class GridView : public QObject {
public:
    GridView(QObject* parent, StringGrid& grid, QTableView& view, GridModel& model)
        : QObject(parent), grid_(grid), view_(view), model_(model) {
        shown_.font = view.font();
    }

    // True while the view follows the model: the current cell it moves then is not the
    // user's.
    bool syncing() const { return syncing_; }

    void show(const ControlChange& change) {
        const QSignalBlocker blocker(&view_);
        if (change.aspect == ControlChange::Aspect::Cell) {
            model_.cellChanged(change.col, change.row);
            return;
        }
        const Syncing guard(syncing_);
        switch (change.aspect) {
            case ControlChange::Aspect::Cell:
                return;
            case ControlChange::Aspect::Items:
                model_.gridChanged();
                break;
            case ControlChange::Aspect::Repaint:
                // Long work never returns to the event loop: lay out and paint now.
                view_.doItemsLayout();
                view_.viewport()->repaint();
                return;
            case ControlChange::Aspect::Focus:
            case ControlChange::Aspect::ZOrder:
                return;
            case ControlChange::Aspect::State:
                if (change.col >= 0) {
                    showColWidth(change.col);
                    return;
                }
                break;
        }
        showSettings();
        showCurrent();
    }

    void showAll() {
        const Syncing guard(syncing_);
        showSettings();
        for (int col = 0; col < grid_.ColCount(); ++col) {
            showColWidth(col);
        }
        showCurrent();
    }

    // Puts the view's current cell back where the model has it.
    void showCurrent() {
        const Syncing guard(syncing_);
        if (grid_.Row() < 0 || grid_.Col() < 0 || grid_.Row() >= model_.rowCount({}) ||
            grid_.Col() >= model_.columnCount({})) {
            return;
        }
        const QModelIndex current = model_.index(grid_.Row(), grid_.Col());
        QItemSelectionModel& selection = *view_.selectionModel();
        const auto rows =
            grid_.RowSelect() ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate;
        if (view_.currentIndex() != current) {
            selection.setCurrentIndex(current, QItemSelectionModel::ClearAndSelect | rows);
            view_.scrollTo(current);
        } else if (!selection.isSelected(current) ||
                   (grid_.RowSelect() && !selection.isRowSelected(current.row(), {}))) {
            selection.select(current, QItemSelectionModel::ClearAndSelect | rows);
        }
    }

private:
    class Syncing {
    public:
        explicit Syncing(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
        ~Syncing() { flag_ = previous_; }
        Syncing(const Syncing&) = delete;
        Syncing& operator=(const Syncing&) = delete;

    private:
        bool& flag_;
        bool previous_;
    };

    void showColWidth(int col) {
        if (col < view_.horizontalHeader()->count() && col < grid_.ColCount() &&
            view_.columnWidth(col) != grid_.ColWidths(col)) {
            view_.setColumnWidth(col, grid_.ColWidths(col));
        }
    }

    void showSettings() {
        const auto behavior =
            grid_.RowSelect() ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems;
        if (view_.selectionBehavior() != behavior) {
            view_.setSelectionBehavior(behavior);
        }
        const QAbstractItemView::EditTriggers triggers =
            grid_.Editing() ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                            : QAbstractItemView::NoEditTriggers;
        if (view_.editTriggers() != triggers) {
            view_.setEditTriggers(triggers);
        }
        if (view_.alternatingRowColors() != grid_.AlternateColor()) {
            view_.setAlternatingRowColors(grid_.AlternateColor());
        }
        if (shown_.monospaced != grid_.monospaced()) {
            shown_.monospaced = grid_.monospaced();
            view_.setFont(shown_.monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont)
                                            : shown_.font);
        }
        if (shown_.defaultRowHeight != grid_.DefaultRowHeight()) {
            shown_.defaultRowHeight = grid_.DefaultRowHeight();
            view_.verticalHeader()->setDefaultSectionSize(grid_.DefaultRowHeight());
        }
        if (shown_.defaultColWidth != grid_.DefaultColWidth()) {
            // Gives every column the default width, as the model does.
            shown_.defaultColWidth = grid_.DefaultColWidth();
            view_.horizontalHeader()->setDefaultSectionSize(grid_.DefaultColWidth());
        }
    }

    StringGrid& grid_;
    QTableView& view_;
    GridModel& model_;
    Shown shown_;
    bool syncing_ = false;
};

// The mouse on the cells reaches the model in the program's terms; the view itself never
// sees it, so that it moves no current cell of its own. A click on the current cell of a
// grid that may be edited opens the editor; the click that makes a cell current does not.
class GridMouse : public QObject {
public:
    GridMouse(QObject* parent, StringGrid& grid, QTableView& view, Binding& binding)
        : QObject(parent), grid_(grid), view_(view), binding_(binding) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != view_.viewport()) {
            return false;
        }
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease && type != QEvent::MouseMove) {
            return false;
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseMove) {
            // Dragging would select in the view alone.
            return mouse->buttons() != Qt::NoButton;
        }
        const MouseButton button = toMouseButton(mouse->button());
        const QModelIndex at = view_.indexAt(mouse->position().toPoint());
        const int col = at.isValid() ? at.column() : -1;
        const int row = at.isValid() ? at.row() : -1;
        if (type == QEvent::MouseButtonPress) {
            pressed_ = at;
            pressedOnCurrent_ = at.isValid() && at == view_.currentIndex();
            binding_.invoke([&] { grid_.mouseDown(button, col, row); });
        } else if (type == QEvent::MouseButtonDblClick) {
            binding_.invoke([&] { grid_.mouseDown(button, col, row); });
            if (button == MouseButton::Left) {
                binding_.invoke([&] { grid_.doubleClick(); });
            }
        } else {
            binding_.invoke([&] { grid_.mouseUp(button, col, row); });
            if (button == MouseButton::Left && pressedOnCurrent_ && at == pressed_ &&
                at.isValid() && (at.flags() & Qt::ItemIsEditable)) {
                view_.edit(at);
            }
            pressedOnCurrent_ = false;
        }
        event->accept();
        return true;
    }

private:
    StringGrid& grid_;
    QTableView& view_;
    Binding& binding_;
    QPersistentModelIndex pressed_;
    bool pressedOnCurrent_ = false;
};

}  // namespace

bool bindStringGrid(Control& control, QObject& target, Binding& binding) {
    auto* grid = dynamic_cast<StringGrid*>(&control);
    auto* view = qobject_cast<QTableView*>(&target);
    if (grid == nullptr || view == nullptr) {
        return false;
    }
    bindCommon(*grid, *view, binding);
    auto* model = new GridModel(*grid, binding, *view, view->palette().color(QPalette::Button),
                                binding.context());
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->horizontalHeader()->setMinimumSectionSize(0);
    view->verticalHeader()->setMinimumSectionSize(0);
    view->setCornerButtonEnabled(false);
    view->setWordWrap(false);
    view->setSortingEnabled(false);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setModel(model);
    auto* gridView = new GridView(binding.context(), *grid, *view, *model);
    gridView->showAll();
    // Small enough to be copied without allocating: a time line tells every cell.
    binding.listen(*grid, [gridView](const ControlChange& change) { gridView->show(change); });
    // Only the keyboard moves the view's current cell for the user. Qt moves it on its own
    // too (focus arriving or leaving when panels show and hide), and that is no user's move.
    // A move onto a fixed cell the keys put back once the view is done with the key.
    auto* keys = new GridKeys(binding.context(), *grid, *view, binding,
                              [gridView] { gridView->showCurrent(); });
    QObject::connect(
        view->selectionModel(), &QItemSelectionModel::currentChanged, binding.context(),
        [grid, gridView, keys, &binding](const QModelIndex& current) {
            if (gridView->syncing() || !current.isValid() || !keys->moving() ||
                grid->isFixed(current.column(), current.row())) {
                return;
            }
            binding.invoke([&] { grid->userSelectCell(current.column(), current.row()); });
        });
    view->viewport()->installEventFilter(new GridMouse(binding.context(), *grid, *view, binding));
    return true;
}

}  // namespace tirvo::ui
