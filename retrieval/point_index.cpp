#include "retrieval/point_index.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace tirvo {

namespace {

int floorLog2(int n) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(n))) - 1;
}

}  // namespace

PointIndex::PointIndex(const std::vector<Point>& points) {
    points_ = points;
    build();
}

void PointIndex::clear() {
    points_.clear();
    xs_.clear();
    idsInXOrder_ = true;
    smallestMade_ = false;
    largestMade_ = false;
}

void PointIndex::build() {
    const auto byXThenId = [](const Point& a, const Point& b) {
        return a.x != b.x ? a.x < b.x : a.id < b.id;
    };
    // Code files are mostly written in the order of their positions already.
    if (!std::is_sorted(points_.begin(), points_.end(), byXThenId)) {
        std::sort(points_.begin(), points_.end(), byXThenId);
    }
    xs_.resize(points_.size());
    idsInXOrder_ = true;
    for (size_t i = 0; i < points_.size(); ++i) {
        xs_[i] = points_[i].x;
        if (i > 0 && points_[i].id < points_[i - 1].id) {
            idsInXOrder_ = false;
        }
    }
    smallestMade_ = false;
    largestMade_ = false;
    // Buckets about as many as the points: bucket b begins at the first point with
    // x - xs_.front() >= b << shift_.
    buckets_.clear();
    if (points_.empty()) {
        return;
    }
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(xs_.back()) -
                                                  static_cast<std::int64_t>(xs_.front()));
    shift_ = static_cast<int>(std::bit_width(range / points_.size()));
    // Counted, then summed: no branch that depends on the points.
    buckets_.assign(static_cast<size_t>(range >> shift_) + 2, 0);
    const std::int64_t first = xs_.front();
    for (const int x : xs_) {
        ++buckets_[static_cast<size_t>(static_cast<std::uint64_t>(x - first) >> shift_) + 1];
    }
    for (size_t b = 1; b < buckets_.size(); ++b) {
        buckets_[b] += buckets_[b - 1];
    }
}

std::uint64_t PointIndex::offsetOf(int x) const {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(x) -
                                      static_cast<std::int64_t>(xs_.front()));
}

int PointIndex::firstAtLeast(std::int64_t x) const {
    if (xs_.empty() || x <= xs_.front()) {
        return 0;
    }
    if (x > xs_.back()) {
        return static_cast<int>(xs_.size());
    }
    const std::uint64_t bucket = offsetOf(static_cast<int>(x)) >> shift_;
    auto from = static_cast<size_t>(buckets_[bucket]);
    const auto to = static_cast<size_t>(buckets_[bucket + 1]);
    // A bucket holds a point or two, unless many share an x: then a search.
    for (int step = 0; step < 4 && from < to; ++step, ++from) {
        if (xs_[from] >= x) {
            return static_cast<int>(from);
        }
    }
    return static_cast<int>(std::lower_bound(xs_.begin() + static_cast<std::ptrdiff_t>(from),
                                             xs_.begin() + static_cast<std::ptrdiff_t>(to), x) -
                            xs_.begin());
}

const std::vector<PointIndex::Extreme>& PointIndex::table(Bound kind) const {
    const bool atMost = kind == Bound::AtMost;
    auto& made = atMost ? smallest_ : largest_;
    bool& ready = atMost ? smallestMade_ : largestMade_;
    const int n = static_cast<int>(points_.size());
    if (ready || n == 0) {
        return made;
    }
    ready = true;
    const int levels = floorLog2(n) + 1;
    made.resize(static_cast<size_t>(levels) * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        made[static_cast<size_t>(i)] = {points_[static_cast<size_t>(i)].y, i};
    }
    for (int k = 1; k < levels; ++k) {
        const Extreme* below = made.data() + static_cast<size_t>(k - 1) * static_cast<size_t>(n);
        Extreme* level = made.data() + static_cast<size_t>(k) * static_cast<size_t>(n);
        const int half = 1 << (k - 1);
        const int count = n - (1 << k) + 1;
        if (atMost) {
            for (int i = 0; i < count; ++i) {
                level[i] = below[i + half].y < below[i].y ? below[i + half] : below[i];
            }
        } else {
            for (int i = 0; i < count; ++i) {
                level[i] = below[i + half].y > below[i].y ? below[i + half] : below[i];
            }
        }
    }
    return made;
}

long long PointIndex::find(int xFrom, int xTo, int bound, Bound kind, std::vector<int>* ids) const {
    if (ids != nullptr) {
        ids->clear();
    }
    if (xFrom > xTo || points_.empty()) {
        return 0;
    }
    const int from = firstAtLeast(xFrom);
    const int to = firstAtLeast(std::int64_t{xTo} + 1) - 1;
    if (from > to) {
        return 0;
    }
    const bool atMost = kind == Bound::AtMost;
    const Extreme* levels = table(kind).data();
    const size_t n = points_.size();
    // The smallest (largest) y of positions l..r from the two halves of its level.
    const auto extreme = [levels, n, atMost](int l, int r) {
        const int k = floorLog2(r - l + 1);
        const Extreme* level = levels + static_cast<size_t>(k) * n;
        const Extreme a = level[l];
        const Extreme b = level[r - (1 << k) + 1];
        return (atMost ? b.y < a.y : b.y > a.y) ? b : a;
    };
    long long found = 0;
    pending_.clear();
    pending_.push_back({from, to});
    // The left part of a range before its point, the right part after: the points come out
    // in x order.
    while (!pending_.empty()) {
        const Pending next = pending_.back();
        pending_.pop_back();
        if (next.to < next.from) {
            ++found;
            if (ids != nullptr) {
                ids->push_back(points_[static_cast<size_t>(next.from)].id);
            }
            continue;
        }
        const Extreme best = extreme(next.from, next.to);
        if (atMost ? best.y > bound : best.y < bound) {
            continue;
        }
        if (best.at < next.to) {
            pending_.push_back({best.at + 1, next.to});
        }
        pending_.push_back({best.at, best.at - 1});
        if (next.from < best.at) {
            pending_.push_back({next.from, best.at - 1});
        }
    }
    if (ids != nullptr && !idsInXOrder_) {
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
