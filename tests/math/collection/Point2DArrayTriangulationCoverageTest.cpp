// Point2DArray::DivideTriangle covers polygons that touch themselves: keyhole
// polygons whose holes touch each other and the outline, outlines that touch
// themselves or run back along an edge, spikes; at several scales and rotations.
#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"
#include "ostrel/math/collection/detail/RingCrossing.h"

#include "RegionFixtures.h"
#include "TriangulationCoverage.h"

#include "support/Sanitized.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace Ostrel::Math {
namespace {

using namespace Testing;

// Sanitizer builds leave out the 20 × 20 lattice and most random rings.
#ifdef OSTREL_TEST_SANITIZED
constexpr int LargestLattice = 10;
constexpr int RandomRings = 10000;
#else
constexpr int LargestLattice = 20;
constexpr int RandomRings = 100000;
#endif

// A rectangle minus rows × columns triangles (10 wide, 10 high, on a 10 pitch), each
// touching its right neighbour at a base corner and the one above with its apex on
// that one's base: one keyhole piece whose holes touch at vertices.
Point2DArray Lattice(int rows, int columns) {
    const Point2DArray outline{
        {0, 0}, {20.0 + 10 * columns, 0}, {20.0 + 10 * columns, 20.0 + 10 * rows}, {0, 20.0 + 10 * rows}};
    Point2DArrayArray holes;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const double x = 10.0 + 10 * c;
            const double y = 10.0 + 10 * r;
            holes.Add(Point2DArray{{x, y}, {x + 10, y}, {x + 5, y + 10}});
        }
    }
    std::vector<int> errors;
    const Point2DArrayArray pieces = Point2DArray::Opening(outline, holes, &errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(pieces.Count(), 1);
    return pieces.Count() == 1 ? pieces[0] : Point2DArray{};
}

// The single piece of a square minus the openings.
Point2DArray Opened(const Point2DArrayArray& openings) {
    const Point2DArrayArray pieces =
        Point2DArray::Opening(Point2DArray{{0, 0}, {40, 0}, {40, 40}, {0, 40}}, openings);
    EXPECT_EQ(pieces.Count(), 1);
    return pieces.Count() == 1 ? pieces[0] : Point2DArray{};
}

struct Named {
    std::string Name;
    Point2DArray Polygon;
};

std::vector<Named> Corpus() {
    std::vector<Named> corpus;
    for (const auto& [rows, columns] : {std::pair(2, 2), std::pair(3, 4), std::pair(5, 5), std::pair(1, 7)}) {
        corpus.push_back(
            {"lattice " + std::to_string(rows) + "x" + std::to_string(columns), Lattice(rows, columns)});
    }
    corpus.push_back({"holes touching the outline at vertices",
                      Opened(Point2DArrayArray{Point2DArray{{10, 0}, {15, 8}, {5, 8}},
                                               Point2DArray{{40, 20}, {32, 25}, {32, 15}},
                                               Point2DArray{{15, 8}, {25, 8}, {20, 16}}})});
    corpus.push_back({"holes along the outline's edges",
                      Opened(Point2DArrayArray{Point2DArray{{5, 0}, {15, 0}, {15, 6}, {5, 6}},
                                               Point2DArray{{15, 6}, {25, 6}, {25, 12}, {15, 12}},
                                               Point2DArray{{34, 10}, {40, 10}, {40, 20}, {34, 20}}})});
    corpus.push_back({"a grid of squares touching at corners",
                      Opened(Point2DArrayArray{Rect(10, 10, 20, 20), Rect(20, 20, 30, 30),
                                               Rect(10, 20, 15, 25), Rect(25, 10, 30, 20)})});
    // Outlines that touch or run along themselves.
    corpus.push_back({"out and back along the first edge", Point2DArray{{60, 0},
                                                                        {40, 0},
                                                                        {40, 40},
                                                                        {20, 40},
                                                                        {20, 20},
                                                                        {0, 20},
                                                                        {0, 0},
                                                                        {20, 0},
                                                                        {20, 20},
                                                                        {40, 20},
                                                                        {40, 0}}});
    corpus.push_back(
        {"two squares touching at a corner",
         Point2DArray{{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}}});
    corpus.push_back(
        {"a pocket closed at a vertex",
         Point2DArray{{0, 0}, {30, 0}, {30, 30}, {15, 30}, {20, 20}, {10, 20}, {15, 30}, {0, 30}}});
    corpus.push_back({"an outline touching its own edge",
                      Point2DArray{{0, 0}, {30, 0}, {30, 20}, {20, 20}, {15, 0.0}, {10, 20}, {0, 20}}});
    corpus.push_back(
        {"spikes out and in",
         Point2DArray{
             {0, 0}, {10, 0}, {10, 5}, {25, 5}, {10, 5}, {10, 10}, {5, 10}, {5, 3}, {5, 10}, {0, 10}}});
    corpus.push_back({"collinear runs and repeats", Point2DArray{{0, 0},
                                                                 {5, 0},
                                                                 {5, 0},
                                                                 {10, 0},
                                                                 {20, 0},
                                                                 {20, 10},
                                                                 {20, 10},
                                                                 {10, 10},
                                                                 {10, 10.0},
                                                                 {0, 10},
                                                                 {0, 5}}});
    return corpus;
}

