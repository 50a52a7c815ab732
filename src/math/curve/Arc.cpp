#include "ostrel/math/curve/Arc.h"

#include "CircleInternal.h"
#include "ostrel/math/core/Angle.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Plane.h"

#include <cmath>
#include <numbers>

namespace Ostrel::Math {
namespace {

constexpr double DefaultEpsilon = Calc::Epsilon;

} // namespace

Point Arc::YVector() const {
    return Point::Cross(Normal, Vector);
}

Point Arc::S() const {
    return GetPointInCircumference(StartAngle);
}

Point Arc::E() const {
    return GetPointInCircumference(StartAngle + SweepAngle);
}

Point Arc::Middle() const {
    return GetPointInCircumference(StartAngle + SweepAngle * 0.5);
}

Point Arc::Edge(int index) const {
    return Circle(Center, Normal, Vector, Radius).Edge(index);
}

Point Arc::GetPointInCircumference(double angle) const {
    return detail::PointAtAngle(Center, Vector, YVector(), Radius, angle);
}

double Arc::GetAngle(Point point) const {
    return Plane::GetAngle(Center, Normal, Vector, point);
}

double Arc::Length() const {
    return Radius * std::numbers::pi * 2.0 * (SweepAngle / 360.0);
}

double Arc::Area() const {
    return (SweepAngle / 360.0) * (Radius * std::numbers::pi * Radius);
}

double Arc::AreaOfChord() const {
    return Area() - std::sin(Angle::ToRadian(SweepAngle)) * Radius * Radius * 0.5;
}

double Arc::GetHalfAngleTanLength() const {
    return std::tan(Angle::ToRadian(SweepAngle / 2.0)) * Radius;
}

double Arc::GetHalfAngleCosLength() const {
    if (std::abs(Radius) < DefaultEpsilon) {
        return 0.0;
    }
    return Radius / std::cos(Angle::ToRadian(SweepAngle / 2.0));
}

void Arc::Move(Point vector) {
    Center += vector;
}

Arc& Arc::operator+=(Point vector) {
    Move(vector);
    return *this;
}

void Arc::Rotate(const Matrix& mat) {
    detail::RotateFrame(Center, Normal, Vector, mat);
}

Arc& Arc::operator*=(const Matrix& mat) {
    Rotate(mat);
    return *this;
}

void Arc::Scale(double scale) {
    Center *= scale;
    Radius *= scale;
}

Arc& Arc::operator*=(double scale) {
    Scale(scale);
    return *this;
}

void Arc::Reverse(bool x, bool y, bool z) {
    detail::ReverseFrame(Center, Normal, Vector, x, y, z);
    if ((static_cast<int>(x) + static_cast<int>(y) + static_cast<int>(z)) % 2 == 1) {
        StartAngle = Angle::Revise(-SweepAngle - StartAngle);
    }
}

void Arc::SetAngle(Point sp, Point ep) {
    StartAngle = GetAngle(sp);
    SweepAngle = Angle::Revise(GetAngle(ep) - StartAngle);
}

void Arc::SetAngle(Point sp, Point tp, Point ep) {
    const double a0 = GetAngle(sp);
    double w = Angle::Revise(GetAngle(ep) - a0);
    const double t = Angle::Revise(GetAngle(tp) - a0);
    if (w > 0.0 && (t > w || t < 0.0)) {
        w -= 360.0;
    } else if (w < 0.0 && (t < w || t > 0.0)) {
        w += 360.0;
    } else if (w == 0.0 && t != 0.0) {
        w = 360.0;
    }
    StartAngle = a0;
    SweepAngle = w;
}

Point Arc::Project(Point point) const {
    return GetPointInCircumference(
        detail::ClampOntoRange(GetAngle(point), StartAngle, SweepAngle, Angle::Epsilon));
}

Point Arc::Project(Point point, Point vector) const {
    return Project(Plane::Project(Center, Normal, point, vector));
}

bool Arc::IsInAngleRange(double angle, double epsilon, bool noRevice) const {
    if (noRevice) {
        return Angle::IsInRange(StartAngle, SweepAngle, angle, epsilon);
    }
    const double x = detail::OntoTurn(angle, StartAngle, SweepAngle, epsilon);
    return !std::isnan(x) && Angle::IsInRange(StartAngle, SweepAngle, x, epsilon);
}

bool Arc::IsInAngleRange(double angle, double epsilon) const {
    return IsInAngleRange(angle, epsilon, false);
}

bool Arc::IsInAngleRange(double angle) const {
    return IsInAngleRange(angle, DefaultEpsilon, false);
}

bool Arc::IsOnLineXY(Point p, double epsilon, bool noRevice) const {
    return std::abs(Center.DistanceXY(p) - Radius) < epsilon &&
           IsInAngleRange(GetAngle(p), epsilon, noRevice);
}

bool Arc::IsOnLineXY(Point p, double epsilon) const {
    return IsOnLineXY(p, epsilon, false);
}

bool Arc::IsOnLineXY(Point p) const {
    return IsOnLineXY(p, DefaultEpsilon, false);
}

Point Arc::GetStartTangentLineVector() const {
    const Point t = Point::Cross((S() - Center).UnitVector(), Normal).UnitVector();
    return SweepAngle < 0.0 ? -t : t;
}

Point Arc::GetEndTangentLineVector() const {
    const Point t = Point::Cross((E() - Center).UnitVector(), Normal).UnitVector();
    return SweepAngle > 0.0 ? -t : t;
}

bool Arc::IsNear(Arc arc, double epsilon) const {
    return Center.IsNear(arc.Center, epsilon) && Vector.IsNear(arc.Vector, epsilon) &&
           Normal.IsNear(arc.Normal, epsilon) && std::abs(Radius - arc.Radius) < epsilon &&
           std::abs(StartAngle - arc.StartAngle) < epsilon && std::abs(SweepAngle - arc.SweepAngle) < epsilon;
}

bool Arc::IsNear(Arc arc) const {
    return IsNear(arc, DefaultEpsilon);
}

bool Arc::IsNearLine(double epsilon) const {
    return ((S() + E()) / 2.0 - Middle()).IsNear(epsilon);
}

bool Arc::IsNearLine() const {
    return IsNearLine(DefaultEpsilon);
}

} // namespace Ostrel::Math
