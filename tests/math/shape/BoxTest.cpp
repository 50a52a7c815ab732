/*
 * Checks Box against hand-computed values, mostly on one shared upright box, Sample. The tests go
 * from its corners, faces and lines to point, line and box queries, then to relabelled axes, and
 * last to operations that change a box. Sample is const, so each changing test works on its own
 * copy and no test depends on another. SameCorners compares two boxes as solids when their axes
 * differ.
 */
#include "ostrel/math/shape/Box.h"
#include "ostrel/math/vector/Matrix.h"

#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The centre is the middle of the bottom face, not of the solid: x runs from -2 to 2, y from -1 to
// 1 and z from 0 to 3.
const Box Sample(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 4, 2, 3);

// Whether the two boxes have the same eight corners as sets (0.001).
bool SameCorners(const Box& a, const Box& b) {
    // One direction is enough: when the eight corners of `a` are distinct, their matches use up
    // all eight of `b`.
    for (int i = 0; i < 8; ++i) {
        bool found = false;
        for (int j = 0; j < 8 && !found; ++j) {
            found = a.Edge(i).IsNear(b.Edge(j), 1e-9);
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

TEST(BoxGeometry, CornersFacesAndCentreLines) {
    EXPECT_EQ(Sample.Edge(0), Point(2, 1, 0));
    EXPECT_EQ(Sample.Edge(6), Point(-2, -1, 3));
    // A corner index out of range falls back to corner 0, while a bad edge or face index below
    // gives an empty result.
    EXPECT_EQ(Sample.Edge(-1), Sample.Edge(0));
    EXPECT_EQ(Sample.Median(), Point(0, 0, 1.5));
    EXPECT_EQ(Sample.PlaneCenter(5), Point(2, 0, 1.5));
    // The centre line runs from the top face down to the base.
    EXPECT_EQ(Sample.CenterLineOfNormal().S, Point(0, 0, 3));
    EXPECT_EQ(Sample.CenterLineOfNormal().E, Point(0, 0, 0));
    EXPECT_EQ(Sample.EdgeLine(10).S, Sample.Edge(2));
    EXPECT_EQ(Sample.EdgeLine(10).E, Sample.Edge(6));
    EXPECT_EQ(Sample.EdgeLine(12).S, Line::Empty.S);
    EXPECT_EQ(Sample.UpperHeight(), 3.0);
    EXPECT_EQ(Sample.LowerHeight(), 0.0);
    EXPECT_EQ(Sample.PlaneNormal(6), Point::Empty);
    // Every face's rectangle holds exactly four of the box's corners and faces outwards.
    for (int face = 0; face < 6; ++face) {
        const Rectangle rect = Sample.Plane(face);
        EXPECT_EQ(rect.Normal, Sample.PlaneNormal(face));
        // The vector from the middle of the solid to a face centre points outwards, so a positive
        // dot product means the normal does too.
        EXPECT_GT(Point::Dot(rect.Center - Sample.Median(), rect.Normal), 0.0) << face;
        for (int corner = 0; corner < 4; ++corner) {
            const Point p = rect.Edge(corner);
            const bool isCorner =
                std::ranges::any_of(Sample.GetEdges(), [&](Point c) { return c.IsNear(p, 1e-12); });
            EXPECT_TRUE(isCorner) << face << " " << corner;
        }
    }
    EXPECT_EQ(Sample.CentralPlaneByVectorNormal().Center, Sample.Median());
    EXPECT_EQ(Sample.CentralPlaneByVectorYVector().Center, Sample.Median());
    EXPECT_EQ(Sample.CentralPlaneByYVectorVector().Center, Sample.Median());
    EXPECT_EQ(Sample.Plane(-1).Width, 0.0);
}

TEST(BoxQueries, ContainsWithSlack) {
    // The slack is 0.001: 0.0009 beyond a face still counts as inside, 0.002 does not.
    EXPECT_TRUE(Sample.Contains({2.0009, 0, 0}));
    EXPECT_TRUE(Sample.Contains({0, 0, -0.0009}));
    EXPECT_FALSE(Sample.Contains({0, 0, -0.002}));
    // NaN must count as outside, although it is neither below nor above a limit.
    EXPECT_FALSE(Sample.Contains({NaN, 0, 1}));
    const PointArray outside = Sample.GetOutSidePoints(PointArray{{0, 0, 1}, {5, 0, 1}, {0, 0, 4}});
    ASSERT_EQ(outside.Count(), 2);
    EXPECT_EQ(outside[0], Point(5, 0, 1));
}

TEST(BoxQueries, CrossPointsAndOverlap) {
    EXPECT_EQ(Sample.GetCrossPoints({0, 0, 10}, {0, 0, -1}).Count(), 2);
    // The edge belongs to two side faces, yet only its two ends are reported.
    EXPECT_EQ(Sample.GetCrossPoints({2, 1, 10}, {0, 0, -1}).Count(), 2); // along an upright edge
    // Past the corner x exceeds 2 and before it y exceeds 1, so the line meets the box in this one
    // point. Three faces share it, but it is counted once.
    EXPECT_EQ(Sample.GetCrossPoints({2, 1, 0}, {1, -1, 1}).Count(), 1);  // touching one corner
    EXPECT_EQ(Sample.GetCrossPoints({5, 5, 10}, {0, 0, -1}).Count(), 0);
    EXPECT_TRUE(Sample.IsOverlap(Line({-5, 0, 1}, {5, 0, 1})));
    // Lies wholly inside and crosses no face, so overlap cannot rest on face crossings alone.
    EXPECT_TRUE(Sample.IsOverlap(Line({-0.5, 0, 1}, {0.5, 0, 1})));
    EXPECT_FALSE(Sample.IsOverlap(Line({-5, 5, 1}, {5, 5, 1})));
    Box other = Sample;
    other.Move({3, 0, 0});
    EXPECT_TRUE(Sample.IsOverlap(other));
    Box inner = Sample;
    inner.Inflate(-1);
    inner.Move({0, 0, 0.5});
    EXPECT_TRUE(Sample.IsOverlap(inner));
    // Adds to the first move: the box now spans x from 6 to 10, clear of Sample's side at 2.
    other.Move({5, 0, 0});
    EXPECT_FALSE(Sample.IsOverlap(other));
}

TEST(BoxRelabelling, SameSolidUnderOtherAxes) {
    const Box side = Sample.GetSameBox({1, 0, 0});
    EXPECT_EQ(side.Normal, Point(1, 0, 0));
    // The old width of 4, measured along X, becomes the depth once X is the normal.
    EXPECT_EQ(side.Depth, 4.0);
    EXPECT_TRUE(SameCorners(side, Sample));
    EXPECT_TRUE(Sample.IsSameBox(side));
    EXPECT_TRUE(side.IsSameBox(Sample));
    const Box along = Sample.GetSameBox({0, 1, 0}, {-1, 0, 0});
    EXPECT_EQ(along.Vector, Point(-1, 0, 0));
    EXPECT_TRUE(SameCorners(along, Sample));
    EXPECT_TRUE(Sample.IsSameBox(along));
    const Box narrow(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 2, 5, 1);
    // The longer side becomes the width, so the width direction changes to the old Y direction.
    const Box beam = narrow.GetSameBoxforBeamCase({0, 0, 1});
    EXPECT_EQ(beam.Width, 5.0);
    ExpectPointNear(beam.Vector, narrow.YVector());
    EXPECT_TRUE(SameCorners(beam, narrow));
    Box moved = Sample;
    moved.Move({0.01, 0, 0});
    EXPECT_FALSE(Sample.IsSameBox(moved));
    Box taller = Sample;
    // The four base corners still coincide, so only the upper ones tell the boxes apart.
    taller.Depth = 3.5;
    EXPECT_FALSE(Sample.IsSameBox(taller));
}

TEST(BoxChanges, ExpandTransformAndData) {
    Box grown = Sample;
    // The point stretches x to -2..5, giving width 7 and middle 1.5. It also lowers the base to z
    // = -1, so the depth up to z = 3 becomes 4.
    grown.ExpandArea(Point(5, 0, -1));
    EXPECT_EQ(grown.Width, 7.0);
    EXPECT_EQ(grown.Center, Point(1.5, 0, -1));
    EXPECT_EQ(grown.Depth, 4.0);
    // A box of zero size still counts as the point (1, 1, 1). With the two added points the ranges
    // are x 0..3, y -1..2 and z 0..2.
    Box fromPoint(Point(1, 1, 1), Point(0, 0, 1), Point(1, 0, 0), 0, 0, 0);
    fromPoint.ExpandArea(PointArray{{3, -1, 2}, {0, 2, 0}});
    EXPECT_EQ(fromPoint.Width, 3.0);
    EXPECT_EQ(fromPoint.Height, 3.0);
    EXPECT_EQ(fromPoint.Depth, 2.0);
    EXPECT_TRUE(fromPoint.Contains({1.5, 0.5, 1}));

    Box scaled = Sample;
    scaled *= 2.0;
    // Scaling works about the origin and reaches position and sizes alike: (-2, -1, 3) doubles.
    EXPECT_EQ(scaled.Edge(6), Point(-4, -2, 6));
    Box turned = Sample;
    turned *= Matrix::RotationZ(90);
    ExpectPointNear(turned.Edge(0), {-1, 2, 0});
    Box mirrored = Sample;
    mirrored.Reverse(false, false, true);
    EXPECT_EQ(mirrored.Normal, Point(0, 0, -1));

    const auto data = Sample.GetData();
    Box copy;
    EXPECT_TRUE(copy.SetData(data));
    EXPECT_EQ(copy, Sample);
    // Eleven values cannot hold three points and three sizes, so the span is rejected.
    EXPECT_FALSE(copy.SetData(std::span<const double>(data.data(), 11)));
    EXPECT_TRUE(Box().IsInvalid());
    EXPECT_TRUE(Box().IsEmpty());
    EXPECT_FALSE(Sample.IsEmpty());
    EXPECT_EQ(Sample.GetRangeOnXY().Width, 4.0f);
}

} // namespace
} // namespace Ostrel::Math
