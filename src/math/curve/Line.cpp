#include "ostrel/math/curve/Line.h"

#include "ostrel/math/core/Calc.h"
#include "ostrel/math/core/detail/FloatNarrowing.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/detail/PlanOf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ostrel::Math {
namespace {

constexpr double DefaultEpsilon = Calc::Epsilon;

using detail::NarrowToFloat;

using detail::PlanOf;

} // namespace

void Line::Set(Point s, Point e) {
    S = s;
    E = e;
}

Point Line::Middle() const {
    return (S + E) * 0.5;
}

Point Line::Vector() const {
    return (E - S).UnitVector();
}

bool Line::IsEmpty() const {
    return S.IsEmpty() && E.IsEmpty();
}

double Line::Length() const {
    return (S - E).Length();
}

double Line::LengthXY() const {
    return (S - E).LengthXY();
}

double Line::LengthXY(const Matrix& toPlane) const {
    return S.DistanceXY(E, toPlane);
}

double Line::AngleXY() const {
    return (E - S).AngleXY();
}

bool Line::IsZeroLength(double epsilon) const {
    return Calc::IsNearZero(Length(), epsilon);
}

bool Line::IsZeroLength() const {
    return IsZeroLength(DefaultEpsilon);
}

bool Line::IsZeroLengthXY() const {
    return Calc::IsNearZero(LengthXY(), DefaultEpsilon);
}

System::Drawing::RectangleF Line::GetRangeOnXY() const {
    const double minX = std::min(S.X, E.X);
    const double minY = std::min(S.Y, E.Y);
    return {NarrowToFloat(minX), NarrowToFloat(minY), NarrowToFloat(std::max(S.X, E.X) - minX),
            NarrowToFloat(std::max(S.Y, E.Y) - minY)};
}

void Line::Extends(double length) {
    const Point middle = Middle();
    const Point half = Vector() * (length / 2.0);
    S = middle - half;
    E = middle + half;
}

void Line::Swap() {
    std::swap(S, E);
}

void Line::Move(Point vector) {
    S += vector;
    E += vector;
}

Line& Line::operator+=(Point vector) {
    Move(vector);
    return *this;
}

Line& Line::operator-=(Point vector) {
    Move(-vector);
    return *this;
}

void Line::Rotate(const Matrix& mat) {
    S = mat.MultiplyTo(S);
    E = mat.MultiplyTo(E);
}

void Line::Transform(const Matrix& mat) {
    Rotate(mat);
}

Line& Line::operator*=(const Matrix& mat) {
    Rotate(mat);
    return *this;
}

Line operator*(Line line, const Matrix& mat) {
    line.Rotate(mat);
    return line;
}

void Line::Scale(double scale) {
    S *= scale;
    E *= scale;
}

Line& Line::operator*=(double scale) {
    Scale(scale);
    return *this;
}

void Line::Reverse(bool x, bool y, bool z) {
    S.Reverse(x, y, z);
    E.Reverse(x, y, z);
}

void Line::RotateX(double angle) {
    Rotate(Matrix::RotationX(angle));
}

void Line::RotateY(double angle) {
    Rotate(Matrix::RotationY(angle));
}

void Line::RotateZ(double angle) {
    Rotate(Matrix::RotationZ(angle));
}

Point Line::Lerp(double interpolater) const {
    return Lerp(S, E, interpolater);
}

Point Line::Lerp(Point s, Point e, double interpolater) {
    return s + (e - s) * interpolater;
}

bool Line::IsNear(Line line1, Line line2) {
    return line1.S.IsNear(line2.S) && line1.E.IsNear(line2.E);
}

bool Line::IsNear(Line line) const {
    return IsNear(*this, line);
}

bool Line::IsNearXY(Line line1, Line line2) {
    return IsNear({PlanOf(line1.S), PlanOf(line1.E)}, {PlanOf(line2.S), PlanOf(line2.E)});
}

bool Line::IsNearXY(Line line) const {
    return IsNearXY(*this, line);
}

} // namespace Ostrel::Math
