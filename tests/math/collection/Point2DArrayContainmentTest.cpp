#include "ostrel/math/collection/Point2DArray.h"

#include "Point2DArrayExpect.h"

#include "support/SpatialFlags.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Ostrel::Math {
namespace {

using Testing::Square10;

using Testing::Flags;
using Testing::In;
using Testing::OnEdge;
using Testing::OnLine;
using Testing::Out;

// A quadrilateral whose bottom edge rises 9 over 10000 (about 0.05°).
const Point2DArray SlopedBottom{{0, 0}, {10000, 9}, {10000, 100}, {0, 100}};

TEST(Point2DArrayContainment, EvenOddRule) {
    struct Case {
        Point2DArray polygon;
        Point2D p;
        bool expected;
    };
    const Point2DArray diamond{{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    const Point2DArray triangle{{0, 0}, {10, 0}, {5, 10}};
    const Point2DArray notched{{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}};
    const Case cases[] = {
        {Square10(), {5, 5}, true},
        {Square10(), {0, 5}, true},        // on the left edge: the right edge lies ahead
        {Square10(), {10, 5}, false},      // on the right edge: nothing ahead
        {Square10(), {10.0005, 5}, false}, // inside the box tolerance, decided by the ray
        {Square10(), {-0.0005, 5}, false},
        {Square10(), {10.0015, 5}, false},
        {diamond, {2, 5}, true},    // the ray passes through the vertex (10,5)
        {triangle, {2, 10}, false}, // through the apex: a peak counts twice
        {triangle, {5, 9}, true},
        {notched, {2, 5}, true}, // along the horizontal edge (10,5)–(5,5)
        {SlopedBottom, {4000, 4.4}, true},
        {SlopedBottom, {6000, 4.4}, false},
        {Point2DArray(), {0, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.polygon.AlternateContains(c.p), c.expected) << c.p.X << ", " << c.p.Y;
    }
    // The even-odd rule leaves the middle of a doubly wound star out.
    const Point2DArray star{{0, 10}, {5.9, -8.1}, {-9.5, 3.1}, {9.5, 3.1}, {-5.9, -8.1}};
    EXPECT_FALSE(star.AlternateContains(Point2D(0, 0)));
    EXPECT_EQ(star.Spatial(Point2D(0, 0)), Flags(In));
}

// A clockwise outline with a step at y = 40: down to the vertex (100, 40 + dv), along to
// (144.667, 40 + dw), then on down; the step's ends are moved off level by dv and dw.
Point2DArray LevelWithStep(double dv, double dw) {
    return Point2DArray{{0, 100},           {100, 100}, {100, 60}, {100, 40 + dv},
                        {144.667, 40 + dw}, {150, 0},   {0, 0}};
}

TEST(Point2DArrayContainment, SpatialFlagsOfAPoint) {
    struct Case {
        Point2DArray polygon;
        Point2D p;
        std::uint16_t expected;
    };
    const Case cases[] = {
        {Square10(), {5, 5}, In},
        {Square10(), {0, 5}, OnLine | In},
        {Square10(), {10, 5}, OnLine | Out},
        {Square10(), {10, 10}, OnLine | OnEdge | Out},
        {Square10(), {10.0009, 5}, OnLine | Out},
        {Square10(), {10.002, 5}, Out},
        {SlopedBottom, {4000, 4.4}, In},
        {SlopedBottom, {6000, 4.4}, Out},
        // Level with a vertex and an edge that is horizontal within the tolerance: the
        // edge lies along the ray and does not count (it did, as a second crossing).
        {LevelWithStep(-1e-12, 1e-12), {48.928571428571431, 40}, In},
        {LevelWithStep(1e-12, -1e-12), {48.928571428571431, 40}, In},
        {LevelWithStep(-1e-12, 1e-12), {160, 40}, Out},
        {LevelWithStep(0, 0), {48.928571428571431, 40}, In},
        {LevelWithStep(0, 0), {120, 20}, In},
        {Point2DArray(), {0, 0}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.polygon.Spatial(c.p), Flags(c.expected)) << c.p.X << ", " << c.p.Y;
    }
    EXPECT_TRUE(LevelWithStep(-1e-12, 1e-12).AlternateContains(Point2D(48.928571428571431, 40)));
    EXPECT_EQ(Square10().Spatial(Point2D(10.05, 5), 0.1), Flags(OnLine | Out));
}

TEST(Point2DArrayContainment, SpatialFlagsOfAPolygon) {
    struct Case {
        Point2DArray pts;
        std::uint16_t expected;
    };
    const Case cases[] = {
        {{{2, 2}, {8, 2}, {8, 8}, {2, 8}}, In},
        {{{20, 0}, {30, 0}, {30, 10}, {20, 10}}, Out},
        {{{5, 5}, {15, 5}, {15, 15}, {5, 15}}, In | Out},
        // Enclosing the square: its vertices lie outside.
        {{{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}, Out},
        // The neighbour sharing the right edge.
        {{{10, 0}, {20, 0}, {20, 10}, {10, 10}}, In | Out | OnLine | OnEdge},
        // Inside, with a stretch of the bottom edge in common but no vertex: where
        // it leaves the edge it is read as crossing.
        {{{2, 0}, {8, 0}, {8, 8}, {2, 8}}, In | Out | OnLine},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Square10().Spatial(c.pts), Flags(c.expected));
    }
    // The same outline: its touches at every vertex cancel out.
    EXPECT_EQ(Square10().Spatial(Square10()), Flags(In | OnLine | OnEdge));
    EXPECT_EQ(Point2DArray().Spatial(Square10()), Flags(0));
}

} // namespace
} // namespace Ostrel::Math
