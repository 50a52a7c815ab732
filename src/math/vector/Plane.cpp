#include "ostrel/math/vector/Plane.h"

#include "ostrel/math/core/Angle.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/vector/Matrix.h"

#include <cmath>

namespace Ostrel::Math {
namespace {

// Below this the direction of a projection runs along the plane, and below this
// in every component two normals give no crossing line.
constexpr double ParallelTolerance = 0.001;

} // namespace

Math::Point Plane::Project(Math::Point planePoint, Math::Point planeNormal, Math::Point point) {
    return point + planeNormal * Math::Point::Dot(planeNormal, planePoint - point);
}

Math::Point Plane::Project(Math::Point point) const {
    return Project(Point, Normal, point);
}

Math::Point Plane::Project(Math::Point planePoint, Math::Point planeNormal, Math::Point point,
                           Math::Point vector) {
    const Math::Point direction = vector.UnitVector();
    const double a = Math::Point::Dot(planeNormal, planePoint - point);
    const double b = Math::Point::Dot(planeNormal, direction);
    if (std::abs(b) < ParallelTolerance) {
        return point;
    }
    return point + direction * (a / b);
}

Math::Point Plane::Project(Math::Point point, Math::Point vector) const {
    return Project(Point, Normal, point, vector);
}

double Plane::GetAngle(Math::Point planePoint, Math::Point planeNormal, Math::Point planeVector,
                       Math::Point point) {
    const Math::Point w = point - planePoint;
    const double y = Math::Point::Dot(Math::Point::Cross(planeNormal, planeVector), w);
    const double x = Math::Point::Dot(planeVector, w);
    return Angle::ToDegree(std::atan2(y, x));
}

double Plane::GetAngle(Math::Point planeVector, Math::Point point) const {
    return GetAngle(Point, Normal, planeVector, point);
}

Plane Plane::MakePlaneBy3Point(Math::Point point1, Math::Point point2, Math::Point point3) {
    return {point1, Math::Point::Cross(point2 - point1, point3 - point1).UnitVector()};
}

double Plane::GetDistance(Math::Point planePoint, Math::Point planeNormal, Math::Point point) {
    return std::abs(Math::Point::Dot(planeNormal, planePoint - point));
}

double Plane::GetDistance(Math::Point point) const {
    return GetDistance(Point, Normal, point);
}

float Plane::GetDistanceF(PointF planePoint, PointF planeNormal, PointF point) {
    return std::abs(PointF::Dot(planeNormal, planePoint - point));
}

double Plane::GetRotateAngle(Math::Point normal, Math::Point vector1, Math::Point vector2) {
    const double a = Math::Point::Angle(vector1, vector2);
    Math::Point turned = vector1;
    turned.RotateV(normal, a);
    return Angle::IsNear(Math::Point::Angle(turned, vector2), 0.0, Angle::Epsilon) ? a : -a;
}

bool Plane::GetCrossLine(Math::Point planePoint1, Math::Point planeNormal1, Math::Point planePoint2,
                         Math::Point planeNormal2, Math::Point& crossPoint, Math::Point& crossVector) {
    const Math::Point c = Math::Point::Cross(planeNormal1, planeNormal2);
    crossVector = c;
    if (c.IsNear(ParallelTolerance)) {
        return false;
    }
    const double d1 = Math::Point::Dot(planePoint1, planeNormal1);
    const double d2 = Math::Point::Dot(planePoint2, planeNormal2);
    const Math::Point n1 = planeNormal1;
    const Math::Point n2 = planeNormal2;
    const double ax = std::abs(c.X);
    const double ay = std::abs(c.Y);
    const double az = std::abs(c.Z);
    // The point is taken in the coordinate plane the line crosses most steeply,
    // where the 2 × 2 system has the largest determinant.
    if (az >= ax && az >= ay) {
        crossPoint = {(n2.Y * d1 - n1.Y * d2) / c.Z, (n2.X * d1 - n1.X * d2) / -c.Z, 0.0};
    } else if (ay >= ax && ay >= az) {
        crossPoint = {(n2.Z * d1 - n1.Z * d2) / -c.Y, 0.0, (n2.X * d1 - n1.X * d2) / c.Y};
    } else {
        crossPoint = {0.0, (n2.Z * d1 - n1.Z * d2) / c.X, (n2.Y * d1 - n1.Y * d2) / -c.X};
    }
    crossVector.Normalize();
    return true;
}

bool Plane::GetCrossLine(Math::Point planePoint, Math::Point planeNormal, Math::Point& crossPoint,
                         Math::Point& crossVector) const {
    return GetCrossLine(Point, Normal, planePoint, planeNormal, crossPoint, crossVector);
}

bool Plane::Contains(Plane p1, Plane p2, bool ignoreNormalInverse) {
    bool inverted = false;
    if (!Math::Point::IsParallel(p1.Normal, p2.Normal, inverted)) {
        return false;
    }
    if (inverted && !ignoreNormalInverse) {
        return false;
    }
    return p1.GetDistance(p2.Point) < Calc::Epsilon;
}

bool Plane::Contains(Plane p, bool ignoreNormalInverse) const {
    return Contains(*this, p, ignoreNormalInverse);
}

bool Plane::Contains(Math::Point planePoint, Math::Point planeNormal, Math::Point point) {
    return GetDistance(planePoint, planeNormal, point) < Calc::Epsilon;
}

bool Plane::Contains(Math::Point point) const {
    return Contains(Point, Normal, point);
}

bool Plane::ContainsF(PointF planePoint, PointF planeNormal, PointF point) {
    return static_cast<double>(GetDistanceF(planePoint, planeNormal, point)) <
           static_cast<double>(Calc::EpsilonF);
}

bool Plane::IsParallel(Math::Point planeNormal, Math::Point vector) {
    return planeNormal.IsVertical(vector);
}

bool Plane::IsParallel(Math::Point vector) const {
    return IsParallel(Normal, vector);
}

void Plane::Move(Math::Point vector) {
    Point += vector;
}

void Plane::Rotate(const Matrix& mat) {
    Point = mat.MultiplyTo(Point);
    Normal = mat.MultiplyTo(Normal);
}

void Plane::Scale(double scale) {
    Point *= scale;
}

void Plane::Reverse(bool x, bool y, bool z) {
    Point.Reverse(x, y, z);
    Normal.Reverse(x, y, z);
}

} // namespace Ostrel::Math