Point2DArray Transformed(Point2DArray polygon, double scale, double degrees) {
    polygon.Scale(scale);
    polygon.Rotate(degrees);
    return polygon;
}

TEST(Point2DArrayTriangulationCoverage, CoversTouchingPolygonsAtAnyScaleAndRotation) {
    for (const Named& item : Corpus()) {
        ASSERT_GE(item.Polygon.Count(), 3) << item.Name;
        for (const double scale : {1e-3, 1.0, 1e3}) {
            for (const double degrees : {0.0, 17.3, 90.0, 200.0}) {
                const std::string name =
                    item.Name + " ×" + std::to_string(scale) + " at " + std::to_string(degrees) + "°";
                ExpectCoveredExactly(Transformed(item.Polygon, scale, degrees), name);
            }
        }
    }
}

TEST(Point2DArrayTriangulationCoverage, CoversTheLargestLattice) {
    const Point2DArray lattice = Lattice(LargestLattice, LargestLattice);
    ExpectCoveredExactly(lattice, "lattice");
    ExpectCoveredExactly(Transformed(lattice, 1e3, 33.0), "lattice ×1000 at 33°");
}

TEST(Point2DArrayTriangulationCoverage, TheIssuesFiguresAreExact) {
    // The 2 × 2 lattice has the area 1400 and is covered whole.
    const Point2DArray lattice = Lattice(2, 2);
    ASSERT_EQ(lattice.Count(), 20);
    EXPECT_DOUBLE_EQ(lattice.GetArea(), 1400.0);
    double sum = 0.0;
    const std::vector<std::int16_t> triangles = lattice.DivideTriangle();
    for (std::size_t k = 0; k < triangles.size(); k += 3) {
        sum += TwiceTriangle(lattice[triangles[k]], lattice[triangles[k + 1]], lattice[triangles[k + 2]]);
    }
    EXPECT_DOUBLE_EQ(sum / 2.0, 1400.0);
    // The ring that runs out and back along its first edge has the area 800.
    const Point2DArray back{{60, 0}, {40, 0}, {40, 40}, {20, 40}, {20, 20}, {0, 20},
                            {0, 0},  {20, 0}, {20, 20}, {40, 20}, {40, 0}};
    sum = 0.0;
    const std::vector<std::int16_t> cut = back.DivideTriangle();
    for (std::size_t k = 0; k < cut.size(); k += 3) {
        sum += TwiceTriangle(back[cut[k]], back[cut[k + 1]], back[cut[k + 2]]);
    }
    EXPECT_DOUBLE_EQ(sum / 2.0, 800.0);
}

