#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/platform/Exceptions.h"

#include "Point2DArrayExpect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::Square10;
using Links = std::vector<std::int16_t>;

TEST(Point2DArrayLinks, IsLeftTellsTheAngleFromPreviousToNext) {
    const Point2DArray clockwise{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    struct Case {
        Point2DArray polygon;
        int index;
        Point2D p;
        bool expected;
    };
    const Case cases[] = {
        {Square10(), 0, {5, 5}, true}, // the interior angle of a counter-clockwise outline
        {Square10(), 0, {-5, -5}, false}, {Square10(), 2, {5, 5}, true}, {Square10(), 2, {15, 5}, false},
        {clockwise, 0, {5, 5}, false}, // the exterior angle of a clockwise one
        {clockwise, 0, {-5, -5}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.polygon.IsLeft(c.index, c.p), c.expected) << c.index << ": " << c.p.X << ", " << c.p.Y;
    }
}

TEST(Point2DArrayLinks, IsCrossMeetsEdgesNotEndingAtTheVertex) {
    struct Case {
        Point2D point;
        bool expected;
    };
    const Case cases[] = {
        {{5, 5}, false},     {{5, 15}, true}, // through the top edge
        {{20, 20}, true},                     // through the opposite corner
        {{5, 9.9995}, true},                  // ends within the tolerance of the top edge
        {{5, 9.99}, false},  {{30, 0}, true}, // along the bottom edge onto the right edge
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Square10().IsCross(0, c.point), c.expected) << c.point.X << ", " << c.point.Y;
    }
    // With two points every edge ends at the vertex.
    EXPECT_FALSE(Point2DArray({{0, 0}, {10, 0}}).IsCross(0, Point2D(5, 5)));
    EXPECT_FALSE(Point2DArray({{0, 0}}).IsCross(3, Point2D(5, 5)));
    EXPECT_THROW((void)Square10().IsCross(4, Point2D(5, 5)), System::ArgumentOutOfRangeException);
}

TEST(Point2DArrayLinks, KeyholeSplitsIntoOutlineAndHole) {
    const Point2DArray keyhole{{0, 0}, {4, 4}, {4, 6},  {6, 6},   {6, 4},
                               {4, 4}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_EQ(keyhole.GetEndIndexOfLine(), (Links{-1, 2, 3, 4, 1, -1, 7, 8, 9, 6}));
    EXPECT_EQ(Square10().GetEndIndexOfLine(), (Links{1, 2, 3, 0}));
}

TEST(Point2DArrayLinks, TwoBridgesFromOneOutlineVertexFollowTheLinks) {
    // Both holes hang on the outline corner (0,0), the second bridge leaving
    // right where the first comes back. The outline's last vertex must then link
    // to the third copy of (0,0), not to the removed second one.
    const Point2DArray keyhole{{0, 0}, {2, 2}, {2, 4}, {4, 4}, {4, 2}, {2, 2},  {0, 0},   {6, 6},
                               {6, 8}, {8, 8}, {8, 6}, {6, 6}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_EQ(keyhole.GetEndIndexOfLine(), (Links{-1, 2, 3, 4, 1, -1, -1, 8, 9, 10, 7, -1, 13, 14, 15, 12}));
}

TEST(Point2DArrayLinks, BridgesOnlyAndOutOfRangeLists) {
    EXPECT_EQ(Point2DArray({{0, 0}, {5, 0}}).GetEndIndexOfLine(), (Links{1, 0}));
    EXPECT_TRUE(Point2DArray().GetEndIndexOfLine().empty());
    // 32767 points is the most 16-bit indices can name.
    Point2DArray many(32768);
    for (int i = 0; i < 32767; ++i) {
        many.Add(Point2D(i, i % 2));
    }
    const Links links = many.GetEndIndexOfLine();
    ASSERT_EQ(links.size(), 32767u);
    EXPECT_EQ(links.back(), 0);
    many.Add(Point2D(0, 5));
    EXPECT_TRUE(many.GetEndIndexOfLine().empty());
}

} // namespace
} // namespace Ostrel::Math
