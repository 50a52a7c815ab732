#include "ostrel/math/vector/Point.h"

#include "ostrel/math/core/Angle.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Point2D.h"
#include "ostrel/math/vector/detail/PlanOf.h"
#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/NumberParse.h"
#include "ostrel/platform/NumberText.h"
#include "ostrel/platform/StringFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Ostrel::Math {
namespace {

using System::Globalization::CultureInfo;
using System::Globalization::NumberStyles;

constexpr double DefaultEpsilon = Calc::Epsilon;

double ToDegrees(double radian) {
    return Math::Angle::ToDegree(radian);
}

// One coordinate of the comma-separated text form: white space, a sign, a
// decimal point and an exponent are allowed.
bool ReadCoordinate(std::u16string_view piece, double& value) {
    return System::TryParse(piece, NumberStyles::Float, CultureInfo::CurrentCulture(), value);
}

// The pieces of `str` between commas, empty pieces kept; at most `limit` are
// returned, the count of all pieces in `total`.
template <std::size_t N>
std::size_t SplitAtCommas(std::u16string_view str, std::array<std::u16string_view, N>& pieces) {
    std::size_t total = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = str.find(u',', start);
        if (total < N) {
            pieces[total] = str.substr(start, comma == std::u16string_view::npos ? comma : comma - start);
        }
        ++total;
        if (comma == std::u16string_view::npos) {
            return total;
        }
        start = comma + 1;
    }
}

// The floor of value / pitch for the grid cell, saturated to the int range so
// that far-off or non-finite coordinates never reach an undefined conversion.
std::int32_t CellIndex(double value, double pitch) {
    const double quotient = std::trunc(value / pitch);
    if (std::isnan(quotient)) {
        return 0;
    }
    constexpr double lowest = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    if (quotient <= lowest) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (quotient > highest) {
        return std::numeric_limits<std::int32_t>::max();
    }
    auto index = static_cast<std::int32_t>(quotient);
    if (value < 0.0 && index * pitch != value && index > std::numeric_limits<std::int32_t>::min()) {
        --index;
    }
    return index;
}

using detail::PlanOf;

} // namespace

void Point::Set(double x, double y, double z) {
    X = x;
    Y = y;
    Z = z;
}

void Point::Set(System::Drawing::PointF point) {
    *this = Point(point);
}

Point2D Point::ToPoint2D() const {
    return Point2D(*this);
}

Point operator*(Point p, const Matrix& mat) {
    return mat.MultiplyTo(p);
}

Point& Point::operator*=(const Matrix& mat) {
    return *this = mat.MultiplyTo(*this);
}

Point Point::Maximize(Point p1, Point p2) {
    return {std::max(p1.X, p2.X), std::max(p1.Y, p2.Y), std::max(p1.Z, p2.Z)};
}

Point Point::Minimize(Point p1, Point p2) {
    return {std::min(p1.X, p2.X), std::min(p1.Y, p2.Y), std::min(p1.Z, p2.Z)};
}

void Point::Maximize(Point p) {
    *this = Maximize(*this, p);
}

void Point::Minimize(Point p) {
    *this = Minimize(*this, p);
}

double Point::LengthXY() const {
    return std::sqrt(LengthSqXY());
}

double Point::LengthSqXY() const {
    return X * X + Y * Y;
}

double Point::Distance(Point p) const {
    return (*this - p).Length();
}

double Point::DistanceXY(Point p) const {
    return (*this - p).LengthXY();
}

double Point::DistanceXY(Point p, const Matrix& toPlane) const {
    return toPlane.MultiplyTo(*this).DistanceXY(toPlane.MultiplyTo(p));
}

double Point::ComponentsOfVector(Point vector, Point axisVector) {
    const double length = axisVector.Length();
    if (length == 0.0) {
        return 0.0;
    }
    return Dot(vector, axisVector) / length;
}

double Point::ComponentsOfVector(Point axisVector) const {
    return ComponentsOfVector(*this, axisVector);
}

Point Point::UnitVectorXY() const {
    return PlanOf(*this).UnitVector();
}

bool Point::IsUnitVector(double x, double y, double z) {
    return std::abs(std::sqrt(x * x + y * y + z * z) - 1.0) < Calc::MinimumValue;
}

