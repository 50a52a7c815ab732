/*
 * Checks the corner lists of a trapezoid and an H-section, and how these and a ShapeOfOType
 * respond to moving, scaling, mirroring and turning. Sample and Beam are constant fixtures; a test
 * copies one before transforming it, so the untouched fixture can supply the expected corners.
 * Results are compared with points worked out by hand, or with the fixture's corners put through
 * the same transform one point at a time.
 */
#include "ostrel/math/shape/ShapeOfHType.h"
#include "ostrel/math/shape/ShapeOfOType.h"
#include "ostrel/math/shape/Trapezoid.h"
#include "ostrel/math/vector/Matrix.h"

#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;

constexpr Trapezoid Sample(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 4, 2, 2, 0.5);
constexpr ShapeOfHType Beam(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 200, 100, 6, 8);

// Ignores order, because a mirrored shape may list its corners from another start or the other way
// round. Both arrays hold N points, so finding every point of a in b pairs them off fully as long
// as the points of a are distinct.
template <std::size_t N>
bool SameSet(const std::array<Point, N>& a, const std::array<Point, N>& b) {
    return std::ranges::all_of(
        a, [&](Point p) { return std::ranges::any_of(b, [&](Point q) { return p.IsNear(q, 1e-12); }); });
}

// The signed plan area of a closed outline (positive counter-clockwise).
template <std::size_t N>
double SignedAreaXY(const std::array<Point, N>& ring) {
    double sum = 0.0;
    for (std::size_t i = 0; i < N; ++i) {
        const Point a = ring[i];
        // The modulo joins the last vertex to the first; without it the closing side would be left
        // out of the sum.
        const Point b = ring[(i + 1) % N];
        sum += a.X * b.Y - b.X * a.Y;
    }
    return sum / 2.0;
}

TEST(TrapezoidCorners, FromTheDimensions) {
    const auto corners = Sample.Edges();
    // The base point sits at mid-height, so Y is ±1. The top, 2 wide, is centred on the offset
    // 0.5, giving 0.5 ± 1; the bottom, 4 wide, gives ±2.
    ExpectPointNear(corners[0], {1.5, 1, 0});
    ExpectPointNear(corners[1], {-0.5, 1, 0});
    ExpectPointNear(corners[2], {-2, -1, 0});
    ExpectPointNear(corners[3], {2, -1, 0});
}

// A mirror turns YVector over; the corners must land on their mirror images, not on a point
// reflection of them.
TEST(TrapezoidTransforms, MirrorKeepsTheCornersMirrored) {
    using Flags = std::array<bool, 3>;
    for (const Flags& f : {Flags{true, false, false}, Flags{false, true, false}, Flags{true, true, false},
                           Flags{true, true, true}, Flags{false, false, true}}) {
        Trapezoid t = Sample;
        t.Reverse(f[0], f[1], f[2]);
        std::array<Point, 4> expected = Sample.Edges();
        for (Point& p : expected) {
            p.Reverse(f[0], f[1], f[2]);
        }
        EXPECT_TRUE(SameSet(t.Edges(), expected)) << f[0] << f[1] << f[2];
    }
    Trapezoid t = Sample;
    t.Reverse(true, false, false);
    EXPECT_TRUE(SameSet(t.Edges(), {Point(-1.5, 1, 0), Point(0.5, 1, 0), Point(2, -1, 0), Point(-2, -1, 0)}));
}

TEST(TrapezoidTransforms, MoveScaleTurn) {
    Trapezoid t = Sample;
    t += Point(1, 0, 0);
    t *= 2.0;
    // (1.5, 1) moves to (2.5, 1) and doubles to (5, 2); the quarter turn then maps (x, y) to (-y,
    // x).
    ExpectPointNear(t.Edges()[0], {5, 2, 0});
    t *= Matrix::RotationZ(90);
    ExpectPointNear(t.Edges()[0], {-2, 5, 0}, 1e-12);
}

TEST(HSection, OutlineIsCounterClockwise) {
    const auto outline = Beam.Edges();
    // Half the web is 6 / 2 = 3, and the flange's inner face lies at 100 / 2 - 8 = 42.
    ExpectPointNear(outline[3], {-3, 42, 0});
    ExpectPointNear(outline[9], {3, -42, 0});
    EXPECT_NEAR(SignedAreaXY(outline), 2 * 200 * 8 + 6 * 84, 1e-9);
}

// Scaling keeps the section similar: the plates scale too, so a small scale cannot turn it inside out.
TEST(HSection, ScaleKeepsTheSectionSimilar) {
    ShapeOfHType doubled = Beam;
    doubled.Scale(2);
    EXPECT_EQ(doubled.Width, 400.0);
    EXPECT_EQ(doubled.FlangeWidth, 12.0);
    EXPECT_EQ(doubled.FlangeHeight, 16.0);
    ShapeOfHType small = Beam;
    // The height becomes 0.1 and the flange 0.008, so the web's top is at 0.05 - 0.008 = 0.042. A
    // flange left at 8 would put it far below zero.
    small *= 0.001;
    const auto outline = small.Edges();
    EXPECT_NEAR(SignedAreaXY(outline), (2 * 200 * 8 + 6 * 84) * 1e-6, 1e-15);
    EXPECT_GT(outline[3].Y, 0.0); // the web's top stays above the centre
    ShapeOfOType tube(Point(1, 1, 0), Point(0, 0, 1), Point(1, 0, 0), 100, 50, 5);
    tube *= 2.0;
    EXPECT_EQ(tube.FlangeThickness, 10.0);
    EXPECT_EQ(tube.BasePoint, Point(2, 2, 0));
}

TEST(HSection, MirrorAndTurnKeepTheOutline) {
    ShapeOfHType mirrored = Beam;
    // Moved off the origin first, so that a mirror about the section's own centre would not pass.
    mirrored.Move({10, 0, 0});
    mirrored.Reverse(true, false, false);
    std::array<Point, 12> expected = Beam.Edges();
    for (Point& p : expected) {
        p += Point(10, 0, 0);
        p.Reverse(true, false, false);
    }
    EXPECT_TRUE(SameSet(mirrored.Edges(), expected));
    ShapeOfOType tube(Point(1, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 100, 50, 5);
    tube *= Matrix::RotationZ(90);
    ExpectPointNear(tube.BasePoint, {0, 1, 0}, 1e-15);
    ExpectPointNear(tube.YVector(), {-1, 0, 0}, 1e-15);
}

} // namespace
} // namespace Ostrel::Math
