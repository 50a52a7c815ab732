#include "ostrel/platform/drawing/RectangleF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using System::Drawing::PointF;
using System::Drawing::RectangleF;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

} // namespace

TEST(RectangleFContains, PointsAreHalfOpen) {
    const RectangleF r(0, 0, 10, 10);
    struct Case {
        PointF p;
        bool expected;
    };
    const Case cases[] = {
        {{0, 0}, true},   {{5, 5}, true},        {{9.999f, 9.999f}, true}, {{10, 5}, false},
        {{5, 10}, false}, {{-0.001f, 5}, false}, {{NaN, 5}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Contains(c.p), c.expected) << c.p.X << ", " << c.p.Y;
        EXPECT_EQ(r.Contains(c.p.X, c.p.Y), c.expected);
    }
}

TEST(RectangleFContains, RectanglesAreClosed) {
    const RectangleF r(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains(RectangleF(0, 0, 10, 10)));
    EXPECT_TRUE(r.Contains(RectangleF(10, 10, 0, 0)));
    EXPECT_FALSE(r.Contains(RectangleF(0, 0, 10.001f, 10)));
    EXPECT_FALSE(r.Contains(RectangleF(-1, 2, 3, 3)));
}

TEST(RectangleFIntersectsWith, NeedsOverlappingInteriors) {
    const RectangleF r(0, 0, 10, 10);
    EXPECT_TRUE(r.IntersectsWith(RectangleF(9, 9, 5, 5)));
    EXPECT_FALSE(r.IntersectsWith(RectangleF(10, 0, 5, 5)));
    EXPECT_FALSE(r.IntersectsWith(RectangleF(0, -5, 5, 5)));
    EXPECT_FALSE(r.IntersectsWith(RectangleF(20, 20, 1, 1)));
}

TEST(RectangleFInflate, MovesTheOriginAndGrowsTwice) {
    RectangleF r(1, 2, 3, 4);
    r.Inflate(0.5f, 1.0f);
    EXPECT_EQ(r, RectangleF(0.5f, 1.0f, 4.0f, 6.0f));
    r.Inflate(-1.0f, 0.0f);
    EXPECT_EQ(r, RectangleF(1.5f, 1.0f, 2.0f, 6.0f));
}

TEST(RectangleFIntersect, GivesTheOverlapOrTheEmptyRectangle) {
    struct Case {
        RectangleF a;
        RectangleF b;
        RectangleF expected;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, -5, 10, 10}, {5, 0, 5, 5}},
        {{0, 0, 10, 10}, {10, 2, 5, 5}, {10, 2, 0, 5}}, // touching edges: a zero-width overlap
        {{0, 0, 10, 10}, {11, 2, 5, 5}, RectangleF::Empty},
        {{0, 0, 10, 10}, {NaN, 2, 5, 5}, RectangleF::Empty},
        {{2, 2, 3, 3}, {0, 0, 10, 10}, {2, 2, 3, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RectangleF::Intersect(c.a, c.b), c.expected);
        RectangleF inPlace = c.a;
        inPlace.Intersect(c.b);
        EXPECT_EQ(inPlace, c.expected);
    }
}

TEST(RectangleFUnion, SpansBothIncludingZeroSize) {
    EXPECT_EQ(RectangleF::Union(RectangleF(0, 0, 1, 1), RectangleF(5, 6, 2, 2)), RectangleF(0, 0, 7, 8));
    EXPECT_EQ(RectangleF::Union(RectangleF(), RectangleF(2, 3, 0, 0)), RectangleF(0, 0, 2, 3));
    EXPECT_EQ(RectangleF::Union(RectangleF(-4, -4, 0, 0), RectangleF(2, 3, 0, 0)), RectangleF(-4, -4, 6, 7));
    EXPECT_TRUE(std::isnan(RectangleF::Union(RectangleF(NaN, 0, 1, 1), RectangleF(2, 3, 0, 0)).X));
}

TEST(RectangleFEdges, RightAndBottomAreFloatSums) {
    const RectangleF r(0.1f, 1e8f, 0.2f, 1.0f);
    EXPECT_EQ(r.Left(), 0.1f);
    EXPECT_EQ(r.Top(), 1e8f);
    EXPECT_EQ(r.Right(), 0.1f + 0.2f);
    EXPECT_EQ(r.Bottom(), 1e8f); // 1e8 + 1 rounds back to 1e8 in float
}
