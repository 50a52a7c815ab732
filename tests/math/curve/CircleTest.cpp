#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/platform/Exceptions.h"

#include "math/collection/PointArrayExpect.h"
#include "support/DivideSettingFixture.h"
#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;
using Testing::ExpectPointsNear;
using Testing::MakeSetting;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The unit frame: Vector X, Normal Z, R = 10 about the origin.
constexpr Circle Level{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 10};
// Standing in the XZ plane with angle 90 pointing up (YVector = Z).
constexpr Circle Upright{{0, 0, 0}, {0, -1, 0}, {1, 0, 0}, 10};

void ExpectLineNear(const Line& actual, const Line& expected, double tolerance = 1e-9) {
    ExpectPointNear(actual.S, expected.S, tolerance);
    ExpectPointNear(actual.E, expected.E, tolerance);
}

TEST(CircleFrame, PointsAnglesAndEdgesFollowTheFrame) {
    // A tilted frame: Vector along Y, Normal along X, so YVector = X × Y = Z.
    const Circle c{{1, 2, 3}, {1, 0, 0}, {0, 1, 0}, 2};
    EXPECT_EQ(c.YVector(), Point(0, 0, 1));
    ExpectPointNear(c.GetPointInCircumference(90), {1, 2, 5});
    ExpectPointNear(c.GetPointInCircumference(-90), {1, 2, 1});
    const std::array<Point, 4> edges = c.Edges();
    EXPECT_EQ(edges[0], Point(1, 4, 3));
    EXPECT_EQ(edges[1], Point(1, 2, 5));
    EXPECT_EQ(edges[2], Point(1, 0, 3));
    EXPECT_EQ(edges[3], Point(1, 2, 1));
    EXPECT_EQ(c.Edge(7), edges[0]);

    // Off-plane points keep their in-plane direction.
    EXPECT_DOUBLE_EQ(c.GetAngle({50, 2, 4}), 90.0);
    EXPECT_DOUBLE_EQ(c.GetAngle({0, 1, 3}), 180.0);
    ExpectPointNear(c.Project({50, 2, 10}), {1, 2, 5});
    // Moved along (1, 0, 1) onto the plane x = 1 first: (3, 2, 3) lands on (1, 2, 1).
    ExpectPointNear(c.Project({3, 2, 3}, {1, 0, 1}), {1, 2, 1});
    // A direction along the plane leaves the point where it is.
    ExpectPointNear(c.Project({3, 2, 3}, {0, 1, 0}), {1, 4, 3});
    EXPECT_DOUBLE_EQ(c.Length(), 4.0 * 3.141592653589793);
}

TEST(CircleFrame, TransformsMoveCentreAndAxes) {
    Circle c{{1, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2};
    c += Point(0, 1, 0);
    EXPECT_EQ(c.Center, Point(1, 1, 0));
    c *= 3.0;
    EXPECT_EQ(c.Center, Point(3, 3, 0));
    EXPECT_EQ(c.Radius, 6.0);
    c *= Matrix::RotationX(90);
    ExpectPointNear(c.Center, {3, 0, 3});
    ExpectPointNear(c.Normal, {0, -1, 0});
    ExpectPointNear(c.Vector, {1, 0, 0});
    c.Reverse(true, false, true);
    ExpectPointNear(c.Center, {-3, 0, -3});
    ExpectPointNear(c.Vector, {-1, 0, 0});
    EXPECT_TRUE(c.IsNear({{-3, 0, -3}, {0, -1, 0}, {-1, 0, 0}, 6.0005}));
    EXPECT_FALSE(c.IsNear({{-3, 0, -3}, {0, -1, 0}, {-1, 0, 0}, 6.0005}, 0.0001));
}

TEST(CircleDivide, RunsFromAngleZeroOneStepShortOfClosing) {
    ExpectPointsNear(Level.Divide(4), {{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}, {0, -10, 0}}, 1e-12);
    // The sequence is one rotation applied step by step, not points placed by angle.
    const Circle tilted{{1, 2, 3}, Point(1, 1, 1).UnitVector(), Point(1, -1, 0).UnitVector(), 7};
    const Matrix m = Matrix::RotationV(tilted.Normal, 360.0 / 7);
    const PointArray points = tilted.Divide(7);
    ASSERT_EQ(points.Count(), 7);
    Point r = tilted.Vector * 7.0;
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(points[i], tilted.Center + r) << i;
        r = m.MultiplyTo(r);
    }
    for (const int count : {1, 0, -5}) {
        ExpectPointsNear(Level.Divide(count), {{10, 0, 0}}, 0);
    }
}

