// The index that finds the points within a range of x beyond a bound of y.
#include "retrieval/point_index.h"

#include <gtest/gtest.h>

#include <random>

namespace tirvo {
namespace {

using Points = std::vector<PointIndex::Point>;

// Checks every point in input order and keeps those with xFrom <= x <= xTo and y on the chosen
// side of bound, inclusive. The index must therefore give the same ids in the same order; xFrom >
// xTo gives none.
std::vector<int> byHand(const Points& points, int xFrom, int xTo, int bound, bool atMost) {
    std::vector<int> ids;
    for (const auto& point : points) {
        if (point.x >= xFrom && point.x <= xTo && (atMost ? point.y <= bound : point.y >= bound)) {
            ids.push_back(point.id);
        }
    }
    return ids;
}

TEST(PointIndex, FindsWhatATestOfEveryPointFinds) {
    std::mt19937 random(5);
    // Values from -3 to 12 make duplicate coordinates and reversed ranges common, and count 0
    // covers an empty index.
    std::uniform_int_distribution<int> value(-3, 12);
    for (int round = 0; round < 300; ++round) {
        Points points;
        const int count = round % 40;
        for (int id = 0; id < count; ++id) {
            points.push_back({value(random), value(random), id});
        }
        const PointIndex index(points);
        for (int query = 0; query < 20; ++query) {
            const int a = value(random);
            const int b = value(random);
            const int bound = value(random);
            std::vector<int> found;
            // found is reused across queries, so each query must replace its contents rather than
            // append to them.
            index.yAtMost(a, b, bound, found);
            EXPECT_EQ(found, byHand(points, a, b, bound, true));
            // The count must equal the length of the same list.
            EXPECT_EQ(index.countYAtMost(a, b, bound),
                      static_cast<long long>(byHand(points, a, b, bound, true).size()));
            index.yAtLeast(a, b, bound, found);
            EXPECT_EQ(found, byHand(points, a, b, bound, false));
        }
    }
}

// Many points, so that ranges span blocks of points and the blocks' table has levels; an
// index made again after clear keeps nothing of the former points.
TEST(PointIndex, FindsWhatATestOfEveryPointFindsAmongManyPoints) {
    // One index is reused: clear, add and build in every round, with counts from 1 up to 414.
    std::mt19937 random(9);
    PointIndex index;
    for (int round = 0; round < 60; ++round) {
        const int count = 1 + round * 7;
        std::uniform_int_distribution<int> value(0, count);
        Points points;
        index.clear();
        for (int id = 0; id < count; ++id) {
            points.push_back({value(random), value(random), id});
            index.add(points.back());
        }
        index.build();
        for (int query = 0; query < 40; ++query) {
            const int a = value(random);
            // b is never below a, and the extra width shrinks as the divisor goes from 1 to 5.
            const int b = a + value(random) / (1 + query % 5);
            const int bound = value(random);
            std::vector<int> found;
            index.yAtMost(a, b, bound, found);
            ASSERT_EQ(found, byHand(points, a, b, bound, true)) << round << " " << query;
            index.yAtLeast(a, b, bound, found);
            ASSERT_EQ(found, byHand(points, a, b, bound, false)) << round << " " << query;
        }
    }
}

TEST(PointIndex, TakesTheWholeRangeOfIntegers) {
    const PointIndex index({{INT_MIN, INT_MAX, 0}, {0, 0, 1}, {INT_MAX, INT_MIN, 2}});
    std::vector<int> found;
    // The extreme values must not overflow: the full ranges find all three points, and a y bound
    // of INT_MIN with yAtMost finds only id 2.
    index.yAtLeast(INT_MIN, INT_MAX, INT_MIN, found);
    EXPECT_EQ(found, (std::vector<int>{0, 1, 2}));
    index.yAtMost(INT_MIN, INT_MAX, INT_MIN, found);
    EXPECT_EQ(found, (std::vector<int>{2}));
    // A reversed x range, 1 to 0, finds nothing.
    index.yAtMost(1, 0, INT_MAX, found);
    EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace tirvo
