/*
 * Tests regular polygons given by centre, normal, direction to corner 0, circumradius and corner
 * count. A hexagon of radius 10 and a square of radius 1 serve as constant samples, and tests that
 * change one copy it first. Expected values follow from the circle relations, with the inradius
 * equal to the circumradius times cos(π/n). Corner counts that form no polygon, or exceed the
 * maximum, are checked as well.
 */
#include "ostrel/math/shape/Polygon.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/platform/Exceptions.h"

#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;

constexpr Polygon Hexagon(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 10, 6);
// The 1 is the distance to the corners, not the side: the corners lie on the axes at (1, 0), (0,
// 1), (-1, 0) and (0, -1).
constexpr Polygon Square(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 1, 4);

TEST(PolygonMeasures, SidesAndCircles) {
    EXPECT_NEAR(Hexagon.SideLength(), 10.0, 1e-12);
    EXPECT_NEAR(Hexagon.IncircleDiameter(), 10 * std::sqrt(3.0), 1e-12);
    Polygon p = Hexagon;
    p.SetIncircleDiameter(20);
    // An incircle diameter of 20 means an inradius of 10, and 10 / cos 30° = 11.547.
    EXPECT_NEAR(p.Radius, 11.547005383792516, 1e-12);
    EXPECT_NEAR(Polygon::GetCircumradius(4, 1), std::sqrt(2.0), 1e-15);
    EXPECT_EQ(Polygon::GetInradius(2, 5), 0.0);
    EXPECT_EQ(Polygon::GetCircumradius(0, 5), 0.0);
    EXPECT_EQ(Polygon().IncircleDiameter(), 0.0);
}

// Below three corners there is no incircle: setting its diameter leaves the polygon.
TEST(PolygonMeasures, IncircleOfTooFewCornersLeavesTheRadius) {
    for (const int corners : {0, 1, 2, -3}) {
        Polygon p(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 7, corners);
        p.SetIncircleDiameter(10);
        EXPECT_EQ(p.Radius, 7.0) << corners;
    }
}

TEST(PolygonCorners, CornersSidesAndProjection) {
    ExpectPointNear(Square.Edge(1), {0, 1, 0}, 1e-15);
    // Corner indices wrap around: 5 on a square is corner 1.
    ExpectPointNear(Square.Edge(5), Square.Edge(1), 1e-15);
    EXPECT_EQ(Square.EdgeLine(4).S, Square.EdgeLine(0).S);
    EXPECT_EQ(Square.EdgeLine(4).E, Square.EdgeLine(0).E);
    EXPECT_EQ(Square.GetEdgePointArray().Count(), 4);
    // The nearest outline point is the middle of the side from (1, 0) to (0, 1). The overload with
    // a direction first removes the height of 5.
    ExpectPointNear(Square.Project({1, 1, 0}), {0.5, 0.5, 0}, 1e-15);
    ExpectPointNear(Square.Project({1, 1, 5}, {0, 0, 1}), {0.5, 0.5, 0}, 1e-15);
    EXPECT_EQ(Polygon().Project({1, 1, 1}), Point::Empty);
    const System::Drawing::RectangleF range = Hexagon.GetRangeOnXY();
    EXPECT_FLOAT_EQ(range.X, -10.0f);
    // Corners lie on the X axis, so the hexagon is 20 wide but only 2 · 10 · sin 60° high.
    EXPECT_FLOAT_EQ(range.Height, static_cast<float>(10 * std::sqrt(3.0)));
    Polygon huge = Square;
    huge.Corners = Polygon::MaximumCorners + 1;
    EXPECT_THROW((void)huge.GetEdgePointArray(), System::ArgumentOutOfRangeException);
}

TEST(PolygonSeeming, LinesAndHalfOutline) {
    // The line joins the two corners that lie farthest apart across the X axis.
    const Line seen = Square.GetSeemingLine(0.0);
    ExpectPointNear(seen.S, Square.Edge(3), 1e-15);
    ExpectPointNear(seen.E, Square.Edge(1), 1e-15);
    const Polygon upright(Point(0, 0, 0), Point(0, -1, 0), Point(1, 0, 0), 1, 4); // YVector = Z
    const PointArray half = upright.GetSeemingPolylineXY();
    // Corners 0, 1 and 2 form the upper half, from (1, 0, 0) over (0, 0, 1) to (-1, 0, 0).
    ASSERT_EQ(half.Count(), 3);
    ExpectPointNear(half[0], upright.Edge(0), 1e-15);
    ExpectPointNear(half[2], upright.Edge(2), 1e-15);
    Polygon none = Square;
    none.Corners = 0;
    EXPECT_EQ(none.GetSeemingPolylineXY().Count(), 0);
}

TEST(PolygonTransforms, MoveScaleTurnAndCompare) {
    Polygon p = Hexagon;
    // The move comes before the scaling, so it is doubled too.
    p += Point(1, 2, 3);
    p *= 2.0;
    EXPECT_EQ(p.Center, Point(2, 4, 6));
    EXPECT_EQ(p.Radius, 20.0);
    p *= Matrix::RotationZ(90);
    ExpectPointNear(p.Vector, {0, 1, 0}, 1e-15);
    p.Reverse(true, false, false);
    // The quarter turn took the centre from (2, 4, 6) to (-4, 2, 6), and mirroring X makes it 4.
    EXPECT_NEAR(p.Center.X, 4.0, 1e-12);
    EXPECT_TRUE(Hexagon.IsNear(Hexagon, 0.001));
    Polygon fewer = Hexagon;
    fewer.Corners = 5;
    EXPECT_FALSE(Hexagon.IsNear(fewer, 0.001));
}

} // namespace
} // namespace Ostrel::Math
