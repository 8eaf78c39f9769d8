#include "retrieval/point_index.h"

#include <algorithm>
#include <bit>

namespace tirvo {

namespace {

int floorLog2(int n) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(n))) - 1;
}

template <class Better>
std::vector<std::vector<int>> buildTable(const std::vector<PointIndex::Point>& points,
                                         Better better) {
    const int n = static_cast<int>(points.size());
    std::vector<std::vector<int>> table;
    if (n == 0) {
        return table;
    }
    table.emplace_back(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        table[0][static_cast<size_t>(i)] = i;
    }
    for (int k = 1; (1 << k) <= n; ++k) {
        const auto& below = table[static_cast<size_t>(k - 1)];
        std::vector<int> level(static_cast<size_t>(n - (1 << k) + 1));
        for (size_t i = 0; i < level.size(); ++i) {
            const int a = below[i];
            const int b = below[i + (size_t{1} << (k - 1))];
            level[i] =
                better(points[static_cast<size_t>(b)].y, points[static_cast<size_t>(a)].y) ? b : a;
        }
        table.push_back(std::move(level));
    }
    return table;
}

}  // namespace

PointIndex::PointIndex(std::vector<Point> points) : points_(std::move(points)) {
    std::sort(points_.begin(), points_.end(),
              [](const Point& a, const Point& b) { return a.x != b.x ? a.x < b.x : a.id < b.id; });
    xs_.reserve(points_.size());
    for (const Point& point : points_) {
        xs_.push_back(point.x);
    }
    smallest_ = buildTable(points_, [](int a, int b) { return a < b; });
    largest_ = buildTable(points_, [](int a, int b) { return a > b; });
}

int PointIndex::extreme(Bound kind, int from, int to) const {
    const auto& table = kind == Bound::AtMost ? smallest_ : largest_;
    const int k = floorLog2(to - from + 1);
    const int a = table[static_cast<size_t>(k)][static_cast<size_t>(from)];
    const int b = table[static_cast<size_t>(k)][static_cast<size_t>(to - (1 << k) + 1)];
    const int ya = points_[static_cast<size_t>(a)].y;
    const int yb = points_[static_cast<size_t>(b)].y;
    const bool takeB = kind == Bound::AtMost ? yb < ya : yb > ya;
    return takeB ? b : a;
}

long long PointIndex::find(int xFrom, int xTo, int bound, Bound kind, std::vector<int>* ids) const {
    if (ids != nullptr) {
        ids->clear();
    }
    if (xFrom > xTo) {
        return 0;
    }
    const int from =
        static_cast<int>(std::lower_bound(xs_.begin(), xs_.end(), xFrom) - xs_.begin());
    const int to =
        static_cast<int>(std::upper_bound(xs_.begin(), xs_.end(), xTo) - xs_.begin()) - 1;
    long long found = 0;
    ranges_.clear();
    if (from <= to) {
        ranges_.emplace_back(from, to);
    }
    while (!ranges_.empty()) {
        const auto [l, r] = ranges_.back();
        ranges_.pop_back();
        const int at = extreme(kind, l, r);
        const int y = points_[static_cast<size_t>(at)].y;
        if (kind == Bound::AtMost ? y > bound : y < bound) {
            continue;
        }
        ++found;
        if (ids != nullptr) {
            ids->push_back(points_[static_cast<size_t>(at)].id);
        }
        if (l < at) {
            ranges_.emplace_back(l, at - 1);
        }
        if (at < r) {
            ranges_.emplace_back(at + 1, r);
        }
    }
    if (ids != nullptr) {
        std::sort(ids->begin(), ids->end());
    }
    return found;
}

void PointIndex::yAtMost(int xFrom, int xTo, int yMax, std::vector<int>& ids) const {
    find(xFrom, xTo, yMax, Bound::AtMost, &ids);
}

void PointIndex::yAtLeast(int xFrom, int xTo, int yMin, std::vector<int>& ids) const {
    find(xFrom, xTo, yMin, Bound::AtLeast, &ids);
}

long long PointIndex::countYAtMost(int xFrom, int xTo, int yMax) const {
    return find(xFrom, xTo, yMax, Bound::AtMost, nullptr);
}

}  // namespace tirvo
