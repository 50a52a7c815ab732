#pragma once

// Pieces shared by the checks of the region operations' results: edges of closed
// rings, winding steps, sampling and tolerances.

#include "Point2DArrayRegionInternal.h"

#include "ostrel/math/core/Calc.h"

#include "ExactOrientation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

namespace Ostrel::Math::detail {

/// Calls `visit(a, b)` for every edge a → b of the closed ring, the closing edge first.
template <typename Visit>
void ForEachEdge(const Point2DArray& ring, Visit visit) {
    if (ring.Count() == 0) {
        return;
    }
    Point2D a = *(ring.end() - 1);
    for (const Point2D b : ring) {
        visit(a, b);
        a = b;
    }
}

/// The part of the winding number about `p` that the edge a → b adds.
inline int WindingStep(Point2D a, Point2D b, Point2D p) {
    if (a.Y <= p.Y) {
        return b.Y > p.Y && ExactOrientation(a, b, p) > 0 ? 1 : 0;
    }
    return b.Y <= p.Y && ExactOrientation(a, b, p) < 0 ? -1 : 0;
}

/// Room for the rounding of differences of coordinates as large as those of a and b.
inline double Slack(Point2D a, Point2D b) {
    return 1e-9 * (1.0 + std::max({std::abs(a.X), std::abs(a.Y), std::abs(b.X), std::abs(b.Y)}));
}

/// Rings with more edges than this have their sides checked on an even sample.
inline constexpr std::size_t SideSamples = 256;
/// Vertices beyond this count are checked on an even sample.
inline constexpr std::size_t VertexSamples = 256;

/// Room for the tolerance of the crossings along both boundaries.
inline double AreaTolerance(const Point2DArray& a, const Point2DArray& b) {
    return 2.0 * Calc::Epsilon * (Perimeter(a) + Perimeter(b)) + 1e-9;
}

/// Whether the box of the segment p–q misses the box [lo, hi].
inline bool BoxesApart(Point2D p, Point2D q, Point2D lo, Point2D hi) {
    return std::max(p.X, q.X) < lo.X || std::min(p.X, q.X) > hi.X || std::max(p.Y, q.Y) < lo.Y ||
           std::min(p.Y, q.Y) > hi.Y;
}

/// Whether the edge a → b runs back along part of the edge from `from` to `to`
/// (`u` its direction, `l` its length), within the tolerance of its line.
inline bool RunsBackAlong(Point2D a, Point2D b, Point2D from, Point2D u, double l) {
    const Point2D c = a - from;
    const Point2D e = b - from;
    const double along0 = Point2D::Dot(c, u);
    const double along1 = Point2D::Dot(e, u);
    const bool opposed = along1 < along0;
    const bool onLine =
        std::abs(c.X * u.Y - c.Y * u.X) < Calc::Epsilon && std::abs(e.X * u.Y - e.Y * u.X) < Calc::Epsilon;
    const bool overlaps = std::min(along0, l) - std::max(along1, 0.0) > Calc::Epsilon;
    return opposed && onLine && overlaps;
}

inline const Point2DArray& RingOf(const Point2DArray& ring) {
    return ring;
}

inline const Point2DArray& RingOf(const Point2DArray* ring) {
    return *ring;
}

/// Calls `visit(a, b)` for every edge a → b of the rings, or for an even sample
/// of about `samples` of them; false at the first visit that gives false.
template <typename Rings, typename Visit>
inline bool AllSampledEdges(const Rings& rings, std::size_t samples, Visit visit) {
    std::size_t total = 0;
    for (const auto& r : rings) {
        total += static_cast<std::size_t>(RingOf(r).Count());
    }
    const std::size_t stride = std::max<std::size_t>(1, total / samples);
    std::size_t index = 0;
    for (const auto& r : rings) {
        const Point2DArray& ring = RingOf(r);
        const int n = ring.Count();
        for (int i = 0; i < n; ++i) {
            if (index++ % stride == 0 && !visit(ring[i], ring[(i + 1) % n])) {
                return false;
            }
        }
    }
    return true;
}

/// Calls `test` for every vertex of the rings, or an even sample of them.
template <typename Test>
inline bool AllVertices(std::span<const Point2DArray> rings, Test test) {
    return AllSampledEdges(rings, VertexSamples, [&test](Point2D a, Point2D) { return test(a); });
}

/// Whether `p` lies closer than `clearance` to the segment a–b.
inline bool NearSegment(Point2D a, Point2D b, Point2D p, double clearance) {
    if (std::min(a.X, b.X) - p.X >= clearance || p.X - std::max(a.X, b.X) >= clearance ||
        std::min(a.Y, b.Y) - p.Y >= clearance || p.Y - std::max(a.Y, b.Y) >= clearance) {
        return false;
    }
    const Point2D d = b - a;
    const double l2 = d.LengthSq();
    const double t = l2 > 0.0 ? std::clamp(Point2D::Dot(p - a, d) / l2, 0.0, 1.0) : 0.0;
    return (a + d * t - p).LengthSq() < clearance * clearance;
}

} // namespace Ostrel::Math::detail
