// PointArray: plan area, orientation, self-crossing, containment and coplanarity.
#include "ostrel/math/collection/PointArray.h"

#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Plane.h"

#include "PointArrayInternal.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace Ostrel::Math {
namespace {

constexpr double DefaultEpsilon = detail::PointArrayEpsilon;

// The shoelace sum Σ (cur.y + prev.y)·(cur.x − prev.x) over the closed polygon,
// the predecessor of the first point being the last; negative for a
// counter-clockwise polygon.
double ShoelaceSum(const std::vector<Point>& points) {
    double sum = 0.0;
    Point prev = points.back();
    for (const Point& cur : points) {
        sum += (cur.Y + prev.Y) * (cur.X - prev.X);
        prev = cur;
    }
    return sum;
}

SpatialResult operator|(SpatialResult a, SpatialResult b) {
    return static_cast<SpatialResult>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}

// How the ray from `p` towards +X crosses the edge s → e: +1 upward, −1
// downward, 0 not at all. The crossing with the horizontal line through `p` is
// computed exactly from the edge's own end points, so even a very flat edge is
// crossed where it is; only an exactly horizontal edge has no crossing. At a
// vertex only the edges whose upper end it is count, so a ray through a vertex
// counts once where the boundary passes through and nets zero at a peak or a
// valley.
int RayCrossing(Point s, Point e, Point p, double t) {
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
    bool counts = false;
    if (Calc::IsNearValue(p.Y, e.Y, t)) {
        counts = upward;
    } else if (Calc::IsNearValue(p.Y, s.Y, t)) {
        counts = !upward;
    } else {
        counts = u > 0.0 && u < 1.0;
    }
    if (!counts) {
        return 0;
    }
    return upward ? 1 : -1;
}

// The plan crossing of the infinite lines s1–e1 and s2–e2, from the exact
// cross products of their directions, so that lines meeting at a very small
// angle still cross where they do; exactly parallel or degenerate lines have
// none. Z of `cross` is 0.
bool CrossPointXY(Point s1, Point e1, Point s2, Point e2, Point& cross) {
    const double d1x = e1.X - s1.X;
    const double d1y = e1.Y - s1.Y;
    const double d2x = e2.X - s2.X;
    const double d2y = e2.Y - s2.Y;
    const double denominator = d1x * d2y - d1y * d2x;
    if (denominator == 0.0 || !std::isfinite(denominator)) {
        return false;
    }
    const double t = ((s2.X - s1.X) * d2y - (s2.Y - s1.Y) * d2x) / denominator;
    cross = Point(s1.X + d1x * t, s1.Y + d1y * t, 0.0);
    return true;
}

// Whether `p` lies at least `epsilon` outside the box [min, max] on X or Y. The
// differences are compared rather than the shifted bounds, so that at large
// coordinates, where max + epsilon rounds back to max, a point on the box's edge
// is still inside.
bool OutsideBoxXY(Point p, Point min, Point max, double epsilon) {
    return min.X - p.X >= epsilon || p.X - max.X >= epsilon || min.Y - p.Y >= epsilon ||
           p.Y - max.Y >= epsilon;
}

// Whether `p` lies more than `margin` outside the plan box of the edge s–e.
bool BeyondEdgeBoxXY(Point p, Point s, Point e, double margin) {
    return std::fmin(s.X, e.X) - p.X > margin || p.X - std::fmax(s.X, e.X) > margin ||
           std::fmin(s.Y, e.Y) - p.Y > margin || p.Y - std::fmax(s.Y, e.Y) > margin;
}

} // namespace

double PointArray::AreaXY() const {
    if (points.size() < 3) {
        return 0.0;
    }
    return std::abs(ShoelaceSum(points) / 2.0);
}

bool PointArray::IsClockwiseXY() const {
    if (points.size() < 3) {
        return false;
    }
    return ShoelaceSum(points) > 0.0;
}

