/*
 * Models part of an ellipse: the ellipse's frame and semi-axes plus a polar StartAngle and a
 * signed SweepAngle in degrees. Point lookups go to a temporary full ellipse, while mirroring and
 * setting the angles go to a temporary circular arc on the same frame, whose results are copied
 * back. Projection and range tests first bring the angle onto the arc's turn; division works in
 * eccentric angles.
 */
#include "ostrel/math/curve/EllipseArc.h"

#include "CircleInternal.h"
#include "ostrel/math/core/Angle.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/curve/Ellipse.h"
#include "ostrel/math/vector/Plane.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Math {
Point EllipseArc::YVector() const {
    return Point::Cross(Normal, Vector);
}

Point EllipseArc::S() const {
    return GetPointInCircumference(StartAngle);
}

Point EllipseArc::E() const {
    return GetPointInCircumference(StartAngle + SweepAngle);
}

// Halfway by polar angle, which on unequal semi-axes is in general not halfway along the curve.
Point EllipseArc::Middle() const {
    return GetPointInCircumference(StartAngle + SweepAngle * 0.5);
}

// Refers to the full ellipse, so the point can lie outside the swept part.
Point EllipseArc::Edge(int index) const {
    return detail::FullEllipse(*this).Edge(index);
}

Point EllipseArc::GetPointInCircumferenceInEccentric(double eccentricAngle) const {
    return detail::FullEllipse(*this).GetPointInCircumferenceInEccentric(eccentricAngle);
}

// The angle is not limited to the sweep; S and E rely on this to pass their angles straight
// through.
Point EllipseArc::GetPointInCircumference(double angle) const {
    return detail::FullEllipse(*this).GetPointInCircumference(angle);
}

double EllipseArc::GetAngle(Point point) const {
    return Plane::GetAngle(Center, Normal, Vector, point);
}

void EllipseArc::Move(Point vector) {
    Center += vector;
}

EllipseArc& EllipseArc::operator+=(Point vector) {
    Move(vector);
    return *this;
}

void EllipseArc::Rotate(const Matrix& mat) {
    detail::RotateFrame(Center, Normal, Vector, mat);
}

EllipseArc& EllipseArc::operator*=(const Matrix& mat) {
    Rotate(mat);
    return *this;
}

void EllipseArc::Scale(double scale) {
    Center *= scale;
    XRadius *= scale;
    YRadius *= scale;
}

EllipseArc& EllipseArc::operator*=(double scale) {
    Scale(scale);
    return *this;
}

// Mirroring can flip Normal × Vector, which changes the angle at which a given point lies, so the
// start is read back along with the frame. SweepAngle keeps its value.
void EllipseArc::Reverse(bool x, bool y, bool z) {
    Arc twin = detail::PolarTwin(*this);
    twin.Reverse(x, y, z);
    Center = twin.Center;
    Normal = twin.Normal;
    Vector = twin.Vector;
    StartAngle = twin.StartAngle;
}

// The frame goes into the twin but only the two angles come back, so the arc stays on the same
// ellipse.
void EllipseArc::SetAngle(Point sp, Point ep) {
    Arc twin = detail::PolarTwin(*this);
    twin.SetAngle(sp, ep);
    StartAngle = twin.StartAngle;
    SweepAngle = twin.SweepAngle;
}

void EllipseArc::SetAngle(Point sp, Point tp, Point ep) {
    Arc twin = detail::PolarTwin(*this);
    twin.SetAngle(sp, tp, ep);
    StartAngle = twin.StartAngle;
    SweepAngle = twin.SweepAngle;
}

// A point whose angle falls outside the sweep goes to one of the arc's ends, not to the full
// ellipse.
Point EllipseArc::Project(Point point) const {
    return GetPointInCircumference(
        detail::ClampOntoRange(GetAngle(point), StartAngle, SweepAngle, Angle::Epsilon));
}

Point EllipseArc::Project(Point point, Point vector) const {
    return Project(Plane::Project(Center, Normal, point, vector));
}

// Gives count + 1 points, both ends included. For count = 0 the division yields no usable step,
// but the loop does not run and the start point alone is returned. A negative sweep gives a
// negative step.
PointArray EllipseArc::Divide(int count) const {
    detail::CheckDivideCount(count, "count");
    if (count < 0) {
        return {};
    }
    const double t0 = Angle::ToEccentric(XRadius, YRadius, StartAngle);
    const double t1 = Angle::ToEccentric(XRadius, YRadius, StartAngle + SweepAngle);
    const double step = (t1 - t0) / count;
    PointArray points(count + 1);
    double t = t0;
    points.Add(GetPointInCircumferenceInEccentric(t));
    // t is accumulated, so the last point can differ from E() by rounding.
    for (int i = 0; i < count; ++i) {
        t += step;
        points.Add(GetPointInCircumferenceInEccentric(t));
    }
    return points;
}

PointArray EllipseArc::Divide() const {
    return Divide(nullptr);
}

PointArray EllipseArc::Divide(const DivideSetting* divideSetting) const {
    // The width is measured in eccentric degrees because that is what Divide(int) steps through;
    // it is negative for a negative sweep.
    const double w = Angle::ToEccentric(XRadius, YRadius, StartAngle + SweepAngle) -
                     Angle::ToEccentric(XRadius, YRadius, StartAngle);
    return Divide(Calc::GetDivideCount(divideSetting, w, std::max(XRadius, YRadius)));
}

System::Drawing::RectangleF EllipseArc::GetRangeOnXY(bool includeCenter) const {
    PointArray points = Divide();
    // Adding the centre widens the range to cover the sector, not just the curve.
    if (includeCenter) {
        points.Add(Center);
    }
    return points.GetRangeOnXY();
}

bool EllipseArc::IsInAngleRange(double angle, double epsilon) const {
    // No tolerance in the wrap: an angle just before the start goes a whole turn on.
    const double x = detail::OntoTurn(angle, StartAngle, SweepAngle, 0.0);
    // With start 0 and sweep 90, an angle of 370 arrives here as 10. A non-finite angle arrives as
    // NaN and is rejected before the range test.
    return !std::isnan(x) && Angle::IsInRange(StartAngle, SweepAngle, x, epsilon);
}

bool EllipseArc::IsInAngleRange(double angle) const {
    return IsInAngleRange(angle, Calc::Epsilon);
}

} // namespace Ostrel::Math
