#include "ostrel/math/curve/Line.h"

#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Ostrel::Math {
namespace {

using System::Drawing::RectangleF;
using Testing::ExpectPointNear;

TEST(LineCrossPoint, CommonPerpendicularOfTwoLines) {
    struct Case {
        Point s1, e1, s2, e2;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, {5, -5, 2}, {5, 5, 2}},   // skew, perpendicular directions
        {{0, 0, 0}, {10, 10, 0}, {0, 10, 0}, {10, 0, 0}}, // crossing
        {{1e6, 2e6, 0}, {1e6 + 10, 2e6 + 3, 4}, {1e6 - 7, 2e6 + 5, 1}, {1e6 + 2, 2e6 - 9, 3}},
        // The cross product of these directions is within 0.001 of vertical in X and Y but
        // not vertical: the common perpendicular still has to be exact.
        {{0, 0, 0}, {1000, 0, 0.5}, {0, 0, 10}, {0, 1000, 10.5}},
        {{50000, 0, 0}, {51000, 0, 0.4}, {0, 50000, 10}, {0, 51000, 10.7}},
    };
    for (const Case& c : cases) {
        Line outline;
        ASSERT_TRUE(Line::GetCrossPoint(c.s1, c.e1, c.s2, c.e2, outline));
        const double scale = 1e-12 * (1.0 + c.s1.Length() + c.s2.Length());
        EXPECT_LT(Line::Distance(c.s1, c.e1, outline.S), 1e3 * scale);
        EXPECT_LT(Line::Distance(c.s2, c.e2, outline.E), 1e3 * scale);
        const Point gap = outline.E - outline.S;
        EXPECT_LT(std::abs(Point::Dot(gap, (c.e1 - c.s1).UnitVector())), 1e3 * scale);
        EXPECT_LT(std::abs(Point::Dot(gap, (c.e2 - c.s2).UnitVector())), 1e3 * scale);
    }
    Line skew;
    ASSERT_TRUE(Line({0, 0, 0}, {10, 0, 0}).GetCrossPoint(Line({5, -5, 2}, {5, 5, 2}), skew));
    ExpectPointNear(skew.S, {5, 0, 0});
    ExpectPointNear(skew.E, {5, 0, 2});
}

TEST(LineCrossPoint, ParallelOrPointLikeFailsAndLeavesOutline) {
    const Line untouched({7, 7, 7}, {8, 8, 8});
    Line outline = untouched;
    EXPECT_FALSE(Line::GetCrossPoint({0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1.005, 0}, outline));
    EXPECT_FALSE(Line::GetCrossPoint({0, 0, 0}, {10, 0, 0}, {3, 3, 3}, {3, 3, 3}, outline));
    // Shorter than about 1e-154 the squared length underflows: a point, as for every distance.
    EXPECT_FALSE(Line::GetCrossPoint({0, 0, 0}, {10, 0, 0}, {5, -1e-160, 2}, {5, 1e-160, 2}, outline));
    EXPECT_DOUBLE_EQ(Line::Distance({5, -1e-160, 2}, {5, 1e-160, 2}, {8, 0, 6}), 5.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(Line::GetCrossPoint({0, 0, 0}, {10, 0, 0}, {nan, 0, 0}, {0, 5, 0}, outline));
    EXPECT_EQ(outline, untouched);
    // Just above the parallel limit a crossing is found.
    EXPECT_TRUE(Line::GetCrossPoint({0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1.02, 0}, outline));
}

TEST(LineCrossPointXY, InfiniteLinesInPlan) {
    struct Case {
        Point s1, e1, s2, e2;
        bool found;
        double x, y;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 10, 0}, {0, 10, 0}, {10, 0, 0}, true, 5, 5},
        {{0, 0, 0}, {10, 10, 0}, {3, -50, 0}, {3, 50, 0}, true, 3, 3},        // line 2 vertical
        {{7, 0, 0}, {7, 1, 0}, {0, 2, 0}, {1, 3, 0}, true, 7, 9},             // line 1 vertical
        {{0, 0, 0}, {0, 10, 0}, {5, 0, 0}, {5, 10, 0}, false, 0, 0},          // both vertical
        {{0, 0, 0}, {10, 1, 0}, {0, 5, 0}, {20, 7, 0}, false, 0, 0},          // exactly parallel
        {{0, 0, 0}, {0, 0, 5}, {0, 5, 0}, {20, 7, 0}, false, 0, 0},           // no plan direction
        {{20, 0, 0}, {50, 0, 0}, {0, -0.4, 0}, {1000, 0.4, 0}, true, 500, 0}, // slopes 0.0008 apart
        {{0, 0, 0}, {0.0008, 1000, 0}, {0.0009, 0, 0}, {-0.0001, 1000, 0}, true, 0.0004, 500},
        {{1e6, 1e6, 0},
         {1e6 + 4, 1e6 + 4, 0},
         {1e6, 1e6 + 10, 0},
         {1e6 + 10, 1e6, 0},
         true,
         1e6 + 5,
         1e6 + 5},
    };
    for (const Case& c : cases) {
        Point cross(-1, -1, 42);
        EXPECT_EQ(Line::GetCrossPointXY(c.s1, c.e1, c.s2, c.e2, cross), c.found);
        if (c.found) {
            EXPECT_NEAR(cross.X, c.x, 1e-9);
            EXPECT_NEAR(cross.Y, c.y, 1e-9);
            EXPECT_EQ(cross.Z, 42.0);
        } else {
            EXPECT_EQ(cross, Point(-1, -1, 42));
        }
    }
    Point cross;
    EXPECT_TRUE(Line({0, 0, 0}, {10, 10, 0}).GetCrossPointXY(Line({3, -50, 0}, {3, 50, 0}), cross));
    EXPECT_EQ(cross.X, 3.0); // the vertical line's X exactly
}

