#include "ostrel/math/curve/EllipseArc.h"
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/Angle.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/platform/Exceptions.h"

#include "math/collection/PointArrayExpect.h"
#include "support/DivideSettingFixture.h"
#include "support/PointExpect.h"

#include <gtest/gtest.h>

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

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// On the ellipse with XRadius 2 along X and YRadius 1 along Y about the origin.
constexpr EllipseArc LevelArc(double startAngle, double sweepAngle) {
    return {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2, 1, startAngle, sweepAngle};
}

// The point of that ellipse in the polar direction `angle`.
Point AtPolar(double angle) {
    const double a = angle * std::numbers::pi / 180.0;
    const double r = 1 / std::hypot(std::cos(a) / 2, std::sin(a));
    return {r * std::cos(a), r * std::sin(a), 0};
}

void ExpectLineNear(const Line& actual, const Line& expected, double tolerance = 1e-12) {
    ExpectPointNear(actual.S, expected.S, tolerance);
    ExpectPointNear(actual.E, expected.E, tolerance);
}

TEST(EllipseArcFrame, EndsAndMiddleArePolar) {
    const EllipseArc arc = LevelArc(30, 100);
    ExpectPointNear(arc.S(), AtPolar(30));
    ExpectPointNear(arc.E(), AtPolar(130));
    ExpectPointNear(arc.Middle(), AtPolar(80));
    ExpectPointNear(arc.Edge(3), {0, -1, 0});
    ExpectPointNear(arc.GetPointInCircumferenceInEccentric(90), {0, 1, 0});
}

TEST(EllipseArcFrame, TransformsMoveCentreAxesAndRadii) {
    EllipseArc arc = LevelArc(10, 90);
    arc += {1, 0, 0};
    arc *= Matrix::RotationZ(90);
    arc *= 3.0;
    ExpectPointNear(arc.Center, {0, 3, 0});
    ExpectPointNear(arc.Vector, {0, 1, 0});
    EXPECT_EQ(arc.XRadius, 6);
    EXPECT_EQ(arc.YRadius, 3);
    EXPECT_EQ(arc.StartAngle, 10);
}

TEST(EllipseArcFrame, MirrorKeepsTheSamePoints) {
    const EllipseArc arc{{1, 2, 3}, {0, 0, 1}, {1, 0, 0}, 2, 1, 10, 90};
    EllipseArc mirrored = arc;
    mirrored.Reverse(false, false, true);
    EXPECT_EQ(mirrored.StartAngle, -100);
    EXPECT_EQ(mirrored.SweepAngle, 90);
    const auto flip = [](Point p) { return Point(p.X, p.Y, -p.Z); };
    ExpectPointNear(mirrored.S(), flip(arc.E()));
    ExpectPointNear(mirrored.E(), flip(arc.S()));
    EllipseArc turned = arc;
    turned.Reverse(true, true, false); // a half turn, not a mirror image
    EXPECT_EQ(turned.StartAngle, 10);
    ExpectPointNear(turned.S(), {-arc.S().X, -arc.S().Y, 3});
}

TEST(EllipseArcAngles, SetAngleAndProjectFollowTheArc) {
    EllipseArc arc = LevelArc(0, 0);
    arc.SetAngle({5, 0, 0}, {-1, 0, 0}, {0, 3, 0});
    EXPECT_NEAR(arc.StartAngle, 0, 1e-12);
    EXPECT_NEAR(arc.SweepAngle, -270, 1e-12);
    arc.SetAngle({5, 0, 0}, {0, -3, 0});
    EXPECT_NEAR(arc.SweepAngle, -90, 1e-12);

    const EllipseArc quarter = LevelArc(0, 90);
    ExpectPointNear(quarter.Project({3, 3, 0}), AtPolar(45));
    ExpectPointNear(quarter.Project({-1, 3, 0}), {0, 1, 0});        // beyond the end
    ExpectPointNear(quarter.Project({1, -0.5, 0}), {0, 1, 0});      // below the start, clamped to the end
    ExpectPointNear(quarter.Project({1, -0.000001, 0}), {2, 0, 0}); // within the tolerance of the start
    ExpectPointNear(quarter.Project({3, 3, 4}, {0, 0, 1}), AtPolar(45));
    // A clockwise arc holds the points its counter-clockwise twin does.
    ExpectPointNear(LevelArc(90, -90).Project({3, 3, 0}), AtPolar(45));
    ExpectPointNear(LevelArc(90, -90).Project({-1, 3, 0}), {2, 0, 0}); // before its start: its end
}

