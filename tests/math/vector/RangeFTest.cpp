#include "ostrel/math/vector/RangeF.h"
#include "ostrel/math/vector/PointF.h"
#include "ostrel/math/vector/RangeF2D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Ostrel::Math {
namespace {

void ExpectRange2D(RangeF2D actual, RangeF2D expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.Min.X, expected.Min.X, tolerance);
    EXPECT_NEAR(actual.Min.Y, expected.Min.Y, tolerance);
    EXPECT_NEAR(actual.Max.X, expected.Max.X, tolerance);
    EXPECT_NEAR(actual.Max.Y, expected.Max.Y, tolerance);
}

TEST(RangeFBuild, CornersCenterAndRadius) {
    const RangeF r({1, 5, 3}, {4, 2, 6});
    EXPECT_EQ(r.Min, PointF(1, 2, 3));
    EXPECT_EQ(r.Max, PointF(4, 5, 6));
    EXPECT_EQ(r.Center(), PointF(2.5f, 3.5f, 4.5f));
    EXPECT_FLOAT_EQ(RangeF({0, 0, 0}, {2, 3, 6}).Radius(), 3.5f);
    EXPECT_FALSE(r.IsEmpty());
    EXPECT_FALSE(r.Disabled());

    const RangeF four({1, 1, 1}, {2, 2, 2}, {0, 5, 1.5f}, {3, -1, 9});
    EXPECT_EQ(four.Min, PointF(0, -1, 1));
    EXPECT_EQ(four.Max, PointF(3, 5, 9));

    const RangeF origin;
    EXPECT_TRUE(origin.IsEmpty());
    EXPECT_FALSE(origin.Disabled());
    EXPECT_TRUE(origin.Intersects(PointF(0, 0, 0)));
}

TEST(RangeFBuild, ResetThenInclude) {
    RangeF r;
    r.Reset({1, 1, 1});
    EXPECT_TRUE(r.IsEmpty());
    r.Include(PointF(3, 0, 2));
    EXPECT_EQ(r.Min, PointF(1, 0, 1));
    EXPECT_EQ(r.Max, PointF(3, 1, 2));
    r.Include(PointF(2, 0.5f, 1.5f));
    EXPECT_EQ(r.Min, PointF(1, 0, 1));
    EXPECT_EQ(r.Max, PointF(3, 1, 2));

    r.Include(RangeF({-1, 0.5f, 0}, {0, 0.6f, 7}));
    EXPECT_EQ(r.Min, PointF(-1, 0, 0));
    EXPECT_EQ(r.Max, PointF(3, 1, 7));

    r.Move({1, -1, 0.5f});
    EXPECT_EQ(r.Min, PointF(0, -1, 0.5f));
    EXPECT_EQ(r.Max, PointF(4, 0, 7.5f));
}

TEST(RangeFBuild, DisabledBoxHoldsNoPoint) {
    RangeF r({1, 1, 1}, {2, 2, 2});
    r.SetDisabled();
    EXPECT_TRUE(r.Disabled());
    EXPECT_EQ(r.Min, PointF(0, 0, 0));
    EXPECT_EQ(r.Max, PointF(-1, -1, -1));

    // The first point replaces the marker corners instead of growing them, so
    // the box does not claim the space back to the origin.
    r.Include(PointF(5, 5, 5));
    EXPECT_FALSE(r.Disabled());
    EXPECT_EQ(r.Min, PointF(5, 5, 5));
    EXPECT_EQ(r.Max, PointF(5, 5, 5));
    EXPECT_FALSE(r.Intersects(PointF(1, 1, 1)));
    r.Include(PointF(6, -0.5f, 5));
    EXPECT_EQ(r.Min, PointF(5, -0.5f, 5));
    EXPECT_EQ(r.Max, PointF(6, 5, 5));

    // Including a range: into a disabled box it is taken as it is; a disabled one adds nothing.
    RangeF disabled;
    disabled.SetDisabled();
    const RangeF box({5, 5, 5}, {6, 7, 8});
    RangeF grown = disabled;
    grown.Include(box);
    EXPECT_EQ(grown.Min, box.Min);
    EXPECT_EQ(grown.Max, box.Max);
    grown.Include(disabled);
    EXPECT_EQ(grown.Min, box.Min);
    EXPECT_EQ(grown.Max, box.Max);
    disabled.Include(disabled);
    EXPECT_TRUE(disabled.Disabled());

    // A NaN component is never included, so it cannot start a disabled box.
    RangeF waiting;
    waiting.SetDisabled();
    waiting.Include(PointF(1, NAN, 1));
    EXPECT_TRUE(waiting.Disabled());
    waiting.Include(RangeF({NAN, 0, 0}, {1, 1, 1}));
    EXPECT_TRUE(waiting.Disabled());
    waiting.Include(PointF(1, 2, 3));
    EXPECT_EQ(waiting.Min, PointF(1, 2, 3));
    waiting.Include(PointF(NAN, 5, 3));
    EXPECT_EQ(waiting.Min, PointF(1, 2, 3));
    EXPECT_EQ(waiting.Max, PointF(1, 5, 3));

    // Disabled in one component only is disabled too.
    RangeF partial({0, 0, 0}, {1, 1, 1});
    partial.Min.Y = 2;
    EXPECT_TRUE(partial.Disabled());
}

