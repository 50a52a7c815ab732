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

TEST(Point2DArrayOffset, InwardsPastTheInradiusNothingRemains) {
    // The mitred square would come out 190 × 190, and 2 × 2 clockwise, inside out.
    EXPECT_EQ(Square10().Expend(-100.0).Count(), 0);
    EXPECT_EQ(Square10().Expend(-6.0).Count(), 0);
    const Point2DArray clockwise{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    EXPECT_EQ(clockwise.Expend(-6.0).Count(), 0);
    ExpectPoints2DNear(clockwise.Expend(-4.0), {{4, 4}, {4, 6}, {6, 6}, {6, 4}});
    ExpectPoints2DNear(Square10().Expend(-4.9), {{4.9, 4.9}, {5.1, 4.9}, {5.1, 5.1}, {4.9, 5.1}});
    // An open polyline has no inside to run out of.
    EXPECT_EQ(Point2DArray({{0, 0}, {10, 0}, {10, 10}}).Expend(false, -100.0).Count(), 3);
}

TEST(Point2DArrayOffset, AMitreLimitBevelsSharpCorners) {
    // A spike 0.001 wide and 10 long out of the top of the square.
    const Point2DArray spiked{{0, 0}, {10, 0}, {10, 10}, {5.0005, 10}, {5, 20}, {4.9995, 10}, {0, 10}};
    const Point2DArray mitred = spiked.Expend(1.0);
    ASSERT_EQ(mitred.Count(), 7);
    EXPECT_GT(mitred[4].Y, 1e4); // the mitre of the spike's tip
    const Point2DArray bevelled = spiked.Expend(true, 1.0, 4.0);
    EXPECT_EQ(bevelled.Count(), 8); // the tip's corner became two points
    for (const Point2D p : bevelled) {
        EXPECT_LT(p.Y, 25.0);
    }
    // Below the limit the corners are the mitres.
    ExpectPoints2DNear(Square10().Expend(true, 1.0, 4.0), {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}});
    ExpectPoints2DNear(Square10().Expend(true, 1.0, 1.0),
                       {{-1, 0}, {0, -1}, {10, -1}, {11, 0}, {11, 10}, {10, 11}, {0, 11}, {-1, 10}});
}

} // namespace
} // namespace Ostrel::Math