TEST(LineCrossPointXY, CheckParallelRefusesNearlyParallel) {
    // Unit directions 0.05° apart: parallel for the direction test, yet the lines cross.
    const double angle = 0.05 * M_PI / 180;
    const Point e2(std::cos(angle), std::sin(angle), 0);
    Point cross(9, 9, 9);
    EXPECT_FALSE(Line::GetCrossPointXY({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, e2, true, cross));
    EXPECT_EQ(cross, Point(9, 9, 9));
    EXPECT_TRUE(Line::GetCrossPointXY({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, e2, false, cross));
    ExpectPointNear(cross, {0, 0, 9});
}

TEST(LineCrossPointXY, OnBothSegments) {
    struct Case {
        Point s1, e1, s2, e2;
        bool edgeIncluded;
        bool expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 10, 0}, {0, 10, 0}, {10, 0, 0}, false, true},
        {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}, true, true}, // shared end
        {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}, false, false},
        {{0, 0, 0}, {10, 0, 0}, {5, 1, 0}, {5, 10, 0}, true, false}, // beyond segment 2
        {{0, 0, 0}, {10, 0, 0}, {2, 0, 0}, {8, 0, 0}, true, false},  // collinear: no single crossing
        // A flat bow tie's diagonals, slopes ±0.0004, still cross.
        {{0, 0, 0}, {1000, 0.4, 0}, {1000, 0, 0}, {0, 0.4, 0}, false, true},
    };
    for (const Case& c : cases) {
        Point cross;
        EXPECT_EQ(Line::GetCrossPointOnSegmentXY(c.s1, c.e1, c.s2, c.e2, cross, c.edgeIncluded), c.expected);
    }
    Point written(0, 0, 3);
    EXPECT_FALSE(Line::GetCrossPointOnSegmentXY({0, 0, 0}, {10, 0, 0}, {5, 1, 0}, {5, 10, 0}, written, true));
    EXPECT_EQ(written, Point(5, 0, 3)); // the line crossing is written even when refused
}

TEST(LineProjectPointOnSegmentInXY, AlongADirection) {
    struct Case {
        Point s, e, p, v;
        bool found;
        Point expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 10}, {4, 5, 0}, {1, 1, 0}, true, {-1, 0, -1}}, // behind s: refused
        {{0, 0, 0}, {10, 0, 10}, {6, 5, 0}, {1, 1, 0}, true, {1, 0, 1}},
        {{0, 0, 0}, {10, 0, 10}, {3, 8, 0}, {0, -1, 0}, true, {3, 0, 3}}, // vertical direction
        {{2, 0, 0}, {2, 10, 5}, {0, 0, 0}, {1, 2, 0}, true, {2, 4, 2}},   // vertical segment
        {{0, 0, 0}, {10, 0, 10}, {10.0005, 3, 0}, {0, 1, 0}, true, {10.0005, 0, 10.0005}},
        {{0, 0, 0}, {10, 0, 10}, {12, 3, 0}, {0, 1, 0}, false, {}}, // past the end
        {{0, 0, 0}, {10, 5, 0}, {0, 3, 0}, {2, 1, 0}, false, {}},   // parallel
        {{0, 0, 0}, {0, 10, 0}, {3, 3, 0}, {0, 1, 0}, false, {}},   // both vertical
    };
    for (const Case& c : cases) {
        Point point(-7, -7, -7);
        const bool found = Line::GetProjectPointOnSegmentInXY(c.s, c.e, c.p, c.v, point);
        const bool accepted = c.found && c.expected.X >= c.s.X - 0.001;
        EXPECT_EQ(found, accepted);
        if (accepted) {
            ExpectPointNear(point, c.expected, 1e-12);
        } else {
            EXPECT_EQ(point, Point(-7, -7, -7));
        }
    }
}

