#include "CircleInternal.h"
#include "ostrel/math/core/Angle.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/curve/Ellipse.h"
#include "ostrel/math/curve/EllipseArc.h"
#include "ostrel/math/vector/Plane.h"

#include <cmath>

namespace Ostrel::Math {
namespace {

// The tolerance, in degrees, by which a crossing or a seeming point may lie beyond an end of the arc.
constexpr double EndTolerance = 0.001;

} // namespace

PointArray EllipseArc::GetCrossPoint(Point sp, Point ep) const {
    const Arc twin = detail::PolarTwin(*this);
    PointArray points;
    for (const Point p : detail::FullEllipse(*this).GetCrossPoint(sp, ep)) {
        if (twin.IsInAngleRange(GetAngle(p), EndTolerance)) {
            points.Add(p);
        }
    }
    return points;
}

PointArray EllipseArc::GetCrossPointXY(Point sp, Point ep) const {
    return GetCrossPoint(Plane::Project(Center, Normal, sp, Point::ZVector),
                         Plane::Project(Center, Normal, ep, Point::ZVector));
}

Line EllipseArc::GetSeemingLine(double angle) const {
    const double xr = XRadius;
    const double yr = YRadius;
    const double te = detail::SeemingEccentric(xr, yr, angle);
    // The polar angle of the seeming point a quarter turn before te, and that point's offset.
    const double sigma = std::atan2(-yr * yr * (xr * std::cos(te)), xr * xr * (yr * std::sin(te)));
    const double t2 = std::atan2(std::sin(sigma) * xr, std::cos(sigma) * yr);
    const Point u = detail::EllipseOffset(Vector, YVector(), xr, yr, t2);
    const double b = Angle::Revise360(Angle::ToDegree(std::atan2(yr * std::sin(t2), xr * std::cos(t2))));
    // Whether the arc reaches the two seeming points.
    const Arc twin = detail::PolarTwin(*this);
    const bool hasS = twin.IsInAngleRange(b, EndTolerance);
    const bool hasE = twin.IsInAngleRange(b + 180.0, EndTolerance);
    if (hasS && hasE) {
        return {Center + u, Center - u};
    }
    if (!hasS && !hasE) {
        return {S(), E()};
    }
    const Point s = hasS ? Center + u : Center - u;
    const Point across = detail::PointAtAngle(Point::Empty, Vector, YVector(), 1.0, angle + 90.0);
    return {s, s.GetFarPointOnAxis(across, S(), E())};
}

Line EllipseArc::GetSeemingLine(Point vecotr) const {
    return GetSeemingLine(GetAngle(Center + vecotr));
}

Line EllipseArc::GetSeemingLineXY() const {
    return GetSeemingLine(Point::ZVector);
}

std::optional<std::vector<EllipseArc>> EllipseArc::PartialDeletionXY(Line deleteLine) const {
    const auto pieces = detail::EllipseDeletionPieces(detail::FullEllipse(*this), deleteLine);
    if (!pieces) {
        return std::nullopt;
    }
    std::vector<EllipseArc> arcs;
    for (const auto& [start, sweep] : *pieces) {
        for (const EllipseArc& part : GetIntersect(start, sweep)) {
            arcs.push_back(part);
        }
    }
    return arcs;
}

std::vector<EllipseArc> EllipseArc::GetIntersect(double startAngle, double sweepAngle) const {
    std::vector<EllipseArc> arcs;
    for (const Arc& part : detail::PolarTwin(*this).GetIntersect(startAngle, sweepAngle)) {
        arcs.emplace_back(Center, Normal, Vector, XRadius, YRadius, part.StartAngle, part.SweepAngle);
    }
    return arcs;
}

} // namespace Ostrel::Math
