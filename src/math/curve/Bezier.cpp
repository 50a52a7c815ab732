/*
 * Evaluates, divides and transforms a cubic curve held as ends S and E and control points C1 and
 * C2. Divide collects points from Lerp, and GetRangeOnXY measures that division. The transforms
 * rewrite all four points in place, which carries the whole curve along.
 */
#include "ostrel/math/curve/Bezier.h"

#include "CircleInternal.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/vector/Matrix.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Math {

Point Bezier::Lerp(double interpolater) const {
    const double t = interpolater;
    const double u = 1 - t;
    return S * (u * u * u) + C1 * (u * 3 * t * u) + C2 * (3 * t * t * u) + E * (t * t * t);
}

Point Bezier::Tangent(double interpolater) const {
    // B′(t) from the control polygon's legs, 3·((1 − t)²·(C1 − S) + 2t(1 − t)·(C2 − C1) + t²·(E − C2)):
    // the same polynomial as the expansion in S, C1, C2 and E, but exactly zero where the legs are,
    // instead of rounding noise whose direction means nothing.
    const double t = interpolater;
    const double u = 1 - t;
    const Point d = ((C1 - S) * (u * u) + (C2 - C1) * (2 * t * u) + (E - C2) * (t * t)) * 3.0;
    if (d.X == 0 && d.Y == 0 && d.Z == 0) {
        return Point::Empty;
    }
    return d.UnitVector();
}

// The control polygon is never shorter than the curve, so its length stands in for the curve's.
// Dividing by π gives the radius of a half circle that long: 31.4 counts as radius 10 over 180
// degrees.
int Bezier::GetDivideCount(const DivideSetting* divideSetting) const {
    const double length = (S - C1).Length() + (C1 - C2).Length() + (C2 - E).Length();
    const int count = Calc::GetDivideCount(divideSetting, 180, length / 3.141592653589793);
    return std::clamp(count, DivideMinCount, DivideMaxCount);
}

// S and E are copied, not computed, so the ends carry no rounding. A count of 4 gives five points,
// with t = 0.25, 0.5 and 0.75 inside; zero or less gives just the ends.
PointArray Bezier::Divide(int count) const {
    detail::CheckDivideCount(count, "count");
    if (count <= 1) {
        return PointArray{S, E};
    }
    PointArray points(count + 1);
    points.Add(S);
    for (int i = 1; i < count; ++i) {
        points.Add(Lerp(static_cast<double>(i) / count));
    }
    points.Add(E);
    return points;
}

void Bezier::Move(Point vector) {
    S += vector;
    E += vector;
    C1 += vector;
    C2 += vector;
}

Bezier& Bezier::operator+=(Point vector) {
    Move(vector);
    return *this;
}

void Bezier::Rotate(const Matrix& mat) {
    S *= mat;
    E *= mat;
    C1 *= mat;
    C2 *= mat;
}

Bezier& Bezier::operator*=(const Matrix& mat) {
    Rotate(mat);
    return *this;
}

void Bezier::Scale(double scale) {
    S *= scale;
    E *= scale;
    C1 *= scale;
    C2 *= scale;
}

Bezier& Bezier::operator*=(double scale) {
    Scale(scale);
    return *this;
}

void Bezier::Reverse(bool x, bool y, bool z) {
    for (Point* p : {&S, &E, &C1, &C2}) {
        if (x) {
            p->X = -p->X;
        }
        if (y) {
            p->Y = -p->Y;
        }
        if (z) {
            p->Z = -p->Z;
        }
    }
}

System::Drawing::RectangleF Bezier::GetRangeOnXY(bool includeControlPoint) const {
    PointArray points = Divide(DivideMaxCount);
    // The curve stays inside the convex hull of its four points, so adding C1 and C2 makes the box
    // enclose all of it.
    if (includeControlPoint) {
        points.Add(C1);
        points.Add(C2);
    }
    return points.GetRangeOnXY();
}

} // namespace Ostrel::Math