bool PointArray::IsCrossAreaXY() const {
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Point s1 = points[i];
        const Point e1 = points[(i + 1) % count];
        // The closing edge is adjacent to edge 0.
        const std::size_t last = i == 0 ? count - 1 : count;
        for (std::size_t j = i + 2; j < last; ++j) {
            const Point s2 = points[j];
            const Point e2 = points[(j + 1) % count];
            Point cross;
            if (CrossPointXY(s1, e1, s2, e2, cross) && Line::IsOnLineXY(s1, e1, cross, DefaultEpsilon) &&
                Line::IsOnLineXY(s2, e2, cross, DefaultEpsilon)) {
                return true;
            }
        }
    }
    return false;
}

SpatialResult PointArray::SpatialXY(Point p, double epsilon) const {
    if (points.empty()) {
        return SpatialResult::None;
    }
    // One pass gathers the box of the coordinates that are not NaN (the
    // comparisons skip NaN) and the edge tests; a point outside the box is
    // `OutSide` whatever the edges gave.
    constexpr double infinity = std::numeric_limits<double>::infinity();
    Point min(infinity, infinity, 0.0);
    Point max(-infinity, -infinity, 0.0);
    bool onLine = false;
    bool onEdge = false;
    int winding = 0;
    // Every edge test needs `p` within `epsilon` of the edge's box: the on-line
    // and the vertex test by their tolerance, the ray by its vertex band. Edges
    // farther away in Y are passed over at once; the doubled margin keeps
    // rounding of the distances on the safe side.
    const double margin = epsilon > 0.0 ? 2.0 * epsilon : 0.0;
    Point s = points.back();
    for (const Point& e : points) {
        min.X = e.X < min.X ? e.X : min.X;
        min.Y = e.Y < min.Y ? e.Y : min.Y;
        max.X = e.X > max.X ? e.X : max.X;
        max.Y = e.Y > max.Y ? e.Y : max.Y;
        // Non-short-circuit operators: on a zigzag outline which end is lower
        // is random, and a branch on it is mispredicted half the time.
        const bool above = (s.Y - p.Y > margin) & (e.Y - p.Y > margin);
        const bool below = (p.Y - s.Y > margin) & (p.Y - e.Y > margin);
        if (above | below) {
            s = e;
            continue;
        }
        if (!onLine && !BeyondEdgeBoxXY(p, s, e, margin) && Line::IsOnLineXY(s, e, p, epsilon)) {
            onLine = true;
        }
        if (!onEdge && ((p - s).IsNearXY(epsilon) || (p - e).IsNearXY(epsilon))) {
            onEdge = true;
        }
        winding += RayCrossing(s, e, p, epsilon);
        s = e;
    }
    if (OutsideBoxXY(p, min, max, epsilon)) {
        return SpatialResult::OutSide;
    }
    SpatialResult result = winding != 0 ? SpatialResult::InSide : SpatialResult::OutSide;
    if (onLine) {
        result = result | SpatialResult::OnLine;
    }
    if (onEdge) {
        result = result | SpatialResult::OnEdge;
    }
    return result;
}

bool PointArray::IsCoplanar(bool& lineOrPoint, Point& normalVector) const {
    lineOrPoint = true;
    if (points.size() < 3) {
        return true;
    }
    // The second basis point must be farther than the tolerance from the
    // first: a point only a hair away would give the line p0–p1 an arbitrary
    // direction and tilt the plane.
    const Point p0 = points[0];
    std::size_t i = 1;
    while (i < points.size() && !(points[i].Distance(p0) > DefaultEpsilon)) {
        ++i;
    }
    if (i == points.size()) {
        return true;
    }
    const Point p1 = points[i];
    while (i < points.size() && !(Line::Distance(p0, p1, points[i]) > DefaultEpsilon)) {
        ++i;
    }
    if (i == points.size()) {
        return true;
    }
    const Plane plane = Plane::MakePlaneBy3Point(p0, p1, points[i]);
    for (; i < points.size(); ++i) {
        if (plane.GetDistance(points[i]) > DefaultEpsilon) {
            return false;
        }
    }
    lineOrPoint = false;
    normalVector = plane.Normal;
    return true;
}

bool PointArray::IsCoplanar() const {
    bool lineOrPoint = false;
    Point normalVector;
    return IsCoplanar(lineOrPoint, normalVector);
}

} // namespace Ostrel::Math
