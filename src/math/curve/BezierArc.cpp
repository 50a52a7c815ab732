/*
 * Converts between circular arcs and cubic curves. One direction places control points on the
 * arc's end tangents; the other rebuilds centre and radius from the end tangents, tests the
 * curve's middle against them, and writes the caller's arc only once every test has passed.
 */
#include "ostrel/math/curve/Bezier.h"

#include "ostrel/math/core/Angle.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Matrix.h"

#include <cmath>

namespace Ostrel::Math {

Bezier Bezier::GetApproximateBezier(const Arc& arc) {
    // A 90 degree sweep gives tan(22.5°)·4/3 ≈ 0.5523, so radius 10 gets handles 5.523 long. A
    // negative sweep makes k negative and turns both handles round.
    const double k = std::tan(Angle::ToRadian(arc.SweepAngle) / 4) * 1.3333333333333333;
    const double length = arc.Radius * k;
    const Point s = arc.S();
    const Point e = arc.E();
    const Point c1 = s + Point::Cross(arc.Normal, s - arc.Center).UnitVector() * length;
    const Point c2 = e + Point::Cross(arc.Normal, arc.Center - e).UnitVector() * length;
    return {s, e, c1, c2};
}

bool Bezier::TryGetArc(Arc& arc) const {
    const Point d0 = (C1 - S).UnitVector();
    const Point d1 = (E - C2).UnitVector();
    if (Point::IsParallel(d0, d1)) {
        return false;
    }
    const Point n = Point::Cross(d0, d1).UnitVector();
    const Matrix toPlane = Matrix::ToPlane(n, d0);
    Bezier local = *this;
    local.Rotate(toPlane);
    const Point a0 = d0 * toPlane;
    const Point a1 = d1 * toPlane;
    Point c;
    if (!Line::GetCrossPointXY(local.S, local.S + a0.Vertical(), local.E, local.E + a1.Vertical(), c)) {
        return false;
    }
    c.Z = local.S.Z;
    const double r = c.DistanceXY(local.S);
    if (!Calc::IsNearZero(c.DistanceXY(local.E) - r) ||
        !Calc::IsNearZero(c.DistanceXY(local.Lerp(0.5)) - r)) {
        return false;
    }
    // The sum of the unit end tangents points along an arc's middle tangent only below a half
    // turn. At 270 degrees it points the opposite way, so such a curve is refused here.
    const Point middleTangent = local.Tangent(0.5).UnitVectorXY();
    const Point ends = (a0 + a1).UnitVectorXY();
    if (!Calc::IsNearZero(middleTangent.X - ends.X) || !Calc::IsNearZero(middleTangent.Y - ends.Y)) {
        return false;
    }
    arc.Center = c * Matrix::FromPlane(n, d0);
    arc.Normal = n;
    // This is the direction from the centre to S, which is why the start angle is 0.
    arc.Vector = -Point::Cross(n, d0).UnitVector();
    arc.Radius = r;
    arc.StartAngle = 0;
    arc.SweepAngle = Point::AngleXY(a0, a1);
    return true;
}

} // namespace Ostrel::Math