Point Point::Vertical() const {
    if (IsNearXY(DefaultEpsilon)) {
        return XVector;
    }
    return Point(Y, -X, 0.0).UnitVector();
}

void Point::Round(int digits) {
    X = Calc::Round(X, digits);
    Y = Calc::Round(Y, digits);
    Z = Calc::Round(Z, digits);
}

void Point::Round() {
    Round(3);
}

void Point::RoundEntity() {
    X = Calc::RoundEntity(X);
    Y = Calc::RoundEntity(Y);
    Z = Calc::RoundEntity(Z);
}

void Point::BasePointRound() {
    X = Calc::BasePointRound(X);
    Y = Calc::BasePointRound(Y);
    Z = Calc::BasePointRound(Z);
}

Point Point::BasePointRound(Point value) {
    value.BasePointRound();
    return value;
}

void Point::Revise(double xPitch, double yPitch, double zPitch) {
    X = Calc::Revise(X, xPitch);
    Y = Calc::Revise(Y, yPitch);
    Z = Calc::Revise(Z, zPitch);
}

void Point::Revise(double pitch) {
    Revise(pitch, pitch, pitch);
}

void Point::RotateX(double angle) {
    *this = Matrix::RotationX(angle).MultiplyTo(*this);
}

void Point::RotateY(double angle) {
    *this = Matrix::RotationY(angle).MultiplyTo(*this);
}

void Point::RotateZ(double angle) {
    *this = Matrix::RotationZ(angle).MultiplyTo(*this);
}

void Point::RotateV(Point vector, double angle) {
    *this = Matrix::RotationV(vector, angle).MultiplyTo(*this);
}

void Point::Transform(const Matrix& mat) {
    *this = mat.MultiplyTo(*this);
}

void Point::Scale(double xscale, double yscale, double zscale) {
    X *= xscale;
    Y *= yscale;
    Z *= zscale;
}

void Point::Reverse() {
    *this = -*this;
}

void Point::Reverse(bool x, bool y, bool z) {
    if (x) {
        X = -X;
    }
    if (y) {
        Y = -Y;
    }
    if (z) {
        Z = -Z;
    }
}

bool Point::IsEmpty() const {
    return X == 0.0 && Y == 0.0 && Z == 0.0;
}

bool Point::IsEmptyXY() const {
    return X == 0.0 && Y == 0.0;
}

bool Point::IsEqual(Point p) const {
    return *this == p;
}

bool Point::IsEqualXY(Point p) const {
    return X == p.X && Y == p.Y;
}

bool Point::IsNear(double epsilon) const {
    return std::abs(X) < epsilon && std::abs(Y) < epsilon && std::abs(Z) < epsilon;
}

bool Point::IsNear() const {
    return IsNear(DefaultEpsilon);
}

bool Point::IsNear(Point p, double epsilon) const {
    return (*this - p).IsNear(epsilon);
}

bool Point::IsNear(Point p) const {
    return (*this - p).IsNear(DefaultEpsilon);
}

bool Point::IsNearXY(double epsilon) const {
    return std::abs(X) < epsilon && std::abs(Y) < epsilon;
}

bool Point::IsNearXY() const {
    return IsNearXY(DefaultEpsilon);
}

bool Point::IsNearXY(Point p, double epsilon) const {
    return (*this - p).IsNearXY(epsilon);
}

bool Point::IsNearXY(Point p) const {
    return (*this - p).IsNearXY(DefaultEpsilon);
}

bool Point::IsAxisVector() const {
    const int significant = (std::abs(X) >= DefaultEpsilon ? 1 : 0) +
                            (std::abs(Y) >= DefaultEpsilon ? 1 : 0) + (std::abs(Z) >= DefaultEpsilon ? 1 : 0);
    return significant == 1;
}

bool Point::IsNaN() const {
    return std::isnan(X) || std::isnan(Y) || std::isnan(Z);
}

double Point::Angle(Point v1, Point v2) {
    const double lengths = v1.Length() * v2.Length();
    if (lengths == 0.0) {
        return 0.0;
    }
    // Rounding can push the cosine of nearly parallel vectors just past ±1.
    const double cosine = std::clamp(Dot(v1, v2) / lengths, -1.0, 1.0);
    return ToDegrees(std::acos(cosine));
}

