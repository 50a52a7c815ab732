#include "ostrel/math/core/Calc.h"

#include "ostrel/platform/Exceptions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using Ostrel::Math::Calc;
using System::Drawing::PointF;
using System::Drawing::RectangleF;

namespace {

constexpr float Tolerance = 1e-4f;

::testing::AssertionResult Near(PointF actual, PointF expected, float tolerance = Tolerance) {
    if (std::abs(actual.X - expected.X) <= tolerance && std::abs(actual.Y - expected.Y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.X << ", " << actual.Y << ") is not (" << expected.X << ", " << expected.Y << ")";
}

const RectangleF Square(0, 0, 10, 10);

} // namespace

TEST(CalcDrawingRange, SpansTwoPoints) {
    EXPECT_EQ(Calc::Range(PointF(5, 1), PointF(2, 4)), RectangleF(2, 1, 3, 3));
    EXPECT_EQ(Calc::Range(System::Drawing::Point(5, -1), System::Drawing::Point(2, 4)),
              System::Drawing::Rectangle(2, -1, 3, 5));
    // A span beyond int32 wraps instead of overflowing.
    const auto wide = Calc::Range(System::Drawing::Point(INT32_MIN, 0), System::Drawing::Point(INT32_MAX, 0));
    EXPECT_EQ(wide.X, INT32_MIN);
    EXPECT_EQ(wide.Width, -1);

    const RectangleF turned = Calc::Range(PointF(1, 0), PointF(2, 0), 90.0);
    EXPECT_NEAR(turned.X, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.Width, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.Y, 1.0f, 1e-6f);
    EXPECT_NEAR(turned.Height, 1.0f, 1e-6f);
}

TEST(CalcDrawingRange, UnionRangeKeepsAnEmptyStartAndRotatesBack) {
    EXPECT_EQ(Calc::UnionRange(RectangleF(), 0.0, RectangleF(2, 3, 4, 5)), RectangleF(0, 0, 6, 8));
    // Rotated back by −90°, (x, y) goes to (y, −x): corners (1, 0)…(2, 1) give X 0..1, Y −2..−1.
    const RectangleF back = Calc::UnionRange(RectangleF(0, -2, 0, 0), 90.0, RectangleF(1, 0, 1, 1));
    EXPECT_NEAR(back.X, 0.0f, 1e-6f);
    EXPECT_NEAR(back.Y, -2.0f, 1e-6f);
    EXPECT_NEAR(back.Width, 1.0f, 1e-6f);
    EXPECT_NEAR(back.Height, 1.0f, 1e-6f);
}

TEST(CalcDrawingVectors, DotCrossAndDistance) {
    EXPECT_EQ(Calc::Dot(PointF(1, 2), PointF(3, 4)), 11.0f);
    EXPECT_EQ(Calc::Dot(PointF(1, 1), PointF(2, 3), PointF(0, 0), PointF(3, 4)), 11.0f);
    EXPECT_EQ(Calc::Cross(PointF(1, 2), PointF(3, 4)), -2.0f);
    EXPECT_EQ(Calc::Cross(PointF(1, 1), PointF(2, 3), PointF(0, 0), PointF(3, 4)), -2.0f);
    EXPECT_EQ(Calc::Distance(PointF(1, 1), PointF(4, 5)), 5.0);
    // Products beyond the float range saturate to infinity.
    EXPECT_EQ(Calc::Dot(PointF(3e38f, 0), PointF(3e38f, 0)), std::numeric_limits<float>::infinity());
}

TEST(CalcDrawingVectors, IsParallelTellsTheSenseAndWritesOnlyWhenParallel) {
    struct Case {
        PointF sp2;
        PointF ep2;
        bool parallel;
        bool inversion;
    };
    const Case cases[] = {
        {{0, 5}, {20, 5}, true, false},
        {{20, 5}, {0, 5}, true, true},
        {{0, 0}, {10, 1}, false, false},
    };
    for (const Case& c : cases) {
        bool isInversion = true;
        const bool parallel = Calc::IsParallel(PointF(0, 0), PointF(10, 0), c.sp2, c.ep2, isInversion);
        EXPECT_EQ(parallel, c.parallel);
        EXPECT_EQ(isInversion, c.parallel ? c.inversion : true); // untouched when not parallel
    }
}

TEST(CalcDrawingVectors, GetCrossPointOfTwoLines) {
    struct Case {
        PointF sp1, ep1, sp2, ep2;
        bool found;
        PointF expected;
    };
    const Case cases[] = {
        {{2, -5}, {2, 5}, {-5, 3}, {5, 3}, true, {2, 3}},   // vertical first
        {{-5, 3}, {5, 3}, {2, -5}, {2, 5}, true, {2, 3}},   // vertical second
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}}, // general
        {{0, 0}, {10, 10}, {0, 1}, {10, 11}, false, {}},    // parallel
        {{1, 0}, {1, 5}, {3, 0}, {3, 5}, false, {}},        // both vertical
        {{1, 1}, {1, 1}, {0, 0}, {5, 1}, false, {}},        // first degenerate
        {{0, 0}, {5, 1}, {1, 1}, {1, 1}, false, {}},        // second degenerate
    };
    for (const Case& c : cases) {
        PointF point(-99, -99);
        EXPECT_EQ(Calc::GetCrossPoint(c.sp1, c.ep1, c.sp2, c.ep2, point), c.found);
        EXPECT_TRUE(Near(point, c.found ? c.expected : PointF(-99, -99)));
    }
}