TEST(RangeFIntersect, ClosedTestsCountTouching) {
    const RangeF box({0, 0, 0}, {10, 10, 10});
    struct Case {
        RangeF other;
        bool intersects, intersectsXY, overlap3D;
    };
    const Case cases[] = {
        {{{10, 0, 0}, {20, 10, 10}}, true, true, true},
        {{{5, 5, 5}, {6, 6, 6}}, true, true, true},
        {{{10.5f, 0, 0}, {20, 10, 10}}, false, false, false},
        // Wholly above the box: plan overlap only.
        {{{2, 2, 11}, {3, 3, 12}}, false, true, true},
        // Wholly below: Overlap has no lower Z test of the other box.
        {{{2, 2, -12}, {3, 3, -11}}, false, true, false},
        {{{-5, -5, -5}, {-1, -1, -1}}, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box.Intersects(c.other), c.intersects) << c.other.Min.X << "," << c.other.Min.Z;
        EXPECT_EQ(box.IntersectsXY(c.other), c.intersectsXY) << c.other.Min.X << "," << c.other.Min.Z;
        EXPECT_EQ(box.Overlap(c.other, true), c.intersectsXY);
        EXPECT_EQ(box.Overlap(c.other, false), c.overlap3D) << c.other.Min.X << "," << c.other.Min.Z;
    }
    // The one-sided Z test: a box wholly below `range` still overlaps it.
    const RangeF below({2, 2, -12}, {3, 3, -11});
    EXPECT_TRUE(below.Overlap(box, false));
    EXPECT_FALSE(below.Intersects(box));

    EXPECT_TRUE(box.Intersects(PointF(10, 0, 5)));
    EXPECT_FALSE(box.Intersects(PointF(10.001f, 0, 5)));
    EXPECT_FALSE(box.Intersects(PointF(5, 5, -100)));
    EXPECT_TRUE(box.OverlapTo(PointF(5, 5, -100)));
    EXPECT_TRUE(box.OverlapTo(PointF(0, 10, 10)));
    EXPECT_FALSE(box.OverlapTo(PointF(5, 5, 10.001f)));
    EXPECT_FALSE(box.OverlapTo(PointF(-0.001f, 5, 5)));
}

TEST(RangeFIntersect, MarginTestsExcludeTouching) {
    const RangeF box({0, 0, 0}, {10, 10, 10});
    struct Case {
        RangeF other;
        bool intersects, intersectsXY, overlap;
    };
    const Case cases[] = {
        // Touching at a face.
        {{{10, 0, 0}, {20, 10, 10}}, false, false, false},
        // Overlapping by 0.0005 and by 0.002.
        {{{9.9995f, 0, 0}, {20, 10, 10}}, false, false, false},
        {{{9.998f, 0, 0}, {20, 10, 10}}, true, true, true},
        // Touching the top face: only the box's lower Z bound is tested for overlap.
        {{{2, 2, 10}, {3, 3, 12}}, false, true, true},
        {{{2, 2, -12}, {3, 3, -11}}, false, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box.IntersectsExcludeEpsilon(c.other), c.intersects)
            << c.other.Min.X << "," << c.other.Min.Z;
        EXPECT_EQ(box.IntersectsXYExcludeEpsilon(c.other), c.intersectsXY) << c.other.Min.X;
        EXPECT_EQ(box.OverlapExcludeEpsilon(c.other), c.overlap) << c.other.Min.X << "," << c.other.Min.Z;
    }
    // Only the lower Z bound of this box is tested against the other's top.
    EXPECT_TRUE(RangeF({2, 2, -12}, {3, 3, -11}).OverlapExcludeEpsilon(box));

    EXPECT_TRUE(box.IntersectsExcludeEpsilon(PointF(5, 5, 5)));
    EXPECT_TRUE(box.IntersectsExcludeEpsilon(PointF(0.002f, 9.998f, 5)));
    EXPECT_FALSE(box.IntersectsExcludeEpsilon(PointF(0.0005f, 5, 5)));
    EXPECT_FALSE(box.IntersectsExcludeEpsilon(PointF(5, 5, 10)));
    EXPECT_TRUE(box.OverlapToExcludeEpsilon(PointF(5, 5, -100)));
    EXPECT_FALSE(box.OverlapToExcludeEpsilon(PointF(5, 5, 9.9995f)));
    EXPECT_FALSE(box.OverlapToExcludeEpsilon(PointF(9.9995f, 5, 0)));
}

TEST(RangeFPlan, RangeInAPlaneFrame) {
    const RangeF box({1, 2, 3}, {4, 5, 6});
    ExpectRange2D(box.GetRange2D(), {1, 2, 4, 5}, 0);
    ExpectRange2D(box.GetRange2D({0, 0, 1}, {1, 0, 0}), box.GetRange2D(), 0);
    // Frame X along world Y, frame Y = Z × X along world −X.
    ExpectRange2D(box.GetRange2D({0, 0, 1}, {0, 1, 0}), {2, -4, 5, -1});
    // A wall facing −Y: frame X along world X, frame Y along world Z.
    ExpectRange2D(box.GetRange2D({0, -1, 0}, {1, 0, 0}), {1, 3, 4, 6});
    // Turned 45° about Z: the corners (1, 2) and (4, 5) bound frame X, (4, 2) and (1, 5) frame Y.
    const float h = std::sqrt(0.5f);
    ExpectRange2D(box.GetRange2D({0, 0, 1}, {h, h, 0}), {3 * h, -2 * h, 9 * h, 4 * h});
}

} // namespace
} // namespace Ostrel::Math
