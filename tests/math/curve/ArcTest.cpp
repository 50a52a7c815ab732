#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/platform/Exceptions.h"

#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// An arc of the unit frame (Vector X, Normal Z) about the origin.
constexpr Arc LevelArc(double startAngle, double sweepAngle, double radius = 10) {
    return {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, radius, startAngle, sweepAngle};
}

// The point of the unit-frame circle of radius 10 at `angle` degrees.
Point At(double angle, double z = 0) {
    const double a = angle * std::numbers::pi / 180.0;
    return {10 * std::cos(a), 10 * std::sin(a), z};
}

constexpr Arc Quarter = LevelArc(0, 90);

TEST(ArcProperties, PointsAndMeasures) {
    ExpectPointNear(Quarter.S(), {10, 0, 0});
    ExpectPointNear(Quarter.E(), {0, 10, 0});
    ExpectPointNear(Quarter.Middle(), At(45));
    ExpectPointNear(Quarter.Edge(1), {0, 10, 0});
    ExpectPointNear(Quarter.Edge(3), {0, -10, 0});
    EXPECT_DOUBLE_EQ(Quarter.GetAngle({-1, -1, 7}), -135.0);
    const double pi = std::numbers::pi;
    EXPECT_DOUBLE_EQ(Quarter.Length(), 5 * pi);
    EXPECT_DOUBLE_EQ(LevelArc(0, -90).Length(), -5 * pi);
    EXPECT_DOUBLE_EQ(Quarter.Area(), 25 * pi);
    EXPECT_DOUBLE_EQ(Quarter.AreaOfChord(), 25 * pi - 50);
    EXPECT_DOUBLE_EQ(Quarter.GetHalfAngleTanLength(), 10.0);
    EXPECT_DOUBLE_EQ(Quarter.GetHalfAngleCosLength(), 10 * std::sqrt(2.0));
    EXPECT_EQ(LevelArc(0, 90, 0.0001).GetHalfAngleCosLength(), 0.0);
}

TEST(ArcProperties, MirrorKeepsTheCoveredPoints) {
    Arc arc = Quarter;
    arc += Point(1, 0, 0);
    arc *= 2.0;
    EXPECT_EQ(arc.Center, Point(2, 0, 0));
    EXPECT_EQ(arc.Radius, 20.0);
    arc *= Matrix::RotationZ(90);
    ExpectPointNear(arc.Center, {0, 2, 0});
    ExpectPointNear(arc.S(), {0, 22, 0});

    // One flag mirrors: the start moves so that S and E swap places but cover the same points.
    Arc mirrored = Quarter;
    mirrored.Reverse(true, false, false);
    EXPECT_DOUBLE_EQ(mirrored.StartAngle, -90.0);
    ExpectPointNear(mirrored.S(), {0, 10, 0});
    ExpectPointNear(mirrored.E(), {-10, 0, 0});
    // Two flags are a half turn: the angles stay.
    Arc turned = Quarter;
    turned.Reverse(true, true, false);
    EXPECT_EQ(turned.StartAngle, 0.0);
    ExpectPointNear(turned.S(), {-10, 0, 0});
    ExpectPointNear(turned.E(), {0, -10, 0});
}

TEST(ArcAngles, SetAngleThroughAThirdPoint) {
    struct Case {
        double s, t, e, start, sweep;
    };
    const Case cases[] = {
        {0, 180, 90, 0, -270},  {0, 45, 90, 0, 90},
        {30, 100, 30, 30, 360}, {0, 0, 90, 0, 90}, // t at the start counts as passing
        {90, -90, 0, 90, 270},
    };
    for (const Case& c : cases) {
        Arc arc = LevelArc(0, 0);
        arc.SetAngle(At(c.s), At(c.t), At(c.e));
        EXPECT_NEAR(arc.StartAngle, c.start, 1e-9) << c.s << " " << c.t << " " << c.e;
        EXPECT_NEAR(arc.SweepAngle, c.sweep, 1e-9) << c.s << " " << c.t << " " << c.e;
    }
    Arc shorter = LevelArc(0, 0);
    shorter.SetAngle(At(170), At(-170));
    EXPECT_NEAR(shorter.StartAngle, 170, 1e-9);
    EXPECT_NEAR(shorter.SweepAngle, 20, 1e-9);
}

TEST(ArcAngles, ProjectClampsToTheEndBeyondIt) {
    struct Case {
        Arc arc;
        double angle;
        double expected;
    };
    const Case cases[] = {
        {Quarter, 45, 45},
        {Quarter, 135, 90},
        {Quarter, -30, 90},          // beyond the end, though the start is nearer
        {Quarter, -0.0005, 0},       // the start's rounding noise is the start
        {LevelArc(800, 20), 90, 90}, // a start several turns up still finds the point
        {LevelArc(-700, 20), 25, 25},
        // Clockwise: from 0 down to −90.
        {LevelArc(0, -90), -45, -45},
        {LevelArc(0, -90), -120, -90},
        {LevelArc(0, -90), 30, -90},
    };
    for (const Case& c : cases) {
        ExpectPointNear(c.arc.Project(At(c.angle, 3)), At(c.expected), 1e-9);
    }
    // Along a direction onto the plane first: (1, 6, 5) moved along (0, 1, 1) lands on (1, 1, 0).
    ExpectPointNear(Quarter.Project({1, 6, 5}, {0, 1, 1}), At(45), 1e-9);
    EXPECT_TRUE(std::isnan(LevelArc(Inf, 20).Project(At(10)).X));
}