TEST(CalcDrawingVectors, NearAndFarEndPoints) {
    const PointF sp(0, 0);
    const PointF ep(10, 0);
    EXPECT_EQ(Calc::GetNearPoint(sp, ep, PointF(8, 1)), ep);
    EXPECT_EQ(Calc::GetFarPoint(sp, ep, PointF(8, 1)), sp);
    EXPECT_EQ(Calc::GetNearPoint(sp, ep, PointF(5, 3)), sp); // tie
    EXPECT_EQ(Calc::GetFarPoint(sp, ep, PointF(5, 3)), sp);
    EXPECT_EQ(Calc::GetFarPoint(sp, ep, PointF(-1, 0)), ep);
}

TEST(CalcDrawingVectors, LParamToPointUnpacksSignedHalves) {
    struct Case {
        std::intptr_t value;
        System::Drawing::Point expected;
    };
    const Case cases[] = {
        {131073, {1, 2}},
        {65535, {-1, 0}},
        {-1, {-1, -1}},
        {INT32_MIN, {0, -32768}},
        {0x7FFF8000, {-32768, 32767}},
        {0, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Calc::LParamToPoint(c.value), c.expected) << c.value;
    }
    EXPECT_THROW((void)Calc::LParamToPoint(std::intptr_t{INT32_MAX} + 1), System::OverflowException);
    EXPECT_THROW((void)Calc::LParamToPoint(std::intptr_t{INT32_MIN} - 1), System::OverflowException);
}

TEST(CalcDrawingPredicates, OnLineSegmentMeasuresDistanceFromTheSegment) {
    struct Case {
        PointF sp, ep, p;
        bool expected;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, {5, 0}, true},
        {{0, 0}, {10, 0}, {12, 0}, false},
        {{0, 0}, {10, 0}, {10.0005f, 0}, true}, // within 0.001 of the length
        {{0, 0}, {10, 0}, {5, 1}, false},
        {{0, 0}, {10, 0}, {0, 0}, true},
        {{0, 0}, {10, 0}, {-1, 0}, false},     // behind sp
        {{0, 0}, {10, 0}, {5, 0.0005f}, true}, // within 0.001 of the line
        {{0, 0}, {10, 0}, {5, 0.002f}, false},
        {{0, 0}, {10000, 0}, {5000, 1}, false}, // well off the line at large coordinates
        {{0, 0}, {10000, 0}, {5000, 0}, true},
        {{1000, 1000}, {4000, 5000}, {2500, 3000}, true}, // the midpoint of a slanted segment
        {{1000, 1000}, {4000, 5000}, {2500.8f, 2999.4f}, false},
        {{3, 3}, {3.0005f, 3}, {3.0002f, 3}, false}, // a segment shorter than 0.001
        {{3, 3}, {3.0005f, 3}, {3.0005f, 3}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Calc::OnLineSegment(c.sp, c.ep, c.p), c.expected) << c.p.X << ", " << c.p.Y;
    }
}

