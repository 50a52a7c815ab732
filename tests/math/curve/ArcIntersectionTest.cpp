#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/vector/Plane.h"

#include "math/collection/PointArrayExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointsNear;

constexpr Arc LevelArc(double startAngle, double sweepAngle, double radius = 10, Point center = {0, 0, 0}) {
    return {center, {0, 0, 1}, {1, 0, 0}, radius, startAngle, sweepAngle};
}

// atan2(6, 8) in degrees: the angle of (8, 6) on the circle of radius 10.
const double A86 = std::atan2(6.0, 8.0) * 180 / 3.141592653589793;

TEST(ArcCrossPoint, LineCrossingsLimitedToTheArc) {
    struct Case {
        Arc arc;
        double lineY;
        std::vector<Point> expected;
    };
    const Case cases[] = {
        {LevelArc(0, 90), 6, {{8, 6, 0}}},
        {LevelArc(0, 180), 6, {{8, 6, 0}, {-8, 6, 0}}},
        {LevelArc(0, 90), 0, {{10, 0, 0}}}, // through the start: the end tolerance keeps it
        {LevelArc(0, -90), -6, {{8, -6, 0}}},
        {LevelArc(-270, 90), 6, {{-8, 6, 0}}},
        {LevelArc(0, 90), 11, {}},
    };
    for (const Case& c : cases) {
        ExpectPointsNear(c.arc.GetCrossPoint({-20, c.lineY, 0}, {20, c.lineY, 0}), c.expected);
        // The XY forms drop the line along world Z onto the plane first.
        ExpectPointsNear(c.arc.GetCrossPointXY({-20, c.lineY, 4}, {20, c.lineY, -9}), c.expected);
    }
}

TEST(ArcCrossPoint, AnglesOnTheStoredTurn) {
    const std::vector<double> angles = LevelArc(720, 180).GetCrossPointAngle({-20, 6, 0}, {20, 6, 0});
    ASSERT_EQ(angles.size(), 2U);
    EXPECT_NEAR(angles[0], 720 + A86, 1e-9);
    EXPECT_NEAR(angles[1], 900 - A86, 1e-9);
    const std::vector<double> clockwise = LevelArc(0, -90).GetCrossPointAngleXY({-20, -6, 3}, {20, -6, 3});
    ASSERT_EQ(clockwise.size(), 1U);
    EXPECT_NEAR(clockwise[0], -A86, 1e-9);
}

TEST(ArcCrossPoint, PlaneMeetsTheArcAlongTheLineOfBothPlanes) {
    ExpectPointsNear(LevelArc(0, 90).GetCrossPoint(Plane({6, 0, 0}, {1, 0, 0})), {{6, 8, 0}});
    EXPECT_EQ(LevelArc(0, 90).GetCrossPoint(Plane({0, 0, 5}, {0, 0, 1})).Count(), 0);
}

TEST(ArcCrossPoint, TwoArcsKeepCrossingsOnBoth) {
    // The circles of radius 10 about (0, 0) and (0, 10) cross at (±8.66, 5).
    const double x = std::sqrt(75.0);
    const Arc full = LevelArc(0, 360, 10, {0, 10, 0});
    struct Case {
        Arc arc;
        std::vector<Point> expected;
    };
    const Case cases[] = {
        {LevelArc(0, 180), {{x, 5, 0}, {-x, 5, 0}}},
        {LevelArc(-270, 90), {{-x, 5, 0}}},  // a start below −180 still holds its points
        {LevelArc(180, -140), {{-x, 5, 0}}}, // clockwise from 180 to 40
        {LevelArc(810, 90), {{-x, 5, 0}}},
        {LevelArc(180, 180), {}},
        {LevelArc(-std::numeric_limits<double>::infinity(), 90), {}},
    };
    for (const Case& c : cases) {
        ExpectPointsNear(c.arc.GetCrossPointXY(full), c.expected);
    }
    // Both arcs must hold the point: only the left crossing lies on the other arc's lower left part.
    ExpectPointsNear(LevelArc(0, 180).GetCrossPointXY(LevelArc(180, 90, 10, {0, 10, 0})), {{-x, 5, 0}});
}

} // namespace
} // namespace Ostrel::Math
