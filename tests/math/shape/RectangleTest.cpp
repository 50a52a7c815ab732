/*
 * Covers the rectangle in space: its corners and sides, changes of size, crossings with lines and
 * segments, containment, point layouts, marking lines, plan views and unions. Most cases use small
 * numbers that can be checked by hand, usually from Level or a square about the origin. Two tests
 * add turned or tilted rectangles at model scale, where coordinates carry rounding. Corners run
 * counter-clockwise from the upper right, and side i starts at corner i, which fixes the order of
 * many expected results.
 */
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/platform/Exceptions.h"

#include "support/PointExpect.h"
#include "support/SpatialFlags.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;
using Testing::Flags;

// The level rectangle with corner 2 at (0, 0) and corner 0 at (w, h).
Rectangle Level(double w, double h) {
    // The sizes pass through float: 10 and 4 survive exactly, while 0.02 is rounded.
    return Rectangle(System::Drawing::RectangleF(0, 0, static_cast<float>(w), static_cast<float>(h)));
}

TEST(RectangleCorners, FromThePlatformRectangle) {
    const Rectangle r = Level(10, 4);
    EXPECT_EQ(r.Center, Point(5, 2, 0));
    EXPECT_EQ(r.Edge(0), Point(10, 4, 0));
    EXPECT_EQ(r.Edge(2), Point(0, 0, 0));
    // An index out of range falls back to corner 0; wrapping by four would have given corner 1.
    EXPECT_EQ(r.Edge(9), r.Edge(0));
    // The last side closes the outline, from corner 3 back to corner 0.
    EXPECT_EQ(r.EdgeLine(3).S, Point(10, 0, 0));
    EXPECT_EQ(r.EdgeLine(3).E, Point(10, 4, 0));
    EXPECT_EQ(r.EdgeLine(4).S, r.EdgeLine(0).S);
    EXPECT_EQ(r.Top(), Point(5, 4, 0));
    EXPECT_EQ(r.Left(), Point(0, 2, 0));
    EXPECT_EQ(r.AreaSize(), 40.0);
    // Signed offsets from the centre along the width and height: corner 2 lies 5 to the left,
    // corner 1 lies 2 up.
    EXPECT_EQ(r.GetEdgeWidth(2), -5.0);
    EXPECT_EQ(r.GetEdgeHeight(1), 2.0);
    const System::Drawing::RectangleF range = r.GetRangeOnXY();
    EXPECT_EQ(range.X, 0.0f);
    EXPECT_EQ(range.Width, 10.0f);
    EXPECT_EQ(r.GetEdgePoint2DArray().Count(), 4);
}

TEST(RectangleChanges, ReverseSizeAndMoveEdgeLine) {
    Rectangle r = Level(10, 4);
    r.ReverseSize();
    EXPECT_EQ(r.Width, 4.0);
    EXPECT_EQ(r.Height, 10.0);
    ExpectPointNear(r.Edge(0), {10, 0, 0}); // the same region, turned by a quarter
    Rectangle moved = Level(10, 4);
    // Side 3 goes from x = 10 to x = -5, past the opposite side at x = 0. The width stays positive
    // at 5 and the width direction flips instead.
    moved.MoveEdgeLine(3, -15);
    EXPECT_EQ(moved.Width, 5.0);
    ExpectPointNear(moved.Center, {-2.5, 2, 0});
    EXPECT_EQ(moved.Vector, Point(-1, 0, 0));
    Rectangle top = Level(10, 4);
    // Only the top side moves, so the height grows by 2 and corner 2 stays in place.
    top.MoveEdgeLine(0, 2);
    EXPECT_EQ(top.Height, 6.0);
    ExpectPointNear(top.Edge(2), {0, 0, 0});
}

TEST(RectangleCrossing, LineThroughThePlane) {
    const Rectangle r = Level(10, 4);
    Point cross;
    EXPECT_TRUE(r.GetCrossPoint({3, 1, 5}, {0, 0, -1}, cross));
    EXPECT_EQ(cross, Point(3, 1, 0));
    EXPECT_FALSE(r.GetCrossPoint({12, 1, 5}, {0, 0, -1}, cross));
    EXPECT_EQ(cross, Point(12, 1, 0)); // written although outside
    Point untouched(7, 7, 7);
    // The direction is parallel to the plane, so there is no crossing and the output keeps its
    // value.
    EXPECT_FALSE(r.GetCrossPoint({3, 1, 5}, {1, 0, 0}, untouched));
    EXPECT_EQ(untouched, Point(7, 7, 7));
    EXPECT_TRUE(r.GetCrossPointOnSegment({3, 1, 5}, {3, 1, -5}, cross));
    // The segment ends at z = 1, before it reaches the plane.
    EXPECT_FALSE(r.GetCrossPointOnSegment({3, 1, 5}, {3, 1, 1}, cross));
}