TEST(LineClipXY, InsideComesBackUnchanged) {
    const Line inside({0.1, 0.2, 5}, {1234.567, 89.123, 7});
    Line outline;
    // The segment's own single-precision box rounds inward on some ends: it still holds it.
    ASSERT_TRUE(inside.GetClipLineXY(inside.GetRangeOnXY(), outline));
    EXPECT_EQ(outline, inside);
    const Line far({1e6 + 0.3, 2e6 + 0.7, 9}, {1e6 - 333.3, 2e6 + 77.7, -9});
    ASSERT_TRUE(far.GetClipLineXY(far.GetRangeOnXY(), outline));
    EXPECT_EQ(outline, far);
    ASSERT_TRUE(inside.GetClipLineXY(RectangleF(-10, -10, 2000, 200), outline));
    EXPECT_EQ(outline, inside);
}

TEST(LineClipXY, ExactClipOrderedBySide) {
    struct Case {
        Line line;
        bool found;
        Line expected;
    };
    const RectangleF range(0, 0, 10, 10);
    const Case cases[] = {
        {{{15, 5, 3}, {-5, 5, 3}}, true, {{0, 5, 0}, {10, 5, 0}}}, // right to left: S on the left
        {{{5, -5, 1}, {5, 15, 1}}, true, {{5, 10, 0}, {5, 0, 0}}}, // vertical: top first
        {{{15, 7.5, 0}, {-5, 2.5, 0}}, true, {{0, 3.75, 0}, {10, 6.25, 0}}},
        {{{5, -5, 0}, {15, 10, 0}}, true, {{10, 2.5, 0}, {25.0 / 3, 0, 0}}}, // right, then bottom
        {{{5, 5, 1}, {15, 8, 2}}, true, {{5, 5, 0}, {10, 6.5, 0}}},          // from inside
        {{{-5, 5, 3}, {5, 15, 4}}, true, {{0, 10, 0}, {0, 10, 0}}},          // corner only
        // Shallow line near the top-left corner: it leaves through the top at x = 4.
        {{{-10, 9.895, 0}, {20, 10.12, 0}}, true, {{0, 9.97, 0}, {4, 10, 0}}},
        // Passing 0.013 to 0.017 above the top edge: no contact.
        {{{-10, 10.02, 0}, {110, 9.98, 0}}, false, {}},
        {{{20, 20, 0}, {30, 30, 0}}, false, {}},
        {{{-5, -5, 0}, {0, 0, 0}}, false, {}},               // touches the corner from outside
        {{{10.0004, 5, 0}, {9.9998, 5.0003, 0}}, false, {}}, // shorter than 0.001, partly outside
        {{{3, 3, 0}, {3, 3, 8}}, false, {}},                 // no plan extent
    };
    for (const Case& c : cases) {
        Line outline({-1, -1, -1}, {-1, -1, -1});
        ASSERT_EQ(c.line.GetClipLineXY(range, outline), c.found);
        if (c.found) {
            ExpectPointNear(outline.S, c.expected.S, 1e-9);
            ExpectPointNear(outline.E, c.expected.E, 1e-9);
        }
    }
}

TEST(LineClipXY, EndARoundingErrorOutsideIsMovedOntoTheSide) {
    // The left side's parameter rounds to exactly 1: the end at x = 0 is still outside.
    const RectangleF range(1e-20f, 0, 10, 1);
    Line outline;
    ASSERT_TRUE(Line({1e6, 0.5, 0}, {0, 0.5, 0}).GetClipLineXY(range, outline));
    EXPECT_EQ(outline.S, Point(static_cast<double>(1e-20f), 0.5, 0));
    EXPECT_EQ(outline.E, Point(10, 0.5, 0));
}

TEST(LineClipXY, HostileInputFails) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const float fnan = std::numeric_limits<float>::quiet_NaN();
    Line outline;
    EXPECT_FALSE(Line({nan, 0, 0}, {5, 5, 0}).GetClipLineXY(RectangleF(0, 0, 10, 10), outline));
    EXPECT_FALSE(Line({-inf, 5, 0}, {5, 5, 0}).GetClipLineXY(RectangleF(0, 0, 10, 10), outline));
    EXPECT_FALSE(Line({1, 1, 0}, {5, 5, 0}).GetClipLineXY(RectangleF(fnan, 0, 10, 10), outline));
    EXPECT_FALSE(Line({1, 1, 0}, {5, 5, 0}).GetClipLineXY(RectangleF(0, 0, -10, 10), outline));
}

} // namespace
} // namespace Ostrel::Math
