#include "ostrel/math/curve/Arc.h"

#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// An arbitrary arc that failed constructions must leave as it is.
constexpr Arc Sentinel{{1, 2, 3}, {0, 0, 1}, {1, 0, 0}, 4, 5, 6};

void ExpectUnchanged(const Arc& arc) {
    EXPECT_EQ(std::memcmp(&arc, &Sentinel, sizeof(Arc)), 0);
}

TEST(ArcGetArc, ChordAndRisePoint) {
    const Arc half = Arc::GetArc({10, 0, 0}, {-10, 0, 0}, {0, 10, 0});
    ExpectPointNear(half.Center, {0, 0, 0}, 1e-12);
    ExpectPointNear(half.Normal, {0, 0, 1});
    EXPECT_NEAR(half.Radius, 10, 1e-12);
    EXPECT_NEAR(half.SweepAngle, 180, 1e-12);
    // A shallow arc: half chord 4, rise 2, radius 5; it runs from sp to ep through rp.
    const Arc shallow = Arc::GetArc({0, 0, 7}, {8, 0, 7}, {4, -2, 7});
    EXPECT_NEAR(shallow.Radius, 5, 1e-12);
    EXPECT_EQ(shallow.StartAngle, 0.0);
    ExpectPointNear(shallow.S(), {0, 0, 7}, 1e-12);
    ExpectPointNear(shallow.Middle(), {4, -2, 7}, 1e-12);
    ExpectPointNear(shallow.E(), {8, 0, 7}, 1e-12);
}

TEST(ArcGetArc, FilletByTangentLengthAndItsRescaling) {
    const Arc fillet = Arc::GetArc({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 5);
    EXPECT_NEAR(fillet.SweepAngle, 90, 1e-12);
    EXPECT_NEAR(fillet.Radius, 5, 1e-12);
    ExpectPointNear(fillet.Center, {5, 5, 0}, 1e-12);
    ExpectPointNear(fillet.S(), {5, 0, 0}, 1e-12);
    ExpectPointNear(fillet.E(), {0, 5, 0}, 1e-12);
    // The same corner with tangent length 2.
    EXPECT_TRUE(Arc::GetArc(fillet, 2).IsNear(Arc::GetArc({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 2), 1e-9));
    // A half turn leaves no corner: the arc comes back as it was.
    const Arc half{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 3, 0, 180};
    const Arc same = Arc::GetArc(half, 7);
    EXPECT_EQ(std::memcmp(&same, &half, sizeof(Arc)), 0);
}

TEST(ArcSetArc, ThroughThreePointsInPlan) {
    Arc arc = Sentinel;
    ASSERT_TRUE(arc.SetArcXY({10, 0, 3}, {-10, 0, 5}, {0, 10, 9}));
    ExpectPointNear(arc.Center, {0, 0, 3}, 1e-12);
    EXPECT_EQ(arc.Normal, Point(0, 0, 1));
    EXPECT_NEAR(arc.Radius, 10, 1e-12);
    EXPECT_NEAR(arc.StartAngle, 0, 1e-12);
    EXPECT_NEAR(arc.SweepAngle, 180, 1e-12);
    // Through the lower side the arc turns the other way about a reversed normal.
    ASSERT_TRUE(arc.SetArcXY({10, 0, 0}, {-10, 0, 0}, {0, -10, 0}));
    EXPECT_EQ(arc.Normal, Point(0, 0, -1));
    EXPECT_NEAR(arc.SweepAngle, 180, 1e-12);
    ExpectPointNear(arc.S(), {10, 0, 0}, 1e-12);
    ExpectPointNear(arc.Middle(), {0, -10, 0}, 1e-12);
    ExpectPointNear(arc.E(), {-10, 0, 0}, 1e-12);

    for (const Point tp : {Point(5, 0, 0), Point(10, 0, 0), Point(0.3, 0.9, 0)}) {
        Arc failed = Sentinel;
        EXPECT_FALSE(failed.SetArcXY({0, 0, 0}, tp * 2.0, tp));
        ExpectUnchanged(failed);
    }
}

TEST(ArcSetArc, ChordWithSweepBulgesRightForPositiveSweeps) {
    Arc right = Sentinel;
    right.SetArc({0, 0, 0}, {10, 0, 0}, 90);
    Arc left = Sentinel;
    left.SetArc({0, 0, 0}, {10, 0, 0}, -90);
    for (const Arc& arc : {right, left}) {
        EXPECT_EQ(arc.SweepAngle, 90.0);
        EXPECT_EQ(arc.StartAngle, -45.0);
        EXPECT_NEAR(arc.Radius, 5 * std::sqrt(2.0), 1e-12);
        ExpectPointNear(arc.S(), {0, 0, 0}, 1e-12);
        ExpectPointNear(arc.E(), {10, 0, 0}, 1e-12);
    }
    ExpectPointNear(right.Normal, {0, 0, 1});
    ExpectPointNear(left.Normal, {0, 0, -1});
    EXPECT_LT(right.Middle().Y, 0.0);
    EXPECT_GT(left.Middle().Y, 0.0);
}

TEST(ArcSetArc, FilletOfACornerByRadius) {
    Arc arc = Sentinel;
    ASSERT_TRUE(arc.SetArc({10, 0, 0}, {0, 0, 0}, {0, 10, 0}, 2));
    ExpectPointNear(arc.Center, {2, 2, 0}, 1e-12);
    ExpectPointNear(arc.Normal, {0, 0, 1});
    EXPECT_NEAR(arc.SweepAngle, -90, 1e-12);
    ExpectPointNear(arc.S(), {2, 0, 0}, 1e-12);
    ExpectPointNear(arc.E(), {0, 2, 0}, 1e-12);

    struct Case {
        Point p1, p2, p3;
        double radius;
    };
    const Case failures[] = {
        {{-10, 0, 0}, {0, 0, 0}, {10, 0, 0}, 2}, // legs in line
        {{10, 0, 0}, {0, 0, 0}, {5, 0, 0}, 2},   // legs folded back onto each other
        {{0, 0, 0}, {0, 0, 0}, {0, 10, 0}, 2},   // a leg without length
        {{10, 0, 0}, {0, 0, 0}, {0, 10, 0}, 0.0005}, {{10, 0, 0}, {0, 0, 0}, {0, 10, 0}, NaN},
    };
    for (const Case& c : failures) {
        Arc failed = Sentinel;
        EXPECT_FALSE(failed.SetArc(c.p1, c.p2, c.p3, c.radius));
        ExpectUnchanged(failed);
    }
}

} // namespace
} // namespace Ostrel::Math
