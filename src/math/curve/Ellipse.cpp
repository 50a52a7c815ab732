/*
 * Models an ellipse as a frame (Center, Normal, Vector) with semi-axes XRadius along Vector and
 * YRadius along Normal × Vector. Two kinds of angle are in use: GetAngle and
 * GetPointInCircumference take the polar direction from the centre, while the curve formula needs
 * the eccentric parameter, so polar angles are converted first. Division steps through the
 * eccentric angle directly, and the plan range is measured from the divided points.
 */
#include "ostrel/math/curve/Ellipse.h"

#include "CircleInternal.h"
#include "ostrel/math/core/Angle.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/vector/Plane.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Math {

Point Ellipse::YVector() const {
    return Point::Cross(Normal, Vector);
}

// A full turn from angle 0. The return type is qualified because inside the class the method's own
// name hides the type.
Math::EllipseArc Ellipse::EllipseArc() const {
    return {Center, Normal, Vector, XRadius, YRadius, 0.0, 360.0};
}

Point Ellipse::Edge(int index) const {
    switch (index) {
    case 1:
        return Center + YVector() * YRadius;
    case 2:
        return Center - Vector * XRadius;
    case 3:
        return Center - YVector() * YRadius;
    default:
        return Center + Vector * XRadius;
    }
}

Point Ellipse::GetPointInCircumferenceInEccentric(double eccentricAngle) const {
    return detail::PointAtEccentric(Center, Vector, YVector(), XRadius, YRadius, eccentricAngle);
}

// With radii 4 and 2, the point in polar direction 45° is about (1.79, 1.79) locally, which needs
// an eccentric angle of about 63.4°.
Point Ellipse::GetPointInCircumference(double angle) const {
    return GetPointInCircumferenceInEccentric(Angle::ToEccentric(XRadius, YRadius, angle));
}

double Ellipse::GetAngle(Point point) const {
    return Plane::GetAngle(Center, Normal, Vector, point);
}

// Moves the point along its ray from the centre, so the result is in general not the nearest point
// of the ellipse.
Point Ellipse::Project(Point point) const {
    return GetPointInCircumference(GetAngle(point));
}

Point Ellipse::Project(Point point, Point vector) const {
    return Project(Plane::Project(Center, Normal, point, vector));
}

// Even eccentric steps put points closer together near the ends of the longer axis. A count of 4
// gives the four Edge points; zero or less gives an empty array, where Circle::Divide returns one
// point.
PointArray Ellipse::Divide(int count) const {
    detail::CheckDivideCount(count, "count");
    if (count <= 0) {
        return {};
    }
    const double step = 360.0 / count;
    PointArray points(count);
    for (int i = 0; i < count; ++i) {
        points.Add(GetPointInCircumferenceInEccentric(i * step));
    }
    return points;
}

PointArray Ellipse::Divide() const {
    return Divide(nullptr);
}

PointArray Ellipse::Divide(const DivideSetting* divideSetting) const {
    // The larger semi-axis stands in for the radius when the count is chosen.
    return Divide(Calc::GetDivideCount(divideSetting, 360.0, std::max(XRadius, YRadius)));
}

System::Drawing::RectangleF Ellipse::GetRangeOnXY() const {
    return Divide().GetRangeOnXY();
}

void Ellipse::Move(Point vector) {
    Center += vector;
}

Ellipse& Ellipse::operator+=(Point vector) {
    Move(vector);
    return *this;
}

void Ellipse::Rotate(const Matrix& mat) {
    detail::RotateFrame(Center, Normal, Vector, mat);
}

Ellipse& Ellipse::operator*=(const Matrix& mat) {
    Rotate(mat);
    return *this;
}

void Ellipse::Scale(double scale) {
    Center *= scale;
    XRadius *= scale;
    YRadius *= scale;
}

Ellipse& Ellipse::operator*=(double scale) {
    Scale(scale);
    return *this;
}

void Ellipse::Reverse(bool x, bool y, bool z) {
    detail::ReverseFrame(Center, Normal, Vector, x, y, z);
}

// Compares the frame and both semi-axes, so the same curve described with its axes exchanged is
// not near.
bool Ellipse::IsNear(Ellipse ellipse, double epsilon) const {
    return Center.IsNear(ellipse.Center, epsilon) && Normal.IsNear(ellipse.Normal, epsilon) &&
           Vector.IsNear(ellipse.Vector, epsilon) && std::abs(XRadius - ellipse.XRadius) < epsilon &&
           std::abs(YRadius - ellipse.YRadius) < epsilon;
}

bool Ellipse::IsNear(Ellipse ellipse) const {
    return IsNear(ellipse, Calc::Epsilon);
}

} // namespace Ostrel::Math
