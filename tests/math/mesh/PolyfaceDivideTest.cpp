#include "ostrel/math/mesh/Polyface.h"

#include "ostrel/math/vector/Plane.h"
#include "ostrel/platform/Exceptions.h"
#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;

const Plane Ground(Point(0, 0, 0), Point(0, 0, 1));

Polyface Flat(Point2DArray outline) {
    return Polyface(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), std::move(outline));
}

// Whether the pieces tile the outline exactly: each has at most `limit` corners and is listed
// clockwise, their areas add up to the outline's, and every sample point of the outline's box
// lies in exactly one piece when inside the outline and in none outside.
::testing::AssertionResult TilesExactly(const Point2DArray& outline, const std::vector<PointArray>& pieces,
                                        int limit) {
    double area = 0.0;
    std::vector<Point2DArray> plans;
    std::vector<Point2D> lows;
    std::vector<Point2D> highs;
    for (const PointArray& piece : pieces) {
        Point2DArray plan(piece);
        if (plan.Count() < 3 || plan.Count() > limit || !plan.IsClockwise()) {
            return ::testing::AssertionFailure()
                   << "piece of " << plan.Count() << " corners, clockwise " << plan.IsClockwise();
        }
        area += plan.GetArea();
        lows.push_back(plan.Minimum());
        highs.push_back(plan.Maximum());
        plans.push_back(std::move(plan));
    }
    if (std::abs(area - outline.GetArea()) > 1e-9 * (1 + outline.GetArea())) {
        return ::testing::AssertionFailure() << "area " << area << " of " << outline.GetArea();
    }
    const Point2D low = outline.Minimum();
    const Point2D high = outline.Maximum();
    for (double x = std::floor(low.X) + 0.3137; x < high.X; x += 0.5) {
        for (double y = std::floor(low.Y) + 0.5719; y < high.Y; y += 0.5) {
            int covering = 0;
            for (std::size_t i = 0; i < plans.size(); ++i) {
                const bool inBox = x >= lows[i].X && x <= highs[i].X && y >= lows[i].Y && y <= highs[i].Y;
                covering += inBox && plans[i].AlternateContains(Point2D(x, y)) ? 1 : 0;
            }
            if (covering != (outline.AlternateContains(Point2D(x, y)) ? 1 : 0)) {
                return ::testing::AssertionFailure()
                       << "(" << x << ", " << y << ") in " << covering << " pieces";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(PolyfaceDivideFace, FansFromTheFirstPoint) {
    Point2DArray hexagon;
    for (int i = 0; i < 6; ++i) {
        hexagon.Add(
            Point2D(10 * std::cos(i * std::numbers::pi / 3), 10 * std::sin(i * std::numbers::pi / 3)));
    }
    const Polyface face(Point(0, 0, 5), Point(0, 0, 1), Point(1, 0, 0), hexagon);
    const std::vector<PointArray> pieces = face.DivideFace(4, Ground);
    ASSERT_EQ(pieces.size(), 2u);
    const int expected[2][4] = {{3, 2, 1, 0}, {5, 4, 3, 0}};
    for (int p = 0; p < 2; ++p) {
        ASSERT_EQ(pieces[static_cast<std::size_t>(p)].Count(), 4);
        for (int i = 0; i < 4; ++i) {
            const Point2D corner = hexagon[expected[p][i]];
            ExpectPointNear(pieces[static_cast<std::size_t>(p)][i], Point(corner.X, corner.Y, 0), 1e-12);
        }
    }
}

// A circle of radius 20 in 1257 points, 0.1 apart: a chord across three of them passes within
// 0.0006 of the two between.
Point2DArray FineArc() {
    Point2DArray circle;
    for (int i = 0; i < 1257; ++i) {
        const double a = 2 * std::numbers::pi * i / 1257;
        circle.Add(Point2D(20 * std::cos(a), 20 * std::sin(a)));
    }
    return circle;
}

// A band 3 wide along two turns of a spiral, counter-clockwise.
Point2DArray SpiralBand() {
    Point2DArray band;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i <= 60; ++i) {
            const double t = 4 * std::numbers::pi * (side == 0 ? i : 60 - i) / 60;
            const double r = 10 + 5 * t - 3 * side;
            band.Add(Point2D(r * std::cos(t), r * std::sin(t)));
        }
    }
    if (band.IsClockwise()) {
        band.Reverse();
    }
    return band;
}

TEST(PolyfaceDivideFace, TilesOutlinesTheFanFromOnePointCannot) {
    struct Case {
        const char* name;
        Point2DArray outline;
        int size;
    };
    const Case cases[] = {
        // A vertex lies exactly on the chord from the first point across the notch.
        {"notch vertex on the chord",
         {{0, 0}, {40, 0}, {40, 30}, {30, 30}, {30, 20}, {20, 20}, {20, 30}, {0, 30}},
         4},
        {"U in triangles", {{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, 3},
        {"U clockwise", {{0, 20}, {10, 20}, {10, 10}, {20, 10}, {20, 20}, {30, 20}, {30, 0}, {0, 0}}, 5},
        {"repeated closing point", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0.0004}}, 3},
        {"comb",
         {{0, 0},
          {50, 0},
          {50, 10},
          {40, 10},
          {40, 2},
          {30, 2},
          {30, 10},
          {20, 10},
          {20, 2},
          {10, 2},
          {10, 10},
          {0, 10}},
         4},
        {"straight runs", {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {5, 10}, {0, 10}, {0, 5}}, 3},
        {"whole face fits", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 6},
        // Every vertex lies within the tolerance of the chords across it.
        {"finely divided arc", FineArc(), 4},
        // Few ears: the fan's centre must move on many times between cuts.
        {"spiral band", SpiralBand(), 4},
    };
    for (const Case& c : cases) {
        const std::vector<PointArray> pieces = Flat(c.outline).DivideFace(c.size, Ground);
        ASSERT_FALSE(pieces.empty()) << c.name;
        Point2DArray outline = c.outline;
        outline.RemoveContinueNearPoint(true);
        EXPECT_TRUE(TilesExactly(outline, pieces, c.size)) << c.name;
    }
}

TEST(PolyfaceDivideFace, EdgeCases) {
    EXPECT_TRUE(Flat({}).DivideFace(4, Ground).empty());
    EXPECT_THROW((void)Flat({{0, 0}, {1, 0}, {1, 1}}).DivideFace(2, Ground),
                 System::ArgumentOutOfRangeException);
    // A plane edge-on to the face: the pieces are there, their points are not.
    const std::vector<PointArray> edgeOn = Flat({{0, 0}, {10, 0}, {10, 10}, {5, 12}, {0, 10}})
                                               .DivideFace(3, Plane(Point(0, 0, 0), Point(1, 0, 0)));
    ASSERT_EQ(edgeOn.size(), 3u);
    EXPECT_EQ(edgeOn[0].Count(), 0);
    // On a sloping plane the pieces are moved along the face normal onto it.
    const double s = std::sqrt(0.5);
    const std::vector<PointArray> sloped =
        Flat({{0, 0}, {2, 0}, {2, 2}, {0, 2}}).DivideFace(4, Plane(Point(0, 0, 0), Point(s, 0, s)));
    ASSERT_EQ(sloped.size(), 1u);
    ExpectPointNear(sloped[0][1], Point(2, 2, -2), 1e-12);
    // A bow tie has no tiling by pieces of its own corners.
    EXPECT_TRUE(Flat({{0, 0}, {10, 10}, {10, 0}, {0, 10}}).DivideFace(3, Ground).empty());
}

// A random rectilinear outline on the integer grid: columns of random bottom and top, each
// overlapping its neighbour, traced along the bottoms and back along the tops; turned a quarter
// round at random.
Point2DArray RandomRectilinear(std::mt19937& random) {
    std::uniform_int_distribution<int> columnsOf(2, 9);
    std::uniform_int_distribution<int> widthOf(1, 4);
    std::uniform_int_distribution<int> level(0, 12);
    const int columns = columnsOf(random);
    std::vector<int> x{0}, bottom, top;
    for (int i = 0; i < columns; ++i) {
        x.push_back(x.back() + widthOf(random));
        int b = level(random);
        int t = level(random);
        if (i > 0) {
            // Overlap the previous column by at least one unit.
            b = std::min(b, top.back() - 1);
            t = std::max(t, bottom.back() + 1);
        }
        if (t <= b) {
            t = b + 1 + level(random) / 3;
        }
        bottom.push_back(b);
        top.push_back(t);
    }
    Point2DArray outline;
    for (int i = 0; i < columns; ++i) {
        outline.Add(Point2D(x[static_cast<std::size_t>(i)], bottom[static_cast<std::size_t>(i)]));
        outline.Add(Point2D(x[static_cast<std::size_t>(i) + 1], bottom[static_cast<std::size_t>(i)]));
    }
    for (int i = columns - 1; i >= 0; --i) {
        outline.Add(Point2D(x[static_cast<std::size_t>(i) + 1], top[static_cast<std::size_t>(i)]));
        outline.Add(Point2D(x[static_cast<std::size_t>(i)], top[static_cast<std::size_t>(i)]));
    }
    outline.RemoveContinueSamePoint(true);
    if (random() % 2 == 0) {
        for (Point2D& p : outline) {
            p = Point2D(-p.Y, p.X);
        }
    }
    return outline;
}

TEST(PolyfaceDivideFace, TilesRandomRectilinearOutlinesExactly) {
    std::mt19937 random(1919);
    const int sizes[] = {3, 4, 5, 8};
    for (int round = 0; round < 400; ++round) {
        const Point2DArray outline = RandomRectilinear(random);
        const int size = sizes[round % 4];
        const std::vector<PointArray> pieces = Flat(outline).DivideFace(size, Ground);
        EXPECT_TRUE(TilesExactly(outline, pieces, size)) << "round " << round << " size " << size;
    }
}

} // namespace
} // namespace Ostrel::Math