TEST(CircleDivide, SettingGivesTheCountAndHostileCountsAreRefused) {
    const DivideSetting fine = MakeSetting(1, 10, 100, 8);
    const Circle big{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1000};
    EXPECT_EQ(big.Divide(&fine).Count(), 72);
    EXPECT_EQ(big.Divide(Circle::MaximumDivideCount).Count(), Circle::MaximumDivideCount);
    EXPECT_THROW((void)big.Divide(Circle::MaximumDivideCount + 1), System::ArgumentOutOfRangeException);
    // A setting that asks for two billion points is refused instead of allocating them.
    const DivideSetting hostile = MakeSetting(0, 0, std::numeric_limits<int>::max(), 0);
    EXPECT_THROW((void)big.Divide(&hostile), System::ArgumentOutOfRangeException);
}

TEST(CircleDivide, RangeOnXYBoxesTheDefaultDivision) {
    DivideSetting& shared = Calc::DefaultDivideSetting();
    const DivideSetting saved = shared.Clone();
    shared.Copy(MakeSetting(1, 10, 100, 8));
    const Circle c{{5, 5, 0}, {0, 0, 1}, {1, 0, 0}, 1000};
    EXPECT_EQ(c.Divide().Count(), 72);
    const System::Drawing::RectangleF range = c.GetRangeOnXY();
    shared.Copy(saved);
    EXPECT_FLOAT_EQ(range.X, -995.0f);
    EXPECT_FLOAT_EQ(range.Width, 2000.0f);
}

TEST(CircleCrossPoint, LineAgainstCircleAboutTheOrigin) {
    struct Case {
        Point sp, ep;
        std::vector<Point> expected;
    };
    const Case cases[] = {
        {{-10, 3, 7}, {10, 3, -7}, {{4, 3, 0}, {-4, 3, 0}}},
        {{3, -10, 0}, {3, 10, 0}, {{3, 4, 0}, {3, -4, 0}}}, // steep: solved for y
        {{-10, 5, 0}, {10, 5, 0}, {{0, 5, 0}}},             // tangent
        {{-10, 6, 0}, {10, 6, 0}, {}},
        {{1, 1, 0}, {1.0005, 1.0005, 9}, {}}, // no direction in plan
    };
    for (const Case& c : cases) {
        ExpectPointsNear(Circle::GetCrossPoint(5, c.sp, c.ep), c.expected, 1e-12);
    }
    // Only the crossings on the segment, in the same order.
    ExpectPointsNear(Circle::GetCrossPointOnSegment(5, {0, 3, 0}, {10, 3, 0}), {{4, 3, 0}});
}

TEST(CircleCrossPoint, InstanceFormsWorkInTheCirclesPlane) {
    // The upright circle: a horizontal line at height 6 meets it at x = ±8.
    ExpectPointsNear(Upright.GetCrossPoint({-20, 4, 6}, {20, 4, 6}), {{8, 0, 6}, {-8, 0, 6}}, 1e-9);
    // A tilted circle: every crossing lies on it.
    const Circle tilted{{1, 2, 3}, Point(0, 1, 1).UnitVector(), {1, 0, 0}, 5};
    const PointArray points = tilted.GetCrossPoint({-9, 0, 0}, {9, 4, 7});
    ASSERT_EQ(points.Count(), 2);
    for (const Point p : points) {
        EXPECT_NEAR(p.Distance(tilted.Center), 5.0, 1e-9);
        EXPECT_NEAR(Point::Dot(p - tilted.Center, tilted.Normal), 0.0, 1e-9);
    }
    // XY: a vertical line through (3, 0) meets the level circle where a plan line x = 3 would.
    ExpectPointsNear(Level.GetCrossPointXY({3, 0, 5}, {3, 1, -5}),
                     {{3, 9.539392014169456, 0}, {3, -9.539392014169456, 0}});
}