TEST(RectangleCrossing, OutlineCrossingsInPlan) {
    const Rectangle r = Level(10, 4);
    const PointArray diagonal = r.GetCrossPointOnSegmentXY({-5, -5, 0}, {5, 5, 0});
    ASSERT_EQ(diagonal.Count(), 2);
    // Results follow the order of the sides, not the way along the segment: the top side's
    // crossing comes first although (0, 0) is met earlier. The corner at (0, 0) lies on two sides
    // but is listed once.
    EXPECT_EQ(diagonal[0], Point(4, 4, 0));
    EXPECT_EQ(diagonal[1], Point(0, 0, 0));
    // Both ends are inside, so the outline is not reached.
    EXPECT_EQ(r.GetCrossPointOnSegmentXY({1, 1, 0}, {2, 2, 0}).Count(), 0);
    EXPECT_EQ(r.GetCrossPointOnEdgeLineProlongationSegmentXY({1, 1, 0}, {2, 1, 0}).Count(), 2);
    // The sides count as endless lines here as well: y = x meets them at (4, 4), (0, 0) and (10,
    // 10).
    EXPECT_EQ(r.GetCrossPointOnProlongationSegmentXY({1, 1, 0}, {2, 2, 0}).Count(), 3); // (0, 0) once
}

// A segment from the centre out through a corner of a turned rectangle crosses the outline there,
// even when rounding puts the crossing a hair past the end of both sides at that corner.
TEST(RectangleCrossing, SegmentThroughATurnedCornerIsFound) {
    int lost = 0;
    for (int i = 0; i < 2000; ++i) {
        // Size, angle and position all change with i, so the rounding differs from case to case.
        // The sizes grow from 100 × 50 to about 14693 × 6247.
        Rectangle rect(Point(0, 0, 0), Point::ZVector, Point::XVector, 100 + 7.3 * i, 50 + 3.1 * i);
        rect.Rotate(Matrix::RotationZ(0.37 * i));
        rect.Move(Point(-3.7e4 + 41.0 * i, 2.9e4 - 23.0 * i, 0));
        const Point corner = rect.Edge(i % 4);
        const PointArray found =
            rect.GetCrossPointOnSegmentXY(rect.Center, corner + (corner - rect.Center) * 0.5);
        // Exactly one point near the corner counts as found; none, or the same corner twice,
        // counts as lost. Summing gives one failure with a total instead of up to 2000 messages.
        lost += found.Count() == 1 && found[0].IsNearXY(corner, 0.001) ? 0 : 1;
    }
    EXPECT_EQ(lost, 0);
}

TEST(RectangleSpatial, FlagsOfCornerSideAndCentre) {
    const Rectangle r = Level(10, 4);
    EXPECT_EQ(r.SpatialXY({10, 4, 0}), Flags(98));
    EXPECT_EQ(r.SpatialXY({5, 2, 0}), Flags(Testing::In));
    EXPECT_EQ(r.SpatialXY({10, 2, 0}), Flags(34));
    // 0.0005 short of the side at x = 10 gives other flags than a point exactly on it.
    EXPECT_EQ(r.SpatialXY({9.9995, 2, 0}), Flags(33));
    EXPECT_EQ(r.SpatialXY({20, 2, 0}), Flags(Testing::Out));
    EXPECT_EQ(r.SpatialXY(r), SpatialResult::None);
}

// Interior points of small rectangles and of tilted model-scale ones are inside.
TEST(RectangleContains, InteriorPointsAtEveryScale) {
    EXPECT_TRUE(Level(0.02, 0.02).Contains({0.005, 0.005, 0}));
    EXPECT_TRUE(Level(0.5, 0.5).Contains({0.1, 0.2485, 0}));
    EXPECT_TRUE(Level(0.5, 0.5).Contains({0.5, 0.25, 0})); // on a side
    EXPECT_FALSE(Level(0.5, 0.5).Contains({0.6, 0.25, 0}));
    Rectangle tilted(Point(1000, 2000, 300), Point(0, 0, 1), Point(1, 0, 0), 3000, 2500);
    tilted.Rotate(Matrix::RotationV(Point(1, -2, 0.5).UnitVector(), 41));
    EXPECT_TRUE(tilted.Contains(tilted.Center));
    EXPECT_TRUE(tilted.Contains(tilted.Edge(1)));
    // Four fifths of the way from the centre to corner 3, so still inside.
    EXPECT_TRUE(tilted.Contains(tilted.Center * 0.2 + tilted.Edge(3) * 0.8));
    // Right over the centre but 0.01 off the plane, which is enough to be outside.
    EXPECT_FALSE(tilted.Contains(tilted.Center + tilted.Normal * 0.01));
    Rectangle inner = tilted;
    inner.Scale(1.0); // same frame
    inner.Width = 100;
    // The height is unchanged, so two sides of `inner` lie on sides of `tilted`; shared sides
    // still count as contained.
    EXPECT_TRUE(tilted.Contains(inner));
    EXPECT_FALSE(inner.Contains(tilted));
}

