#pragma once

#include <climits>
#include <utility>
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

    explicit PointIndex(std::vector<Point> points);

    // The ids of the points with xFrom <= x <= xTo and y <= yMax (y >= yMin), in increasing
    // order, replacing what ids held.
    void yAtMost(int xFrom, int xTo, int yMax, std::vector<int>& ids) const;
    void yAtLeast(int xFrom, int xTo, int yMin, std::vector<int>& ids) const;
    long long countYAtMost(int xFrom, int xTo, int yMax) const;

private:
    enum class Bound { AtMost, AtLeast };
    // The positions, in x order, of the points found; returns how many.
    long long find(int xFrom, int xTo, int bound, Bound kind, std::vector<int>* ids) const;
    // The position of the smallest (AtMost) or largest (AtLeast) y within positions from..to.
    int extreme(Bound kind, int from, int to) const;

    std::vector<Point> points_;  // ordered by x
    std::vector<int> xs_;
    // table[k][i]: the position of the smallest (largest) y among positions i to i + 2^k - 1.
    std::vector<std::vector<int>> smallest_;
    std::vector<std::vector<int>> largest_;
    mutable std::vector<std::pair<int, int>> ranges_;
};

}  // namespace tirvo