TEST(Point2DArrayTriangulationCoverage, ClockwiseStalledOutlinesGiveNoTriangles) {
    Point2DArray lattice = Lattice(3, 3);
    lattice.Reverse();
    EXPECT_TRUE(lattice.DivideTriangle().empty());
}

// A ring that crosses itself keeps only triangles inside its region (winding not 0):
// of a bow tie, the counter-clockwise lobe.
TEST(Point2DArrayTriangulationCoverage, SelfCrossingRingsStayInTheirRegion) {
    const Point2DArray rings[] = {
        {{0, 0}, {10, 10}, {10, 0}, {0, 10}},
        {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, -5}, {15, -5}, {15, 5}, {0, 5}},
        {{0, 0}, {30, 0}, {30, 30}, {10, 30}, {10, -10}, {20, -10}, {20, 20}, {0, 20}},
    };
    for (const Point2DArray& ring : rings) {
        const std::vector<std::int16_t> triangles = ring.DivideTriangle();
        for (std::size_t k = 0; k < triangles.size(); k += 3) {
            const Point2D a = ring[triangles[k]];
            const Point2D b = ring[triangles[k + 1]];
            const Point2D c = ring[triangles[k + 2]];
            EXPECT_GT(TwiceTriangle(a, b, c), 0.0);
            const auto r = static_cast<unsigned>(ring.Spatial((a + b + c) / 3.0));
            EXPECT_NE(r & static_cast<unsigned>(SpatialResult::InSide), 0U);
        }
    }
}

// Random grid rings touch themselves, run along themselves and mostly cross. No
// triangle may lie where the ring's winding is 0 (the procedure finishes on some with
// triangles outside, across a crossing or a stretch walked twice).
TEST(Point2DArrayTriangulationCoverage, RandomGridRingsNeverCoverAreaOutside) {
    std::mt19937 random(200000);
    std::uniform_int_distribution<int> coordinate(0, 20);
    int crossing = 0;
    for (int k = 0; k < RandomRings; ++k) {
        const int n = std::uniform_int_distribution<int>(4, 9)(random);
        Point2DArray ring;
        for (int i = 0; i < n; ++i) {
            // Coordinates times 3, so that every centroid is a grid point.
            ring.Add(Point2D(3 * coordinate(random), 3 * coordinate(random)));
        }
        crossing += detail::RingCrossesItself(std::span<const Point2D>(ring.begin(), ring.end())) ? 1 : 0;
        const std::vector<std::int16_t> triangles = ring.DivideTriangle();
        // Integer coordinates times 3: the winding is exact in doubles.
        for (std::size_t t = 0; t < triangles.size(); t += 3) {
            const Point2D centroid =
                (ring[triangles[t]] + ring[triangles[t + 1]] + ring[triangles[t + 2]]) / 3.0;
            ASSERT_NE(Fuzz::RingWinding(ring, centroid), 0) << k << " triangle " << t / 3;
        }
    }
    EXPECT_GT(crossing, RandomRings / 2);
}

