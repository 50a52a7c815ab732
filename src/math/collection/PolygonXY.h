#pragma once

// Plan polygon tests shared by the point lists, written once over the stored
// point type (`Point` or `Point2D`, both read as plan points).

#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/math/vector/SpatialResult.h"
#include "ostrel/platform/drawing/RectangleF.h"

#include "ostrel/math/core/detail/FloatNarrowing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace Ostrel::Math::detail {

/// The flags of `a` and `b` together.
inline SpatialResult AddFlag(SpatialResult a, SpatialResult b) {
    return static_cast<SpatialResult>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}

/// Whether `result` carries `flag`.
inline bool HasFlag(SpatialResult result, SpatialResult flag) {
    return (static_cast<std::uint16_t>(result) & static_cast<std::uint16_t>(flag)) != 0;
}

/// How the ray from `p` towards +X crosses the edge s → e: +1 upward, −1
/// downward, 0 not at all. The crossing with the horizontal line through `p` is
/// computed exactly from the edge's own end points, so even a very flat edge is
/// crossed where it is; only an exactly horizontal edge has no crossing. At a
/// vertex only the edges whose upper end it is count, so a ray through a vertex
/// counts once where the boundary passes through and nets zero at a peak or a
/// valley. An edge with both ends level with the ray (within `t`) lies along it and
/// counts as a horizontal edge: not at all (its ends would otherwise each be taken
/// for the upper one).
inline int RayCrossing(Point s, Point e, Point p, double t) {
    const double dy = e.Y - s.Y;
    // An edge wholly above or below the ray (beyond the tolerance) cannot count:
    // it is not near either end in Y and its parameter lies outside [0, 1].
    const double band = t > 0.0 ? t : 0.0;
    if ((p.Y - s.Y > band && p.Y - e.Y > band) || (s.Y - p.Y > band && e.Y - p.Y > band) || dy == 0.0) {
        return 0;
    }
    const double u = (p.Y - s.Y) / dy;
    const double crossX = s.X + (e.X - s.X) * u;
    if (!(crossX - p.X > 0.0)) {
        return 0;
    }
    const bool upward = dy >= 0.0;
    const bool levelWithEnd = Calc::IsNearValue(p.Y, e.Y, t);
    const bool levelWithStart = Calc::IsNearValue(p.Y, s.Y, t);
    if (levelWithEnd && levelWithStart) {
        return 0;
    }
    bool counts = false;
    if (levelWithEnd) {
        counts = upward;
    } else if (levelWithStart) {
        counts = !upward;
    } else {
        counts = u > 0.0 && u < 1.0;
    }
    if (!counts) {
        return 0;
    }
    return upward ? 1 : -1;
}

/// Whether `p` lies at least `epsilon` outside the box [min, max] on X or Y. The
/// differences are compared rather than the shifted bounds, so that at large
/// coordinates, where max + epsilon rounds back to max, a point on the box's edge
/// is still inside.
inline bool OutsideBoxXY(Point p, Point min, Point max, double epsilon) {
    return min.X - p.X >= epsilon || p.X - max.X >= epsilon || min.Y - p.Y >= epsilon ||
           p.Y - max.Y >= epsilon;
}

/// Whether `p` lies more than `margin` outside the plan box of the edge s–e.
inline bool BeyondEdgeBoxXY(Point p, Point s, Point e, double margin) {
    return std::fmin(s.X, e.X) - p.X > margin || p.X - std::fmax(s.X, e.X) > margin ||
           std::fmin(s.Y, e.Y) - p.Y > margin || p.Y - std::fmax(s.Y, e.Y) > margin;
}

/// The edge tests of the relation of a point to a closed polygon in plan, fed
/// one edge at a time (in any order: they only count and flag).
class SpatialEdgeTests {
public:
    /// Tests against the point `p` with the tolerance `epsilon`.
    SpatialEdgeTests(Point p, double epsilon)
        : p(p), epsilon(epsilon), margin(epsilon > 0.0 ? 2.0 * epsilon : 0.0) {}

    /// Adds the edge s → e.
    void Add(Point s, Point e) {
        // Every edge test needs `p` within `epsilon` of the edge's box: the on-line
        // and the vertex test by their tolerance, the ray by its vertex band. Edges
        // farther away in Y are passed over at once; the doubled margin keeps
        // rounding of the distances on the safe side.
        // Non-short-circuit operators: on a zigzag outline which end is lower
        // is random, and a branch on it is mispredicted half the time.
        const bool above = (s.Y - p.Y > margin) & (e.Y - p.Y > margin);
        const bool below = (p.Y - s.Y > margin) & (p.Y - e.Y > margin);
        if (above | below) {
            return;
        }
        if (!onLine && !BeyondEdgeBoxXY(p, s, e, margin) && Line::IsOnLineXY(s, e, p, epsilon)) {
            onLine = true;
        }
        if (!onEdge && ((p - s).IsNearXY(epsilon) || (p - e).IsNearXY(epsilon))) {
            onEdge = true;
        }
        winding += RayCrossing(s, e, p, epsilon);
    }