TEST(CalcDrawingPredicates, PointInTriangleEitherWinding) {
    const PointF a(0, 0), b(10, 0), c(0, 10);
    struct Case {
        PointF p;
        bool expected;
    };
    const Case cases[] = {
        {{2, 2}, true}, {{5, 0}, true}, {{5, 5}, true}, {{6, 6}, false}, {{-1, 1}, false}, {{0, 10}, true},
    };
    for (const Case& t : cases) {
        EXPECT_EQ(Calc::Contains(a, b, c, t.p), t.expected) << t.p.X << ", " << t.p.Y;
        EXPECT_EQ(Calc::Contains(a, c, b, t.p), t.expected) << "reversed " << t.p.X << ", " << t.p.Y;
    }
    // Two equal corners: only the edges hold points.
    EXPECT_TRUE(Calc::Contains(a, a, b, PointF(5, 0)));
    EXPECT_FALSE(Calc::Contains(a, a, b, PointF(5, 1)));
    // The large-coordinate fault of the edge test does not leak into the triangle.
    EXPECT_FALSE(Calc::Contains(PointF(0, 0), PointF(10000, 0), PointF(5000, -3000), PointF(5000, 1)));
}

TEST(CalcDrawingPredicates, PointInConvexPolygon) {
    const std::array<PointF, 4> square{PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10)};
    const std::array<PointF, 6> ell{PointF(0, 0), PointF(10, 0), PointF(10, 5),
                                    PointF(5, 5), PointF(5, 10), PointF(0, 10)};
    const std::array<PointF, 5> repeated{PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(10, 10),
                                         PointF(0, 10)};
    EXPECT_TRUE(Calc::Contains(square, PointF(5, 5)));
    EXPECT_TRUE(Calc::Contains(square, PointF(10, 5)));
    EXPECT_FALSE(Calc::Contains(square, PointF(11, 5)));
    for (const PointF p : {PointF(2, 2), PointF(7, 2), PointF(2, 7), PointF(0, 0)}) {
        EXPECT_FALSE(Calc::Contains(ell, p)) << p.X << ", " << p.Y;
    }
    EXPECT_FALSE(Calc::Contains(repeated, PointF(5, 5)));

    const std::vector<PointF> none;
    EXPECT_FALSE(Calc::Contains(none, PointF()));
    const std::array<PointF, 1> one{PointF(3, 4)};
    EXPECT_TRUE(Calc::Contains(one, PointF(3, 4)));
    EXPECT_FALSE(Calc::Contains(one, PointF(3, 4.0001f)));
    const std::array<PointF, 2> two{PointF(0, 0), PointF(4, 0)};
    EXPECT_TRUE(Calc::Contains(two, PointF(2, 0)));
    const std::array<PointF, 3> three{PointF(0, 0), PointF(4, 0), PointF(0, 4)};
    EXPECT_TRUE(Calc::Contains(three, PointF(1, 1)));
}

TEST(CalcDrawingPredicates, SegmentInRectangleAndRectangleInRectangle) {
    EXPECT_TRUE(Calc::Contains(Square, PointF(0, 0), PointF(9, 9)));
    EXPECT_FALSE(Calc::Contains(Square, PointF(0, 0), PointF(10, 10))); // half-open
    EXPECT_TRUE(Calc::IsRectBContainedRectA(Square, RectangleF(-0.0005f, 0, 10.001f, 10)));
    EXPECT_FALSE(Calc::IsRectBContainedRectA(Square, RectangleF(-0.002f, 0, 5, 5)));
}

