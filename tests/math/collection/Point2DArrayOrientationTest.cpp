#include "ostrel/math/collection/Point2DArray.h"

#include "Point2DArrayExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPoints2DNear;
using Testing::Square10;

// The five-pointed star drawn in one stroke: it winds twice around its centre.
Point2DArray Pentagram() {
    Point2DArray star;
    for (int k = 0; k < 5; ++k) {
        const double a = 2.0 * std::numbers::pi * (2 * k) / 5.0;
        star.Add(Point2D(10 * std::cos(a), 10 * std::sin(a)));
    }
    return star;
}

TEST(Point2DArrayOrientation, TurningInWholeTurns) {
    struct Case {
        Point2DArray points;
        int turns;
    };
    Point2DArray clockwiseStar = Pentagram();
    clockwiseStar.Reverse();
    const Case cases[] = {
        {Square10(), 1},
        {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, -1},
        {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 0}, // figure eight
        {Pentagram(), 2},
        {clockwiseStar, -2},
        {{{0, 0}, {10, 0}}, 0},
        {{{0, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}, {0, 10}}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.points.CheckClockwise(), c.turns);
        EXPECT_EQ(c.points.IsClockwise(), c.turns < 0);
    }
}

TEST(Point2DArrayOrientation, RepeatedVertexTakesNoPartInTheTurning) {
    // The clockwise square with its corner (10,0) repeated. Read as an edge of
    // direction 0, the repeated vertex would add a whole turn there and the
    // outline would not count as clockwise.
    const Point2DArray clockwise{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {10, 0}};
    EXPECT_TRUE(clockwise.IsClockwise());
    EXPECT_EQ(clockwise.CheckClockwise(), -1);
    // The offset therefore still goes outwards.
    ExpectPoints2DNear(clockwise.Expend(1.0), {{-1, -1}, {-1, 11}, {11, 11}, {11, -1}});
    const Point2DArray repeatedStart{{0, 0}, {0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 10}};
    EXPECT_EQ(repeatedStart.CheckClockwise(), 1);
    EXPECT_EQ((Point2DArray{{1, 1}, {1, 1}, {1, 1}}).CheckClockwise(), 0);
}

TEST(Point2DArrayArea, AreaIsNeverNegative) {
    Point2DArray square = Square10();
    EXPECT_DOUBLE_EQ(square.GetArea(), 100.0);
    square.Reverse();
    EXPECT_DOUBLE_EQ(square.GetArea(), 100.0);
    EXPECT_EQ((Point2DArray{{0, 0}, {10, 0}}).GetArea(), 0.0);
    Point2DArray far = Square10();
    far.Move(Point2D(1e5, -1e5));
    EXPECT_NEAR(far.GetArea(), 100.0, 1e-6);
}

TEST(Point2DArrayArea, OutlineStartingAtTheOriginKeepsItsSigns) {
    // A U shape 30 × 20 with a 10 × 10 notch. Its first edge lies on a line
    // through the origin, so its first cross product is 0: the area must still
    // subtract the notch's negative terms (500, not 700).
    const Point2DArray u{{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    EXPECT_DOUBLE_EQ(u.GetArea(), 500.0);
    Point2DArray reversed = u;
    reversed.Reverse();
    EXPECT_DOUBLE_EQ(reversed.GetArea(), 500.0);
}

TEST(Point2DArrayRange, SinglePrecisionBounds) {
    EXPECT_EQ(Point2DArray().GetRange(), System::Drawing::RectangleF::Empty);
    const System::Drawing::RectangleF r = Point2DArray{{1, -2}, {4, 3}, {2, 0.1}}.GetRange();
    EXPECT_EQ(r, System::Drawing::RectangleF(1.0f, -2.0f, 3.0f, 5.0f));
}

TEST(Point2DArrayNear, SameRingFromAnyStartInTheSameDirection) {
    const Point2DArray square = Square10();
    const Point2DArray fromThird{{10, 10}, {0, 10}, {0.0009, 0}, {10, 0}};
    EXPECT_TRUE(square.IsNear(fromThird));
    EXPECT_FALSE(square.IsNear(fromThird, 0.0005));
    Point2DArray reversed = square;
    reversed.Reverse();
    EXPECT_FALSE(square.IsNear(reversed));
    EXPECT_FALSE(square.IsNear(Point2DArray{{0, 0}, {10, 0}, {10, 10}}));
    EXPECT_FALSE(square.IsNear(Point2DArray{{5, 5}, {10, 0}, {10, 10}, {0, 10}}));
    EXPECT_TRUE(Point2DArray().IsNear(Point2DArray()));
}

} // namespace
} // namespace Ostrel::Math
