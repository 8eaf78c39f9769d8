#pragma once

#include <string>
#include <utility>
#include <vector>

#include "controls/control.h"

namespace tirvo {

// The time line's grid: column 0 names the codes, column k + 1 stands for position k (a
// tenth of a second). A recording can be hours long, so marks are kept as intervals per row
// and a cell is looked up, never stored.
class TimelineGrid : public Control {
public:
    // Row 0 is the empty header row; the names fill rows 1 on.
    void setNames(std::vector<std::string> names);
    const std::vector<std::string>& names() const { return names_; }
    int RowCount() const { return static_cast<int>(names_.size()) + 1; }

    int positions() const { return positions_; }
    void setPositions(int count);
    int ColCount() const { return positions_ + 1; }

    // Marks the positions from start to end, both included, in a row from 1 on.
    void mark(int row, int start, int end);
    bool isMarked(int row, int position) const;
    // The text a cell shows: the name, the mark "■" or nothing.
    std::string Cells(int col, int row) const;

    static constexpr int kNameWidth = 150;
    static constexpr int kPositionWidth = 15;

private:
    void merge(size_t row) const;

    std::vector<std::string> names_;
    int positions_ = 0;
    // Per row of names: the marked intervals, merged and sorted when looked up.
    mutable std::vector<std::vector<std::pair<int, int>>> marks_;
    mutable std::vector<bool> merged_;
};

}  // namespace tirvo
