#include "ostrel/math/vector/PointF.h"
#include "ostrel/math/core/detail/FloatNarrowing.h"

#include "CoordinateText.h"

#include "ostrel/math/core/Angle.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/platform/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Ostrel::Math {
namespace {

// Plan extents below this count as none in `GetCrossPointXY`.
constexpr double CrossTolerance = 0.0001;

double Wide(float value) {
    return static_cast<double>(value);
}

double WideDot(PointF v1, PointF v2) {
    return (Wide(v1.Y) * Wide(v2.Y) + Wide(v1.X) * Wide(v2.X)) + Wide(v1.Z) * Wide(v2.Z);
}

double WideLengthSq(PointF p) {
    return (Wide(p.X) * Wide(p.X) + Wide(p.Y) * Wide(p.Y)) + Wide(p.Z) * Wide(p.Z);
}

double WideLengthSqXY(PointF p) {
    return Wide(p.X) * Wide(p.X) + Wide(p.Y) * Wide(p.Y);
}

bool IsBelow(float value, float epsilon) {
    return std::abs(Wide(value)) < Wide(epsilon);
}

// `Calc::IsNearZero` for a positive tolerance, kept here so that the crossing
// routines inline it.
bool IsSmall(double value, double tolerance) {
    return std::abs(value) < tolerance;
}

// The crossing of the plan lines s1–e1 and s2–e2 in slope form, with plan
// extents below `tolerance` taken as none. Writes the point (its height
// interpolated along the first line) and the parameter `t` along the first
// line; false, writing nothing, for parallel or both vertical lines and for a
// line without plan extent.
bool CrossInPlan(PointF s1, PointF e1, PointF s2, PointF e2, double tolerance, PointF& crossPoint,
                 double& t) {
    const double x1 = Wide(s1.X);
    const double y1 = Wide(s1.Y);
    const double x2 = Wide(s2.X);
    const double y2 = Wide(s2.Y);
    const double dx1 = Wide(e1.X) - x1;
    const double dy1 = Wide(e1.Y) - y1;
    const double dx2 = Wide(e2.X) - x2;
    const double dy2 = Wide(e2.Y) - y2;
    const bool hasDx1 = !IsSmall(dx1, tolerance);
    const bool hasDx2 = !IsSmall(dx2, tolerance);
    double x = 0.0;
    double y = 0.0;
    if (hasDx1 && hasDx2) {
        const double k1 = dy1 / dx1;
        const double k2 = dy2 / dx2;
        if (k1 == k2) {
            return false;
        }
        const double b1 = y1 - x1 * k1;
        x = ((y2 - x2 * k2) - b1) / (k1 - k2);
        y = x * k1 + b1;
        t = (x - x1) / dx1;
    } else if (hasDx1 && !IsSmall(dy2, tolerance)) {
        // The second line is vertical.
        const double k1 = dy1 / dx1;
        x = x2;
        y = (y1 - x1 * k1) + k1 * x;
        t = (x - x1) / dx1;
    } else if (hasDx2 && !IsSmall(dy1, tolerance)) {
        // The first line is vertical.
        const double k2 = dy2 / dx2;
        x = x1;
        y = (y2 - x2 * k2) + k2 * x;
        t = (y - y1) / dy1;
    } else {
        return false;
    }
    const double z = Wide(s1.Z) + (Wide(e1.Z) - Wide(s1.Z)) * t;
    crossPoint = {detail::NarrowToFloat(x), detail::NarrowToFloat(y), detail::NarrowToFloat(z)};
    return true;
}

} // namespace

void PointF::Set(float x, float y, float z) {
    X = x;
    Y = y;
    Z = z;
}

void PointF::Set(System::Drawing::PointF point) {
    *this = PointF(point);
}

PointF operator*(PointF p, const Matrix& mat) {
    return mat.MultiplyTo(p);
}

PointF& PointF::operator+=(PointF p) {
    return *this = *this + p;
}

PointF& PointF::operator-=(PointF p) {
    return *this = *this - p;
}

PointF& PointF::operator*=(float s) {
    return *this = *this * s;
}

PointF& PointF::operator/=(float d) {
    return *this = *this / d;
}

PointF& PointF::operator*=(const Matrix& mat) {
    return *this = mat.MultiplyTo(*this);
}

float PointF::Dot(PointF v1, PointF v2) {
    return detail::NarrowToFloat(WideDot(v1, v2));
}

