// Point2DArray: parallel offset with mitred corners.
#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"
#include "ostrel/math/collection/detail/RingCrossing.h"
#include "ostrel/math/core/Calc.h"

#include "PolygonXY.h"
#include "PositiveWindingBoundary.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Ostrel::Math {

namespace {

// Twice the shoelace area, positive counter-clockwise.
double TwiceSignedArea(const std::vector<Point2D>& v) {
    double sum = 0.0;
    for (std::size_t k = 1; k + 1 < v.size(); ++k) {
        const Point2D a = v[k] - v[0];
        const Point2D b = v[k + 1] - v[0];
        sum += a.X * b.Y - a.Y * b.X;
    }
    return sum;
}

// Whether an inward offset `moved` of the closed outline `v` has gone past its
// inradius: the mitred outline then turns inside out, its orientation reversed, its
// area no smaller, or every edge running backwards (a square moved in by more than
// half its side). Nothing of the polygon remains there. Where only some edges run
// backwards (a narrow notch of a larger outline) the mitred outline is kept.
bool TurnsInsideOut(const std::vector<Point2D>& v, const std::vector<Point2D>& moved) {
    const double before = TwiceSignedArea(v);
    const double after = TwiceSignedArea(moved);
    if (!(before * after > 0.0) || !(std::abs(after) < std::abs(before))) {
        return true;
    }
    if (moved.size() != v.size()) {
        return false; // bevelled corners: the edges no longer pair up
    }
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = i + 1 < n ? i + 1 : 0;
        if (Point2D::Dot(v[j] - v[i], moved[j] - moved[i]) > 0.0) {
            return false;
        }
    }
    return true;
}

// The length of the closed ring.
double Perimeter(const std::vector<Point2D>& v) {
    double sum = 0.0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        sum += (v[i + 1 < v.size() ? i + 1 : 0] - v[i]).Length();
    }
    return sum;
}

// The distance from `p` to the segment a–b.
double DistanceToSegment(Point2D p, Point2D a, Point2D b) {
    const Point2D d = b - a;
    const double length = d.LengthSq();
    const double t = length > 0.0 ? std::clamp(Point2D::Dot(p - a, d) / length, 0.0, 1.0) : 0.0;
    return (p - (a + d * t)).Length();
}

// Whether the part keeps `distance` from every edge of the outline `v`, to the
// tolerance: each of its vertices from the outline's edges and each of the outline's
// vertices from its edges (two segments come nearest at an end of one of them).
bool KeepsDistance(const std::vector<Point2D>& v, const Point2DArray& part, double distance) {
    const auto far = [distance](Point2D p, std::span<const Point2D> ring) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Point2D a = ring[i];
            const Point2D b = ring[i + 1 < ring.size() ? i + 1 : 0];
            const double slack = Calc::Epsilon + 1e-9 * std::max({std::abs(a.X), std::abs(a.Y), std::abs(p.X),
                                                                  std::abs(p.Y), distance});
            if (!(DistanceToSegment(p, a, b) > distance - slack)) {
                return false;
            }
        }
        return true;
    };
    const std::vector<Point2D> ring(part.begin(), part.end());
    return std::all_of(part.begin(), part.end(), [&](Point2D p) { return far(p, v); }) &&
           std::all_of(v.begin(), v.end(), [&](Point2D p) { return far(p, ring); });
}