    /// The relation, given the box [min, max] of the polygon's coordinates that are not NaN.
    [[nodiscard]] SpatialResult Result(Point min, Point max) const {
        if (OutsideBoxXY(p, min, max, epsilon)) {
            return SpatialResult::OutSide;
        }
        SpatialResult result = winding != 0 ? SpatialResult::InSide : SpatialResult::OutSide;
        if (onLine) {
            result = AddFlag(result, SpatialResult::OnLine);
        }
        if (onEdge) {
            result = AddFlag(result, SpatialResult::OnEdge);
        }
        return result;
    }

private:
    Point p;
    double epsilon;
    double margin;
    bool onLine = false;
    bool onEdge = false;
    int winding = 0;
};

/// Widens the box [min, max] to hold `e` (a NaN coordinate is passed over by the comparisons).
inline void ExtendBoxXY(Point& min, Point& max, Point e) {
    min.X = e.X < min.X ? e.X : min.X;
    min.Y = e.Y < min.Y ? e.Y : min.Y;
    max.X = e.X > max.X ? e.X : max.X;
    max.Y = e.Y > max.Y ? e.Y : max.Y;
}

/// The relation of `p` to the closed polygon `points` in plan: `OutSide` or
/// `InSide` by the non-zero rule, with `OnLine` on the boundary and `OnEdge` at a
/// vertex; `None` when empty.
template <typename P>
SpatialResult PolygonSpatialXY(std::span<const P> points, Point p, double epsilon) {
    if (points.empty()) {
        return SpatialResult::None;
    }
    // One pass gathers the box of the coordinates that are not NaN and the edge
    // tests; a point outside the box is `OutSide` whatever the edges gave.
    constexpr double infinity = std::numeric_limits<double>::infinity();
    Point min(infinity, infinity, 0.0);
    Point max(-infinity, -infinity, 0.0);
    SpatialEdgeTests tests(p, epsilon);
    Point s = points.back();
    for (const Point e : points) {
        ExtendBoxXY(min, max, e);
        tests.Add(s, e);
        s = e;
    }
    return tests.Result(min, max);
}

/// The plan bounding rectangle of `points` in single precision, each coordinate
/// narrowed to float before it is compared; `RectangleF::Empty` when empty.
template <typename P>
System::Drawing::RectangleF PlanRangeF(std::span<const P> points) {
    if (points.empty()) {
        return System::Drawing::RectangleF::Empty;
    }
    float minX = NarrowToFloat(points.front().X);
    float minY = NarrowToFloat(points.front().Y);
    float maxX = minX;
    float maxY = minY;
    for (const P& p : points) {
        const float x = NarrowToFloat(p.X);
        const float y = NarrowToFloat(p.Y);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    return {minX, minY, NarrowToFloat(static_cast<double>(maxX) - minX),
            NarrowToFloat(static_cast<double>(maxY) - minY)};
}

/// The plan parallel offset of the cleaned polyline `v` with mitred corners: to
/// the right of travel, or outwards for a closed outline whose orientation
/// `clockwise` gives; empty below 3 points (closed) or 2. Each corner intersects
/// the offset lines of its two edges and keeps the Z of its vertex; where they are
/// parallel the corner is the offset vertex. A corner farther than `mitreLimit`
/// times |offset| from its vertex is bevelled: the ends of the two offset edges
/// instead of their intersection.
template <typename P>
std::vector<P> MitredOffsetXY(std::span<const P> v, bool closed, bool clockwise, double offset,
                              double mitreLimit = std::numeric_limits<double>::infinity()) {
    const std::size_t count = v.size();
    std::vector<P> result;
    if (count < (closed ? 3u : 2u)) {
        return result;
    }
    if (!closed && count == 2) {
        const Point n = (Point(v[1]) - Point(v[0])).Vertical();
        result.push_back(P(Point(v[0]) + n * offset));
        result.push_back(P(Point(v[1]) + n * offset));
        return result;
    }
    // `Point::Vertical` turns to the right of travel, which is outwards for a
    // counter-clockwise outline; a clockwise outline turns the other way.
    const double side = closed && clockwise ? -offset : offset;
    const std::size_t first = closed ? 0 : 1;
    const std::size_t last = closed ? count - 1 : count - 2;
    result.reserve(count);
    for (std::size_t i = first; i <= last; ++i) {
        const Point vertex = v[i];
        const Point prev = v[i == 0 ? count - 1 : i - 1];
        const Point next = v[i + 1 == count ? 0 : i + 1];
        const Point nIn = (vertex - prev).Vertical() * side;
        const Point nOut = (next - vertex).Vertical() * side;
        const Point a1 = prev + nIn;
        const Point b1 = vertex + nIn;
        const Point a2 = vertex + nOut;
        const Point b2 = next + nOut;
        if (!closed && i == first) {
            result.push_back(P(a1));
        }
        Point corner = vertex;
        if (!Line::GetCrossPointXY(a1, b1, a2, b2, corner)) {
            corner = b1;
        }
        if ((corner - vertex).Length() > mitreLimit * std::abs(offset)) {
            result.push_back(P(b1));
            result.push_back(P(a2));
        } else {
            result.push_back(P(corner));
        }
        if (!closed && i == last) {
            result.push_back(P(b2));
        }
    }
    return result;
}

} // namespace Ostrel::Math::detail
