/*
 * Answers range queries over points (x, y, id). build sorts the added points by x then id, copies
 * their x into xs_ and fills buckets_, so that firstAtLeast turns an x range into positions in a
 * step or two. table makes, once per bound kind, the tables from which extreme reads the smallest
 * or largest y of any run of positions. find splits a run around each extreme that meets the
 * bound, so it looks only at the hits and a few runs beside them. Queries need build after the
 * last add, since xs_, buckets_ and the tables describe the points as last built.
 */
#include "retrieval/point_index.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace tirvo {

namespace {

// The index of the highest set bit: 1 gives 0, 8 gives 3, 9 gives 3. Callers pass at least 1.
int floorLog2(int n) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(n))) - 1;
}

}  // namespace

PointIndex::PointIndex(const std::vector<Point>& points) {
    points_ = points;
    build();
}

// Resets the made flags so that table builds again. buckets_ and shift_ are left as they were, and
// only build sets them.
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
        // Ties are broken by id, so the order does not depend on the order of adding.
        std::sort(points_.begin(), points_.end(), byXThenId);
    }
    xs_.resize(points_.size());
    idsInXOrder_ = true;
    for (size_t i = 0; i < points_.size(); ++i) {
        xs_[i] = points_[i].x;
        // If an id is smaller than the one before it in x order, find must sort the ids it
        // collects.
        if (i > 0 && points_[i].id < points_[i - 1].id) {
            idsInXOrder_ = false;
        }
    }
    // The tables describe the old points, so they are dropped here and table makes them again on
    // first use.
    smallestMade_ = false;
    largestMade_ = false;
    // Buckets about as many as the points: bucket b begins at the first point with
    // x - xs_.front() >= b << shift_.
    buckets_.clear();
    if (points_.empty()) {
        return;
    }
    // The range is taken in 64 bits, because x may span from INT_MIN to INT_MAX, which overflows
    // int.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(xs_.back()) -
                                                  static_cast<std::int64_t>(xs_.front()));
    // Example: 10 points over x 0 to 1000 give 100, bit_width 7 and buckets 128 wide, so buckets_
    // gets 1000 >> 7 + 2 = 9 entries.
    shift_ = static_cast<int>(std::bit_width(range / points_.size()));
    // Counted, then summed: no branch that depends on the points.
    buckets_.assign(static_cast<size_t>(range >> shift_) + 2, 0);
    const std::int64_t first = xs_.front();
    for (const int x : xs_) {
        // Counts go into b + 1, so after the sums buckets_[b] is where bucket b begins and
        // buckets_[b + 1] where it ends. The extra entry keeps b + 1 in range for the last bucket.
        ++buckets_[static_cast<size_t>(static_cast<std::uint64_t>(x - first) >> shift_) + 1];
    }
    for (size_t b = 1; b < buckets_.size(); ++b) {
        buckets_[b] += buckets_[b - 1];
    }
}

// The distance of x from the smallest x, taken in 64 bits. It is only used for x >= xs_.front().
std::uint64_t PointIndex::offsetOf(int x) const {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(x) -
                                      static_cast<std::int64_t>(xs_.front()));
}

