/*
 * Keeps chosen lines of a parsed code file beside their start positions, so binary searches over
 * the starts find the lines starting in an inclusive range; assign comes first, and the searches
 * need the starts sorted.
 */
#include "linkages/sorted_starts.h"

#include <algorithm>

namespace tirvo {

void SortedStarts::assign(const ParsedCodeFile& file, std::span<const int> lines) {
    lines_.assign(lines.begin(), lines.end());
    starts_.clear();
    for (const int line : lines) {
        starts_.push_back(file[line].start);
    }
    // True only when both the line numbers and their starts ascend.
    inOrder_ = std::is_sorted(lines_.begin(), lines_.end()) &&
               std::is_sorted(starts_.begin(), starts_.end());
}

void SortedStarts::startingIn(long long from, long long to, std::vector<int>& found) const {
    // Starts 5, 9, 9, 14 with from 9 and to 14 give the last three lines.
    const auto first = std::lower_bound(starts_.begin(), starts_.end(), from);
    const auto last = std::upper_bound(first, starts_.end(), to);
    found.assign(lines_.begin() + (first - starts_.begin()),
                 lines_.begin() + (last - starts_.begin()));
}

bool SortedStarts::anyStartingIn(long long from, long long to) const {
    const auto first = std::lower_bound(starts_.begin(), starts_.end(), from);
    return first != starts_.end() && *first <= to;
}

}  // namespace tirvo
