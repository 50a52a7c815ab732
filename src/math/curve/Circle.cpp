/*
 * Models a circle as a frame (Center, Normal and Vector, the direction of angle 0) with a Radius.
 * The in-plane y axis is not stored but derived as Normal × Vector on demand, so it follows each
 * change of the frame. GetAngle turns a point into degrees and GetPointInCircumference turns
 * degrees into a point; projection is the two in a row. Vector must have unit length for Radius to
 * be the true radius.
 */
#include "ostrel/math/curve/Circle.h"

#include "CircleInternal.h"
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Plane.h"

#include <cmath>
#include <numbers>

namespace Ostrel::Math {
namespace {

constexpr double DefaultEpsilon = Calc::Epsilon;

} // namespace

Point Circle::YVector() const {
    return Point::Cross(Normal, Vector);
}

Point Circle::Edge(int index) const {
    Point d = Vector;
    if (index == 1) {
        d = YVector();
    } else if (index == 2) {
        d = -Vector;
    } else if (index == 3) {
        // The swapped cross product is -YVector(), the direction of 270°. An index outside 1 to 3
        // leaves d at Vector, angle 0.
        d = Point::Cross(Vector, Normal);
    }
    return Center + d * Radius;
}

std::array<Point, 4> Circle::Edges() const {
    return {Edge(0), Edge(1), Edge(2), Edge(3)};
}

Point Circle::GetPointInCircumference(double angle) const {
    return detail::PointAtAngle(Center, Vector, YVector(), Radius, angle);
}

double Circle::GetAngle(Point point) const {
    return Plane::GetAngle(Center, Normal, Vector, point);
}

Point Circle::Project(Point point) const {
    return GetPointInCircumference(GetAngle(point));
}

Point Circle::Project(Point point, Point vector) const {
    return Project(Plane::Project(Center, Normal, point, vector));
}

double Circle::Length() const {
    return Radius * std::numbers::pi * 2.0;
}

// For count = 4 the step is 90° and three rotations follow the first point, so the start is not
// repeated at 360°. A count of 1, zero or less gives the single point at angle 0.
PointArray Circle::Divide(int count) const {
    detail::CheckDivideCount(count, "count");
    if (count <= 1) {
        return PointArray{Center + Vector * Radius};
    }
    return detail::RotationSequence(Center, Normal, Vector * Radius, 360.0 / count, count - 1);
}

PointArray Circle::Divide() const {
    return Divide(nullptr);
}

PointArray Circle::Divide(const DivideSetting* divideSetting) const {
    return Divide(Calc::GetDivideCount(divideSetting, 360.0, Radius));
}

System::Drawing::RectangleF Circle::GetRangeOnXY() const {
    return Divide().GetRangeOnXY();
}

void Circle::Move(Point vector) {
    Center += vector;
}

Circle& Circle::operator+=(Point vector) {
    Move(vector);
    return *this;
}

void Circle::Rotate(const Matrix& mat) {
    detail::RotateFrame(Center, Normal, Vector, mat);
}

Circle& Circle::operator*=(const Matrix& mat) {
    Rotate(mat);
    return *this;
}

void Circle::Scale(double scale) {
    Center *= scale;
    Radius *= scale;
}

Circle& Circle::operator*=(double scale) {
    Scale(scale);
    return *this;
}

void Circle::Reverse(bool x, bool y, bool z) {
    detail::ReverseFrame(Center, Normal, Vector, x, y, z);
}

// Finds the two tangent points seen from `point` in plan, where h is the tangent length. With
// centre (0, 0), radius 3 and point (5, 0): d = 25, h = 4, and the ends are (1.8, -2.4) and (1.8,
// 2.4). The point must not lie inside the circle, where the root, and with it X and Y of both
// ends, is NaN.
Line Circle::GetPolarLineXY(Point point) const {
    const double dx = point.X - Center.X;
    const double dy = point.Y - Center.Y;
    const double d = dx * dx + dy * dy;
    const double r = Radius;
    const double h = std::sqrt(d - r * r);
    const Point t1(Center.X + (dx * r + h * dy) * r / d, Center.Y + (dy * r - h * dx) * r / d, point.Z);
    const Point t2(Center.X + (dx * r - h * dy) * r / d, Center.Y + (dy * r + h * dx) * r / d, point.Z);
    // Both ends share one Z, so X and Y alone decide the order: the end less far along Vector
    // comes first.
    if (Point::Dot(Vector, t1) <= Point::Dot(Vector, t2)) {
        return {t1, t2};
    }
    return {t2, t1};
}

Line Circle::GetOnCenterMaximalLine(Point vecotr) const {
    const Point d = Point::Cross(vecotr, Normal).UnitVector() * Radius;
    return {Center + d, Center - d};
}

// The diameter seen at full width when looking along `angle`, hence the quarter turn: looking
// along 90° gives the diameter through 0° and 180°. u is an offset from the centre, so negating it
// gives the other end.
Line Circle::GetSeemingLine(double angle) const {
    const Point u = detail::PointAtAngle(Point::Empty, Vector, YVector(), Radius, angle - 90.0);
    return {Center + u, Center - u};
}

Line Circle::GetSeemingLine(Point vecotr) const {
    return GetSeemingLine(GetAngle(Center + vecotr));
}

Line Circle::GetSeemingLineXY() const {
    return GetSeemingLine(Point::ZVector);
}

// The half turn centred on the circle's highest direction: if that is at 90°, the arc runs from 0°
// to 180°. The start can be negative.
Arc Circle::GetSeemingArcXY() const {
    return {Center, Normal, Vector, Radius, GetAngle(Center + Point::ZVector) - 90.0, 180.0};
}

// The tolerance is tested first, so with radius 10 and epsilon 0.001 a distance of 9.9995 is
// OnLine, not InSide.
SpatialResult Circle::SpatialXY(Point p, double epsilon) const {
    const double d = Center.DistanceXY(p);
    if (std::abs(d - Radius) < epsilon) {
        return SpatialResult::OnLine;
    }
    return d < Radius ? SpatialResult::InSide : SpatialResult::OutSide;
}

SpatialResult Circle::SpatialXY(Point p) const {
    return SpatialXY(p, DefaultEpsilon);
}

// Compares frames, not just shapes: the same circle with another angle-0 direction or an opposite
// normal is not near.
bool Circle::IsNear(Circle circle, double epsilon) const {
    return Center.IsNear(circle.Center, epsilon) && Vector.IsNear(circle.Vector, epsilon) &&
           Normal.IsNear(circle.Normal, epsilon) && std::abs(Radius - circle.Radius) < epsilon;
}

bool Circle::IsNear(Circle circle) const {
    return IsNear(circle, DefaultEpsilon);
}

} // namespace Ostrel::Math