TEST(CalcDrawingPredicates, IsExistsSamePointComparesEveryPair) {
    const std::array<PointF, 4> distinct{PointF(0, 0), PointF(1, 0), PointF(1, 1), PointF(0, 1)};
    const std::array<PointF, 4> firstAndLast{PointF(0, 0), PointF(1, 0), PointF(1, 1), PointF(0, 0)};
    const std::array<PointF, 1> single{PointF(0, 0)};
    EXPECT_FALSE(Calc::IsExistsSamePoint(distinct));
    EXPECT_TRUE(Calc::IsExistsSamePoint(firstAndLast));
    EXPECT_FALSE(Calc::IsExistsSamePoint(single));
}

TEST(CalcDrawingPredicates, IsClockwiseFollowsTheTurns) {
    const std::array<PointF, 4> positive{PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10)};
    const std::array<PointF, 4> negative{PointF(0, 0), PointF(0, 10), PointF(10, 10), PointF(10, 0)};
    struct Case {
        bool strict;
        bool anti;
        bool positiveResult;
        bool negativeResult;
    };
    const Case cases[] = {
        {true, false, true, false},
        {true, true, false, true},
        {false, false, true, true},
        {false, true, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Calc::IsClockwise(positive, c.strict, c.anti), c.positiveResult) << c.strict << c.anti;
        EXPECT_EQ(Calc::IsClockwise(negative, c.strict, c.anti), c.negativeResult) << c.strict << c.anti;
    }
    const std::array<PointF, 6> ell{PointF(0, 0), PointF(10, 0), PointF(10, 5),
                                    PointF(5, 5), PointF(5, 10), PointF(0, 10)};
    EXPECT_FALSE(Calc::IsClockwise(ell, false, false));
    const std::array<PointF, 1> single{PointF(0, 0)};
    EXPECT_FALSE(Calc::IsClockwise(single, false, false));
    const std::array<PointF, 2> two{PointF(0, 0), PointF(1, 0)}; // one zero turn: not positive
    EXPECT_FALSE(Calc::IsClockwise(two, true, false));
    EXPECT_TRUE(Calc::IsClockwise(two, true, true));
}

TEST(CalcDrawingPredicates, IsClockwiseSquareTwistedNamesTheTurnPair) {
    struct Case {
        std::array<PointF, 4> quad;
        int expected;
    };
    const Case cases[] = {
        {{PointF(0, 0), PointF(1, 1), PointF(1, 0), PointF(0, 1)}, 3}, // bow-tie, turns 3 and 4
        {{PointF(1, 1), PointF(1, 0), PointF(0, 1), PointF(0, 0)}, 2}, // turns 2 and 3
        {{PointF(1, 0), PointF(0, 1), PointF(0, 0), PointF(1, 1)}, 1}, // turns 1 and 2
        {{PointF(0, 1), PointF(0, 0), PointF(1, 1), PointF(1, 0)}, 4}, // turns 4 and 1
        {{PointF(0, 0), PointF(1, 0), PointF(1, 1), PointF(0, 1)}, -1},
        {{PointF(0, 0), PointF(0, 1), PointF(1, 1), PointF(1, 0)}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Calc::IsClockwiseSquareTwisted(c.quad[0], c.quad[1], c.quad[2], c.quad[3]), c.expected);
    }
}

TEST(CalcDrawingPredicates, PolygonsIntersectWhenOneHoldsAVertexOfTheOther) {
    const std::array<PointF, 4> a{PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10)};
    const std::array<PointF, 4> overlapping{PointF(5, 5), PointF(15, 5), PointF(15, 15), PointF(5, 15)};
    const std::array<PointF, 4> inside{PointF(2, 2), PointF(3, 2), PointF(3, 3), PointF(2, 3)};
    const std::array<PointF, 4> crossing{PointF(-5, 4), PointF(15, 4), PointF(15, 6), PointF(-5, 6)};
    const std::array<PointF, 4> apart{PointF(20, 20), PointF(30, 20), PointF(30, 30), PointF(20, 30)};
    EXPECT_TRUE(Calc::Intersects(a, overlapping));
    EXPECT_TRUE(Calc::Intersects(inside, a)); // only the second holds the first's vertices
    EXPECT_FALSE(Calc::IsIntersectsBWithA(inside, a));
    EXPECT_FALSE(Calc::Intersects(a, crossing)); // crossing bands hold no vertex of each other
    EXPECT_FALSE(Calc::Intersects(a, apart));
}

