#include "ostrel/math/curve/Ellipse.h"
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/platform/Exceptions.h"

#include "math/collection/PointArrayExpect.h"
#include "support/DivideSettingFixture.h"
#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;
using Testing::ExpectPointsNear;
using Testing::MakeSetting;

// XRadius 2 along X, YRadius 1 along Y, about the origin.
constexpr Ellipse Level{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2, 1};
// Standing in the XZ plane: XRadius 2 along X, YRadius 1 along Z (YVector = Z).
constexpr Ellipse Upright{{0, 0, 0}, {0, -1, 0}, {1, 0, 0}, 2, 1};

void ExpectLineNear(const Line& actual, const Line& expected, double tolerance = 1e-12) {
    ExpectPointNear(actual.S, expected.S, tolerance);
    ExpectPointNear(actual.E, expected.E, tolerance);
}

// (x/XRadius)² + (y/YRadius)² − 1 and the distance from the plane, in the ellipse's own frame.
void ExpectOnEllipse(const Ellipse& e, Point p, double tolerance = 1e-9) {
    const Point d = p - e.Center;
    const double x = Point::Dot(d, e.Vector) / e.XRadius;
    const double y = Point::Dot(d, e.YVector()) / e.YRadius;
    EXPECT_NEAR(x * x + y * y, 1.0, tolerance);
    EXPECT_NEAR(Point::Dot(d, e.Normal), 0.0, tolerance);
}

TEST(EllipseFrame, PolarAndEccentricAnglesNameDifferentPoints) {
    const double s = 2 / std::sqrt(5.0);
    ExpectPointNear(Level.GetPointInCircumference(45), {s, s, 0});
    ExpectPointNear(Level.GetPointInCircumferenceInEccentric(45), {std::sqrt(2.0), std::sqrt(0.5), 0});
    EXPECT_NEAR(Level.GetAngle({s, s, 7}), 45, 1e-12);
    ExpectPointNear(Level.Project({3, 3, 0}), {s, s, 0});
    ExpectPointNear(Level.Project({3, 3, 5}, {0, 0, 1}), {s, s, 0});
    const Point edges[] = {{2, 0, 0}, {0, 1, 0}, {-2, 0, 0}, {0, -1, 0}, {2, 0, 0}};
    for (const int index : {0, 1, 2, 3, 4}) {
        EXPECT_EQ(Level.Edge(index), edges[index]) << index;
    }
    const EllipseArc whole = Level.EllipseArc();
    EXPECT_EQ(whole.XRadius, 2);
    EXPECT_EQ(whole.YRadius, 1);
    EXPECT_EQ(whole.StartAngle, 0);
    EXPECT_EQ(whole.SweepAngle, 360);
}

TEST(EllipseFrame, TransformsMoveCentreAxesAndRadii) {
    Ellipse e = Level;
    e += {1, 2, 3};
    e *= Matrix::RotationZ(90);
    e *= 2.0;
    ExpectPointNear(e.Center, {-4, 2, 6});
    ExpectPointNear(e.Vector, {0, 1, 0});
    EXPECT_EQ(e.XRadius, 4);
    EXPECT_EQ(e.YRadius, 2);
    e.Reverse(true, false, true);
    ExpectPointNear(e.Center, {4, 2, -6});
    ExpectPointNear(e.Normal, {0, 0, -1});
    EXPECT_TRUE(Level.IsNear({{0, 0, 0.0005}, {0, 0, 1}, {1, 0, 0}, 2.0005, 1}));
    EXPECT_FALSE(Level.IsNear({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2, 1.002}));
    EXPECT_TRUE(Level.IsNear({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2, 1.002}, 0.01));
}

TEST(EllipseDivide, EqualEccentricSteps) {
    ExpectPointsNear(Level.Divide(4), {{2, 0, 0}, {0, 1, 0}, {-2, 0, 0}, {0, -1, 0}}, 1e-12);
    EXPECT_EQ(Level.Divide(0).Count(), 0);
    EXPECT_EQ(Level.Divide(-5).Count(), 0);
    const PointArray three = Level.Divide(3);
    ASSERT_EQ(three.Count(), 3);
    ExpectPointNear(three[1], Level.GetPointInCircumferenceInEccentric(120));
    ExpectPointNear(three[2], Level.GetPointInCircumferenceInEccentric(240));
}

