#pragma once

// Pieces shared by the checks of the region operations' results: edges of closed
// rings, winding steps and tolerances.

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

/// Room for the tolerance of the crossings along both boundaries.
inline double AreaTolerance(const Point2DArray& a, const Point2DArray& b) {
    return 2.0 * Calc::Epsilon * (Perimeter(a) + Perimeter(b)) + 1e-9;
}

/// Whether the box of the segment p–q misses the box [lo, hi].
inline bool BoxesApart(Point2D p, Point2D q, Point2D lo, Point2D hi) {
    return std::max(p.X, q.X) < lo.X || std::min(p.X, q.X) > hi.X || std::max(p.Y, q.Y) < lo.Y ||
           std::min(p.Y, q.Y) > hi.Y;
}

/// An edge from `From` to `To` and the test whether another edge runs back along
/// part of it within the tolerance of its line (a bridge or a spike walked there
/// and back, whole or in part), with the box every such edge meets.
struct OpposedStretch {
    /// The stretch of the edge from `from` to `to`.
    OpposedStretch(Point2D from, Point2D to) : From(from), L((to - from).Length()), U((to - from) / L) {
        // Both ends of such an edge lie within the tolerance of the line and part
        // of it beside the stretch, so its box meets the stretch's box widened by
        // the tolerance; the wider margin covers the rounding.
        const double pad = 4.0 * Calc::Epsilon + Slack(from, to);
        Lo = Point2D(std::min(from.X, to.X) - pad, std::min(from.Y, to.Y) - pad);
        Hi = Point2D(std::max(from.X, to.X) + pad, std::max(from.Y, to.Y) + pad);
    }

    /// Whether the edge a → b runs back along part of the stretch.
    [[nodiscard]] bool RunsBack(Point2D a, Point2D b) const {
        const Point2D c = a - From;
        const Point2D e = b - From;
        const double along0 = Point2D::Dot(c, U);
        const double along1 = Point2D::Dot(e, U);
        const bool opposed = along1 < along0;
        const bool onLine = std::abs(c.X * U.Y - c.Y * U.X) < Calc::Epsilon &&
                            std::abs(e.X * U.Y - e.Y * U.X) < Calc::Epsilon;
        const bool overlaps = std::min(along0, L) - std::max(along1, 0.0) > Calc::Epsilon;
        return opposed && onLine && overlaps;
    }

    Point2D From; ///< The start of the edge.
    double L;     ///< Its length.
    Point2D U;    ///< Its direction.
    Point2D Lo;   ///< The low corner of the box every edge running back along it meets.
    Point2D Hi;   ///< The high corner of that box.
};

/// The ring itself, for lists of rings and of pointers to rings alike.
inline const Point2DArray& RingOf(const Point2DArray& ring) {
    return ring;
}

/// The ring pointed to.
inline const Point2DArray& RingOf(const Point2DArray* ring) {
    return *ring;
}

/// Calls `visit(a, b)` for every edge a → b of the rings; false at the first visit that
/// gives false.
template <typename Rings, typename Visit>
inline bool AllEdges(const Rings& rings, Visit visit) {
    for (const auto& r : rings) {
        const Point2DArray& ring = RingOf(r);
        const int n = ring.Count();
        for (int i = 0; i < n; ++i) {
            if (!visit(ring[i], ring[(i + 1) % n])) {
                return false;
            }
        }
    }
    return true;
}

/// Calls `test` for every vertex of the rings; false at the first that gives false.
template <typename Test>
inline bool AllVertices(std::span<const Point2DArray> rings, Test test) {
    return AllEdges(rings, [&test](Point2D a, Point2D) { return test(a); });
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

/// The points just left and right of the edge a → b where the sides of a ring are
/// tested, 1e-4 off (a tenth of a shorter edge); false for an edge too short to have
/// sides. They lie beside the middle of the edge, or beside a quarter of the way from
/// either end when `vertexNear(point, radius)` says a vertex lies within twice the
/// offset of the middle: there (a ring pinched at a vertex on the edge) the region is
/// a wedge narrower than the offset, and its sides say nothing.
template <typename VertexNear>
bool SidePoints(Point2D a, Point2D b, VertexNear vertexNear, Point2D& left, Point2D& right) {
    const Point2D d = b - a;
    const double l = d.Length();
    if (!(l > 1e-9)) {
        return false;
    }
    const double offset = std::min(0.1 * l, 1e-4);
    Point2D at = a + d * 0.5;
    if (vertexNear(at, 2.0 * offset)) {
        for (const double t : {0.25, 0.75}) {
            if (!vertexNear(a + d * t, 2.0 * offset)) {
                at = a + d * t;
                break;
            }
        }
    }
    const Point2D side = Point2D(-d.Y, d.X) * (offset / l);
    left = at + side;
    right = at - side;
    return true;
}

/// The points on either side of the middle of the edge a → b where a region is
/// compared, 0.01 off (a quarter of a shorter edge); false for an edge within 8
/// clearances long.
inline bool BesidePoints(Point2D a, Point2D b, double clearance, Point2D& first, Point2D& second) {
    const Point2D d = b - a;
    const double l = d.Length();
    if (!(l > 8.0 * clearance)) {
        return false;
    }
    const Point2D beside = Point2D(-d.Y, d.X) * (std::min(0.25 * l, 0.01) / l);
    first = a + d * 0.5 + beside;
    second = a + d * 0.5 - beside;
    return true;
}

/// The area tests of a union of `a` and `b` whose result is `rings`, the outline first,
/// then its holes: the summed area lies between the larger input and the sum of both
/// (with the crossings' tolerance), the outline's area is positive, every hole's negative.
inline bool UnionAreasFit(const Point2DArray& a, const Point2DArray& b, std::span<const Point2DArray> rings) {
    const double areaA = SignedArea(a);
    const double areaB = SignedArea(b);
    const double tolerance = AreaTolerance(a, b);
    double area = 0.0;
    for (const Point2DArray& r : rings) {
        area += SignedArea(r);
    }
    return area >= std::max(areaA, areaB) - tolerance && area <= areaA + areaB + tolerance &&
           !rings.empty() && SignedArea(rings.front()) > 0.0 &&
           std::all_of(rings.begin() + 1, rings.end(),
                       [](const Point2DArray& h) { return SignedArea(h) < 0.0; });
}

} // namespace Ostrel::Math::detail