TEST(CalcDrawingPredicates, SegmentRayAndLineMeetTheRectangle) {
    struct Case {
        PointF p;
        PointF q; // the end point for the segment, the direction for the ray and the line
        bool segment;
        bool ray;
        bool line;
    };
    const Case cases[] = {
        {{-5, 5}, {15, 5}, true, true, true},     {{-5, 5}, {-1, 0}, false, false, true},
        {{-5, 5}, {1, 0}, true, true, true},      {{-5, -5}, {-1, 20}, false, false, false},
        {{5, -5}, {5, 15}, true, true, true},     {{5, -5}, {0, -1}, false, false, true},
        {{-5, -5}, {1, 1}, true, true, true}, // the segment ends inside
        {{-5, -5}, {1, -1}, false, false, false}, {{5, 5}, {5, 5}, true, true, true}, // inside
        {{20, 5}, {20, 5}, false, false, true}, // the line runs through the origin
        {{20, 20}, {20, 30}, false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Calc::Intersects(Square, c.p, c.q), c.segment) << c.p.X << ", " << c.p.Y << " / " << c.q.X;
        EXPECT_EQ(Calc::IntersectsRay(Square, c.p, c.q), c.ray) << c.p.X << ", " << c.p.Y << " / " << c.q.X;
        EXPECT_EQ(Calc::IntersectsXline(Square, c.p, c.q), c.line)
            << c.p.X << ", " << c.p.Y << " / " << c.q.X;
    }
}

TEST(CalcDrawingClip, RayClipEntersAndLeaves) {
    struct Case {
        PointF p;
        PointF v;
        bool found;
        PointF sp;
        PointF ep;
    };
    const Case cases[] = {
        {{-5, 5}, {1, 0}, true, {0, 5}, {10, 5}},         {{5, 5}, {1, 1}, true, {5, 5}, {10, 10}},
        {{-5, -20}, {1, 1}, false, {-5, -20}, {-5, -20}}, {{5, 20}, {0, -1}, true, {5, 10}, {5, 0}},
        {{5, 5}, {-1, 0}, true, {5, 5}, {0, 5}},          {{-5, 20}, {1, 0}, false, {-5, 20}, {-5, 20}},
        {{-5, 5}, {-1, 0}, false, {-5, 5}, {-5, 5}},      {{5, -1}, {0.1f, 1}, true, {5.1f, 0}, {6.1f, 10}},
        {{-1, 12}, {1, -1}, true, {1, 10}, {10, 1}},      {{20, 5}, {-1, 1}, false, {20, 5}, {20, 5}},
        {{5, 5}, {0, 0}, false, {5, 5}, {5, 5}},
    };
    for (const Case& c : cases) {
        PointF sp(-99, -99);
        PointF ep(-99, -99);
        EXPECT_EQ(Calc::GetClipRayLine(Square, c.p, c.v, sp, ep), c.found) << c.p.X << ", " << c.p.Y;
        EXPECT_TRUE(Near(sp, c.sp)) << c.p.X << ", " << c.p.Y;
        EXPECT_TRUE(Near(ep, c.ep)) << c.p.X << ", " << c.p.Y;
    }
}