double Point::Angle(Point p) const {
    return Angle(*this, p);
}

double Point::AngleXY() const {
    return ToDegrees(std::atan2(Y, X));
}

double Point::AngleXY(Point v1, Point v2) {
    return Angle(PlanOf(v1), PlanOf(v2));
}

double Point::AngleXY(Point p) const {
    return AngleXY(*this, p);
}

double Point::AngleXY360(Point v1, Point v2, Point normal) {
    const Point a1 = PlanOf(v1);
    const Point a2 = PlanOf(v2);
    const double a = Angle(a1, a2);
    if (!(a1.LengthXY() * a2.LengthXY() > 0.0)) {
        return 0.0;
    }
    const Point c = Cross(a1, a2);
    bool inverted = false;
    if (!IsParallel(normal, c, inverted)) {
        return 0.0;
    }
    if (!inverted) {
        return a;
    }
    double result = 360.0 - a;
    if (result >= 360.0) {
        result -= 360.0;
    }
    return result;
}

double Point::Direction() const {
    if (X == 0.0 && Y == 0.0) {
        return 0.0;
    }
    const double a = Angle(PlanOf(*this).UnitVector(), Point(0.0, -1.0, 0.0));
    return X < 0.0 ? -a : a;
}

double Point::Elevation() const {
    const double length = Length();
    if (length == 0.0) {
        return 0.0;
    }
    // The plan length can exceed the rounded full length by an ulp.
    const double e = ToDegrees(std::acos(std::min(LengthXY() / length, 1.0)));
    return Z > 0.0 ? 90.0 - e : 90.0 + e;
}

double Point::Tilt() const {
    const Point plan = PlanOf(*this);
    if (plan.IsNear(DefaultEpsilon)) {
        return 90.0;
    }
    return Angle(*this, plan);
}

bool Point::IsParallel(Point v1, Point v2) {
    return std::abs(std::abs(Dot(v1, v2)) - v1.Length() * v2.Length()) < Calc::VectorEpsilon;
}

bool Point::IsParallel(Point v1, Point v2, bool& IsInversion) {
    const double dot = Dot(v1, v2);
    const double lengths = v1.Length() * v2.Length();
    if (std::abs(dot - lengths) < Calc::VectorEpsilon) {
        IsInversion = false;
        return true;
    }
    if (std::abs(dot + lengths) < Calc::VectorEpsilon) {
        IsInversion = true;
        return true;
    }
    return false;
}

bool Point::IsParallel(Point v1, Point v2, double epsilonAngle) {
    const double tolerance = 1.0 - std::cos(Math::Angle::ToRadian(epsilonAngle));
    return Calc::IsNearValue(std::abs(Dot(v1, v2)), v1.Length() * v2.Length(), tolerance);
}

bool Point::IsParallel(Point v1, Point v2, double epsilonAngle, bool& IsInversion) {
    IsInversion = false;
    if (!IsParallel(v1, v2, epsilonAngle)) {
        return false;
    }
    IsInversion = Dot(v1, v2) < 0.0;
    return true;
}

bool Point::IsParallel(Point vector) const {
    return IsParallel(*this, vector);
}

bool Point::IsParallel(Point vector, bool& IsInversion) const {
    return IsParallel(*this, vector, IsInversion);
}

bool Point::IsParallelXY(Point v1, Point v2) {
    return IsParallel(PlanOf(v1), PlanOf(v2));
}

bool Point::IsParallelXY(Point v1, Point v2, bool& IsInversion) {
    return IsParallel(PlanOf(v1), PlanOf(v2), IsInversion);
}

bool Point::IsParallelXY(Point v1, Point v2, double epsilonAngle) {
    return IsParallel(PlanOf(v1), PlanOf(v2), epsilonAngle);
}

bool Point::IsParallelXY(Point vector) const {
    return IsParallelXY(*this, vector);
}

bool Point::IsParallelXY(Point vector, bool& IsInversion) const {
    return IsParallelXY(*this, vector, IsInversion);
}

bool Point::IsSameDirection(Point v1, Point v2) {
    bool inverted = false;
    return IsParallel(v1, v2, inverted) && !inverted;
}