TEST(EllipseDivide, SettingUsesTheLargerSemiAxisAndHostileCountsAreRefused) {
    const DivideSetting fine = MakeSetting(1, 10, 100, 8);
    const int circleCount = Circle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1000).Divide(&fine).Count();
    EXPECT_EQ(Ellipse({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1000, 10).Divide(&fine).Count(), circleCount);
    EXPECT_EQ(Ellipse({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 10, 1000).Divide(&fine).Count(), circleCount);
    EXPECT_EQ(Level.Divide(Ellipse::MaximumDivideCount).Count(), Ellipse::MaximumDivideCount);
    EXPECT_THROW((void)Level.Divide(Ellipse::MaximumDivideCount + 1), System::ArgumentOutOfRangeException);
    const DivideSetting hostile = MakeSetting(0, 0, std::numeric_limits<int>::max(), 0);
    EXPECT_THROW((void)Level.Divide(&hostile), System::ArgumentOutOfRangeException);
}

TEST(EllipseDivide, RangeOnXYBoxesTheDefaultDivision) {
    DivideSetting& shared = Calc::DefaultDivideSetting();
    const DivideSetting saved = shared.Clone();
    shared.Copy(MakeSetting(1, 10, 100, 8));
    const Ellipse e{{5, 5, 0}, {0, 0, 1}, {1, 0, 0}, 1000, 500};
    const int count = e.Divide().Count();
    const System::Drawing::RectangleF range = e.GetRangeOnXY();
    shared.Copy(saved);
    EXPECT_EQ(count, 72);
    EXPECT_FLOAT_EQ(range.X, -995.0f);
    EXPECT_FLOAT_EQ(range.Y, -495.0f);
    EXPECT_FLOAT_EQ(range.Width, 2000.0f);
    EXPECT_FLOAT_EQ(range.Height, 1000.0f);
}

TEST(EllipseCrossPoint, AxisLineAndTangent) {
    ExpectPointsNear(Level.GetCrossPoint({-5, 0, 0}, {5, 0, 0}), {{2, 0, 0}, {-2, 0, 0}}, 1e-12);
    ExpectPointsNear(Level.GetCrossPoint({-5, 1, 0}, {5, 1, 0}), {{0, 1, 0}}, 1e-12);
    EXPECT_EQ(Level.GetCrossPoint({-5, 1.5, 0}, {5, 1.5, 0}).Count(), 0);
    EXPECT_EQ(Level.GetCrossPoint({1, 1, 0}, {1, 1, 9}).Count(), 0); // one point seen along the normal
}

TEST(EllipseCrossPoint, TiltedPlaneAndPlanForms) {
    const Ellipse tilted{{1, 2, 3}, Point(1, 1, 1).UnitVector(), Point(1, -1, 0).UnitVector(), 5, 2};
    // A line off the plane is taken along the normal onto it.
    const Point lift = tilted.Normal * 4;
    const Point dir = (tilted.Vector * 3 + tilted.YVector()).UnitVector();
    const PointArray points =
        tilted.GetCrossPoint(tilted.Center - dir + lift, tilted.Center + dir * 2 + lift);
    ASSERT_EQ(points.Count(), 2);
    for (const Point p : points) {
        ExpectOnEllipse(tilted, p);
        EXPECT_NEAR(std::abs(Point::Dot((p - tilted.Center).UnitVector(), dir)), 1.0, 1e-12);
    }
    const Ellipse raised{{0, 0, 3}, {0, 0, 1}, {1, 0, 0}, 2, 1};
    ExpectPointsNear(raised.GetCrossPointXY({-5, 0, 0}, {5, 0, 0}), {{2, 0, 3}, {-2, 0, 3}}, 1e-12);
}

TEST(EllipseCrossPoint, DegenerateSemiAxisGivesNoCrossingsRatherThanNaN) {
    for (const Ellipse& flat :
         {Ellipse({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 0, 1), Ellipse({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1, 0)}) {
        for (const Line line :
             {Line({-5, 0, 0}, {5, 0, 0}), Line({0, -5, 0}, {0, 5, 0}), Line({-5, 0.5, 0}, {5, 0.5, 0})}) {
            EXPECT_EQ(flat.GetCrossPoint(line.S, line.E).Count(), 0);
        }
    }
}

TEST(EllipseSeeming, LinesSeenAlongADirection) {
    ExpectLineNear(Level.GetSeemingLine(90), {{2, 0, 0}, {-2, 0, 0}});
    ExpectLineNear(Level.GetSeemingLine(0), {{0, -1, 0}, {0, 1, 0}});
    ExpectLineNear(Level.GetSeemingLine(Point(0, 5, 0)), Level.GetSeemingLine(90));
    ExpectLineNear(Upright.GetSeemingLineXY(), {{2, 0, 0}, {-2, 0, 0}});
    // For an oblique direction the seeming points are the extremes across it, not the axis ends.
    const Ellipse turned{{1, 1, 0}, {0, 0, 1}, Point(1, 1, 0).UnitVector(), 3, 1};
    const double angle = 70;
    const Line seeming = turned.GetSeemingLine(angle);
    const Point across = turned.GetPointInCircumference(angle + 90) - turned.Center;
    const PointArray dense = turned.Divide(36000);
    const auto along = [&](Point p) { return Point::Dot(p - turned.Center, across.UnitVector()); };
    const auto [lo, hi] = std::minmax_element(dense.begin(), dense.end(),
                                              [&](Point a, Point b) { return along(a) < along(b); });
    ExpectPointNear(seeming.S, *lo, 1e-3);
    ExpectPointNear(seeming.E, *hi, 1e-3);
}

TEST(EllipseSeeming, UpperHalfOfAnUprightEllipse) {
    const EllipseArc half = Upright.GetSeemingEllipseArcXY();
    EXPECT_NEAR(half.StartAngle, 0, 1e-12);
    EXPECT_EQ(half.SweepAngle, 180);
    ExpectPointNear(half.S(), {2, 0, 0});
    ExpectPointNear(half.Middle(), {0, 0, 1});
    ExpectPointNear(half.E(), {-2, 0, 0});
    // A turned upright ellipse: the half runs between the plan extremes through its highest point.
    const Ellipse turned{{0, 0, 0}, {0, -1, 0}, Point(1, 0, 1).UnitVector(), 3, 1};
    const EllipseArc upper = turned.GetSeemingEllipseArcXY();
    const Line seeming = turned.GetSeemingLineXY();
    ExpectPointNear(upper.S(), seeming.S, 1e-12);
    ExpectPointNear(upper.E(), seeming.E, 1e-12);
    EXPECT_GT(upper.Middle().Z, 0);
}

TEST(EllipsePartialDeletion, UprightEllipseKeepsThePiecesBeyondTheDeletion) {
    const std::optional<std::vector<EllipseArc>> middle = Upright.PartialDeletionXY({{-1, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(middle.has_value());
    ASSERT_EQ(middle->size(), 2U);
    const double a = std::atan(std::sqrt(0.75)) * 180 / std::numbers::pi; // polar angle of x = 1
    EXPECT_NEAR((*middle)[0].StartAngle, 360 - a, 1e-12);
    EXPECT_NEAR((*middle)[0].SweepAngle, 2 * a, 1e-12);
    EXPECT_NEAR((*middle)[1].StartAngle, 180 - a, 1e-12);
    EXPECT_NEAR((*middle)[1].SweepAngle, 2 * a, 1e-12);

    const std::optional<std::vector<EllipseArc>> all = Upright.PartialDeletionXY({{3, 0, 4}, {-3, 0, 4}});
    ASSERT_TRUE(all.has_value());
    EXPECT_TRUE(all->empty());
    EXPECT_FALSE(Upright.PartialDeletionXY({{-1, 1, 0}, {1, 1, 0}}).has_value()); // off the seeming line
    EXPECT_FALSE(Upright.PartialDeletionXY({{3, 0, 0}, {4, 0, 0}}).has_value());  // beyond it
}

TEST(EllipsePartialDeletion, TurnedUprightEllipseCutsWhereTheDeletionEndsAreInPlan) {
    // The axes are turned in the plane, so the seeming line is not an axis.
    const Ellipse turned{{1, 2, 5}, {0, -1, 0}, Point(2, 0, 1).UnitVector(), 3, 1};
    const std::optional<std::vector<EllipseArc>> left = turned.PartialDeletionXY({{0.5, 2, 0}, {1.8, 2, 9}});
    ASSERT_TRUE(left.has_value());
    ASSERT_EQ(left->size(), 2U);
    EXPECT_NEAR((*left)[0].S().X, 1.8, 1e-9);
    EXPECT_NEAR((*left)[0].E().X, 1.8, 1e-9);
    EXPECT_GT((*left)[0].Middle().X, 1.8);
    EXPECT_NEAR((*left)[1].S().X, 0.5, 1e-9);
    EXPECT_NEAR((*left)[1].E().X, 0.5, 1e-9);
    EXPECT_LT((*left)[1].Middle().X, 0.5);
}

TEST(EllipsePartialDeletion, LevelEllipseKeepsTheLargerRunBetweenCurvePoints) {
    for (const Line chord : {Line({2, 0, 5}, {0, 1, 5}), Line({0, 1, 0}, {2, 0, 0})}) {
        const std::optional<std::vector<EllipseArc>> left = Level.PartialDeletionXY(chord);
        ASSERT_TRUE(left.has_value());
        ASSERT_EQ(left->size(), 1U);
        EXPECT_NEAR(left->front().StartAngle, 90, 1e-12);
        EXPECT_NEAR(left->front().SweepAngle, 270, 1e-12);
        EXPECT_EQ(left->front().XRadius, 2);
    }
    EXPECT_FALSE(Level.PartialDeletionXY({{2, 0, 0}, {0, 0.9, 0}}).has_value());
}

TEST(EllipsePartialDeletion, DegenerateUprightEllipseIsNotReportedAsAWholeDeletion) {
    const Ellipse flat{{0, 0, 0}, {0, -1, 0}, {1, 0, 0}, 2, 0};
    EXPECT_FALSE(flat.PartialDeletionXY({{-1, 0, 0}, {1, 0, 0}}).has_value());
}

} // namespace
} // namespace Ostrel::Math
