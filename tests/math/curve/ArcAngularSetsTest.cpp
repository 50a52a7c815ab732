#include "ostrel/math/curve/Arc.h"

#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;

constexpr Arc LevelArc(double startAngle, double sweepAngle, double radius = 10) {
    return {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, radius, startAngle, sweepAngle};
}

// Standing in the XZ plane with angle 90 pointing up (YVector = Z).
constexpr Arc UprightArc(double startAngle, double sweepAngle) {
    return {{0, 0, 0}, {0, -1, 0}, {1, 0, 0}, 10, startAngle, sweepAngle};
}

struct Span {
    double start, sweep;
};

void ExpectSpans(const std::vector<Arc>& arcs, const std::vector<Span>& expected) {
    ASSERT_EQ(arcs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(arcs[i].StartAngle, expected[i].start, 1e-9) << i;
        EXPECT_NEAR(arcs[i].SweepAngle, expected[i].sweep, 1e-9) << i;
        EXPECT_EQ(arcs[i].Radius, 10.0);
    }
}

TEST(ArcSeemingLine, WhatAnUprightArcLooksLikeFromAbove) {
    struct Case {
        Arc arc;
        Line expected;
    };
    const double r = 10 / std::sqrt(2.0);
    const Case cases[] = {
        {UprightArc(0, 180), {{10, 0, 0}, {-10, 0, 0}}},   // both ends of the diameter
        {UprightArc(0, 90), {{10, 0, 0}, {0, 0, 10}}},     // one end, then the far arc end
        {UprightArc(90, 90), {{-10, 0, 0}, {0, 0, 10}}},   // the other end, then the far arc end
        {UprightArc(180, -90), {{-10, 0, 0}, {0, 0, 10}}}, // the same points, clockwise
        {UprightArc(45, 90), {{r, 0, r}, {-r, 0, r}}},     // neither: the chord
    };
    for (const Case& c : cases) {
        const Line line = c.arc.GetSeemingLineXY();
        ExpectPointNear(line.S, c.expected.S, 1e-9);
        ExpectPointNear(line.E, c.expected.E, 1e-9);
    }
}

TEST(ArcIntersect, PartsInsideAnAngularRange) {
    ExpectSpans(LevelArc(0, 90).GetIntersect(45, 90), {{45, 45}});
    ExpectSpans(LevelArc(0, 90).GetIntersect(80, 300), {{80, 10}, {360, 20}});
    ExpectSpans(LevelArc(0, 90).GetIntersect(90, 10), {});
    ExpectSpans(LevelArc(0, 90).GetIntersect(90, -45), {{45, 45}});
    ExpectSpans(LevelArc(400, -40).GetIntersect(0, 30), {{0, 30}});
}

TEST(ArcPartialDeletion, RemainingPiecesAreClippedToTheArc) {
    const std::optional<std::vector<Arc>> upright =
        UprightArc(0, 180).PartialDeletionXY({{-5, 0, 0}, {5, 0, 0}});
    ASSERT_TRUE(upright.has_value());
    ExpectSpans(*upright, {{360, 60}, {120, 60}});
    const std::optional<std::vector<Arc>> gone =
        UprightArc(0, 90).PartialDeletionXY({{-5, 0, 0}, {12, 0, 0}});
    ASSERT_TRUE(gone.has_value());
    ExpectSpans(*gone, {});
    EXPECT_FALSE(UprightArc(0, 180).PartialDeletionXY({{-5, 1, 0}, {5, 1, 0}}).has_value());

    const std::optional<std::vector<Arc>> level =
        LevelArc(0, 270).PartialDeletionXY({{10, 0, 0}, {0, 10, 0}});
    ASSERT_TRUE(level.has_value());
    ExpectSpans(*level, {{90, 180}});
    EXPECT_FALSE(LevelArc(0, 270).PartialDeletionXY({{10, 0, 0}, {0, 5, 0}}).has_value());
}

TEST(ArcCrossOver, OneEndStrictlyInsideTheOther) {
    const Arc arc = LevelArc(0, 90);
    EXPECT_FALSE(arc.IsCrossOverLine(arc));
    EXPECT_TRUE(arc.IsCrossOverLine(LevelArc(0, 45)));
    EXPECT_TRUE(LevelArc(0, 45).IsCrossOverLine(arc));
    EXPECT_TRUE(arc.IsCrossOverLine(LevelArc(60, 90)));
    EXPECT_FALSE(arc.IsCrossOverLine(LevelArc(90, 90)));  // end to end
    EXPECT_FALSE(arc.IsCrossOverLine(LevelArc(180, 90))); // apart
    EXPECT_FALSE(arc.IsCrossOverLine(LevelArc(0, 45, 10.01)));
    // The same circle seen from its other side: the clockwise copy of 30..60 lies inside.
    const Arc flipped{{0, 0, 0}, {0, 0, -1}, {1, 0, 0}, 10, -30, -30};
    EXPECT_TRUE(arc.IsCrossOverLine(flipped));
}

} // namespace
} // namespace Ostrel::Math