// A random ring of one of four kinds, most of which cross themselves: grid points
// moved by less than the tolerance (so that the ear tests drop nearly straight
// vertices that carry some area), the same at a 1000 pitch, real coordinates, and
// bow ties with up to three vertices put on each edge, some of them moved off it;
// scaled by 10^-3 … 10^3 and rotated.
Point2DArray RandomCrossingRing(int kind, std::mt19937& random) {
    std::uniform_int_distribution<int> grid(0, 20);
    std::uniform_real_distribution<double> jitter(-0.0009, 0.0009);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Point2DArray ring;
    if (kind < 3) {
        const int n = std::uniform_int_distribution<int>(4, 12)(random);
        for (int i = 0; i < n; ++i) {
            if (kind == 2) {
                ring.Add(Point2D(100 * unit(random), 100 * unit(random)));
            } else {
                const double pitch = kind == 0 ? 1.0 : 1000.0;
                const double x = pitch * grid(random) + jitter(random);
                ring.Add(Point2D(x, pitch * grid(random) + jitter(random)));
            }
        }
        return ring;
    }
    const double scale = std::pow(10.0, std::uniform_int_distribution<int>(-3, 3)(random));
    const Point2D corners[] = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    for (int e = 0; e < 4; ++e) {
        const Point2D from = corners[e];
        const Point2D to = corners[(e + 1) % 4];
        ring.Add(from * scale);
        std::vector<double> along(static_cast<std::size_t>(std::uniform_int_distribution<int>(0, 3)(random)));
        for (double& t : along) {
            t = unit(random);
        }
        std::sort(along.begin(), along.end());
        for (const double t : along) {
            const Point2D off = unit(random) < 0.5 ? Point2D(jitter(random), jitter(random)) : Point2D(0, 0);
            ring.Add((from + (to - from) * t) * scale + off);
        }
    }
    ring.Rotate(360.0 * unit(random));
    return ring;
}

// The triangles of a ring that crosses itself lie in its region by the non-zero rule,
// up to slivers of the tolerance: where its winding number is 0 they cover at most
// 0.001 × its perimeter.
TEST(Point2DArrayTriangulationCoverage, CrossingRingsCoverNoAreaOutsideTheirRegion) {
    std::mt19937 random(2424);
    int crossing = 0;
    int covered = 0;
    for (int k = 0; k < RandomRings / 5; ++k) {
        const Point2DArray ring = RandomCrossingRing(k % 4, random);
        crossing += detail::RingCrossesItself(std::span<const Point2D>(ring.begin(), ring.end())) ? 1 : 0;
        const std::vector<std::int16_t> triangles = ring.DivideTriangle();
        covered += triangles.empty() ? 0 : 1;
        double outside = 0.0;
        for (std::size_t t = 0; t < triangles.size(); t += 3) {
            const Point2D a = ring[triangles[t]];
            const Point2D b = ring[triangles[t + 1]];
            const Point2D c = ring[triangles[t + 2]];
            ASSERT_GT(TwiceTriangle(a, b, c), 0.0) << k << " triangle " << t / 3;
            outside += AreaOutsideRegion(ring, a, b, c);
        }
        ASSERT_LE(outside, 0.001 * RingPerimeter(ring)) << "ring " << k;
    }
    EXPECT_GT(crossing, RandomRings / 10);
    EXPECT_GT(covered, RandomRings / 50);
}

// Far from the origin the ear test's rounding nears the tolerance, and there every
// triangle's turn is checked exactly: integer coordinates moved by up to 10^15 stay
// exact, so the outline gives the same triangles as at the origin.
TEST(Point2DArrayTriangulationCoverage, HugeCoordinatesGiveTheSameTriangles) {
    const Point2DArray outline{{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}, {3, 14}};
    ExpectCoveredExactly(outline, "L-shaped outline");
    const std::vector<std::int16_t> expected = outline.DivideTriangle();
    EXPECT_EQ(expected.size(), 15U);
    for (const double offset : {1e11, 1e15}) {
        Point2DArray moved = outline.Clone();
        moved.Move(Point2D(offset, -offset));
        EXPECT_EQ(moved.DivideTriangle(), expected) << offset;
    }
}

TEST(Point2DArrayTriangulationCoverage, NonFiniteCoordinatesGiveNoTriangles) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const double bad : {nan, inf, -inf}) {
        Point2DArray square{{0, 0}, {10, 0}, {10, 10}, {5, 12}, {0, 10}};
        square[3] = Point2D(5, bad);
        EXPECT_TRUE(square.DivideTriangle().empty());
    }
}

} // namespace
} // namespace Ostrel::Math
