// Point2DArray::DivideTriangle: the cases that pin the ear-clipping procedure
// down, equality with the plain procedure over a corpus of outlines, the exact
// triangulation where the tolerance-based ear test stalls, and the 16-bit index limit.
#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"

#include "TriangulationCorpus.h"
#include "TriangulationOracle.h"

#include "support/Sanitized.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Ostrel::Math::Point2D;
using Ostrel::Math::Point2DArray;
using Ostrel::Math::Point2DArrayArray;
using namespace Ostrel::Math::Testing;

// Sanitizer builds run the large cases at a tenth of the size.
#ifdef OSTREL_TEST_SANITIZED
constexpr std::size_t LargeScale = 10;
#else
constexpr std::size_t LargeScale = 1;
#endif

std::vector<std::int16_t> Divide(const Outline& pts) {
    return Point2DArray(std::span<const Point2D>(pts)).DivideTriangle();
}

// Twice the area of the triangles, each counted with its sign.
double TwiceTriangleArea(const Outline& pts, const std::vector<std::int16_t>& triangles) {
    double sum = 0.0;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        sum += TwiceArea({pts[triangles[t]], pts[triangles[t + 1]], pts[triangles[t + 2]]});
    }
    return sum;
}

double Perimeter(const Outline& pts) {
    double sum = 0.0;
    for (std::size_t k = 0; k < pts.size(); ++k) {
        sum += pts[k].Distance(pts[(k + 1) % pts.size()]);
    }
    return sum;
}

struct DividedCase {
    std::string name;
    Outline pts;
    std::vector<std::int16_t> expected;
};

TEST(Point2DArrayTriangulation, CutsTheProcedureGives) {
    const DividedCase cases[] = {
        {"counter-clockwise square: the same A is tested again after a cut",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
         {0, 1, 2, 0, 2, 3}},
        {"clockwise square: every vertex is reflex", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {}},
        {"a vertex on the line through its neighbours is dropped without a triangle",
         {{0, 0}, {5, 0.0009}, {10, 0}, {10, 10}, {0, 10}},
         {0, 2, 3, 0, 3, 4}},
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2}},
        {"two points", {{0, 0}, {1, 0}}, {}},
    };
    for (const DividedCase& c : cases) {
        EXPECT_EQ(Divide(c.pts), c.expected) << c.name;
    }
}

TEST(Point2DArrayTriangulation, LShapeLeavesTheNotchUncovered) {
    const Outline l{{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}};
    const std::vector<std::int16_t> triangles = Divide(l);
    ASSERT_EQ(triangles.size(), 12U);
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
        const Point2D a = l[triangles[t]];
        const Point2D b = l[triangles[t + 1]];
        const Point2D c = l[triangles[t + 2]];
        const Point2D centre = (a + b + c) / 3.0;
        EXPECT_FALSE(centre.X > 5.0 && centre.Y > 5.0) << "triangle " << t / 3 << " covers the notch";
        EXPECT_GT(TwiceArea({a, b, c}), 0.0);
    }
    EXPECT_DOUBLE_EQ(TwiceTriangleArea(l, triangles), 2.0 * 75.0);
}

TEST(Point2DArrayTriangulation, VertexOnTheDiagonalBlocksThatEar) {
    // Vertex 4 lies on the diagonal 0 → 2 and the outline goes on below it.
    const Outline pts{{0, 0}, {10, 0}, {10, 10}, {2, 10}, {5, 5}, {6, 3}};
    const std::vector<std::int16_t> triangles = Divide(pts);
    ASSERT_FALSE(triangles.empty());
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
        EXPECT_FALSE(triangles[t] == 0 && triangles[t + 1] == 1 && triangles[t + 2] == 2);
    }
    EXPECT_EQ(triangles, OracleDivideTriangle(pts).Triangles);
}

// A T whose corners, rotated and rounded to 0.001, lie within the tolerance of the
// diagonals the ear test needs: the tolerance-based test stops with part of the
// stem uncovered, and the exact finish covers it.
Outline RotatedT(double degrees) {
    return RotatedRounded({{-150, 0},
                           {150, 0},
                           {150, 2000},
                           {1500, 2000},
                           {1500, 2300},
                           {-1500, 2300},
                           {-1500, 2000},
                           {-150, 2000}},
                          degrees);
}

