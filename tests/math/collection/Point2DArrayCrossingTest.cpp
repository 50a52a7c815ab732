#include "ostrel/math/collection/Point2DArray.h"

#include "Point2DArrayExpect.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::Square10;
using CrossInfo = Point2DArray::CrossInfo;

struct Expected {
    Point2D point;
    int index1;
    int index2;
    bool clockwise;
    double ratio1;
    double ratio2;
};

void ExpectCrossings(const std::vector<CrossInfo>& actual, const std::vector<Expected>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const CrossInfo& a = actual[i];
        const Expected& e = expected[i];
        EXPECT_NEAR(a.Point.X, e.point.X, 1e-12) << i;
        EXPECT_NEAR(a.Point.Y, e.point.Y, 1e-12) << i;
        EXPECT_EQ(a.Index1, e.index1) << i;
        EXPECT_EQ(a.Index2, e.index2) << i;
        EXPECT_EQ(a.Clockwise, e.clockwise) << i;
        EXPECT_NEAR(a.Ratio1, e.ratio1, 1e-12) << i;
        EXPECT_NEAR(a.Ratio2, e.ratio2, 1e-12) << i;
    }
}

TEST(Point2DArrayCrossing, CutterThroughAnEdgeExitsThenEnters) {
    const Point2DArray cutter{{8, 2}, {12, 2}, {12, 8}, {8, 8}};
    ExpectCrossings(Square10().GetCrossInfo(cutter),
                    {{{10, 2}, 1, 0, true, 0.2, 0.5}, {{10, 8}, 1, 2, false, 0.8, 0.5}});
}

TEST(Point2DArrayCrossing, CutterVertexOnAnEdgeCountsOnlyWhenPassingThrough) {
    // The diamond's vertices (1,0) and (5,0) lie on the bottom edge and it passes
    // through there: each is reported by both of its edges, and one report stays.
    const Point2DArray through{{3, -5}, {5, 0}, {3, 5}, {1, 0}};
    ExpectCrossings(Square10().GetCrossInfo(through),
                    {{{1, 0}, 0, 3, true, 0.1, 0.0}, {{5, 0}, 0, 0, false, 0.5, 1.0}});
    // Touching the edge from outside and turning back is no crossing.
    EXPECT_TRUE(Square10().GetCrossInfo(Point2DArray{{3, -5}, {5, 0}, {7, -5}}).empty());
}

TEST(Point2DArrayCrossing, SharedEdgeGivesOneExitAndOneEntry) {
    const Point2DArray neighbour{{10, 0}, {20, 0}, {20, 10}, {10, 10}};
    const std::vector<CrossInfo> crossings = Square10().GetCrossInfo(neighbour);
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_EQ(crossings[0].Index1, 1);
    EXPECT_EQ(crossings[0].Point, Point2D(10, 0));
    EXPECT_TRUE(crossings[0].Clockwise);
    EXPECT_EQ(crossings[1].Index1, 1);
    EXPECT_EQ(crossings[1].Point, Point2D(10, 10));
    EXPECT_FALSE(crossings[1].Clockwise);
}

TEST(Point2DArrayCrossing, TouchAtASubjectVertexIsRemoved) {
    // The cutter's edge (5,15)–(15,5) passes the square's corner (10,10) from
    // outside: an exit at the end of edge 1 and an entry at the start of edge 2.
    const Point2DArray corner{{5, 15}, {15, 5}, {20, 20}};
    EXPECT_TRUE(Square10().GetCrossInfo(corner).empty());
}

TEST(Point2DArrayCrossing, CrossingsWithALine) {
    ExpectCrossings(Square10().GetCrossInfo(Point2D(5, 0), Point2D(0, 1)),
                    {{{5, 0}, 0, 0, false, 0.5, 0.0}, {{5, 10}, 2, 0, true, 0.5, 10.0}});
    // Along an edge's line, and a zero vector: no crossing with that edge.
    ExpectCrossings(Square10().GetCrossInfo(Point2D(0, 0), Point2D(2, 0)),
                    {{{10, 0}, 1, 0, true, 0.0, 5.0}, {{0, 0}, 3, 0, false, 1.0, 0.0}});
    EXPECT_TRUE(Square10().GetCrossInfo(Point2D(5, 5), Point2D(0, 0)).empty());
}

TEST(Point2DArrayCrossing, TooFewPointsGiveNoCrossings) {
    const Point2DArray single{{5, 5}};
    EXPECT_TRUE(Square10().GetCrossInfo(single).empty());
    EXPECT_TRUE(single.GetCrossInfo(Square10()).empty());
    EXPECT_TRUE(single.GetCrossInfo(Point2D(0, 0), Point2D(1, 0)).empty());
    const Point2DArray segment{{5, -5}, {5, 15}};
    // A two-point cutter is a ring walked there and back: of its two passes
    // through each edge, one entry and one exit remain.
    ExpectCrossings(Square10().GetCrossInfo(segment),
                    {{{5, 0}, 0, 0, false, 0.5, 0.25}, {{5, 10}, 2, 0, true, 0.5, 0.75}});
}

} // namespace
} // namespace Ostrel::Math
