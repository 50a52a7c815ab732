// The sweep line's crossing test against the plain x-ordered pair test, on rings
// whose coordinates make a double's cross product exact.
#include "ostrel/math/collection/detail/RingCrossing.h"

#include "support/Sanitized.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <numeric>
#include <random>
#include <vector>

namespace Ostrel::Math {
namespace {

#ifdef OSTREL_TEST_SANITIZED
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

// Exact for integer coordinates below 2^25 in magnitude.
int Turn(Point2D a, Point2D b, Point2D c) {
    const double det = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
    return det > 0 ? 1 : (det < 0 ? -1 : 0);
}

bool Cross(Point2D p, Point2D q, Point2D r, Point2D s) {
    const int pr = Turn(p, q, r);
    const int ps = Turn(p, q, s);
    if (pr == 0 || ps == 0 || pr == ps) {
        return false;
    }
    const int rp = Turn(r, s, p);
    const int rq = Turn(r, s, q);
    return rp != 0 && rq != 0 && rp != rq;
}

// Every pair of edges that share a stretch of x, in order of their left ends.
bool PlainCrossesItself(const std::vector<Point2D>& points) {
    const std::size_t n = points.size();
    if (n < 4) {
        return false;
    }
    const auto from = [&](std::size_t e) { return points[e]; };
    const auto to = [&](std::size_t e) { return points[e + 1 < n ? e + 1 : 0]; };
    const auto minX = [&](std::size_t e) { return std::min(from(e).X, to(e).X); };
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t l, std::size_t r) { return minX(l) < minX(r); });
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t e = order[k];
        const double x1 = std::max(from(e).X, to(e).X);
        for (std::size_t m = k + 1; m < n && minX(order[m]) <= x1; ++m) {
            if (Cross(from(e), to(e), from(order[m]), to(order[m]))) {
                return true;
            }
        }
    }
    return false;
}

bool FastCrossesItself(const std::vector<Point2D>& points) {
    return detail::RingCrossesItself(points);
}