TEST(EllipseArcAngles, InRangeWrapsWithoutTolerance) {
    const EllipseArc arc = LevelArc(10, 90);
    EXPECT_FALSE(arc.IsInAngleRange(9.9999));
    EXPECT_TRUE(Arc({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1, 10, 90).IsInAngleRange(9.9999));
    struct Case {
        EllipseArc arc;
        double angle;
        bool inRange;
    };
    const Case cases[] = {
        {arc, 10, true},
        {arc, 100.0005, true},
        {arc, 370, true},
        {arc, -300, true},
        {arc, 200, false},
        {arc, -Inf, false},
        {arc, Inf, false},
        {arc, NaN, false},
        // Clockwise from 100 down to 10: just beyond the start counts only for a full turn.
        {LevelArc(100, -90), 50, true},
        {LevelArc(100, -90), 150, false},
        {LevelArc(100, -90), 100.0001, false},
        {LevelArc(100, -90), 9.9995, true},
        {LevelArc(10, 360), 9.9999, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.arc.IsInAngleRange(c.angle), c.inRange) << c.arc.StartAngle << " " << c.angle;
    }
}

TEST(EllipseArcDivide, EqualEccentricStepsFromStartToEnd) {
    ExpectPointsNear(LevelArc(0, 90).Divide(2), {{2, 0, 0}, {std::sqrt(2.0), std::sqrt(0.5), 0}, {0, 1, 0}},
                     1e-12);
    ExpectPointsNear(LevelArc(0, -90).Divide(2),
                     {{2, 0, 0}, {std::sqrt(2.0), -std::sqrt(0.5), 0}, {0, -1, 0}}, 1e-12);
    ExpectPointsNear(LevelArc(30, 90).Divide(0), {AtPolar(30)}, 1e-12);
    EXPECT_EQ(LevelArc(30, 90).Divide(-1).Count(), 0);
    EXPECT_EQ(LevelArc(0, 90).Divide(EllipseArc::MaximumDivideCount).Count(),
              EllipseArc::MaximumDivideCount + 1);
    EXPECT_THROW((void)LevelArc(0, 90).Divide(EllipseArc::MaximumDivideCount + 1),
                 System::ArgumentOutOfRangeException);
}

TEST(EllipseArcDivide, SettingCountsTheEccentricSweep) {
    const DivideSetting fine = MakeSetting(1, 10, 100, 8);
    // Polar 0 to 45 on the ellipse 1000 by 500 is eccentric 0 to atan(2).
    const EllipseArc arc{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1000, 500, 0, 45};
    const double eccentric = std::atan(2.0) * 180 / std::numbers::pi;
    const Arc same({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1000, 0, eccentric);
    const Arc polar({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1000, 0, 45);
    ASSERT_NE(same.Divide(&fine).Count(), polar.Divide(&fine).Count());
    EXPECT_EQ(arc.Divide(&fine).Count(), same.Divide(&fine).Count());
    const DivideSetting hostile = MakeSetting(0, 0, std::numeric_limits<int>::max(), 0);
    EXPECT_THROW((void)arc.Divide(&hostile), System::ArgumentOutOfRangeException);
    const System::Drawing::RectangleF range = LevelArc(0, 90).GetRangeOnXY(true);
    EXPECT_FLOAT_EQ(range.X, 0.0f);
    EXPECT_FLOAT_EQ(range.Width, 2.0f);
    EXPECT_FLOAT_EQ(range.Height, 1.0f);
}

TEST(EllipseArcCrossPoint, OnlyCrossingsOnTheArc) {
    const double s = 2 / std::sqrt(5.0);
    struct Case {
        EllipseArc arc;
        Line line;
        std::vector<Point> expected;
    };
    const Case cases[] = {
        {LevelArc(0, 90), {{-5, 0, 0}, {5, 0, 0}}, {{2, 0, 0}}},
        {LevelArc(0, 90), {{-5, -5, 0}, {5, 5, 0}}, {{s, s, 0}}},
        {LevelArc(0, -90), {{-5, -5, 0}, {5, 5, 0}}, {}},
        {LevelArc(0, -90), {{-5, 5, 0}, {5, -5, 0}}, {{s, -s, 0}}},
        {LevelArc(-720, 360), {{-5, 1, 0}, {5, 1, 0}}, {{0, 1, 0}}},
    };
    for (const Case& c : cases) {
        ExpectPointsNear(c.arc.GetCrossPoint(c.line.S, c.line.E), c.expected, 1e-12);
    }
    const EllipseArc raised{{0, 0, 3}, {0, 0, 1}, {1, 0, 0}, 2, 1, 0, 90};
    ExpectPointsNear(raised.GetCrossPointXY({-5, 0, 0}, {5, 0, 0}), {{2, 0, 3}}, 1e-12);
    const EllipseArc flat{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 0, 1, 0, 360};
    EXPECT_EQ(flat.GetCrossPoint({-5, 0, 0}, {5, 0, 0}).Count(), 0);
}

TEST(EllipseArcSeeming, ThePartOfTheSeemingLineTheArcCovers) {
    ExpectLineNear(LevelArc(0, 180).GetSeemingLine(90), {{2, 0, 0}, {-2, 0, 0}});
    ExpectLineNear(LevelArc(0, 90).GetSeemingLine(90), {{2, 0, 0}, {0, 1, 0}});
    ExpectLineNear(LevelArc(90, 180).GetSeemingLine(90), {{-2, 0, 0}, {0, 1, 0}}); // a tie: the start
    ExpectLineNear(LevelArc(30, 60).GetSeemingLine(90), {AtPolar(30), AtPolar(90)});
    ExpectLineNear(LevelArc(180, -180).GetSeemingLine(Point(0, 1, 0)), {{2, 0, 0}, {-2, 0, 0}});
    const EllipseArc upright{{0, 0, 0}, {0, -1, 0}, {1, 0, 0}, 2, 1, 0, 90};
    ExpectLineNear(upright.GetSeemingLineXY(), {{2, 0, 0}, {0, 0, 1}});
}

TEST(EllipseArcSets, IntersectKeepsTheFrameAndRadii) {
    const std::vector<EllipseArc> one = LevelArc(0, 90).GetIntersect(45, 90);
    ASSERT_EQ(one.size(), 1U);
    EXPECT_EQ(one[0].StartAngle, 45);
    EXPECT_EQ(one[0].SweepAngle, 45);
    EXPECT_EQ(one[0].XRadius, 2);
    EXPECT_EQ(one[0].YRadius, 1);
    const std::vector<EllipseArc> two = LevelArc(0, 90).GetIntersect(80, 300);
    ASSERT_EQ(two.size(), 2U);
    EXPECT_EQ(two[0].StartAngle, 80);
    EXPECT_EQ(two[0].SweepAngle, 10);
    EXPECT_EQ(two[1].StartAngle, 360);
    EXPECT_EQ(two[1].SweepAngle, 20);
    EXPECT_TRUE(LevelArc(0, 90).GetIntersect(90, 10).empty());
}

TEST(EllipseArcSets, PartialDeletionIsClippedToTheArc) {
    const EllipseArc upright{{0, 0, 0}, {0, -1, 0}, {1, 0, 0}, 2, 1, 0, 90};
    const std::optional<std::vector<EllipseArc>> left = upright.PartialDeletionXY({{-1, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(left.has_value());
    ASSERT_EQ(left->size(), 1U);
    EXPECT_EQ(left->front().StartAngle, 360);
    ExpectPointNear(left->front().S(), {2, 0, 0}, 1e-12);
    EXPECT_NEAR(left->front().E().X, 1, 1e-12);
    EXPECT_FALSE(upright.PartialDeletionXY({{3, 0, 0}, {4, 0, 0}}).has_value());

    const std::optional<std::vector<EllipseArc>> level =
        LevelArc(0, 180).PartialDeletionXY({{2, 0, 5}, {0, 1, 5}});
    ASSERT_TRUE(level.has_value());
    ASSERT_EQ(level->size(), 1U);
    EXPECT_NEAR(level->front().StartAngle, 90, 1e-12);
    EXPECT_NEAR(level->front().SweepAngle, 90, 1e-12);
    EXPECT_FALSE(LevelArc(0, 180).PartialDeletionXY({{2, 0, 0}, {0, 0.9, 0}}).has_value());
}

} // namespace
} // namespace Ostrel::Math
