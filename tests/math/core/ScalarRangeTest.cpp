#include "ostrel/math/core/ScalarRange.h"

#include <gtest/gtest.h>

#include <limits>

using Ostrel::Math::ScalarRange;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(ScalarRange, KeepsItsFieldsUntilNormalised) {
    ScalarRange range(5, 2);
    EXPECT_EQ(range.Min, 5.0);
    EXPECT_EQ(range.Max, 2.0);
    range.Normalize();
    EXPECT_EQ(range, ScalarRange(2, 5));
    range.Normalize();
    EXPECT_EQ(range, ScalarRange(2, 5));
}

TEST(ScalarRange, IsEmptyWithinTheTolerance) {
    EXPECT_TRUE(ScalarRange(1, 1.0005).IsEmpty());
    EXPECT_TRUE(ScalarRange(1.0005, 1).IsEmpty());
    EXPECT_FALSE(ScalarRange(1, 1.0011).IsEmpty());
    EXPECT_FALSE(ScalarRange(NaN, 1).IsEmpty());
}

TEST(ScalarRange, CompareToOrdersByMinWithNaNFirst) {
    struct Case {
        double a;
        double b;
        int sign;
    };
    const Case cases[] = {
        {1, 2, -1}, {2, 1, 1}, {3, 3, 0}, {NaN, -1e300, -1}, {-1e300, NaN, 1}, {NaN, NaN, 0}, {0.0, -0.0, 0},
    };
    for (const Case& c : cases) {
        const int result = ScalarRange(c.a, 100).CompareTo(ScalarRange(c.b, -100));
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(ScalarRange, IncludeValuesAndRanges) {
    const ScalarRange range(0, 10);
    EXPECT_TRUE(range.Include(10.0009));
    EXPECT_TRUE(range.Include(-0.0009));
    EXPECT_FALSE(range.Include(10.002));
    EXPECT_FALSE(range.Include(NaN));
    EXPECT_TRUE(range.Include(ScalarRange(-0.0005, 5)));
    EXPECT_TRUE(range.Include(ScalarRange(0, 10)));
    EXPECT_FALSE(range.Include(ScalarRange(-1, 5)));
    EXPECT_FALSE(range.Include(ScalarRange(5, 10.002)));
}

TEST(ScalarRange, IntersectsWithinTheTolerance) {
    const ScalarRange range(0, 10);
    struct Case {
        ScalarRange other;
        bool expected;
    };
    const Case cases[] = {
        {{10.0005, 20}, true}, {{10.002, 20}, false}, {{2, 3}, true},  {{-5, 20}, true},
        {{-5, -0.0005}, true}, {{-5, -0.01}, false},  {{20, 5}, true}, // reversed: its Max lies inside
    };
    for (const Case& c : cases) {
        EXPECT_EQ(range.Intersects(c.other), c.expected) << c.other.Min << ", " << c.other.Max;
    }
}

TEST(ScalarRange, MargeUnitesOnlyIntersectingRanges) {
    ScalarRange range(0, 10);
    EXPECT_TRUE(range.Marge(ScalarRange(5, 20)));
    EXPECT_EQ(range, ScalarRange(0, 20));
    EXPECT_FALSE(range.Marge(ScalarRange(30, 40)));
    EXPECT_EQ(range, ScalarRange(0, 20));
    EXPECT_TRUE(range.Marge(ScalarRange(-3, 1)));
    EXPECT_EQ(range, ScalarRange(-3, 20));
}