TEST(Point2DArrayTriangulation, RotatedTIsCoveredWhereTheToleranceTestStalls) {
    const Outline t = RotatedT(0.3123);
    const OracleTriangulation plain = OracleDivideTriangle(t);
    ASSERT_GE(plain.Remaining, 3U);
    const double whole = TwiceArea(t);
    EXPECT_NEAR(TwiceTriangleArea(t, plain.Triangles), 0.8 * whole, 1e-6 * whole); // the stall
    // The stalled ring is triangulated again exactly: n − 2 triangles, all positive.
    const std::vector<std::int16_t> triangles = Divide(t);
    EXPECT_EQ(triangles.size(), 3 * (t.size() - 2));
    EXPECT_NEAR(TwiceTriangleArea(t, triangles), whole, 1e-9 * whole);
    for (std::size_t k = 0; k < triangles.size(); k += 3) {
        EXPECT_GT(TwiceArea({t[triangles[k]], t[triangles[k + 1]], t[triangles[k + 2]]}), 0.0);
    }
}

TEST(Point2DArrayTriangulation, RotatedTIsCoveredAtEveryAngle) {
    int stalled = 0;
    for (int k = 0; k < 720; ++k) {
        const double degrees = 0.5 * k + 0.0123;
        const Outline t = RotatedT(degrees);
        const std::vector<std::int16_t> triangles = Divide(t);
        const double whole = TwiceArea(t);
        EXPECT_NEAR(TwiceTriangleArea(t, triangles), whole, 1e-6 * whole) << degrees << "°";
        stalled += OracleDivideTriangle(t).Remaining >= 3 ? 1 : 0;
    }
    EXPECT_GT(stalled, 0);
}

TEST(Point2DArrayTriangulation, MoreThan32767PointsGiveNoTriangles) {
    // A convex polygon whose every vertex is an ear: n − 2 triangles fanned from 0.
    const auto circle = [](std::size_t n) {
        Outline pts;
        for (std::size_t k = 0; k < n; ++k) {
            const double angle = 2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
            pts.emplace_back(1e6 * std::cos(angle), 1e6 * std::sin(angle));
        }
        return pts;
    };
    const std::vector<std::int16_t> most = Divide(circle(32767));
    ASSERT_EQ(most.size(), 3U * 32765U);
    EXPECT_EQ(*std::max_element(most.begin(), most.end()), 32766);
    EXPECT_EQ(*std::min_element(most.begin(), most.end()), 0);
    EXPECT_TRUE(Divide(circle(32768)).empty());
}

// Beyond 16-bit indices the 32-bit form gives the same kind of result: the fan of a
// convex polygon, and the two rings of a keyhole polygon whose hole has 40000 vertices.
TEST(Point2DArrayTriangulation, ThirtyTwoBitFormsHaveNoLimitOf32767Points) {
    const std::size_t n = 40000;
    Point2DArray circle;
    for (std::size_t k = 0; k < n; ++k) {
        const double angle = 2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
        circle.Add(Point2D(1e6 * std::cos(angle), 1e6 * std::sin(angle)));
    }
    EXPECT_TRUE(circle.DivideTriangle().empty());
    const std::vector<std::int32_t> fan = circle.DivideTriangle32();
    ASSERT_EQ(fan.size(), 3 * (n - 2));
    EXPECT_EQ(*std::max_element(fan.begin(), fan.end()), static_cast<std::int32_t>(n - 1));
    // Outline (−2e6 … 2e6 square), bridge from its corner to the hole's vertex 0 and back.
    Point2DArray keyhole{{-2e6, -2e6}};
    Point2DArray hole = circle;
    hole.Reverse(); // clockwise
    keyhole.Add(hole);
    keyhole.Add(hole[0]);
    keyhole.Add(Point2D(-2e6, -2e6));
    keyhole.Add(Point2D(2e6, -2e6));
    keyhole.Add(Point2D(2e6, 2e6));
    keyhole.Add(Point2D(-2e6, 2e6));
    EXPECT_TRUE(keyhole.GetEndIndexOfLine().empty());
    EXPECT_EQ(keyhole.GetEndIndexOfLine32().size(), static_cast<std::size_t>(keyhole.Count()));
    const Point2DArrayArray rings = keyhole.GetOpeningBoundaries();
    ASSERT_EQ(rings.Count(), 2);
    EXPECT_EQ(rings[0].Count() + rings[1].Count(), static_cast<int>(n) + 4);
}

