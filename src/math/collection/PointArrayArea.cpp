// PointArray: plan area, orientation, self-crossing, containment and coplanarity.
#include "ostrel/math/collection/PointArray.h"

#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Plane.h"

#include "PointArrayInternal.h"
#include "PolygonXY.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

namespace Ostrel::Math {
namespace {

constexpr double DefaultEpsilon = detail::PointArrayEpsilon;

// Lists from this many points on are read with prefetching: the loop reads 24
// bytes a point and does little with them, so once the list no longer sits in
// the caches it waits on memory, and asking for points ahead hides the wait.
// Below it (measured at 10^5 points) the prefetches only cost time.
constexpr std::size_t PrefetchMinimum = std::size_t{1} << 18;
constexpr std::size_t PrefetchAhead = 96;

// The shoelace sum Σ (cur.y + prev.y)·(cur.x − prev.x) over the closed polygon,
// the predecessor of the first point being the last; negative for a
// counter-clockwise polygon. The terms are added in point order, whichever loop
// reads them.
double ShoelaceSum(const std::vector<Point>& points) {
    double sum = 0.0;
    Point prev = points.back();
    std::span<const Point> rest(points);
    if (points.size() >= PrefetchMinimum) {
        const std::size_t ahead = points.size() - PrefetchAhead;
        for (std::size_t i = 0; i < ahead; ++i) {
#if defined(__GNUC__)
            __builtin_prefetch(&points[i + PrefetchAhead]);
#endif
            const Point& cur = points[i];
            sum += (cur.Y + prev.Y) * (cur.X - prev.X);
            prev = cur;
        }
        rest = rest.subspan(ahead);
    }
    for (const Point& cur : rest) {
        sum += (cur.Y + prev.Y) * (cur.X - prev.X);
        prev = cur;
    }
    return sum;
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
    return detail::PolygonSpatialXY(std::span<const Point>(points), p, epsilon);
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