int PointIndex::firstAtLeast(std::int64_t x) const {
    // An x outside the points' span is answered before the buckets are read, since it could index
    // past buckets_.
    if (xs_.empty() || x <= xs_.front()) {
        return 0;
    }
    if (x > xs_.back()) {
        return static_cast<int>(xs_.size());
    }
    // Points in earlier buckets lie below x and points in later ones above it. So the answer lies
    // in [from, to], and it is to itself when no point of the bucket reaches x.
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

const PointIndex::Extremes& PointIndex::table(Bound kind) const {
    const bool atMost = kind == Bound::AtMost;
    Extremes& made = atMost ? smallest_ : largest_;
    bool& ready = atMost ? smallestMade_ : largestMade_;
    const int n = static_cast<int>(points_.size());
    if (ready || n == 0) {
        return made;
    }
    ready = true;
    // Returns a unless b is strictly better, so on a tie the first argument wins.
    const auto pick = [atMost](const Extreme& a, const Extreme& b) {
        return (atMost ? b.y < a.y : b.y > a.y) ? b : a;
    };
    made.upTo.resize(static_cast<size_t>(n));
    made.from.resize(static_cast<size_t>(n));
    // Example: 20 points make blocks of 8, 8 and 4, and floorLog2(3) + 1 = 2 levels.
    made.blockCount = (n + kBlock - 1) >> kBlockShift;
    const int blocks = made.blockCount;
    const int levels = floorLog2(blocks) + 1;
    made.blocks.resize(static_cast<size_t>(levels) * static_cast<size_t>(blocks));
    for (int b = 0; b < blocks; ++b) {
        const int first = b << kBlockShift;
        const int last = std::min(n, first + kBlock) - 1;
        Extreme best{points_[static_cast<size_t>(first)].y, first};
        made.upTo[static_cast<size_t>(first)] = best;
        for (int i = first + 1; i <= last; ++i) {
            best = pick(best, {points_[static_cast<size_t>(i)].y, i});
            made.upTo[static_cast<size_t>(i)] = best;
        }
        made.blocks[static_cast<size_t>(b)] = best;
        best = {points_[static_cast<size_t>(last)].y, last};
        made.from[static_cast<size_t>(last)] = best;
        for (int i = last - 1; i >= first; --i) {
            // The first on a tie: the earlier position wins here.
            const Extreme here{points_[static_cast<size_t>(i)].y, i};
            best = pick(here, best);
            made.from[static_cast<size_t>(i)] = best;
        }
    }
    for (int k = 1; k < levels; ++k) {
        const Extreme* below =
            made.blocks.data() + static_cast<size_t>(k - 1) * static_cast<size_t>(blocks);
        Extreme* level = made.blocks.data() + static_cast<size_t>(k) * static_cast<size_t>(blocks);
        const int half = 1 << (k - 1);
        // Only the starts b whose 2^k blocks all exist get an entry: with 3 blocks, level 1 has
        // entries 0 and 1.
        const int count = blocks - (1 << k) + 1;
        for (int b = 0; b < count; ++b) {
            level[b] = pick(below[b], below[b + half]);
        }
    }
    return made;
}

[[gnu::always_inline]] inline PointIndex::Extreme PointIndex::extreme(const Extremes& made,
                                                                      bool atMost, int l,
                                                                      int r) const {
    const auto pick = [atMost](const Extreme& a, const Extreme& b) {
        return (atMost ? b.y < a.y : b.y > a.y) ? b : a;
    };
    const int bl = l >> kBlockShift;
    const int br = r >> kBlockShift;
    if (bl == br) {
        // Within one block: from its start, to its end, or else point by point.
        if ((l & (kBlock - 1)) == 0) {
            return made.upTo[static_cast<size_t>(r)];
        }
        if (r + 1 == static_cast<int>(points_.size()) || ((r + 1) & (kBlock - 1)) == 0) {
            return made.from[static_cast<size_t>(l)];
        }
        // Neither end lies on a block edge, so at most kBlock - 2 points are scanned.
        Extreme best{points_[static_cast<size_t>(l)].y, l};
        for (int i = l + 1; i <= r; ++i) {
            best = pick(best, {points_[static_cast<size_t>(i)].y, i});
        }
        return best;
    }
    // Across blocks: from l to the end of its block, and from the start of r's block to r.
    Extreme best = pick(made.from[static_cast<size_t>(l)], made.upTo[static_cast<size_t>(r)]);
    if (bl + 1 < br) {
        const int first = bl + 1;
        const int last = br - 1;
        // Two overlapping runs of 2^k blocks cover the middle. Blocks 1 to 5 give k = 2, so
        // level[1] covers 1 to 4 and level[2] covers 2 to 5.
        const int k = floorLog2(last - first + 1);
        const Extreme* level =
            made.blocks.data() + static_cast<size_t>(k) * static_cast<size_t>(made.blockCount);
        best = pick(best, pick(level[first], level[last - (1 << k) + 1]));
    }
    return best;
}

long long PointIndex::find(int xFrom, int xTo, int bound, Bound kind, std::vector<int>* ids) const {
    if (ids != nullptr) {
        ids->clear();
    }
    if (xFrom > xTo || points_.empty()) {
        return 0;
    }
    const int from = firstAtLeast(xFrom);
    // This is the last position with x <= xTo. The + 1 is done in 64 bits, so xTo = INT_MAX does
    // not overflow.
    const int to = firstAtLeast(std::int64_t{xTo} + 1) - 1;
    if (from > to) {
        return 0;
    }
    const bool atMost = kind == Bound::AtMost;
    const Extremes& extremes = table(kind);
    long long found = 0;
    // pending_ is kept in the index, so queries do not allocate. It is used as a stack.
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
        const Extreme best = extreme(extremes, atMost, next.from, next.to);
        // If the extreme misses the bound, every point of the run does, and the run is dropped.
        // Each point found adds at most two such dead runs, so the work follows the number of
        // hits.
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
        // Ids come out in x order, which is id order only when idsInXOrder_ is set.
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
    // With nullptr, only the count is kept.
    return find(xFrom, xTo, yMax, Bound::AtMost, nullptr);
}

}  // namespace tirvo