TEST(RectangleContains, IntersectsWithCoplanarOnly) {
    const Rectangle a = Level(10, 4);
    Rectangle b = a;
    b.Move({8, 3, 0});
    EXPECT_TRUE(a.IntersectsWith(b));
    Rectangle touching = a;
    touching.Move({10, 0, 0});
    // Sharing only the side at x = 10 counts as intersecting.
    EXPECT_TRUE(a.IntersectsWith(touching));
    Rectangle apart = a;
    apart.Move({11, 0, 0});
    EXPECT_FALSE(a.IntersectsWith(apart));
    Rectangle inside = a;
    inside.Width = 2;
    inside.Height = 1;
    // No sides cross here, so the test must also notice one rectangle lying within the other.
    EXPECT_TRUE(a.IntersectsWith(inside));
    Rectangle above = b;
    above.Move({0, 0, 1});
    // In plan it overlaps just as `b` does, but it lies 1 higher, in a parallel plane.
    EXPECT_FALSE(a.IntersectsWith(above));
}

TEST(RectangleLayout, CentrePointsVectorAndRoundedCorners) {
    const Rectangle r(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 10, 10);
    const PointArray centre = r.GetCenterPointArray(4);
    ASSERT_EQ(centre.Count(), 4);
    // Four points divide the width into five gaps of 10 / 5 = 2, so the first lies at -5 + 2 = -3.
    ExpectPointNear(centre[0], {-3, 0, 0});
    ExpectPointNear(centre[3], {3, 0, 0});
    // A count of 0 still gives one point.
    EXPECT_EQ(r.GetCenterPointArray(0).Count(), 1);
    EXPECT_EQ(r.GetVector({3, 1, 0}), Point(1, 0, 0));
    // On the diagonal both offsets are equal, and the width direction wins the tie.
    EXPECT_EQ(r.GetVector({3, 3, 0}), Point(1, 0, 0));
    EXPECT_EQ(r.GetVector({1, -3, 0}), Point(0, -1, 0));
    const Arc corner = r.GetEdgeArc(2, 1);
    ExpectPointNear(corner.Center, {-4, -4, 0});
    EXPECT_EQ(corner.StartAngle, 180.0);
    // The arc about the lower left corner runs from 180° to 270° and ends where the shortened
    // bottom side starts, so arcs and lines join without a gap.
    ExpectPointNear(corner.E(), {-4, -5, 0}, 1e-12);
    const Line bottom = r.GetEdgeLine(2, 1);
    ExpectPointNear(bottom.S, {-4, -5, 0});
    ExpectPointNear(bottom.E, {4, -5, 0});
}

TEST(RectangleLayout, EvenlySpacedPoints) {
    const Rectangle square(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 10, 10);
    const PointArray four = square.GetEvenlySpacePointArray(4);
    ASSERT_EQ(four.Count(), 4);
    // The points are the centres of 2 × 2 cells, filled row by row from the upper left.
    ExpectPointNear(four[0], {-2.5, 2.5, 0});
    ExpectPointNear(four[3], {2.5, -2.5, 0});
    const Rectangle wide(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 40, 10);
    // The grid follows the proportions: 40 × 10 takes four points as a single row of 10 × 10
    // cells.
    const PointArray row = wide.GetEvenlySpacePointArray(4);
    ASSERT_EQ(row.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        ExpectPointNear(row[i], {-15.0 + 10 * i, 0, 0});
    }
    const PointArray seven = square.GetEvenlySpacePointArray(7);
    ASSERT_EQ(seven.Count(), 7);
    // Seven points fill rows of 3, 3 and 1. The lowest row's cell centre lies at -5 + 10 / 6 = -10
    // / 3.
    EXPECT_NEAR(seven[6].X, seven[0].X, 1e-12); // the last row's one point in the left column
    EXPECT_NEAR(seven[6].Y, -10.0 / 3, 1e-12);
    EXPECT_EQ(square.GetEvenlySpacePointArray(0).Count(), 0);
    const Rectangle flat(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 0, 10);
    EXPECT_EQ(flat.GetEvenlySpacePointArray(9).Count(), 9); // no columns to spread over: one column
    EXPECT_THROW((void)square.GetEvenlySpacePointArray(Arc::MaximumDivideCount + 1),
                 System::ArgumentOutOfRangeException);
}

