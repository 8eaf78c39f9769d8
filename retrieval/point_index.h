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
    const std::vector<Extreme>& table(Bound kind) const;
    // The position of the first point with an x of at least x, in a step or two.
    int firstAtLeast(std::int64_t x) const;
    std::uint64_t offsetOf(int x) const;

    std::vector<Point> points_;  // ordered by x, then id
    std::vector<int> xs_;
    std::vector<int> buckets_;
    int shift_ = 0;
    // Ids grow with x too, so that points found in x order are in id order.
    bool idsInXOrder_ = true;
    // Level k at k * n: at i, the smallest (largest) y among positions i to i + 2^k - 1.
    // Each is made when first asked for, since most retrievals ask for one kind only.
    mutable std::vector<Extreme> smallest_;
    mutable std::vector<Extreme> largest_;
    mutable bool smallestMade_ = false;
    mutable bool largestMade_ = false;
    mutable std::vector<Pending> pending_;
};

}  // namespace tirvo
