/*
 * Keeps the code names of a time-line grid and their marked intervals per row, and works out each
 * cell's text on demand. mark appends an interval and flags its row as unmerged; the next lookup
 * of that row sorts and joins its intervals once. Each setter reports its change so the view can
 * redraw.
 */
#include "coding/timeline_grid.h"

#include <algorithm>

namespace tirvo {

namespace {
const std::string kMark = "\xE2\x96\xA0";  // U+25A0 black square
}

void TimelineGrid::setNames(std::vector<std::string> names) {
    names_ = std::move(names);
    // All marks are dropped, and an empty row counts as merged.
    marks_.assign(names_.size(), {});
    merged_.assign(names_.size(), true);
    notify({ControlChange::Aspect::Items});
}

void TimelineGrid::setPositions(int count) {
    assign(positions_, std::max(count, 0), {ControlChange::Aspect::Items});
}

void TimelineGrid::mark(int row, int start, int end) {
    if (row < 1 || row > static_cast<int>(names_.size()) || end < start) {
        return;
    }
    const auto at = static_cast<size_t>(row - 1);
    // A negative start is clipped to 0.
    marks_[at].emplace_back(std::max(start, 0), end);
    merged_[at] = false;
    notify({ControlChange::Aspect::Items, -1, row});
}

void TimelineGrid::merge(size_t row) const {
    auto& intervals = marks_[row];
    std::sort(intervals.begin(), intervals.end());
    std::vector<std::pair<int, int>> joined;
    for (const auto& interval : intervals) {
        // Touching or overlapping intervals join: (0,4) and (5,9) give (0,9), while (0,4) and
        // (6,9) stay apart.
        if (!joined.empty() && interval.first <= joined.back().second + 1) {
            joined.back().second = std::max(joined.back().second, interval.second);
        } else {
            joined.push_back(interval);
        }
    }
    intervals = std::move(joined);
    merged_[row] = true;
}

bool TimelineGrid::isMarked(int row, int position) const {
    if (row < 1 || row > static_cast<int>(names_.size()) || position < 0) {
        return false;
    }
    const auto at = static_cast<size_t>(row - 1);
    if (!merged_[at]) {
        merge(at);
    }
    const auto& intervals = marks_[at];
    // upper_bound finds the first interval starting after position. Example: with (0,9) and
    // (20,30) and position 15, it finds (20,30), and (0,9) ends before 15, so the result is false.
    auto next =
        std::upper_bound(intervals.begin(), intervals.end(), std::make_pair(position, INT32_MAX));
    return next != intervals.begin() && std::prev(next)->second >= position;
}

std::string TimelineGrid::Cells(int col, int row) const {
    if (col == 0) {
        return row >= 1 && row <= static_cast<int>(names_.size())
                   ? names_[static_cast<size_t>(row - 1)]
                   : std::string();
    }
    // Column k + 1 stands for position k.
    return isMarked(row, col - 1) ? kMark : std::string();
}

}  // namespace tirvo
