#include "ostrel/math/vector/RangeF2D.h"
#include "ostrel/math/vector/PointF.h"
#include "ostrel/platform/drawing/Point.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Ostrel::Math {
namespace {

using DrawingPoint = System::Drawing::Point;

TEST(RangeF2DBuild, IncludeAndIntersect) {
    RangeF2D r(0, 0, 0, 0);
    EXPECT_TRUE(r.IsEmpty());
    r.Include(PointF(5, -5, 99));
    EXPECT_EQ(r.Min, System::Drawing::PointF(0, -5));
    EXPECT_EQ(r.Max, System::Drawing::PointF(5, 0));
    EXPECT_FALSE(r.IsEmpty());

    // The four bounds are tested independently: an inverted box is widened on
    // both sides at once.
    RangeF2D inverted(1, 1, -1, -1);
    inverted.Include(PointF(0, 0, 0));
    EXPECT_EQ(inverted.Min, System::Drawing::PointF(0, 0));
    EXPECT_EQ(inverted.Max, System::Drawing::PointF(0, 0));

    r.Include(RangeF2D(-1, -2, 3, 4));
    EXPECT_EQ(r.Min, System::Drawing::PointF(-1, -5));
    EXPECT_EQ(r.Max, System::Drawing::PointF(5, 4));

    EXPECT_TRUE(r.Intersects(PointF(5, 4, -1000)));
    EXPECT_FALSE(r.Intersects(PointF(5.001f, 0, 0)));
    EXPECT_TRUE(r.Intersects(RangeF2D(5, 4, 9, 9)));
    EXPECT_FALSE(r.Intersects(RangeF2D(5.5f, 0, 9, 9)));
    EXPECT_FALSE(r.Intersects(RangeF2D(0, -9, 1, -5.5f)));
}

TEST(RangeF2DGrid, CellIndicesOfTheCorners) {
    struct Case {
        RangeF2D range;
        float pitch;
        DrawingPoint minIndex, maxIndex;
    };
    const Case cases[] = {
        {{20, -20, 35, -5}, 10, {1, -3}, {3, -1}},
        {{15, 0, 15, 0}, 10, {1, -1}, {1, 0}},
        {{-15, 9.99f, -20, 10}, 10, {-2, 0}, {-2, 1}},
        {{0.25f, -0.25f, 0.5f, -0.5f}, 0.25f, {0, -2}, {2, -2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.range.GetMinIndex(c.pitch), c.minIndex) << c.range.Min.X << "," << c.range.Min.Y;
        EXPECT_EQ(c.range.GetMaxIndex(c.pitch), c.maxIndex) << c.range.Max.X << "," << c.range.Max.Y;
    }
}

TEST(RangeF2DGrid, IndicesBeyondTheIntRangeSaturate) {
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float coordinate, pitch;
        std::int32_t minIndex, maxIndex;
    };
    const Case cases[] = {
        {1e30f, 1, highest, highest},
        {-1e30f, 1, lowest, lowest},
        {inf, 10, highest, highest},
        {-inf, 10, lowest, lowest},
        {nan, 10, 0, 0},
        {5, 0, highest, highest},
        {0, 0, 0, 0},
        // 2^31 exactly on a grid line: one below the line is still the largest int.
        {2147483648.0f, 1, highest, highest},
        {-2147483648.0f, 1, lowest, lowest},
        {2147483520.0f, 1, 2147483519, 2147483520},
    };
    for (const Case& c : cases) {
        const RangeF2D r(c.coordinate, c.coordinate, c.coordinate, c.coordinate);
        EXPECT_EQ(r.GetMinIndex(c.pitch), DrawingPoint(c.minIndex, c.minIndex))
            << c.coordinate << "/" << c.pitch;
        EXPECT_EQ(r.GetMaxIndex(c.pitch), DrawingPoint(c.maxIndex, c.maxIndex))
            << c.coordinate << "/" << c.pitch;
    }
}

} // namespace
} // namespace Ostrel::Math