TEST(ArcAngles, InAngleRangeOnTheArcsOwnTurn) {
    struct Case {
        Arc arc;
        double angle;
        bool expected;
    };
    const Case cases[] = {
        {LevelArc(350, 20), 5, true},     {LevelArc(350, 20), 365, true},
        {LevelArc(350, 20), 340, false},  {LevelArc(350, 20), 5 + 360.0 * 1e6, true},
        {LevelArc(350, 20), 1e300, true}, // reduced without a loop: 1e300 − 350 is whole turns
        {LevelArc(-200, 40), 180, true},  {LevelArc(10, -20), 355, true},
        {LevelArc(10, -20), 20, false},   {LevelArc(350, 20), Inf, false},
        {LevelArc(350, 20), NaN, false},  {LevelArc(-Inf, 20), 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.arc.IsInAngleRange(c.angle), c.expected) << c.arc.StartAngle << " " << c.angle;
    }
    // As given: 5 is not between 350 and 370.
    EXPECT_FALSE(LevelArc(350, 20).IsInAngleRange(5, 0.001, true));
    EXPECT_TRUE(LevelArc(350, 20).IsInAngleRange(365, 0.001, true));
    EXPECT_TRUE(LevelArc(0, 90).IsInAngleRange(90.05, 0.1));
}

TEST(ArcAngles, OnLineInPlan) {
    EXPECT_TRUE(Quarter.IsOnLineXY(At(30, 99)));
    EXPECT_FALSE(Quarter.IsOnLineXY(At(30) * 1.001));
    EXPECT_TRUE(Quarter.IsOnLineXY(At(30) * 1.001, 0.1));
    EXPECT_FALSE(Quarter.IsOnLineXY(At(180)));
    EXPECT_TRUE(LevelArc(180, -270).IsOnLineXY(At(-45)));
}

TEST(ArcTangents, PointAwayFromTheArc) {
    ExpectPointNear(Quarter.GetStartTangentLineVector(), {0, -1, 0});
    ExpectPointNear(Quarter.GetEndTangentLineVector(), {-1, 0, 0});
    const Arc clockwise = LevelArc(0, -90);
    ExpectPointNear(clockwise.GetStartTangentLineVector(), {0, 1, 0});
    ExpectPointNear(clockwise.GetEndTangentLineVector(), {-1, 0, 0});
}

TEST(ArcCompare, NearAndNearlyStraight) {
    EXPECT_TRUE(Quarter.IsNear(LevelArc(0.0005, 90.0005, 10.0005)));
    EXPECT_FALSE(Quarter.IsNear(LevelArc(0, 90.002)));
    EXPECT_FALSE(Quarter.IsNear(LevelArc(0.0005, 90), 0.0001));
    EXPECT_TRUE(LevelArc(0, 0.001).IsNearLine());
    EXPECT_FALSE(Quarter.IsNearLine());
    EXPECT_TRUE(Quarter.IsNearLine(3));
}

TEST(ArcBezier, SpansOfAtMostAQuarterTurn) {
    const double k = 0.5522847498307933;
    const PointArray quarter = Quarter.GetBezierPoint();
    ASSERT_EQ(quarter.Count(), 4);
    ExpectPointNear(quarter[0], {10, 0, 0});
    ExpectPointNear(quarter[1], {10, 10 * k, 0}, 1e-12);
    ExpectPointNear(quarter[2], {10 * k, 10, 0}, 1e-12);
    ExpectPointNear(quarter[3], {0, 10, 0});

    EXPECT_EQ(LevelArc(30, 180).GetBezierPoint().Count(), 7);
    EXPECT_EQ(LevelArc(30, 100).GetBezierPoint().Count(), 7);
    // Clockwise: the control points lead the way the arc runs.
    const PointArray clockwise = LevelArc(0, -90).GetBezierPoint();
    ASSERT_EQ(clockwise.Count(), 4);
    ExpectPointNear(clockwise[1], {10, -10 * k, 0}, 1e-12);
    ExpectPointNear(clockwise[3], {0, -10, 0});

    EXPECT_EQ(LevelArc(0, 0).GetBezierPoint().Count(), 0);
    EXPECT_EQ(LevelArc(0, NaN).GetBezierPoint().Count(), 0);
    EXPECT_EQ(LevelArc(0, Inf).GetBezierPoint().Count(), 0);
    EXPECT_THROW((void)LevelArc(0, 1e9).GetBezierPoint(), System::ArgumentOutOfRangeException);
}

} // namespace
} // namespace Ostrel::Math