// The traced rings of an inward offset of the closed outline `v` as its parts, each in
// the orientation of `v`; `std::nullopt` where they cannot be told soundly: a part would
// enclose a hole, cross itself, leave the outline, or (mitred corners only) come nearer
// its edges than the distance.
std::optional<std::vector<Point2DArray>> CheckedParts(const std::vector<Point2D>& v,
                                                      const std::optional<std::vector<Point2DArray>>& traced,
                                                      bool clockwise, double offset, bool mitred) {
    if (!traced) {
        return std::nullopt;
    }
    Point2DArray outline;
    for (const Point2D p : v) {
        outline.Add(p);
    }
    std::vector<Point2DArray> parts;
    for (Point2DArray part : *traced) {
        part.RemoveOnLinePoint(true, Calc::VectorEpsilon);
        std::vector<Point2D> points(part.begin(), part.end());
        const double area = TwiceSignedArea(points);
        if (std::abs(area) <= Calc::Epsilon * Perimeter(points)) {
            continue; // a sliver the tolerance cannot tell from nothing
        }
        if (area < 0.0 || detail::RingCrossesItself(points)) {
            return std::nullopt;
        }
        for (const Point2D p : part) {
            if (!(static_cast<unsigned>(outline.Spatial(p)) &
                  (static_cast<unsigned>(SpatialResult::InSide) |
                   static_cast<unsigned>(SpatialResult::OnLine)))) {
                return std::nullopt;
            }
        }
        if (mitred && !KeepsDistance(v, part, std::abs(offset))) {
            return std::nullopt;
        }
        if (clockwise) {
            part.Reverse();
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

// What remains of the closed outline `v` moved inwards by |offset| where its mitred
// outline `moved` crosses itself (a neck narrower than twice the distance, a notch
// whose sides run past each other): the loops of `moved` that keep the outline's
// orientation, without those turned over.
std::optional<std::vector<Point2DArray>> RemainingParts(const std::vector<Point2D>& v,
                                                        std::vector<Point2D> moved, bool clockwise,
                                                        double offset, bool mitred) {
    if (clockwise) {
        std::reverse(moved.begin(), moved.end());
    }
    Point2DArray ring;
    for (const Point2D p : moved) {
        ring.Add(p);
    }
    return CheckedParts(
        v, detail::PositiveWindingBoundary(std::span<const Point2DArray>(&ring, 1), Calc::Epsilon), clockwise,
        offset, mitred);
}

// The outlines with the most vertices whose mitred inward offset is also worked out
// as a difference of regions, where its own outline cannot be resolved.
constexpr std::size_t MaxBandVertices = 500;

// What remains of the closed outline `v` moved inwards by the distance |offset| with
// mitred corners, as a difference of regions: the outline less, along every edge, the
// band of that width inside it and, at every reflex vertex, the quadrilateral between
// the vertex, its two moved edge ends and their mitre. Taken where the moved outline
// loses edges in an order the one-at-a-time removal does not follow (a strip between
// two opposite edges that collapses whole).
std::optional<std::vector<Point2DArray>> BandParts(const std::vector<Point2D>& v, bool clockwise,
                                                   double offset) {
    std::vector<Point2D> ccw = v;
    if (clockwise) {
        std::reverse(ccw.begin(), ccw.end());
    }
    const std::size_t n = ccw.size();
    const double d = std::abs(offset);
    std::vector<Point2DArray> rings(1);
    for (const Point2D p : ccw) {
        rings[0].Add(p);
    }
    // Every band and corner is added clockwise, so that it takes its area away.
    const auto takeAway = [&rings](std::vector<Point2D> q) {
        if (TwiceSignedArea(q) > 0.0) {
            std::reverse(q.begin(), q.end());
        }
        Point2DArray ring;
        for (const Point2D p : q) {
            ring.Add(p);
        }
        rings.push_back(std::move(ring));
    };
    for (std::size_t i = 0; i < n; ++i) {
        const Point2D a = ccw[i];
        const Point2D b = ccw[(i + 1) % n];
        const Point2D c = ccw[(i + 2) % n];
        const Point2D e = (b - a) * (1.0 / (b - a).Length());
        const Point2D f = (c - b) * (1.0 / (c - b).Length());
        const Point2D ne(-e.Y, e.X); // the inward normals
        const Point2D nf(-f.Y, f.X);
        takeAway({a, b, b + ne * d, a + ne * d});
        const double den = Point2D::Dot(e, nf);
        if (e.X * f.Y - e.Y * f.X < 0.0 && den != 0.0) {
            const double t = Point2D::Dot(nf * d - ne * d, nf) / den;
            takeAway({b, b + ne * d, b + ne * d + e * t, b + nf * d});
        }
    }
    return CheckedParts(v, detail::PositiveWindingBoundary(rings, Calc::Epsilon), clockwise, offset, true);
}

// Whether some edge of the closed outline `v`, but not every one, runs backwards in
// its mitred offset `moved`: the edge vanished before the offset reached the distance.
bool SomeEdgeVanishes(const std::vector<Point2D>& v, const std::vector<Point2D>& moved) {
    const std::size_t n = v.size();
    std::size_t backwards = 0;
    for (std::size_t i = 0; i < n && moved.size() == n; ++i) {
        const std::size_t j = i + 1 < n ? i + 1 : 0;
        backwards += Point2D::Dot(v[j] - v[i], moved[j] - moved[i]) < 0.0 ? 1 : 0;
    }
    return backwards > 0 && backwards < n;
}

// The mitred offset of the closed outline `v` with its vanishing edges taken out one
// at a time, the one run furthest backwards (for its length) first, and the corners
// of its neighbours joined where their moved lines meet. Fewer than 3 points where
// every edge vanishes.
std::vector<Point2D> WithoutVanishedEdges(const std::vector<Point2D>& v, bool clockwise, double offset) {
    const std::size_t n = v.size();
    const double side = clockwise ? -offset : offset;
    std::vector<Point2D> start(n); // a point of each edge's moved line
    std::vector<Point2D> along(n); // the edge's direction
    for (std::size_t i = 0; i < n; ++i) {
        along[i] = v[i + 1 < n ? i + 1 : 0] - v[i];
        start[i] = v[i] + along[i].Vertical() * side;
    }
    // The corner where the moved line of `a` meets that of the following `b`.
    const auto corner = [&](std::size_t a, std::size_t b) {
        // Lines parallel to rounding (a slot whose end vanished, turned) meet nowhere
        // near: the corner is where the next moved edge starts.
        const double den = along[a].X * along[b].Y - along[a].Y * along[b].X;
        if (!(std::abs(den) > 1e-12 * std::sqrt(along[a].LengthSq() * along[b].LengthSq()))) {
            return start[b];
        }
        const Point2D w = start[b] - start[a];
        return start[a] + along[a] * ((w.X * along[b].Y - w.Y * along[b].X) / den);
    };
    std::vector<std::size_t> kept(n);
    for (std::size_t i = 0; i < n; ++i) {
        kept[i] = i;
    }
    std::vector<Point2D> corners;
    // Every round takes one edge out.
    for (std::size_t round = 0; round < n && kept.size() >= 3; ++round) {
        const std::size_t m = kept.size();
        corners.assign(m, Point2D());
        for (std::size_t k = 0; k < m; ++k) {
            corners[k] = corner(kept[(k + m - 1) % m], kept[k]);
        }
        std::size_t worst = m;
        double least = 0.0;
        for (std::size_t k = 0; k < m; ++k) {
            const Point2D e = along[kept[k]];
            const double t = Point2D::Dot(corners[(k + 1) % m] - corners[k], e) / e.LengthSq();
            if (t < least) {
                least = t;
                worst = k;
            }
        }
        if (worst == m) {
            return corners;
        }
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(worst));
    }
    return {};
}

// The inward or outward offset of the cleaned list `c` as the parts that remain: one
// list, the mitred outline, unless a closed outline moved inwards loses edges or
// crosses itself.
std::vector<Point2DArray> OffsetParts(const Point2DArray& c, bool closed, bool clockwise, double offset,
                                      double mitreLimit) {
    const std::span<const Point2D> v(c.begin(), c.end());
    std::vector<Point2D> moved = detail::MitredOffsetXY(v, closed, clockwise, offset, mitreLimit);
    if (moved.empty()) {
        return {};
    }
    const std::vector<Point2D> outline(v.begin(), v.end());
    if (closed && offset < 0.0) {
        const bool mitred = !(mitreLimit < std::numeric_limits<double>::infinity());
        // An edge shorter than the offset can bear runs backwards between its corners;
        // without it the corners of its neighbours are where their moved lines meet.
        const bool vanishes =
            mitred ? SomeEdgeVanishes(outline, moved)
                   : SomeEdgeVanishes(outline, detail::MitredOffsetXY(v, closed, clockwise, offset));
        if (vanishes && !mitred) {
            return {}; // bevels are not taken out with the edges they join
        }
        if (vanishes) {
            moved = WithoutVanishedEdges(outline, clockwise, offset);
            if (moved.size() < 3) {
                return {};
            }
        }
        // A neck that pinches off shows as edges crossing, touching or running along
        // each other; the loops turned over may then outweigh what remains, so this
        // comes before the test of the whole outline.
        if (vanishes || detail::RingMeetsItself(moved, Calc::Epsilon)) {
            std::optional<std::vector<Point2DArray>> parts =
                RemainingParts(outline, std::move(moved), clockwise, offset, mitred);
            // The bands describe the offset of a simple outline only.
            if (!parts && mitred && outline.size() <= MaxBandVertices &&
                !detail::RingCrossesItself(outline)) {
                parts = BandParts(outline, clockwise, offset);
            }
            return parts.value_or(std::vector<Point2DArray>{});
        }
        if (TurnsInsideOut(outline, moved)) {
            return {};
        }
    }
    std::vector<Point2DArray> result;
    result.emplace_back(std::span<const Point2D>(moved));
    return result;
}

// `c`: this list cleaned as the offset cleans it.
Point2DArray Cleaned(const Point2DArray& list, bool closed) {
    Point2DArray c = list;
    c.RemoveContinueNearPoint(closed);
    return c;
}

} // namespace

Point2DArray Point2DArray::Expend(bool closed, double offset) const {
    return Expend(closed, offset, std::numeric_limits<double>::infinity());
}

Point2DArray Point2DArray::Expend(double offset) const {
    return Expend(true, offset);
}

Point2DArray Point2DArray::Expend(bool closed, double offset, double mitreLimit) const {
    std::vector<Point2DArray> parts =
        OffsetParts(Cleaned(*this, closed), closed, IsClockwise(), offset, mitreLimit);
    return parts.size() == 1 ? std::move(parts.front()) : Point2DArray();
}

Point2DArrayArray Point2DArray::ExpendParts(double offset) const {
    return ExpendParts(offset, std::numeric_limits<double>::infinity());
}

Point2DArrayArray Point2DArray::ExpendParts(double offset, double mitreLimit) const {
    Point2DArrayArray result;
    for (Point2DArray& part : OffsetParts(Cleaned(*this, true), true, IsClockwise(), offset, mitreLimit)) {
        result.Add(std::move(part));
    }
    return result;
}

} // namespace Ostrel::Math