TEST(CalcDrawingClip, InfiniteLineClipIsOrderedAlongTheDirection) {
    struct Case {
        RectangleF range;
        PointF p;
        PointF v;
        PointF sp;
        PointF ep;
    };
    const Case cases[] = {
        {Square, {5, 5}, {-1, 0}, {10, 5}, {0, 5}},
        {Square, {5, 5}, {1, 0}, {0, 5}, {10, 5}},
        {Square, {5, 10.03f}, {1, 0}, {0, 10.03f}, {10, 10.03f}}, // 0.03 outside: within the margin
        {Square, {-0.03f, 5}, {0, 1}, {-0.03f, 0}, {-0.03f, 10}}, // vertical, ordered upwards
        {Square, {5, 5}, {-1, -2}, {7.5f, 10}, {2.5f, 0}},
        {Square, {-5, -5}, {1, 1}, {0, 0}, {10, 10}},    // through two corners
        {Square, {10, 10}, {1, -1}, {10, 10}, {10, 10}}, // touches one corner only
        {{0, 0, 100, 10},
         {0, 0.04f},
         {1, -0.001f},
         {0, 0.04f},
         {40, 0}}, // near a corner, leaving far from it
        {{0, 0, 100, 10}, {40, 0}, {-1, 0.001f}, {40, 0}, {0, 0.04f}},
        // Coordinates in the tens of thousands: the order must still follow v.
        {{10000, 10000, 5000, 3000},
         {10406.3076f, 11255.8535f},
         {-0.504223406f, -0.585514247f},
         {11908.3027f, 13000},
         {10000, 10784.041f}},
    };
    for (const Case& c : cases) {
        PointF sp;
        PointF ep;
        ASSERT_TRUE(Calc::GetClipXLine(c.range, c.p, c.v, sp, ep)) << c.p.X << ", " << c.p.Y;
        EXPECT_TRUE(Near(sp, c.sp, 2e-3f)) << c.p.X << ", " << c.p.Y;
        EXPECT_TRUE(Near(ep, c.ep, 2e-3f)) << c.p.X << ", " << c.p.Y;
    }
}

TEST(CalcDrawingClip, InfiniteLineClipFailsOutsideTheMargin) {
    struct Case {
        PointF p;
        PointF v;
    };
    const Case cases[] = {
        {{5, 10.06f}, {1, 0}}, {{-0.06f, 5}, {0, 1}}, {{5, 5}, {0, 0}},
        {{-5, 30}, {1, 1}},    {{11, 30}, {1, -1}},
    };
    for (const Case& c : cases) {
        PointF sp(-99, -99);
        PointF ep(-99, -99);
        EXPECT_FALSE(Calc::GetClipXLine(Square, c.p, c.v, sp, ep)) << c.p.X << ", " << c.p.Y;
        EXPECT_EQ(sp, c.p);
        EXPECT_EQ(ep, c.p);
    }
}

TEST(CalcDrawingClip, SegmentClip) {
    struct Case {
        RectangleF range;
        PointF s;
        PointF e;
        bool found;
        PointF outS;
        PointF outE;
    };
    const Case cases[] = {
        {Square, {2, 2}, {8, 3}, true, {2, 2}, {8, 3}}, // inside: unchanged
        {Square, {-5, 5}, {5, 5}, true, {0, 5}, {5, 5}},
        {Square, {-5, -5}, {15, 15}, true, {0, 0}, {10, 10}},
        {Square, {15, 15}, {-5, -5}, true, {10, 10}, {0, 0}},
        {Square, {5, 15}, {5, -5}, true, {5, 10}, {5, 0}},
        {Square, {8, 12}, {12, 8}, true, {10, 10}, {10, 10}}, // touches the corner
        {Square, {3, 3}, {3, 3}, false, {3, 3}, {3, 3}},      // a single point
        {Square, {20, 20}, {30, 25}, false, {20, 20}, {30, 25}},
        {{0, 0, 100, 10}, {0, 0.04f}, {200, -0.16f}, true, {0, 0.04f}, {40, 0}},
    };
    for (const Case& c : cases) {
        PointF outS(-99, -99);
        PointF outE(-99, -99);
        EXPECT_EQ(Calc::GetClipLine(c.range, c.s, c.e, outS, outE), c.found) << c.s.X << ", " << c.s.Y;
        EXPECT_TRUE(Near(outS, c.outS, 2e-3f)) << c.s.X << ", " << c.s.Y;
        EXPECT_TRUE(Near(outE, c.outE, 2e-3f)) << c.s.X << ", " << c.s.Y;
    }
}
