#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/DivideSetting.h"
#include "ostrel/math/curve/Bezier.h"
#include "ostrel/platform/Exceptions.h"

#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;

const PointArray UnitSquare{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const PointArray Steps{{0, 0, 0}, {1, 0, 0}, {3, 0, 0}};

TEST(PointArrayPolyline, MeasuresInPlan) {
    EXPECT_EQ(PointArray({{0, 0, 5}, {3, 4, 0}}).LengthXY(false), 5);
    EXPECT_EQ(UnitSquare.LengthXY(true), 4);
    EXPECT_EQ(UnitSquare.GetInterpolaterArrayXY(true), (std::vector<double>{0, 0.25, 0.5, 0.75, 1.0}));
    const std::vector<double> steps = Steps.GetInterpolaterArrayXY(false);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_DOUBLE_EQ(steps[1], 1.0 / 3);
    EXPECT_EQ(steps[2], 1);
    // No plan length: every parameter 0 rather than 0/0.
    EXPECT_EQ(PointArray({{1, 1, 0}, {1, 1, 9}}).GetInterpolaterArrayXY(false), (std::vector<double>{0, 0}));
}

struct IndexCase {
    double t;
    int index;
    double u;
};

TEST(PointArrayPolyline, FindsTheSegmentOfAParameter) {
    const IndexCase cases[] = {{0.5, 1, 0.25}, {-0.5, 0, -1.5}, {1.5, 1, 1.75}, {0, 0, 0}, {1, 1, 1}};
    for (const IndexCase& c : cases) {
        double u = 99;
        EXPECT_EQ(Steps.LineIndexOfXY(false, c.t, u), c.index) << c.t;
        EXPECT_DOUBLE_EQ(u, c.u) << c.t;
    }
    double untouched = 99;
    EXPECT_EQ(PointArray({{0, 0, 0}, {0, 0, 7}}).LineIndexOfXY(false, 0.5, untouched), -1);
    EXPECT_EQ(untouched, 99);
}

TEST(PointArrayPolyline, PointsAtParameters) {
    ExpectPointNear(UnitSquare.LerpXY(true, 1.25), {1, 0, 0}, 1e-12);
    ExpectPointNear(UnitSquare.LerpXY(true, 0.25), {1, 0, 0}, 1e-12);
    ExpectPointNear(UnitSquare.LerpXY(true, -0.25), {0, 1, 0}, 1e-12);
    ExpectPointNear(PointArray({{0, 0, 0}, {2, 0, 10}}).LerpXY(false, 0.5), {1, 0, 5}, 1e-12);
    EXPECT_EQ(PointArray({{4, 5, 6}, {4, 5, 9}}).LerpXY(false, 0.5), (Point{4, 5, 6}));
    EXPECT_EQ(PointArray().LerpXY(false, 0.5), Point::Empty);
    // The closed wrap is exact: a parameter just short of a whole turn stays on the closing segment.
    ExpectPointNear(UnitSquare.LerpXY(true, 1.9995), {0, 0.002, 0}, 1e-12);
    ExpectPointNear(UnitSquare.LerpXY(true, -0.9995), {0.002, 0, 0}, 1e-12);
    const PointArray hall{{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}};
    ExpectPointNear(hall.LerpXY(true, 2.9996), {0, 5.6, 0}, 1e-6);
}

TEST(PointArrayPolyline, SegmentsWithoutPlanLengthTakeNoShare) {
    ExpectPointNear(PointArray({{0, 0, 0}, {0, 0, 5}, {3, 4, 0}}).LerpXY(false, 0), {0, 0, 0}, 1e-12);
    ExpectPointNear(PointArray({{0, 0, 0}, {4, 0, 0}, {4, 0, 0}}).LerpXY(false, 1), {4, 0, 0}, 1e-12);
    EXPECT_DOUBLE_EQ(PointArray({{0, 0, 0}, {0, 0, 0}, {5, 0, 0}}).GetProjectInterpolaterXY(false, {2, 1, 0}),
                     0.4);
}

TEST(PointArrayPolyline, ProjectsOntoTheNearestSegment) {
    EXPECT_EQ(UnitSquare.LineIndexOfXY(true, Point{0.5, 1.2, 0}), 2);
    EXPECT_DOUBLE_EQ(UnitSquare.GetProjectInterpolaterXY(true, {0.5, 1.2, 0}), 0.625);
    EXPECT_DOUBLE_EQ(Steps.GetProjectInterpolaterXY(false, {2, 5, 0}), 2.0 / 3);
}

TEST(PointArrayPolyline, TrimsBetweenParameters) {
    const PointArray run{{0, 0, 0}, {4, 0, 0}};
    EXPECT_EQ(run.TrimXY(false, 0.25, 0.75), (PointArray{{1, 0, 0}, {3, 0, 0}}));
    EXPECT_EQ(run.TrimXY(false, 0.75, 0.25), (PointArray{{3, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(Steps.TrimXY(false, 0, 1), Steps);
    // On a closed outline the piece on the closing segment is kept.
    const PointArray around = UnitSquare.TrimXY(true, 0.1, 0.9);
    ASSERT_EQ(around.Count(), 5);
    ExpectPointNear(around[0], {0.4, 0, 0}, 1e-12);
    ExpectPointNear(around[4], {0, 0.4, 0}, 1e-12);
    EXPECT_EQ(PointArray().TrimXY(false, 0.2, 0.5).Count(), 0);
}

TEST(PointArrayPolyline, CrossesLinesAndPolylines) {
    const PointArray run{{0, 0, 3}, {2, 0, 3}};
    EXPECT_EQ(run.GetCrossPointXY(false, {1, -1, 0}, {1, 1, 0}, 0.001), (PointArray{{1, 0, 0}}));
    EXPECT_EQ(run.GetCrossPointXY(false, {1, 1, 0}, {1, 2, 0}, 0.001).Count(), 0);
    EXPECT_EQ(run.GetCrossPointXY(false, {1, 1, 0}, {1, 2, 0}, 0.001, false), (PointArray{{1, 0, 0}}));
    EXPECT_TRUE(run.IsCrossLineXY(false, {1, -1, 0}, {1, 1, 0}, 0.001));
    EXPECT_FALSE(run.IsCrossLineXY(false, {1, 0, 0}, {1, 1, 0}, 0.001));
    const PointArray cross{{1, -1, 0}, {1, 1, 0}, {3, 1, 0}};
    EXPECT_EQ(run.GetCrossPointXY(false, cross, false, 0.001), (PointArray{{1, 0, 0}}));
    EXPECT_EQ(run.GetCrossPointProjectInterpolaterXY(false, cross, false, 0.001), std::vector<double>{0.5});
    // Extended by 2, the run reaches the far leg's line x = 3 beyond its end.
    const PointArray farLeg{{3, -1, 0}, {3, 1, 0}};
    EXPECT_TRUE(run.GetCrossPointProjectInterpolaterXY(false, farLeg, false, 0.001).empty());
    EXPECT_EQ(run.GetCrossPointProjectInterpolaterXY(false, farLeg, false, 0.001, 2),
              std::vector<double>{1.5});
}

TEST(PointArrayPolyline, DrawsBezierChains) {
    const Bezier arch({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0});
    const PointArray span{arch.S, arch.C1, arch.C2, arch.E};
    const PointArray five = span.BezierToMinPolyline(false);
    ASSERT_EQ(five.Count(), 5);
    ExpectPointNear(five[2], arch.Lerp(0.5), 1e-12);
    EXPECT_EQ(PointArray({{0, 0, 0}, {1, 0, 0}}).BezierToMinPolyline(false),
              (PointArray{{0, 0, 0}, {1, 0, 0}}));
    PointArray closedChain;
    for (int i = 0; i < 9; ++i) {
        const double a = i * 40.0 * std::numbers::pi / 180;
        closedChain.Add({std::cos(a), std::sin(a), 0});
    }
    const PointArray ring = closedChain.BezierToMaxPolyline(true);
    EXPECT_EQ(ring.Count(), 72);
    EXPECT_FALSE(ring[71] == ring[0]);
    EXPECT_EQ(span.BezierToPolyline(false, 6).Count(), 7);
    EXPECT_EQ(span.BezierToPolyline(false, 0).Count(), span.BezierToPolyline(false).Count());
    EXPECT_THROW((void)span.BezierToPolyline(false, 1 << 21), System::ArgumentOutOfRangeException);
}

TEST(PointArrayPolyline, SplinesPassThroughTheirPoints) {
    EXPECT_EQ(PointArray({{0, 0, 0}, {6, 0, 0}, {12, 0, 0}}).SplineToBezier(false),
              (PointArray{{0, 0, 0}, {1, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}, {11, 0, 0}, {12, 0, 0}}));
    const PointArray closedSpline = UnitSquare.SplineToBezier(true);
    EXPECT_EQ(closedSpline.Count(), 12);
    const PointArray drawn = UnitSquare.SplineToMinPolyline(true);
    EXPECT_EQ(drawn.Count(), 16);
    EXPECT_EQ(drawn[4], UnitSquare[1]);
}

TEST(PointArrayPolyline, AreasWithArcSpans) {
    const PointArray halfDisc{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    EXPECT_NEAR(halfDisc.AreaXY({false, true, true}), std::numbers::pi / 2, 1e-12);
    // A bulge into a square takes its segment away.
    const PointArray notched{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 1, 0}, {0, 2, 0}};
    const double chord = std::numbers::pi / 2 - 1; // half disc of radius 1 less its triangle
    EXPECT_NEAR(notched.AreaXY({false, false, false, true, true}), 4 - 1 - chord, 1e-12);
    EXPECT_EQ(halfDisc.AreaXY({}), PointArray(halfDisc).AreaXY());
    const PointArray chain = halfDisc.AreaXYToBezier({false, true, true});
    const PointArray outline = chain.BezierToMaxPolyline(true);
    EXPECT_NEAR(outline.AreaXY(), std::numbers::pi / 2, 1e-3);
}

} // namespace
} // namespace Ostrel::Math
