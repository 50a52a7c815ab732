// Members of the point lists and curves that return shapes.

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/shape/Box.h"
#include "ostrel/math/shape/Rectangle.h"

#include "support/PointExpect.h"

#include <gtest/gtest.h>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;

TEST(PointArrayBoundingBox, BaseCentreAndSizes) {
    const Box box = PointArray{{0, 0, 1}, {2, 4, 3}}.GetBoundingBox();
    EXPECT_EQ(box.Width, 2.0);
    EXPECT_EQ(box.Height, 4.0);
    EXPECT_EQ(box.Depth, 2.0);
    // X and Y are the middles of their ranges, but Z is the lowest value, 1, not the middle, 2:
    // the box is placed by the centre of its base and Depth rises from there.
    EXPECT_EQ(box.Center, Point(1, 2, 1));
    EXPECT_EQ(box.Normal, Point::ZVector);
    EXPECT_EQ(box.Vector, Point::XVector);
    const Box empty = PointArray().GetBoundingBox();
    EXPECT_EQ(empty, Box(Point::Empty, Point::ZVector, Point::XVector, 0, 0, 0));
    // The extremes come from different points, giving -3 to 7, -1 to 5 and -4 to 9. Each of the
    // points lies on a face of the box, so Contains has to include the boundary.
    const PointArray cloud{{-3, 5, 2}, {7, -1, -4}, {0, 0, 9}};
    const Box hull = cloud.GetBoundingBox();
    for (const Point p : cloud) {
        EXPECT_TRUE(hull.Contains(p));
    }
}

TEST(ArcRange, QuadrantPointsInsideTheSweep) {
    // The last two arguments are the start angle and the sweep. This arc runs from 350 to 370
    // degrees and passes 0, where it reaches X = 10, beyond both of its ends.
    const Arc across(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 10, 350, 20);
    const Rectangle r = across.GetRange();
    EXPECT_NEAR(r.Width, 10 - 10 * std::cos(10 * std::numbers::pi / 180), 1e-12); // reaches x = R
    EXPECT_NEAR(r.Height, 2 * 10 * std::sin(10 * std::numbers::pi / 180), 1e-12);
    // From 10 to 30 degrees no quadrant point is passed, so the end points alone set the range:
    // the largest X is at 10 degrees and the largest Y, 5, at 30.
    const Arc inside(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 10, 10, 20);
    const Rectangle chord = inside.GetRange();
    ExpectPointNear(
        chord.Edge(0),
        {10 * std::cos(10 * std::numbers::pi / 180), 10 * std::sin(30 * std::numbers::pi / 180), 0}, 1e-12);
    const Arc full(Point(5, 5, 5), Point(0, 0, 1), Point(1, 0, 0), 3, 0, 360);
    const Rectangle circle = full.GetRange();
    EXPECT_NEAR(circle.Width, 6.0, 1e-12);
    EXPECT_NEAR(circle.Height, 6.0, 1e-12);
    ExpectPointNear(circle.Center, {5, 5, 5}, 1e-12);
    // A sweep of zero is taken as a full circle, so the width is the diameter and not 0.
    const Arc none(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 3, 45, 0);
    EXPECT_NEAR(none.GetRange().Width, 6.0, 1e-12);
}

TEST(Point2DArrayRectangle, EnclosingRectangleAlongTheAxes) {
    const Point2DArray square{{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    const Rectangle r = square.GetRectangleIncludeVector({1, 0}, {0, 1});
    EXPECT_EQ(r.Width, 4.0);
    EXPECT_EQ(r.Height, 2.0);
    EXPECT_EQ(r.Center, Point(2, 1, 0));
    EXPECT_EQ(r.Normal, Point(0, 0, 1));
    const double s = std::sqrt(0.5);
    // Along (s, s) the corners project to 0, 4s, 6s and 2s; along (-s, s) to 0, -4s, -2s and 2s.
    // Both spans are 6s, about 4.24.
    const Rectangle turned = square.GetRectangleIncludeVector({s, s}, {-s, s});
    EXPECT_NEAR(turned.Width, 6 * s, 1e-12);
    EXPECT_NEAR(turned.Height, 6 * s, 1e-12);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(turned.Contains(Point(square[i].X, square[i].Y, 0))) << i;
    }
    EXPECT_EQ(Point2DArray().GetRectangleIncludeVector({1, 0}, {0, 1}).Width, 0.0);
}

TEST(Point2DArrayRectangle, AxesFromTheSquarestCorner) {
    const double c = std::cos(0.5), s = std::sin(0.5);
    // A 4 by 2 rectangle turned by 0.5 radians about its first vertex. The axes expected below
    // have unit length, whatever the lengths of the sides.
    const Point2DArray turned{{0, 0}, {4 * c, 4 * s}, {4 * c - 2 * s, 4 * s + 2 * c}, {-2 * s, 2 * c}};
    Point2D x, y;
    turned.GetVectorForMinumumRectangle(x, y);
    // The corner at vertex 1 is square: x along its first edge, y along the reversed second edge
    // (clockwise of x); y has the smaller Y, so the two are exchanged and the new y negated.
    EXPECT_NEAR(x.X, -s, 1e-12);
    EXPECT_NEAR(x.Y, c, 1e-12);
    EXPECT_NEAR(y.X, c, 1e-12);
    EXPECT_NEAR(y.Y, s, 1e-12);
    // Two points form no corner, so the odd starting values must come back unchanged.
    Point2D untouchedX(7, 7), untouchedY(8, 8);
    Point2DArray{{0, 0}, {1, 0}}.GetVectorForMinumumRectangle(untouchedX, untouchedY);
    EXPECT_EQ(untouchedX.X, 7.0);
    EXPECT_EQ(untouchedY.Y, 8.0);
}

} // namespace
} // namespace Ostrel::Math