TEST(CircleCrossPoint, TwoCirclesInPlan) {
    const Circle a{{0, 0, 2}, {0, 0, 1}, {1, 0, 0}, 5};
    ExpectPointsNear(a.GetCrossPointXY(Circle{{8, 0, 9}, {0, 0, 1}, {1, 0, 0}, 5}), {{4, -3, 2}, {4, 3, 2}});
    ExpectPointsNear(a.GetCrossPointXY(Circle{{10, 0, 0}, {0, 0, 1}, {1, 0, 0}, 5}), {{5, 0, 2}, {5, 0, 2}});
    struct Case {
        Point center;
        double radius;
    };
    const Case none[] = {{{0.0005, 0, 0}, 3}, {{11, 0, 0}, 5}, {{1, 0, 0}, 2}, {{NaN, 0, 0}, 5}};
    for (const Case& c : none) {
        EXPECT_EQ(a.GetCrossPointXY(Circle{c.center, {0, 0, 1}, {1, 0, 0}, c.radius}).Count(), 0);
    }
}

TEST(CircleCrossPoint, PolarLineJoinsTheTangentPoints) {
    const double h = std::sqrt(75.0) / 2.0;
    const Circle c{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, 5};
    // Ordered along Vector (here Y).
    ExpectLineNear(c.GetPolarLineXY({10, 0, 4}), {{2.5, -h, 4}, {2.5, h, 4}});
    EXPECT_TRUE(std::isnan(c.GetPolarLineXY({1, 0, 0}).S.X));
}

TEST(CircleSeeming, LinesAndArcOfAnUprightCircle) {
    ExpectLineNear(Upright.GetSeemingLineXY(), {{10, 0, 0}, {-10, 0, 0}});
    ExpectLineNear(Upright.GetSeemingLine(0.0), {{0, 0, -10}, {0, 0, 10}});
    ExpectLineNear(Level.GetOnCenterMaximalLine({1, 0, 0}), {{0, -10, 0}, {0, 10, 0}});
    const Arc arc = Upright.GetSeemingArcXY();
    EXPECT_DOUBLE_EQ(arc.StartAngle, 0.0);
    EXPECT_EQ(arc.SweepAngle, 180.0);
    EXPECT_EQ(arc.Radius, 10.0);
    ExpectPointNear(arc.Middle(), {0, 0, 10}, 1e-12);
}

TEST(CirclePartialDeletion, UprightCircleKeepsThePiecesBeyondTheDeletion) {
    const std::optional<std::vector<Arc>> middle = Upright.PartialDeletionXY({{-5, 0, 0}, {5, 0, 0}});
    ASSERT_TRUE(middle.has_value());
    ASSERT_EQ(middle->size(), 2U);
    EXPECT_NEAR((*middle)[0].StartAngle, 300, 1e-12);
    EXPECT_NEAR((*middle)[0].SweepAngle, 120, 1e-12);
    EXPECT_NEAR((*middle)[1].StartAngle, 120, 1e-12);
    EXPECT_NEAR((*middle)[1].SweepAngle, 120, 1e-12);

    const std::optional<std::vector<Arc>> all = Upright.PartialDeletionXY({{12, 0, 3}, {-12, 0, 3}});
    ASSERT_TRUE(all.has_value());
    EXPECT_TRUE(all->empty());
    EXPECT_FALSE(Upright.PartialDeletionXY({{-5, 1, 0}, {5, 1, 0}}).has_value());  // off the diameter's line
    EXPECT_FALSE(Upright.PartialDeletionXY({{11, 0, 0}, {15, 0, 0}}).has_value()); // beyond it
}

