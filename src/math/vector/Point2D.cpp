#include "ostrel/math/vector/Point2D.h"

#include "CoordinateText.h"

#include "ostrel/math/core/Angle.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/platform/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Ostrel::Math {

Point2D Point2D::Lerp(Point2D s, Point2D e, double interpolater) {
    return s + (e - s) * interpolater;
}

double Point2D::Dot(Point2D v1, Point2D v2) {
    return v1.Y * v2.Y + v1.X * v2.X;
}

Point2D Point2D::Maximize(Point2D p1, Point2D p2) {
    return {std::max(p1.X, p2.X), std::max(p1.Y, p2.Y)};
}

Point2D Point2D::Minimize(Point2D p1, Point2D p2) {
    return {std::min(p1.X, p2.X), std::min(p1.Y, p2.Y)};
}

void Point2D::Maximize(Point2D p) {
    *this = Maximize(*this, p);
}

void Point2D::Minimize(Point2D p) {
    *this = Minimize(*this, p);
}

double Point2D::Angle() const {
    return Math::Angle::ToDegree(std::atan2(Y, X));
}

// The plan vectors as (X, Y, 0) give the same lengths and dot product, so the
// 3D angle is the plan angle.
double Point2D::Angle(Point2D v1, Point2D v2) {
    return Point::Angle(v1, v2);
}

double Point2D::Angle(Point2D p) const {
    return Angle(*this, p);
}

bool Point2D::IsEmpty() const {
    return X == 0.0 && Y == 0.0;
}

bool Point2D::IsEqual(Point2D p) const {
    return *this == p;
}

bool Point2D::IsNear(double epsilon) const {
    return std::abs(X) < epsilon && std::abs(Y) < epsilon;
}

bool Point2D::IsNear() const {
    return IsNear(Calc::Epsilon);
}

bool Point2D::IsNear(Point2D p, double epsilon) const {
    return (*this - p).IsNear(epsilon);
}

bool Point2D::IsNear(Point2D p) const {
    return (*this - p).IsNear(Calc::Epsilon);
}

double Point2D::Length() const {
    return std::sqrt(LengthSq());
}

double Point2D::LengthSq() const {
    return X * X + Y * Y;
}

double Point2D::Distance(Point2D p) const {
    return (*this - p).Length();
}

void Point2D::Normalize() {
    const double length = Length();
    if (length != 0.0) {
        *this /= length;
    }
}

Point2D Point2D::UnitVector() const {
    Point2D unit = *this;
    unit.Normalize();
    return unit;
}

Point2D Point2D::Vertical() const {
    if (IsNear(Calc::Epsilon)) {
        return XVector;
    }
    return Point2D(Y, -X).UnitVector();
}

double Point2D::ComponentsOfVector(Point2D vector, Point2D axisVector) {
    const double length = axisVector.Length();
    if (length == 0.0) {
        return 0.0;
    }
    return Dot(vector, axisVector) / length;
}

double Point2D::ComponentsOfVector(Point2D axisVector) const {
    return ComponentsOfVector(*this, axisVector);
}

void Point2D::Round(int digits) {
    X = Calc::Round(X, digits);
    Y = Calc::Round(Y, digits);
}

void Point2D::Round() {
    Round(3);
}

void Point2D::Rotate(double angle) {
    Point p(X, Y, 0.0);
    p.RotateZ(angle);
    X = p.X;
    Y = p.Y;
}

void Point2D::Scale(double xscale, double yscale) {
    X *= xscale;
    Y *= yscale;
}

void Point2D::Reverse() {
    *this = -*this;
}

void Point2D::Reverse(bool x, bool y) {
    if (x) {
        X = -X;
    }
    if (y) {
        Y = -Y;
    }
}

bool Point2D::IsParallel(Point2D v1, Point2D v2) {
    return Point::IsParallel(v1, v2);
}

bool Point2D::IsParallel(Point2D v1, Point2D v2, bool& IsInversion) {
    return Point::IsParallel(v1, v2, IsInversion);
}

bool Point2D::IsParallel(Point2D vector) const {
    return IsParallel(*this, vector);
}

bool Point2D::IsParallel(Point2D vector, bool& IsInversion) const {
    return IsParallel(*this, vector, IsInversion);
}

std::u16string Point2D::ToString() const {
    std::u16string text = System::ToString(X);
    text.append(u" , ").append(System::ToString(Y));
    return text;
}

Point2D Point2D::Parse(std::u16string_view str) {
    std::array<double, 2> values{};
    Detail::ReadCoordinates(str, values);
    return {values[0], values[1]};
}

} // namespace Ostrel::Math