TEST(RectangleMarking, PatternsAndNulls) {
    const Rectangle r(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 10, 4);
    // An unknown pattern gives no value, and so does the hatch pattern with a pitch of 0.
    EXPECT_FALSE(r.GetLines(5, 1).has_value());
    EXPECT_FALSE(r.GetLines(4, 0).has_value());
    // A pitch of 6 exceeds both half sizes, so only the two centre lines remain.
    EXPECT_EQ(r.GetLines(0, 6)->size(), 2u);
    const auto grid = r.GetLines(0, 2);
    ASSERT_EQ(grid->size(), 6u); // the centre lines, then x = ±2 and ±4; 2 is not below H/2
    const auto diagonals = r.GetLines(1, 0);
    ASSERT_EQ(diagonals->size(), 2u);
    ExpectPointNear((*diagonals)[0].S, r.Edge(0));
    const auto tee = r.GetLines(2, 0);
    ASSERT_EQ(tee->size(), 2u);
    ExpectPointNear((*tee)[0].S, {0, 1.875, 0}); // stem top: c + b·h with h = 2.5, c = −0.625
    const auto ticks = r.GetLines(3, 0);
    ASSERT_EQ(ticks->size(), 4u);
    ExpectPointNear((*ticks)[0].E, r.Edge(0));
    // The hatch lines run at 45° and end on the outline.
    const auto hatch = r.GetLines(4, 1);
    // The loop below dereferences the optional, so the test must stop here if it is empty.
    ASSERT_TRUE(hatch.has_value());
    EXPECT_GT(hatch->size(), 4u);
    for (const Line& line : *hatch) {
        EXPECT_NEAR(std::abs(line.Vector().X), std::abs(line.Vector().Y), 1e-9);
        EXPECT_TRUE(r.Contains(line.S));
        EXPECT_TRUE(r.Contains(line.E));
    }
    // Such a pitch would ask for about 10 / 1e-9 = 10 billion lines, so it is refused by an
    // exception before they are built.
    EXPECT_THROW((void)r.GetLines(0, 1e-9), System::ArgumentOutOfRangeException);
    EXPECT_THROW((void)r.GetLines(4, 1e-9), System::ArgumentOutOfRangeException);
}

TEST(RectangleSeeming, DiagonalsAndUpwardSides) {
    Rectangle upright(Point(0, 0, 0), Point(0, -1, 0), Point(1, 0, 0), 4, 2); // YVector = +Z
    const Line seen = upright.GetSeemingLineXY();
    ExpectPointNear(seen.S, upright.Edge(0));
    ExpectPointNear(seen.E, upright.Edge(2));
    const PointArray top = upright.GetSeemingPolylineXY();
    ASSERT_EQ(top.Count(), 2);
    // Corners 0 and 1 are the ends of the upper side, at z = 1.
    ExpectPointNear(top[0], upright.Edge(0));
    ExpectPointNear(top[1], upright.Edge(1));
    const Line across = upright.GetOnCenterMaximalLine({0, 0, 1});
    // The line through the centre spans the full width of 4, neither the height of 2 nor the
    // diagonal.
    EXPECT_NEAR(across.Length(), 4.0, 1e-12);
}

TEST(RectangleUnion, GrowsInItsOwnPlanDirection) {
    Rectangle a(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 2, 2);
    const Rectangle b(Point(5, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 2, 4);
    ASSERT_TRUE(a.UnionXY(b));
    ExpectPointNear(a.Center, {2.5, 0, 0});
    // In x the two reach from -1 to 6, hence width 7 and centre 2.5; the height of 4 comes from
    // `b`.
    EXPECT_DOUBLE_EQ(a.Width, 7.0);
    EXPECT_DOUBLE_EQ(a.Height, 4.0);
    Rectangle turned(Point(0, 0, 0), Point(0, 0, 1), Point(0, 1, 0), 2, 2);
    ASSERT_TRUE(turned.UnionXY(b));
    EXPECT_NEAR(turned.Height, 7.0, 1e-12); // the union's long side lies along the turned Y axis
    ExpectPointNear(turned.Vector, {0, 1, 0}, 1e-12);
    Rectangle tiltedA(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), 2, 2);
    const Rectangle tiltedB(Point(0, 0, 5), Point(1, 0, 0), Point(0, 1, 0), 2, 2);
    // Both stand upright and are seen edge-on in plan, so no union is made.
    EXPECT_FALSE(tiltedA.UnionXY(tiltedB));
}

TEST(RectangleComparison, SizesAndNearness) {
    const Rectangle a = Level(10, 4);
    Rectangle b = a;
    b.Height = 5;
    EXPECT_FALSE(a.IsEqualSize(b));
    // The widths are equal, so a greater height alone makes it larger, while equal sizes do not.
    EXPECT_TRUE(b.IsLargeSize(a));
    EXPECT_FALSE(a.IsLargeSize(a));
    EXPECT_TRUE(a.IsNear(a));
    EXPECT_FALSE(a.IsNear(b));
    EXPECT_TRUE(Rectangle().IsZeroSize());
}

} // namespace
} // namespace Ostrel::Math