TEST(Point2DArrayTriangulation, HostileCoordinatesTerminateWithValidIndices) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    Outline star = Star(200, 9);
    Outline wild = star;
    for (std::size_t k = 0; k < wild.size(); k += 7) {
        const double values[] = {nan, inf, -inf, 1e300, -1e200, 1e-300};
        wild[k].X = values[(k / 7) % 6];
    }
    Outline flat;
    for (int k = 0; k < 300; ++k) {
        flat.emplace_back(k % 2 == 0 ? k : 300 - k, 0.0004 * (k % 3)); // within the tolerance of a line
    }
    const Outline cases[] = {wild, flat, Outline(50, Point2D(1, 1)), Outline(50, Point2D(nan, nan))};
    for (const Outline& pts : cases) {
        const std::vector<std::int16_t> triangles = Divide(pts);
        EXPECT_EQ(triangles.size() % 3, 0U);
        EXPECT_LE(triangles.size(), 3 * (pts.size() - 2));
        for (const std::int16_t i : triangles) {
            EXPECT_TRUE(i >= 0 && static_cast<std::size_t>(i) < pts.size());
        }
    }
}

struct CorpusTally {
    int completed = 0;
    int stalled = 0;          // counter-clockwise outlines
    int stalledClockwise = 0; // every clockwise one stalls at once or after a few cuts
};

// Equal to the plain procedure wherever it completes; where it stalls, a simple
// counter-clockwise outline is covered whole by triangles of no negative area, and a
// clockwise one (whose ears lie outside it) gives none.
void ExpectMatchesOracle(const std::string& name, const Outline& pts, bool simpleCounterClockwise,
                         CorpusTally& tally) {
    const std::vector<std::int16_t> fast = Divide(pts);
    const OracleTriangulation plain = OracleDivideTriangle(pts);
    if (plain.Remaining < 3) {
        ++tally.completed;
        EXPECT_EQ(fast, plain.Triangles) << name;
        return;
    }
    ++(simpleCounterClockwise ? tally.stalled : tally.stalledClockwise);
    if (!simpleCounterClockwise) {
        EXPECT_TRUE(fast.empty()) << name;
        return;
    }
    for (std::size_t k = 0; k < fast.size(); k += 3) {
        EXPECT_GE(TwiceArea({pts[fast[k]], pts[fast[k + 1]], pts[fast[k + 2]]}), 0.0) << name;
    }
    // The cuts may overlap or miss slivers up to the tolerance wide along the
    // outline; anything larger is area left uncovered.
    EXPECT_NEAR(TwiceTriangleArea(pts, fast), TwiceArea(pts), 2.0 * 0.001 * Perimeter(pts)) << name;
}

TEST(Point2DArrayTriangulation, MatchesThePlainProcedureOnACorpus) {
    struct Size {
        std::size_t n;
        unsigned seeds;
    };
    const Size sizes[] = {
        {3, 20},  {4, 20},  {5, 20},  {6, 20},   {7, 20},  {8, 20},   {10, 20},
        {13, 20}, {20, 20}, {50, 10}, {100, 10}, {300, 4}, {1000, 2}, {3000 / LargeScale, 1}};
    CorpusTally tally;
    for (const Size size : sizes) {
        for (unsigned seed = 1; seed <= size.seeds; ++seed) {
            const std::size_t n = size.n;
            const std::string tag = " n=" + std::to_string(n) + " seed=" + std::to_string(seed);
            const double angle = 7.0 * seed + 0.123;
            const Outline shapes[] = {Star(n, seed), Spiral(n, seed), Comb(n, seed), Building(n, seed, 0.0),
                                      Building(n, seed, angle)};
            const char* names[] = {"star", "spiral", "comb", "building", "rotated building"};
            for (std::size_t s = 0; s < std::size(shapes); ++s) {
                const std::string name = names[s] + tag;
                ExpectMatchesOracle(name, shapes[s], true, tally);
                ExpectMatchesOracle(name + " with straight runs and repeats",
                                    WithCollinearAndDuplicates(shapes[s], seed), true, tally);
                ExpectMatchesOracle(name + " clockwise", Reversed(shapes[s]), false, tally);
            }
        }
    }
    std::printf("triangulation corpus: %d outlines equal to the plain procedure; where it stalls, %d "
                "counter-clockwise ones covered and %d clockwise ones without triangles\n",
                tally.completed, tally.stalled, tally.stalledClockwise);
}

TEST(Point2DArrayTriangulation, MatchesThePlainProcedureOnLargeOutlines) {
    CorpusTally tally;
    const std::size_t n = 30000 / LargeScale;
    ExpectMatchesOracle("star n=" + std::to_string(n), Star(n, 3), true, tally);
    ExpectMatchesOracle("rotated building n=" + std::to_string(n), Building(n, 3, 33.3), true, tally);
    const std::size_t m = 10000 / LargeScale;
    ExpectMatchesOracle("spiral n=" + std::to_string(m), Spiral(m, 3), true, tally);
    ExpectMatchesOracle("comb n=" + std::to_string(m), Comb(m, 3), true, tally);
}

} // namespace
