#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/core/Calc.h"

#include "Point2DArrayExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPoints2DNear;
using Testing::Square10;

// The point at `length` from `from` in the direction `degrees`.
Point2D Towards(Point2D from, double degrees, double length) {
    const double r = degrees * std::numbers::pi / 180.0;
    return from + Point2D(std::cos(r), std::sin(r)) * length;
}

TEST(Point2DArrayCleanUp, RunsOfNearPointsKeepTheirFirstPoint) {
    Point2DArray a{{0, 0}, {0.0005, 0}, {5, 0}, {5, 5}, {0, 0.0009}};
    a.RemoveContinueNearPoint(true);
    ExpectPoints2DNear(a, {{0, 0}, {5, 0}, {5, 5}});
    // Each point is compared with the first of its run, not with its neighbour.
    Point2DArray chain{{0, 0}, {0.0006, 0}, {0.0012, 0}};
    chain.RemoveContinueNearPoint(false);
    ExpectPoints2DNear(chain, {{0, 0}, {0.0012, 0}});
    Point2DArray single{{1, 1}};
    single.RemoveContinueNearPoint(true);
    EXPECT_EQ(single.Count(), 1);
}

TEST(Point2DArrayCleanUp, SamePointsAreExactAndTheClosingPairNeedsLoop) {
    const Point2DArray source{{0, 0}, {0, 0}, {5, 0}, {5, 0.0001}, {0, 0}};
    Point2DArray open = source;
    open.RemoveContinueSamePoint(false);
    ExpectPoints2DNear(open, {{0, 0}, {5, 0}, {5, 0.0001}, {0, 0}});
    Point2DArray closed = source;
    closed.RemoveContinueSamePoint(true);
    ExpectPoints2DNear(closed, {{0, 0}, {5, 0}, {5, 0.0001}});
}

TEST(Point2DArrayCleanUp, OnLinePointsByDirectionTolerance) {
    struct Case {
        Point2DArray points;
        bool loop;
        double vectorEpsilon;
        std::vector<Point2D> expected;
    };
    const Point2D bend01 = Towards({10, 0}, 0.05, 10);
    const Point2D bend02 = Towards({10, 0}, 0.2, 10);
    const Case cases[] = {
        // Exactly straight: removed with the default tolerance 0.
        {{{0, 0}, {1, 0}, {3, 0}}, false, 0.0, {{0, 0}, {3, 0}}},
        {{{0, 0}, {10, 0}, bend01}, false, 0.0, {{0, 0}, {10, 0}, bend01}},
        {{{0, 0}, {10, 0}, bend01}, false, Calc::VectorEpsilon, {{0, 0}, bend01}},
        {{{0, 0}, {10, 0}, bend02}, false, Calc::VectorEpsilon, {{0, 0}, {10, 0}, bend02}},
        // A turn back is no straight run; a near duplicate always goes.
        {{{0, 0}, {10, 0}, {5, 0}}, false, 0.0, {{0, 0}, {10, 0}, {5, 0}}},
        {{{0, 0}, {10, 0}, {10.0005, 0}, {10, 10}}, false, 0.0, {{0, 0}, {10.0005, 0}, {10, 10}}},
        // The first point lies on the closing run: only a loop removes it.
        {{{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}},
         false,
         0.0,
         {{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}},
        {{{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, true, 0.0, {{10, 0}, {10, 10}, {0, 10}, {0, 0}}},
        // So does the last point.
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}}, true, 0.0, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        // The walk stops once two points are left.
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, true, 0.0, {{0, 0}, {3, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Point2DArray a = c.points;
        a.RemoveOnLinePoint(c.loop, c.vectorEpsilon);
        ExpectPoints2DNear(a, c.expected);
    }
}

TEST(Point2DArrayCleanUp, SpikesGoUntilNoneIsLeft) {
    Point2DArray a{{0, 0}, {10, 0}, {10, 10}, {10, 20}, {10, 10}, {0, 10}};
    a.RemovePricklePoint(true);
    ExpectPoints2DNear(a, Square10().ToArray());
    // A spike that only shows once its neighbour spike has gone.
    Point2DArray nested{{0, 0}, {10, 0}, {10, 10}, {12, 10}, {11, 10}, {11, 15}, {11, 10}, {0, 10}};
    nested.RemovePricklePoint(true);
    ExpectPoints2DNear(nested, Square10().ToArray());
    // An open polyline keeps its ends; its turning-back middle point goes.
    Point2DArray open{{0, 0}, {10, 0}, {5, 0}};
    open.RemovePricklePoint(false);
    ExpectPoints2DNear(open, {{0, 0}, {5, 0}});
}

} // namespace
} // namespace Ostrel::Math