PointF PointF::Cross(PointF xv, PointF yv) {
    const Point c = Point::Cross(xv, yv);
    return {detail::NarrowToFloat(c.X), detail::NarrowToFloat(c.Y), detail::NarrowToFloat(c.Z)};
}

PointF PointF::Lerp(PointF s, PointF e, float interpolater) {
    return s + (e - s) * interpolater;
}

// Widening to double is exact, so the extremes are those of the floats.
Point PointF::Maximize(PointF p1, PointF p2) {
    return Point::Maximize(p1, p2);
}

Point PointF::Minimize(PointF p1, PointF p2) {
    return Point::Minimize(p1, p2);
}

// The extremes of two floats are floats, so narrowing back is exact.
void PointF::Maximize(PointF p) {
    *this = PointF(Maximize(*this, p));
}

void PointF::Minimize(PointF p) {
    *this = PointF(Minimize(*this, p));
}

bool PointF::IsEmpty() const {
    return X == 0.0f && Y == 0.0f && Z == 0.0f;
}

bool PointF::IsEqual(PointF p) const {
    return *this == p;
}

bool PointF::IsEqualXY(PointF p) const {
    return X == p.X && Y == p.Y;
}

bool PointF::IsNear(float epsilon) const {
    return IsBelow(X, epsilon) && IsBelow(Y, epsilon) && IsBelow(Z, epsilon);
}

bool PointF::IsNear() const {
    return IsNear(Calc::EpsilonF);
}

bool PointF::IsNear(PointF p, float epsilon) const {
    return (*this - p).IsNear(epsilon);
}

bool PointF::IsNear(PointF p) const {
    return (*this - p).IsNear(Calc::EpsilonF);
}

bool PointF::IsNearXY(float epsilon) const {
    return IsBelow(X, epsilon) && IsBelow(Y, epsilon);
}

bool PointF::IsNearXY() const {
    return IsNearXY(Calc::EpsilonF);
}

bool PointF::IsNearXY(PointF p, float epsilon) const {
    return (*this - p).IsNearXY(epsilon);
}

bool PointF::IsNearXY(PointF p) const {
    return (*this - p).IsNearXY(Calc::EpsilonF);
}

bool PointF::IsNaN() const {
    return std::isnan(X) || std::isnan(Y) || std::isnan(Z);
}

float PointF::Length() const {
    return detail::NarrowToFloat(std::sqrt(WideLengthSq(*this)));
}

float PointF::LengthXY() const {
    return detail::NarrowToFloat(std::sqrt(WideLengthSqXY(*this)));
}

float PointF::LengthSq() const {
    return detail::NarrowToFloat(WideLengthSq(*this));
}

float PointF::LengthSqXY() const {
    return detail::NarrowToFloat(WideLengthSqXY(*this));
}

float PointF::Distance(PointF p) const {
    return (*this - p).Length();
}

float PointF::DistanceXY(PointF p) const {
    return (*this - p).LengthXY();
}

float PointF::Distance(PointF s, PointF e) const {
    const PointF d = (e - s).UnitVector();
    const PointF w = *this - s;
    if (!(w.Length() > 0.0f)) {
        return 0.0f;
    }
    // For a point on the line the two float-rounded squares may cross by an ulp;
    // the difference is then taken as 0 rather than giving a NaN root.
    const double along = Wide(Dot(d, w));
    const double across = Wide(w.LengthSq()) - along * along;
    return detail::NarrowToFloat(std::sqrt(across < 0.0 ? 0.0 : across));
}

float PointF::AngleXY() const {
    return detail::NarrowToFloat(Angle::ToDegree(std::atan2(Wide(Y), Wide(X))));
}

PointF PointF::UnitVector() const {
    return *this / Length();
}

void PointF::Normalize() {
    *this = UnitVector();
}

PointF PointF::Vertical() const {
    if (IsNearXY(Calc::EpsilonF)) {
        return XVector;
    }
    const PointF v(Y, -X, 0.0f);
    return v / v.Length();
}

float PointF::ComponentsOfVector(PointF vector, PointF axisVector) {
    const float length = axisVector.Length();
    if (length == 0.0f) {
        return 0.0f;
    }
    return Dot(vector, axisVector) / length;
}

float PointF::ComponentsOfVector(PointF axisVector) const {
    return ComponentsOfVector(*this, axisVector);
}

void PointF::Reverse() {
    *this = -*this;
}

