/*
 * Checks a triangle stored as a base point, a plane and in-plane offsets for its second and third
 * corners. Most tests build one with SetPoint and read the corners back through Edge, which shows
 * whether the local frame and the offsets agree after building, editing or transforming. Other
 * tests call the static functions on three bare corners, for containment and for crossings with a
 * segment. Degenerate corners and NaN have to be refused without changing the triangle.
 */
#include "ostrel/math/shape/Triangle.h"
#include "ostrel/math/vector/Matrix.h"

#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <limits>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The corners must span a plane. A refusal is recorded as a failure but does not stop the test,
// and the caller then gets a default triangle.
Triangle FromCorners(Point a, Point b, Point c) {
    Triangle t;
    EXPECT_TRUE(t.SetPoint(a, b, c));
    return t;
}

TEST(TriangleCorners, SetPointBuildsTheLocalFrame) {
    const Triangle t = FromCorners({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(t.Normal, Point(0, 0, 1));
    ExpectPointNear(t.Vector, {1, 0, 0});
    // The offsets are measured from the first corner in the triangle's own plane: the second
    // corner is at (1, 0) and the third at (0, 1).
    EXPECT_DOUBLE_EQ(t.OffsetX2, 1.0);
    EXPECT_NEAR(t.OffsetY2, 0.0, 1e-15);
    EXPECT_NEAR(t.OffsetX3, 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(t.OffsetY3, 1.0);
    EXPECT_FALSE(t.Clockwise());
    ExpectPointNear(t.Edge(2), {0, 1, 0});
    // The third side runs from the third corner back to the first, closing the triangle.
    ExpectPointNear(t.EdgeLine(2).E, {0, 0, 0});
    // An index outside 0 to 2 gives the base point.
    ExpectPointNear(t.Edge(7), t.BasePoint);
}

TEST(TriangleCorners, TiltedCornersComeBack) {
    const Point a(100, -50, 30);
    const Point b(3100, 200, -400);
    const Point c(900, 2400, 1200);
    const Triangle t = FromCorners(a, b, c);
    // Corners are rebuilt from the frame and the offsets, so rounding at coordinates in the
    // thousands calls for a wider tolerance than in the small cases.
    ExpectPointNear(t.Edge(0), a, 1e-9);
    ExpectPointNear(t.Edge(1), b, 1e-9);
    ExpectPointNear(t.Edge(2), c, 1e-9);
}

// A normal a hair off vertical: the X axis is not perpendicular to it, so it is straightened first.
TEST(TriangleCorners, NearlyLevelCornersComeBack) {
    // The sides from a are about (32, 0, 0.003) and (0, -32, 0.003), so the normal leans from the
    // vertical by roughly 0.0001 in X and in Y. Used as it stands, the X axis would leave the
    // plane and the corners would not come back within 1e-12.
    const Point a(-32, -0.0024, -0.0054);
    const Point b(-0.0024, -0.0024, -0.0024);
    const Point c(-32, -32, -0.0024);
    const Triangle t = FromCorners(a, b, c);
    EXPECT_NEAR(Point::Dot(t.Vector, t.Normal), 0.0, 1e-15);
    ExpectPointNear(t.Edge(1), b, 1e-12);
    ExpectPointNear(t.Edge(2), c, 1e-12);
}

// Exactly collinear corners: the unit normal of rounding noise must not pass as a plane.
TEST(TriangleCorners, CollinearOrCoincidentCornersAreRefusedAndLeaveTheTriangle) {
    const Triangle before = FromCorners({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    // In the first case the sides from the first corner are 7 and 16 times (5, -5, -4), so they
    // are exactly parallel without looking it. The others are an even diagonal, two equal corners
    // and a NaN coordinate.
    const Point cases[][3] = {
        {{1, -5, 3}, {36, -40, -25}, {81, -85, -61}},
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}},
        {{0, 0, 0}, {0, 0, 0}, {5, 0, 0}},
        {{0, 0, 0}, {NaN, 0, 0}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that a change made by one refused call cannot hide in the
        // next.
        Triangle t = before;
        EXPECT_FALSE(t.SetPoint(c[0], c[1], c[2])) << c[1].X;
        EXPECT_TRUE(t.IsNear(before, 1e-15));
    }
    Triangle t;
    // A list of two points is refused as well.
    EXPECT_FALSE(t.SetPoint(PointArray{{0, 0, 0}, {1, 0, 0}}));
    EXPECT_TRUE(t.SetPoint(PointArray{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
}

TEST(TriangleCorners, SetAndMoveOneCorner) {
    Triangle t = FromCorners({0, 0, 0}, {4, 0, 0}, {0, 3, 0});
    t.SetPoint(2, {1, 5, 0});
    ExpectPointNear(t.Edge(2), {1, 5, 0}, 1e-12);
    ExpectPointNear(t.Edge(1), {4, 0, 0}, 1e-12);
    // The first corner is the origin of the other two's offsets, so moving it means working those
    // out again; otherwise the whole triangle would shift along with it.
    t.MovePoint(0, 1, 1);
    ExpectPointNear(t.Edge(0), {1, 1, 0}, 1e-12);
    ExpectPointNear(t.Edge(1), {4, 0, 0}, 1e-12);
    ExpectPointNear(t.Edge(2), {1, 5, 0}, 1e-12);
}

TEST(TriangleContains, CornersSidesCentroidAndAbove) {
    const Point a(0, 0, 0), b(3, 0, 0), c(0, 3, 0);
    EXPECT_TRUE(Triangle::Contains(a, b, c, a));
    EXPECT_TRUE(Triangle::Contains(a, b, c, {1.5, 0, 0}));
    EXPECT_TRUE(Triangle::Contains(a, b, c, {1, 1, 0}));
    EXPECT_FALSE(Triangle::Contains(a, b, c, {1, 1, 1}));
    // Inside needs X + Y of at most 3, and here the sum is 4.
    EXPECT_FALSE(Triangle::Contains(a, b, c, {2, 2, 0}));
    EXPECT_FALSE(Triangle::Contains(a, b, c, {-1, 1, 0}));
    EXPECT_FALSE(Triangle::Contains(a, b, c, {NaN, 1, 0}));
    // Coincident corners contain nothing; collinear ones only their sides.
    EXPECT_FALSE(Triangle::Contains(a, a, c, {0, 1, 0}));
    // The corners lie at 0, 3 and 6 on the X axis, so 4 falls on a side although the triangle has
    // no area.
    EXPECT_TRUE(Triangle::Contains(a, b, {6, 0, 0}, {4, 0, 0}));
    EXPECT_FALSE(Triangle::Contains(a, b, {6, 0, 0}, {4, 1, 0}));
}

// Interior points are inside at every scale and in every orientation: the sign test is on distances,
// not on cross products (areas) compared with a length tolerance.
TEST(TriangleContains, InteriorPointsAtEveryScaleAndTilt) {
    for (const double scale : {0.02, 0.5, 1.0, 3000.0, 1e6}) {
        const Point a(0, 0, 0), b(scale, 0, 0), c(0, scale, 0);
        EXPECT_TRUE(Triangle::Contains(a, b, c, Point(0.25, 0.25, 0) * scale)) << scale;
        // The point is past the slanted side by 0.2 / sqrt(2), about 0.14, times the scale. At
        // 0.02 that is only 0.0028, which must still count as outside.
        EXPECT_FALSE(Triangle::Contains(a, b, c, Point(0.6, 0.6, 0) * scale)) << scale;
    }
    // Rotating first and then adding the same shift to each corner gives a tilted triangle far
    // from the origin, where neither the plane nor the sides line up with an axis.
    const Matrix tilt = Matrix::RotationV(Point(1, 2, 3).UnitVector(), 37.0);
    const Point a = tilt.MultiplyTo({0, 0, 0}) + Point(5000, -2000, 800);
    const Point b = tilt.MultiplyTo({3000, 0, 0}) + Point(5000, -2000, 800);
    const Point c = tilt.MultiplyTo({400, 2500, 0}) + Point(5000, -2000, 800);
    const Point centroid = (a + b + c) / 3.0;
    EXPECT_TRUE(Triangle::Contains(a, b, c, centroid));
    EXPECT_TRUE(FromCorners(a, b, c).Contains(centroid));
    const Point normal = Point::Cross(b - a, c - a).UnitVector();
    // With the next check this brackets the tolerance across the plane: 0.01 away is outside and
    // 0.0005 still counts as inside.
    EXPECT_FALSE(Triangle::Contains(a, b, c, centroid + normal * 0.01));
    EXPECT_TRUE(Triangle::Contains(a, b, c, centroid + normal * 0.0005));
}

TEST(TriangleCrossing, SegmentThroughACornerGivesItOnce) {
    const Point a(0, 0, 0), b(4, 0, 0), c(0, 4, 0);
    // The segment follows Y = X. At (0, 0) it meets two sides at once, yet that corner may be
    // listed only once; the other crossing is (2, 2) on the slanted side.
    const PointArray through = Triangle::GetCrossPointXY(a, b, c, {-1, -1, 0}, {3, 3, 0});
    ASSERT_EQ(through.Count(), 2);
    ExpectPointNear(through[0], {0, 0, 0});
    ExpectPointNear(through[1], {2, 2, 0});
    // This segment lies on the same line but starts beyond the triangle, so crossings of the
    // extended line must not count.
    EXPECT_EQ(Triangle::GetCrossPointXY(a, b, c, {5, 5, 0}, {6, 6, 0}).Count(), 0);
}

TEST(TriangleTransforms, MirrorKeepsEveryCornerMirrored) {
    const Triangle base = FromCorners({1, 2, 0}, {5, 2, 1}, {2, 6, -1});
    for (const auto& flags : {std::array<bool, 3>{true, false, false}, std::array<bool, 3>{true, true, false},
                              std::array<bool, 3>{true, true, true}}) {
        Triangle t = base;
        t.Reverse(flags[0], flags[1], flags[2]);
        for (int i = 0; i < 3; ++i) {
            Point expected = base.Edge(i);
            expected.Reverse(flags[0], flags[1], flags[2]);
            // Corners are compared by index, so a mirror has to keep their numbering as well as
            // their positions.
            ExpectPointNear(t.Edge(i), expected, 1e-12);
        }
    }
    Triangle scaled = base;
    scaled *= 2.0;
    ExpectPointNear(scaled.Edge(1), base.Edge(1) * 2.0, 1e-12);
    Triangle turned = base;
    turned *= Matrix::RotationZ(90);
    ExpectPointNear(turned.Edge(2), Matrix::RotationZ(90).MultiplyTo(base.Edge(2)), 1e-12);
}

TEST(TriangleLists, SystemPointsAndRange) {
    const Triangle t = FromCorners({0.4, 0.6, 0}, {10.5, 0.2, 0}, {3.2, 7.7, 2});
    const auto points = t.GetEdgeSystemPointArray();
    // Coordinates are rounded to the nearest integer, not cut off: 0.4 becomes 0, 0.6 becomes 1
    // and 7.7 becomes 8. Z is dropped.
    EXPECT_EQ(points[0].X, 0);
    EXPECT_EQ(points[0].Y, 1);
    EXPECT_EQ(points[2].Y, 8);
    const System::Drawing::RectangleF range = t.GetBoundingRectangleF();
    // The smallest X and Y come from different corners. The sizes are 10.5 - 0.4 = 10.1 and 7.7 -
    // 0.2 = 7.5, and the wide tolerance allows for float precision.
    EXPECT_NEAR(range.X, 0.4f, 1e-5);
    EXPECT_NEAR(range.Y, 0.2f, 1e-5);
    EXPECT_NEAR(range.Width, 10.1f, 1e-5);
    EXPECT_NEAR(range.Height, 7.5f, 1e-5);
}

} // namespace
} // namespace Ostrel::Math
