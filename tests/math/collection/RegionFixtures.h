#pragma once

// Hand-made and generated inputs for the region operations, and the checks
// their results must pass whatever the input.

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Ostrel::Math::Testing {

/// A subject with its cutters.
struct RegionFixture {
    const char* Name;
    Point2DArray Subject;
    std::vector<Point2DArray> Cutters;
};

/// An axis-aligned rectangle, counter-clockwise from its lower left corner.
inline Point2DArray Rect(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

/// `ring` in reverse order.
inline Point2DArray Reversed(Point2DArray ring) {
    ring.Reverse();
    return ring;
}

/// Degenerate and hostile pairs: shared edges, touching vertices, openings on the outline,
/// collinear overlaps, duplicate points, clockwise and self-crossing input, empty lists.
inline std::vector<RegionFixture> HostileRegionFixtures() {
    const Point2DArray q = Rect(0, 0, 10, 10);
    return {
        {"shared right edge from outside", q, {Rect(10, 0, 20, 10)}},
        {"shared right edge from inside", q, {Rect(5, 0, 10, 10)}},
        {"shared part of an edge", q, {Rect(10, 2, 14, 6)}},
        {"touching a corner from outside", q, {Rect(10, 10, 12, 12)}},
        {"touching an edge from inside", q, {Rect(4, 0, 6, 3)}},
        {"touching an edge from outside", q, {Rect(4, -3, 6, 0)}},
        {"the subject itself", q, {Rect(0, 0, 10, 10)}},
        {"the subject reversed", q, {Reversed(Rect(0, 0, 10, 10))}},
        {"the subject from another vertex", q, {Point2DArray{{10, 10}, {0, 10}, {0, 0}, {10, 0}}}},
        {"collinear overlap along the bottom", q, {Rect(-2, 0, 3, 4)}},
        {"collinear overlap, two cutters", q, {Rect(2, 0, 4, 4), Rect(4, 0, 6, 4)}},
        {"nested cutters", q, {Rect(2, 2, 8, 8), Rect(3, 3, 7, 7)}},
        {"overlapping interior cutters", q, {Rect(2, 2, 6, 6), Rect(4, 4, 8, 8)}},
        {"cutter inside a cut hole", q, {Rect(2, 2, 8, 8), Rect(4, 4, 6, 6), Rect(1, 1, 9, 9)}},
        {"duplicate points",
         Point2DArray{{0, 0}, {0, 0}, {10, 0}, {10, 0.0004}, {10, 10}, {0, 10}, {0, 0}},
         {Rect(8, 2, 12, 8), Point2DArray{{4, 4}, {6, 4}, {6, 4}, {6, 6}, {4, 6}}}},
        {"clockwise subject", Reversed(q), {Rect(8, 2, 12, 8), Rect(3, 3, 4, 4)}},
        {"clockwise cutters", q, {Reversed(Rect(8, 2, 12, 8)), Reversed(Rect(3, 3, 4, 4))}},
        {"self-crossing subject", Point2DArray{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {Rect(4, 1, 6, 9)}},
        {"self-crossing cutter", q, {Point2DArray{{2, 2}, {8, 8}, {8, 2}, {2, 8}}}},
        {"empty cutter", q, {Point2DArray{}}},
        {"empty subject", Point2DArray{}, {Rect(1, 1, 2, 2)}},
        {"collinear cutter", q, {Point2DArray{{1, 1}, {5, 5}, {9, 9}}}},
        {"spike on the subject",
         Point2DArray{{0, 0}, {10, 0}, {10, 5}, {14, 5}, {10, 5}, {10, 10}, {0, 10}},
         {Rect(8, 2, 12, 8)}},
        {"keyhole subject",
         Point2DArray{{0, 0}, {4, 4}, {4, 6}, {6, 6}, {6, 4}, {4, 4}, {0, 0}, {10, 0}, {10, 10}, {0, 10}},
         {Rect(5, -1, 7, 11)}},
        {"opening through the bridge vertex", q, {Rect(4, 4, 6, 6), Rect(-1, -1, 1, 1)}},
        {"opening overlapping a bridged one at its bridge vertex", q, {Rect(4, 4, 6, 6), Rect(3, 3, 5, 5)}},
        {"comb", q, {Rect(1, -1, 2, 11), Rect(3, -1, 4, 11), Rect(5, -1, 6, 11), Rect(7, -1, 8, 11)}},
        {"tiny sliver", q, {Rect(5, -1, 5.0004, 11)}},
        {"far away coordinates",
         Rect(1e7, 1e7, 1e7 + 10, 1e7 + 10),
         {Rect(1e7 + 8, 1e7 + 2, 1e7 + 12, 1e7 + 8)}},
    };
}

/// Inputs of a union.
struct UnionFixture {
    const char* Name;
    std::vector<Point2DArray> Inputs;
    int Outlines; ///< The number of outlines of the union.
    int Holes;    ///< The number of holes it encloses.
};

/// Unions found hard by random search on the integer grid: collinear overlaps that
/// leave spikes, walks whose first piece has two points, outlines that touch
/// themselves, and merges whose walk fails from the outline's side.
inline std::vector<UnionFixture> UnionFixtures() {
    return {
        {"hole with a spike",
         {Rect(3, 1, 4, 4), Point2DArray{{2, 2}, {1, 2}, {1, 1}, {3, 1}, {3, 3}, {2, 3}}, Rect(0, 1, 1, 3),
          Rect(0, 3, 4, 4)},
         1,
         1},
        {"first piece of two points",
         {Rect(0, 0, 3, 1), Rect(0, 0, 2, 3), Rect(1, 2, 3, 3), Rect(2, 0, 3, 3), Rect(1, 1, 2, 2)},
         1,
         0},
        {"outline touching itself, hole lost",
         {Rect(0, 3, 3, 4), Rect(1, 2, 2, 3), Rect(0, 1, 3, 2), Rect(3, 1, 4, 3), Rect(2, 3, 4, 4)},
         1,
         1},
        {"outline touching itself, walk fails",
         {Rect(6, 0, 7, 4), Rect(1, 5, 8, 6), Rect(5, 1, 6, 6), Rect(7, 4, 8, 6), Rect(7, 3, 8, 5)},
         1,
         1},
        {"U and bar",
         {Point2DArray{{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}},
          Rect(-1, 8, 11, 12)},
         1,
         1},
        {"U closed by a collinear cap",
         {Point2DArray{{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}},
          Rect(0, 10, 10, 12)},
         1,
         1},
        {"cap sharing the arm tops",
         {Point2DArray{{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}},
          Rect(0, 10, 3, 12), Rect(7, 10, 10, 12), Rect(3, 10, 7, 11)},
         1,
         1},
        // The ray from (0,3000) runs along the merged outline's top edges, and
        // the second triangle, touching the outline at two points, read as
        // absorbed and was lost.
        {"touching at two points, ray along collinear edges",
         {Point2DArray{{0, 0}, {10000, 10000}, {4000, 5000}}, Point2DArray{{1000, 2000}, {0, 3000}, {0, 0}},
          Rect(1000, 1000, 7000, 3000), Rect(6000, 6000, 8000, 8000)},
         2,
         0},
        // The first three leave an outline that touches itself around a hole;
        // the fourth then failed to merge from either side and overlapped it.
        {"merging into an outline that touches itself",
         {Rect(1, 1, 4, 4), Point2DArray{{6, 6}, {5, 6}, {5, 2}, {4, 2}, {4, 0}, {6, 0}},
          Point2DArray{{4, 4}, {4, 3}, {6, 3}, {6, 5}, {2, 5}, {2, 4}}, Rect(0, 0, 3, 6)},
         1,
         1},
        {"chain of shared edges",
         {Rect(0, 0, 2, 2), Rect(2, 0, 4, 2), Rect(4, 0, 6, 2), Rect(2, 2, 4, 4)},
         1,
         0},
        {"duplicates and a clockwise copy",
         {Rect(0, 0, 4, 4), Reversed(Rect(0, 0, 4, 4)), Rect(0, 0, 4, 4)},
         1,
         0},
        // What the square leaves of the hole is pinched at (2, 1), the middle of the
        // edge that closes it along the square's side.
        {"hole pinched at the middle of an edge",
         {Point2DArray{{0, 0}, {4, 0}, {2, 1}}, Point2DArray{{0, 0}, {15, 15}, {7, 13}}, Rect(1, 1, 15, 15),
          Point2DArray{{10, 10}, {11, 11}, {12, 11}, {8, 2}, {1, 0}, {3, 1}}},
         1,
         1},
    };
}

/// A small reproducible generator (a 64-bit linear congruential step).
class RegionRandom {
public:
    explicit RegionRandom(std::uint64_t seed) : state(seed) {}
    /// An integer in [0, n).
    int Next(int n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    }
    /// A rectangle with corners on the integer grid [0, size], at least 1 wide and high.
    Point2DArray GridRect(int size) {
        const int x0 = Next(size);
        const int y0 = Next(size);
        const int x1 = x0 + 1 + Next(size - x0);
        const int y1 = y0 + 1 + Next(size - y0);
        return Rect(x0, y0, x1, y1);
    }

private:
    std::uint64_t state;
};

/// The winding number of `ring` about `p` (points off the boundary).
inline int Winding(const Point2DArray& ring, Point2D p) {
    int w = 0;
    const int n = ring.Count();
    for (int i = 0; i < n; ++i) {
        const Point2D a = ring[i];
        const Point2D b = ring[(i + 1) % n];
        const double side = (b.X - a.X) * (p.Y - a.Y) - (p.X - a.X) * (b.Y - a.Y);
        if (a.Y <= p.Y && b.Y > p.Y && side > 0) {
            ++w;
        } else if (a.Y > p.Y && b.Y <= p.Y && side < 0) {
            --w;
        }
    }
    return w;
}

/// The summed winding number of the rings about `p`.
inline int Winding(std::span<const Point2DArray> rings, Point2D p) {
    int w = 0;
    for (const Point2DArray& r : rings) {
        w += Winding(r, p);
    }
    return w;
}

/// Whether `p` lies inside the axis-aligned rectangle `r` (from `Rect`).
inline bool InRect(const Point2DArray& r, Point2D p) {
    return p.X > r[0].X && p.X < r[2].X && p.Y > r[0].Y && p.Y < r[2].Y;
}

} // namespace Ostrel::Math::Testing