void PointF::Reverse(bool x, bool y, bool z) {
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

void PointF::RotateX(double angle) {
    *this = Matrix::RotationX(angle).MultiplyTo(*this);
}

void PointF::RotateY(double angle) {
    *this = Matrix::RotationY(angle).MultiplyTo(*this);
}

void PointF::RotateZ(double angle) {
    *this = Matrix::RotationZ(angle).MultiplyTo(*this);
}

void PointF::RotateV(PointF vector, double angle) {
    *this = Matrix::RotationV(Point(vector), angle).MultiplyTo(*this);
}

void PointF::Scale(float xscale, float yscale, float zscale) {
    X *= xscale;
    Y *= yscale;
    Z *= zscale;
}

bool PointF::IsParallel(PointF v1, PointF v2) {
    const double lengths = std::sqrt(WideLengthSq(v1)) * std::sqrt(WideLengthSq(v2));
    return Calc::IsNearValue(std::abs(WideDot(v1, v2)), lengths);
}

bool PointF::IsParallel(PointF v1, PointF v2, bool& IsInversion) {
    const double dot = WideDot(v1, v2);
    const double lengths = std::sqrt(WideLengthSq(v1)) * std::sqrt(WideLengthSq(v2));
    if (Calc::IsNearValue(dot, lengths)) {
        IsInversion = false;
        return true;
    }
    if (Calc::IsNearValue(dot, -lengths)) {
        IsInversion = true;
        return true;
    }
    return false;
}

bool PointF::IsParallel(PointF vector) const {
    return IsParallel(*this, vector);
}

bool PointF::IsParallel(PointF vector, bool& IsInversion) const {
    return IsParallel(*this, vector, IsInversion);
}

bool PointF::IsVertical(PointF v1, PointF v2) {
    return Calc::IsNearZero(Dot(v1.UnitVector(), v2.UnitVector()));
}

bool PointF::IsVertical(PointF vector) const {
    return IsVertical(*this, vector);
}

PointF PointF::ProjectToPlane(PointF planePoint, PointF planeNormal, PointF point, PointF vector) {
    const PointF direction = vector.UnitVector();
    const float a = Dot(planeNormal, planePoint - point);
    const float b = Dot(planeNormal, direction);
    if (Calc::IsNearZero(b)) {
        return point;
    }
    return point + direction * (a / b);
}

bool PointF::GetCrossPointXY(PointF s1, PointF e1, PointF s2, PointF e2, PointF& crossPoint) {
    double t = 0.0;
    return CrossInPlan(s1, e1, s2, e2, CrossTolerance, crossPoint, t);
}

bool PointF::GetCrossPointXYOnSegment(PointF s1, PointF e1, PointF s2, PointF e2, PointF& crossPoint) {
    double t = 0.0;
    if (!CrossInPlan(s1, e1, s2, e2, Calc::Epsilon, crossPoint, t)) {
        return false;
    }
    if (t < 0.0) {
        return (s1 - crossPoint).IsNearXY(Calc::EpsilonF);
    }
    if (t > 1.0) {
        return (e1 - crossPoint).IsNearXY(Calc::EpsilonF);
    }
    return true;
}

bool PointF::IsCross(PointF s, PointF e, PointF point, PointF vector) {
    PointF crossPoint;
    return GetCrossPointXYOnSegment(s, e, point, point + vector, crossPoint);
}

bool PointF::IsCross(System::Drawing::RectangleF range, PointF point, PointF vector) {
    const float right = range.X + range.Width;
    const float top = range.Y + range.Height;
    if (range.X <= point.X && point.X < right && range.Y <= point.Y && point.Y < top) {
        return true;
    }
    const std::array<PointF, 4> corners{PointF(range.X, range.Y, 0.0f), PointF(right, range.Y, 0.0f),
                                        PointF(right, top, 0.0f), PointF(range.X, top, 0.0f)};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (IsCross(corners[i], corners[(i + 1) % corners.size()], point, vector)) {
            return true;
        }
    }
    return false;
}

std::u16string PointF::ToString() const {
    std::u16string text = System::ToString(X);
    text.append(u" , ").append(System::ToString(Y)).append(u" , ").append(System::ToString(Z));
    return text;
}

PointF PointF::Parse(std::u16string_view str) {
    std::array<float, 3> values{};
    Detail::ReadCoordinates(str, values);
    return {values[0], values[1], values[2]};
}

} // namespace Ostrel::Math
