#include "ostrel/math/collection/Point2DArray.h"

#include "Point2DArrayExpect.h"

#include <gtest/gtest.h>

#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPoints2DNear;
using Testing::Square10;

TEST(Point2DArrayOffset, ClosedOutlinesGrowOutwardsInEitherOrientation) {
    ExpectPoints2DNear(Square10().Expend(1.0), {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}});
    const Point2DArray clockwise{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    ExpectPoints2DNear(clockwise.Expend(1.0), {{-1, -1}, {-1, 11}, {11, 11}, {11, -1}});
    ExpectPoints2DNear(Square10().Expend(-1.0), {{1, 1}, {9, 1}, {9, 9}, {1, 9}});
    // A straight-through vertex has parallel offset lines: it moves along its normal.
    const Point2DArray withMiddle{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}};
    ExpectPoints2DNear(withMiddle.Expend(1.0), {{-1, -1}, {5, -1}, {11, -1}, {11, 11}, {-1, 11}});
    // Near duplicates are cleaned up first, the closing one too.
    const Point2DArray doubled{{0, 0}, {10, 0}, {10.0005, 0}, {10, 10}, {0, 10}, {0, 0.0005}};
    ExpectPoints2DNear(doubled.Expend(1.0), {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}});
}

TEST(Point2DArrayOffset, OpenPolylinesMoveToTheRight) {
    ExpectPoints2DNear(Point2DArray{{0, 0}, {10, 0}, {10, 10}}.Expend(false, 1.0),
                       {{0, -1}, {11, -1}, {11, 10}});
    ExpectPoints2DNear(Point2DArray{{0, 0}, {10, 0}}.Expend(false, 2.0), {{0, -2}, {10, -2}});
}

TEST(Point2DArrayOffset, TooFewPointsGiveAnEmptyList) {
    EXPECT_EQ(Point2DArray({{0, 0}, {10, 0}}).Expend(1.0).Count(), 0);
    EXPECT_EQ(Point2DArray({{0, 0}, {0.0005, 0}}).Expend(false, 1.0).Count(), 0);
    EXPECT_EQ(Point2DArray({{0, 0}, {10, 0}, {10, 0.0005}}).Expend(1.0).Count(), 0);
}

} // namespace
} // namespace Ostrel::Math
