#pragma once

#include <climits>
#include <cstdint>
#include <vector>

namespace tirvo {

// Code lines as points (x, y), each with its line number as id. Finds the points whose x
// lies in a range and whose y is at most (or at least) a bound while looking only at those
// points and a few more: the extreme y of a range is taken from a table, and the range is
// split around every point found. So a retrieval costs its hits, not all pairs of lines.
class PointIndex {
public:
    struct Point {
        int x;
        int y;
        int id;
    };

    PointIndex() = default;
    explicit PointIndex(const std::vector<Point>& points);

    // Starts over without points, keeping the room of the earlier ones, so that an index
    // made again for every data file of a run allocates only for the largest.
    void clear();
    void add(const Point& point) { points_.push_back(point); }
    // Orders the points added; queries come after.
    void build();

    // The ids of the points with xFrom <= x <= xTo and y <= yMax (y >= yMin), in increasing
    // order, replacing what ids held.
    void yAtMost(int xFrom, int xTo, int yMax, std::vector<int>& ids) const;
    void yAtLeast(int xFrom, int xTo, int yMin, std::vector<int>& ids) const;
    long long countYAtMost(int xFrom, int xTo, int yMax) const;

private:
    enum class Bound { AtMost, AtLeast };
    struct Extreme {
        int y;
        int at;  // the position in x order
    };
    // A range still to be looked at, or (to < from) the point at from to be reported.
    struct Pending {
        int from;
        int to;
    };
    // The positions, in x order, of the points found; returns how many.
    long long find(int xFrom, int xTo, int bound, Bound kind, std::vector<int>* ids) const;
    // The position of the first point with an x of at least x, in a step or two.
    int firstAtLeast(std::int64_t x) const;
    std::uint64_t offsetOf(int x) const;

    std::vector<Point> points_;  // ordered by x, then id
    std::vector<int> xs_;
    std::vector<int> buckets_;
    int shift_ = 0;
    // Ids grow with x too, so that points found in x order are in id order.
    bool idsInXOrder_ = true;
    // The smallest (largest) y of ranges of positions, made in time linear in the points:
    // the positions in blocks of kBlock, each position with the extreme of its block up to
    // it and from it on, and the blocks' extremes in a table of levels (level k at k * blocks:
    // at b, the extreme of blocks b to b + 2^k - 1). Each kind is made when first asked
    // for, since most retrievals ask for one kind only.
    struct Extremes {
        std::vector<Extreme> upTo;
        std::vector<Extreme> from;
        std::vector<Extreme> blocks;
        int blockCount = 0;
    };
    static constexpr int kBlockShift = 3;
    static constexpr int kBlock = 1 << kBlockShift;
    const Extremes& table(Bound kind) const;
    // The extreme of positions l to r, l <= r.
    Extreme extreme(const Extremes& table, bool atMost, int l, int r) const;
    mutable Extremes smallest_;
    mutable Extremes largest_;
    mutable bool smallestMade_ = false;
    mutable bool largestMade_ = false;
    mutable std::vector<Pending> pending_;
};

}  // namespace tirvo