bool Point::IsSameDirection(Point vector) const {
    return IsSameDirection(*this, vector);
}

bool Point::IsSameDirectionXY(Point v1, Point v2) {
    return IsSameDirection(PlanOf(v1), PlanOf(v2));
}

bool Point::IsSameDirectionXY(Point vector) const {
    return IsSameDirectionXY(*this, vector);
}

bool Point::IsVertical(Point v1, Point v2) {
    return Calc::IsNearZero(Dot(v1.UnitVector(), v2.UnitVector()));
}

bool Point::IsVertical(Point vector) const {
    return IsVertical(*this, vector);
}

bool Point::IsVerticalXY(Point vector) const {
    return IsVertical(PlanOf(*this), PlanOf(vector));
}

bool Point::IsLeftVectorXY(Point vector) const {
    return Matrix::ToPlane(ZVector, *this).MultiplyTo(vector).Y > 0.0;
}

bool Point::IsRightVectorXY(Point vector) const {
    return !IsLeftVectorXY(vector);
}

Point Point::Near(std::span<const Point> points) const {
    if (points.empty()) {
        return Empty;
    }
    Point nearest = points.front();
    double best = Distance(nearest);
    for (const Point& p : points.subspan(1)) {
        const double d = Distance(p);
        if (d < best) {
            best = d;
            nearest = p;
        }
    }
    return nearest;
}

Point Point::GetFarPointOnAxis(Point vector, Point p1, Point p2) const {
    const double d1 = std::abs(Dot(vector, p1 - *this));
    const double d2 = std::abs(Dot(vector, p2 - *this));
    return d2 > d1 ? p2 : p1;
}

bool Point::IsArchiBaseLineXType() const {
    const double a = AngleXY();
    return (a > 44.999 && a <= 134.999) || (a > -135.001 && a <= -45.001);
}

PointIndex Point::ToPointIndex(double pitch) const {
    return {CellIndex(X, pitch), CellIndex(Y, pitch), CellIndex(Z, pitch)};
}

std::u16string Point::ToString() const {
    std::u16string text = System::ToString(X);
    text.append(u" , ").append(System::ToString(Y)).append(u" , ").append(System::ToString(Z));
    return text;
}

std::u16string Point::ToRoundString(int round) const {
    if (round < 0) {
        throw System::ArgumentOutOfRangeException("round", "The number of decimals must not be negative.");
    }
    const std::u16string digits = System::ToString(static_cast<std::int32_t>(round));
    std::u16string format;
    for (const std::u16string_view item : {u"{0:f", u"},{1:f", u"},{2:f"}) {
        format.append(item).append(digits);
    }
    format.append(u"}");
    return System::String::Format(format, X, Y, Z);
}

std::u16string Point::ToCEQString() const {
    return ToRoundString(6);
}

Point Point::Parse(std::u16string_view str, bool& validX, bool& validY, bool& validZ) {
    validX = validY = validZ = false;
    Point p;
    std::array<std::u16string_view, 3> pieces{};
    const std::size_t count = std::min<std::size_t>(SplitAtCommas(str, pieces), pieces.size());
    double* const targets[] = {&p.X, &p.Y, &p.Z};
    bool* const flags[] = {&validX, &validY, &validZ};
    for (std::size_t i = 0; i < count; ++i) {
        double value = 0.0;
        if (ReadCoordinate(pieces[i], value)) {
            *targets[i] = value;
            *flags[i] = true;
        }
    }
    return p;
}

Point Point::Parse(std::u16string_view str) {
    bool validX = false;
    bool validY = false;
    bool validZ = false;
    return Parse(str, validX, validY, validZ);
}

bool Point::TryParse(std::u16string_view str, Point& p) {
    std::array<std::u16string_view, 3> pieces{};
    if (SplitAtCommas(str, pieces) < pieces.size()) {
        return false;
    }
    Point read;
    if (!ReadCoordinate(pieces[0], read.X) || !ReadCoordinate(pieces[1], read.Y) ||
        !ReadCoordinate(pieces[2], read.Z)) {
        return false;
    }
    p = read;
    return true;
}

} // namespace Ostrel::Math
