#include "CircleInternal.h"
#include "ostrel/math/core/Angle.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Ellipse.h"
#include "ostrel/math/vector/Plane.h"

#include <cmath>
#include <numbers>

namespace Ostrel::Math {
namespace {

using detail::Pieces;

// An upright ellipse is seen in plan as its seeming line. Squeezing the plane along YVector by
// XRadius / YRadius turns the ellipse into a circle of radius XRadius and keeps the plan view a
// projection along a direction perpendicular to the seeming line, so the circle's pieces can be cut
// in eccentric angles and turned into polar ones.
std::optional<Pieces> UprightPieces(const Ellipse& ellipse, Line deleteLine) {
    const double xr = ellipse.XRadius;
    const double yr = ellipse.YRadius;
    const Point c = ellipse.Center;
    const Point x = ellipse.Vector;
    const Point y = ellipse.YVector();
    const double theta = ellipse.GetAngle(c + Point::ZVector);
    const double t0 = detail::SeemingEccentric(xr, yr, theta) - std::numbers::pi / 2.0;
    const Line reference(c, c + detail::EllipseOffset(x, y, xr, xr, t0));
    if (!reference.IsSameBorderlineXY(deleteLine)) {
        return std::nullopt;
    }
    const auto toCircle = [&](Point end) {
        const Point d = end - c;
        return c + x * Point::Dot(x, d) + y * (Point::Dot(y, d) * xr / yr);
    };
    const double t1 = reference.GetProjectInterpolater(toCircle(deleteLine.S));
    const double t2 = reference.GetProjectInterpolater(toCircle(deleteLine.E));
    // A zero semi-axis leaves no circle to cut: no contact rather than a whole deletion.
    if (std::isnan(t1) || std::isnan(t2)) {
        return std::nullopt;
    }
    std::optional<Pieces> pieces = detail::DiameterPieces(t1, t2, Angle::ToDegree(t0));
    if (pieces) {
        for (auto& [start, sweep] : *pieces) {
            const double polarStart = Angle::ToPolarc(xr, yr, start);
            sweep = Angle::ToPolarc(xr, yr, sweep + start) - polarStart;
            start = polarStart;
        }
    }
    return pieces;
}

} // namespace

namespace detail {

std::optional<Pieces> EllipseDeletionPieces(const Ellipse& ellipse, Line deleteLine) {
    if (Calc::IsNearZero(ellipse.Normal.Z)) {
        return UprightPieces(ellipse, deleteLine);
    }
    return LevelPieces(ellipse, deleteLine);
}

} // namespace detail

PointArray Ellipse::GetCrossPoint(Point sp, Point ep) const {
    PointArray points;
    for (const Point local :
         detail::LocalEllipseCrossPoints(Center, Normal, Vector, XRadius, YRadius, sp, ep)) {
        points.Add(detail::FromLocal(Center, Normal, Vector, local));
    }
    return points;
}

PointArray Ellipse::GetCrossPointXY(Point sp, Point ep) const {
    return GetCrossPoint(Plane::Project(Center, Normal, sp, Point::ZVector),
                         Plane::Project(Center, Normal, ep, Point::ZVector));
}

Line Ellipse::GetSeemingLine(double angle) const {
    const double t = detail::SeemingEccentric(XRadius, YRadius, angle) - std::numbers::pi / 2.0;
    const Point u = detail::EllipseOffset(Vector, YVector(), XRadius, YRadius, t);
    return {Center + u, Center - u};
}

Line Ellipse::GetSeemingLine(Point vecotr) const {
    return GetSeemingLine(GetAngle(Center + vecotr));
}

Line Ellipse::GetSeemingLineXY() const {
    return GetSeemingLine(Point::ZVector);
}

Math::EllipseArc Ellipse::GetSeemingEllipseArcXY() const {
    const double te = detail::SeemingEccentric(XRadius, YRadius, GetAngle(Center + Point::ZVector));
    const double px = XRadius * std::cos(te);
    const double py = YRadius * std::sin(te);
    // The polar angle of the seeming point a quarter turn before te.
    const double start = Angle::ToDegree(std::atan2(-YRadius * YRadius * px, XRadius * XRadius * py));
    return {Center, Normal, Vector, XRadius, YRadius, start, 180.0};
}

std::optional<std::vector<Math::EllipseArc>> Ellipse::PartialDeletionXY(Line deleteLine) const {
    const std::optional<Pieces> pieces = detail::EllipseDeletionPieces(*this, deleteLine);
    if (!pieces) {
        return std::nullopt;
    }
    std::vector<Math::EllipseArc> arcs;
    for (const auto& [start, sweep] : *pieces) {
        arcs.emplace_back(Center, Normal, Vector, XRadius, YRadius, start, sweep);
    }
    return arcs;
}

} // namespace Ostrel::Math