TEST(CirclePartialDeletion, LevelCircleKeepsTheLargerArcBetweenRimPoints) {
    for (const Line chord : {Line({10, 0, 5}, {0, 10, 5}), Line({0, 10, 0}, {10, 0, 0})}) {
        const std::optional<std::vector<Arc>> left = Level.PartialDeletionXY(chord);
        ASSERT_TRUE(left.has_value());
        ASSERT_EQ(left->size(), 1U);
        EXPECT_NEAR(left->front().StartAngle, 90, 1e-12);
        EXPECT_NEAR(left->front().SweepAngle, 270, 1e-12);
    }
    EXPECT_FALSE(Level.PartialDeletionXY({{10, 0, 0}, {0, 9, 0}}).has_value());
}

TEST(CircleLines, PatternsOfMarkingLines) {
    EXPECT_EQ(Level.GetLines(0, 10)->size(), 2U);
    EXPECT_EQ(Level.GetLines(0, -1)->size(), 2U);
    const std::vector<Line> grid = *Level.GetLines(0, 4);
    ASSERT_EQ(grid.size(), 10U);
    ExpectLineNear(grid[0], {{0, 10, 0}, {0, -10, 0}});
    ExpectLineNear(grid[1], {{10, 0, 0}, {-10, 0, 0}});
    ExpectLineNear(grid[4], {{8, 6, 0}, {8, -6, 0}});
    ExpectLineNear(grid[9], {{6, -8, 0}, {-6, -8, 0}});

    const std::vector<Line> cross = *Level.GetLines(1, 0);
    ASSERT_EQ(cross.size(), 2U);
    const double d = 10 / std::sqrt(2.0);
    ExpectLineNear(cross[0], {{d, d, 0}, {-d, -d, 0}});

    // The T: the stem along Y (the axis with the smaller world-X share) pointing up, the bar on top.
    const std::vector<Line> tee = *Level.GetLines(2, 0);
    ASSERT_EQ(tee.size(), 2U);
    ExpectLineNear(tee[0], {{0, 3.75, 0}, {0, -6.25, 0}});
    ExpectLineNear(tee[1], {{5, 3.75, 0}, {-5, 3.75, 0}});

    const std::vector<Line> hatch = *Level.GetLines(4, 4);
    ASSERT_EQ(hatch.size(), 10U);
    for (const Line& line : hatch) {
        EXPECT_NEAR(line.S.Length(), 10, 1e-9);
        EXPECT_NEAR(line.E.Length(), 10, 1e-9);
        EXPECT_NEAR(std::abs(line.E.X - line.S.X), std::abs(line.E.Y - line.S.Y), 1e-9); // at ±45°
    }
    ExpectLineNear(hatch[8], {{-d, d, 0}, {d, -d, 0}});

    EXPECT_FALSE(Level.GetLines(3, 4).has_value());
    EXPECT_FALSE(Level.GetLines(4, 0).has_value());
}

TEST(CircleLines, TooFineAPitchIsRefused) {
    EXPECT_THROW((void)Level.GetLines(0, 1e-300), System::ArgumentOutOfRangeException);
    EXPECT_THROW((void)Level.GetLines(4, 1e-300), System::ArgumentOutOfRangeException);
    const Circle huge{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1e17};
    EXPECT_THROW((void)huge.GetLines(0, 1), System::ArgumentOutOfRangeException);
}

TEST(CircleSpatial, PositionAgainstTheRimInPlan) {
    EXPECT_EQ(Level.SpatialXY({10.0001, 0, 50}), SpatialResult::OnLine);
    EXPECT_EQ(Level.SpatialXY({11, 0, 0}), SpatialResult::OutSide);
    EXPECT_EQ(Level.SpatialXY({0, 9.99, 0}), SpatialResult::InSide);
    EXPECT_EQ(Level.SpatialXY({0, 9.99, 0}, 0.1), SpatialResult::OnLine);
}

} // namespace
} // namespace Ostrel::Math
