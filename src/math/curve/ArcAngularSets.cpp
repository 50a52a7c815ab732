#include "CircleInternal.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/vector/Matrix.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Ostrel::Math {
namespace {

constexpr double DefaultEpsilon = Calc::Epsilon;

} // namespace

Line Arc::GetSeemingLine(double angle) const {
    const Point u = detail::PointAtAngle(Point::Empty, Vector, YVector(), Radius, angle - 90.0);
    // Whether the arc reaches the two ends of the diameter seen edge-on.
    const bool hasS = IsInAngleRange(angle - 90.0, DefaultEpsilon);
    const bool hasE = IsInAngleRange(angle + 90.0, DefaultEpsilon);
    if (hasS && hasE) {
        return {Center + u, Center - u};
    }
    if (hasS) {
        const Point s = Center + u;
        return {s, s.GetFarPointOnAxis(u, S(), E())};
    }
    if (hasE) {
        const Point s = Center - u;
        return {s, s.GetFarPointOnAxis(u, S(), E())};
    }
    return {S(), E()};
}

Line Arc::GetSeemingLine(Point vecotr) const {
    return GetSeemingLine(GetAngle(Center + vecotr));
}

Line Arc::GetSeemingLineXY() const {
    return GetSeemingLine(Point::ZVector);
}

std::optional<std::vector<Arc>> Arc::PartialDeletionXY(Line deleteLine) const {
    const auto pieces = detail::DeletionPieces(Circle(Center, Normal, Vector, Radius), deleteLine);
    if (!pieces) {
        return std::nullopt;
    }
    std::vector<Arc> arcs;
    for (const auto& [start, sweep] : *pieces) {
        for (const Arc& part : GetIntersect(start, sweep)) {
            arcs.push_back(part);
        }
    }
    return arcs;
}

std::vector<Arc> Arc::GetIntersect(double startAngle, double sweepAngle) const {
    double s0 = 0.0;
    double w0 = 0.0;
    double s1 = 0.0;
    double w1 = 0.0;
    detail::NormalizeRange(StartAngle, SweepAngle, s0, w0);
    detail::NormalizeRange(startAngle, sweepAngle, s1, w1);
    if (s0 > s1) {
        std::swap(s0, s1);
        std::swap(w0, w1);
    }
    std::vector<Arc> arcs;
    const auto add = [&](double start, double sweep) {
        arcs.emplace_back(Center, Normal, Vector, Radius, start, sweep);
    };
    if (s1 < s0 + w0) {
        add(s1, std::min(w0 - (s1 - s0), w1));
    }
    // The later range may also overlap the earlier one's next turn.
    s0 += 360.0;
    if (s0 < s1 + w1) {
        add(s0, std::min(w1 - (s0 - s1), w0));
    }
    return arcs;
}

bool Arc::IsCrossOverLine(Arc arc, double epsilon) const {
    if (!Point::IsParallel(Normal, arc.Normal) || !Center.IsNear(arc.Center, epsilon) ||
        !(std::abs(Radius - arc.Radius) < epsilon)) {
        return false;
    }
    const Matrix toPlane = Matrix::ToPlane(Normal, Vector);
    Arc a = *this;
    Arc b = arc;
    a.Rotate(toPlane);
    b.Rotate(toPlane);
    const Point aS = a.S();
    const Point aE = a.E();
    const Point bS = b.S();
    const Point bE = b.E();
    const bool ss = aS.IsNear(bS, epsilon);
    const bool se = aS.IsNear(bE, epsilon);
    const bool es = aE.IsNear(bS, epsilon);
    const bool ee = aE.IsNear(bE, epsilon);
    return (a.IsOnLineXY(bS) && !ss && !es) || (a.IsOnLineXY(bE) && !se && !ee) ||
           (b.IsOnLineXY(aS) && !ss && !se) || (b.IsOnLineXY(aE) && !es && !ee);
}

bool Arc::IsCrossOverLine(Arc arc) const {
    return IsCrossOverLine(arc, DefaultEpsilon);
}

} // namespace Ostrel::Math
