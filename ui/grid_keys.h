#pragma once

#include <QObject>
#include <functional>

#include "controls/string_grid.h"

class QTableView;

namespace tirvo::ui {

class Binding;

// The keys of a grid's view. Tab and Shift+Tab move over the cells that are not fixed, row
// after row, out of a cell's editor too (which then opens on the next cell, as Qt's own Tab
// does), and past the last (first) of them leave the grid for the next (previous) control.
// Every other key is the view's own; a move of the view's onto a fixed cell is put back
// before the next key comes, so that no typed key falls on a cell that takes none.
class GridKeys : public QObject {
public:
    // showCurrent puts the view's current cell back where the grid has it.
    GridKeys(QObject* parent, StringGrid& grid, QTableView& view, Binding& binding,
             std::function<void()> showCurrent);

    // True while the view handles a key: the current cell it moves then is the user's.
    bool moving() const { return moving_; }

    void tab(StringGrid::Tab tab, bool fromEditor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void leave(StringGrid::Tab tab);

    StringGrid& grid_;
    QTableView& view_;
    Binding& binding_;
    std::function<void()> showCurrent_;
    bool moving_ = false;
};

}  // namespace tirvo::ui
