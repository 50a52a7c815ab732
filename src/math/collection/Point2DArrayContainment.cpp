// Point2DArray: point-in-polygon tests and the relation of two polygons.
#include "ostrel/math/collection/Point2DArray.h"

#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Line.h"

#include "PolygonXY.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Ostrel::Math {

bool Point2DArray::AlternateContains(Point2D p) const {
    if (points.empty()) {
        return false;
    }
    constexpr double epsilon = 0.001;
    const Point2D min = Minimum();
    const Point2D max = Maximum();
    if (min.X - p.X > epsilon || p.X - max.X > epsilon || min.Y - p.Y > epsilon || p.Y - max.Y > epsilon) {
        return false;
    }
    int crossings = 0;
    Point2D s = points.back();
    for (const Point2D e : points) {
        crossings += detail::RayCrossing(s, e, p, epsilon) != 0 ? 1 : 0;
        s = e;
    }
    return crossings % 2 == 1;
}

SpatialResult Point2DArray::Spatial(Point2D p, double epsilon) const {
    return detail::PolygonSpatialXY(std::span<const Point2D>(points), p, epsilon);
}

SpatialResult Point2DArray::Spatial(const Point2DArray& pts, double epsilon) const {
    using detail::AddFlag;
    using detail::HasFlag;
    if (points.empty()) {
        return SpatialResult::None; // as for a point: an empty polygon holds nothing
    }
    SpatialResult result = SpatialResult::InSide;
    if (!GetCrossInfo(pts).empty()) {
        result = AddFlag(SpatialResult::InSide, SpatialResult::OutSide);
    } else {
        for (const Point2D q : pts.points) {
            const SpatialResult r = Spatial(q, epsilon);
            if (HasFlag(r, SpatialResult::OutSide) && !HasFlag(r, SpatialResult::OnLine)) {
                result = SpatialResult::OutSide;
                break;
            }
        }
    }
    // A stretch of boundary the two share: parallel edges of which one has an end
    // on the other.
    constexpr double nearEdge = 0.001;
    const std::size_t count = points.size();
    const std::size_t otherCount = pts.points.size();
    bool onLine = false;
    for (std::size_t i = 0; i < count && !onLine; ++i) {
        const Point2D s = points[i];
        const Point2D e = points[(i + 1) % count];
        if ((s - e).IsNear(nearEdge)) {
            continue;
        }
        const Point2D u = (e - s).UnitVector();
        for (std::size_t j = 0; j < otherCount && !onLine; ++j) {
            const Point2D s2 = pts.points[j];
            const Point2D e2 = pts.points[(j + 1) % otherCount];
            if ((s2 - e2).IsNear(nearEdge)) {
                continue;
            }
            const double dot = std::abs(Point2D::Dot(u, (e2 - s2).UnitVector()));
            onLine = Calc::IsNearValue(dot, 1.0, nearEdge) &&
                     (Line::IsOnLineXY(s2, e2, s, epsilon) || Line::IsOnLineXY(s2, e2, e, epsilon) ||
                      Line::IsOnLineXY(s, e, s2, epsilon) || Line::IsOnLineXY(s, e, e2, epsilon));
        }
    }
    if (onLine) {
        result = AddFlag(result, SpatialResult::OnLine);
    }
    const bool sharedVertex = std::any_of(points.begin(), points.end(), [&pts, epsilon](Point2D v) {
        return std::any_of(pts.points.begin(), pts.points.end(),
                           [v, epsilon](Point2D q) { return (q - v).IsNear(epsilon); });
    });
    if (sharedVertex) {
        result = AddFlag(result, SpatialResult::OnEdge);
    }
    return result;
}

} // namespace Ostrel::Math