TEST(RingCrossing, TouchesAndOverlapsAreNotCrossings) {
    const struct {
        std::vector<Point2D> ring;
        bool crosses;
    } cases[] = {
        {{{0, 0}, {4, 4}, {4, 0}, {0, 4}}, true},                           // bow tie
        {{{0, 0}, {2, 2}, {4, 4}, {4, 0}, {0, 4}}, false},                  // the crossing is a vertex
        {{{0, 0}, {2, 2}, {4, 0}, {4, 4}, {2, 2}, {0, 4}}, false},          // figure eight touching at (2, 2)
        {{{0, 0}, {4, 0}, {2, 0}, {2, 3}}, false},                          // runs back along its first edge
        {{{0, 0}, {0, 4}, {2, 4}, {2, -1}, {1, -1}, {1, 5}}, true},         // vertical edges crossed
        {{{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}, false},                  // T-touch at (2, 0)
        {{{0, 0}, {4, 4}, {2, 2}, {4, 0}, {0, 4}, {2, 2}}, true},           // an edge through two spikes' tip
        {{{0, 0}, {4, 4}, {4, 0}, {2, 2}, {0, 4}}, false},                  // an edge ends where two cross
        {{{0, 0}, {4, 4}, {6, 2}, {4, 0}, {2, 2}, {-1, 5}, {0, 4}}, false}, // touches at (2, 2) only
        {{{0, 0}, {4, 4}, {4, 0}, {2, 2}, {3, 4}, {0, 4}}, false},
        // Two edges cross where two others end, on the right and on the left.
        {{{0, 0}, {4, 4}, {5, 2}, {2, 2}, {5, 1}, {4, 0}, {0, 4}}, true},
        {{{4, 0}, {0, 4}, {-1, 2}, {2, 2}, {-1, 1}, {0, 0}, {4, 4}}, true},
        {{{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, false}, // repeated vertex
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlainCrossesItself(c.ring), c.crosses) << &c - cases;
        EXPECT_EQ(FastCrossesItself(c.ring), c.crosses) << &c - cases;
    }
}

// Small grids make every degenerate meeting common: shared vertices, edges on one
// line, vertices on edges, crossings at a third edge's vertex.
TEST(RingCrossing, AgreesWithThePlainTestOnRandomGridRings) {
    std::mt19937 random(24);
    const int rings = Sanitized ? 20000 : 100000;
    int crossing = 0;
    for (int k = 0; k < rings; ++k) {
        const int n = std::uniform_int_distribution<int>(4, 12)(random);
        const int grid = std::uniform_int_distribution<int>(2, 8)(random);
        std::uniform_int_distribution<int> coordinate(0, grid);
        std::vector<Point2D> ring;
        for (int i = 0; i < n; ++i) {
            ring.emplace_back(coordinate(random), coordinate(random));
        }
        const bool expected = PlainCrossesItself(ring);
        crossing += expected ? 1 : 0;
        ASSERT_EQ(FastCrossesItself(ring), expected) << k;
        // Both orientations and a mirror change the sweep's order, not the answer.
        std::reverse(ring.begin(), ring.end());
        ASSERT_EQ(FastCrossesItself(ring), expected) << k;
        for (Point2D& p : ring) {
            p = Point2D(p.Y, -p.X);
        }
        ASSERT_EQ(FastCrossesItself(ring), expected) << k;
    }
    EXPECT_GT(crossing, rings / 4);
    EXPECT_LT(crossing, rings);
}

// A star of long edges sharing x ranges: simple, then with one tip bent across its
// neighbour, then with one tip moved onto its neighbour's edge.
TEST(RingCrossing, LargeStarsAgreeWithThePlainTest) {
    const int n = Sanitized ? 2000 : 10000;
    std::vector<Point2D> star;
    for (int i = 0; i < n; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / n;
        const double radius = i % 2 == 0 ? 1e6 : 2e5;
        star.emplace_back(std::round(radius * std::cos(angle)), std::round(radius * std::sin(angle)));
    }
    ASSERT_FALSE(PlainCrossesItself(star));
    EXPECT_FALSE(FastCrossesItself(star));
    std::vector<Point2D> bent = star;
    bent[n / 2] = Point2D(5e5, 5e5);
    ASSERT_TRUE(PlainCrossesItself(bent));
    EXPECT_TRUE(FastCrossesItself(bent));
    std::vector<Point2D> touching = star;
    touching[n / 4 + 1] = Point2D(0, 0);
    const bool expected = PlainCrossesItself(touching);
    EXPECT_EQ(FastCrossesItself(touching), expected);
}

// Products of differences of these coordinates overflow or underflow, so the sweep's
// order cannot be kept exact: the pair test answers (a ring the fuzzer found, on
// which the sweep alone said no crossing).
TEST(RingCrossing, HugeAndTinyCoordinatesGiveThePairTestsAnswer) {
    const std::vector<Point2D> ring{{0, 9.3623973480056177e-97},
                                    {-2, -22},
                                    {0, 9.3633527093843956e-97},
                                    {-1.1235577408486254e+307, 6},
                                    {12, -31},
                                    {1000000.0016, -31},
                                    {-32, -32},
                                    {-32, -32},
                                    {2.6266672424189728e-311, 0},
                                    {0, 0}};
    const bool pairs = detail::RingCrossesItself(ring, SIZE_MAX);
    EXPECT_TRUE(pairs);
    EXPECT_EQ(detail::RingCrossesItself(ring, 0), pairs);
    EXPECT_EQ(detail::RingCrossesItself(ring), pairs);
}

TEST(RingCrossing, NonFiniteAndShortRingsAreNotCrossings) {
    EXPECT_FALSE(FastCrossesItself({{0, 0}, {4, 4}, {4, 0}}));
    EXPECT_FALSE(FastCrossesItself({{0, 0}, {4, 4}, {4, std::nan("")}, {0, 4}}));
}

} // namespace
} // namespace Ostrel::Math
