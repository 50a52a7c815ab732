#include "CircleInternal.h"
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/Angle.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Arc.h"

#include <cmath>
#include <numbers>

namespace Ostrel::Math {

PointArray Arc::Divide(int count) const {
    detail::CheckDivideCount(count, "count");
    const Point r = detail::PointAtAngle(Point::Empty, Vector, YVector(), Radius, StartAngle);
    if (count <= 0) {
        return PointArray{Center + r};
    }
    return detail::RotationSequence(Center, Normal, r, SweepAngle / count, count);
}

PointArray Arc::Divide() const {
    return Divide(nullptr);
}

PointArray Arc::Divide(const DivideSetting* divideSetting) const {
    return Divide(Calc::GetDivideCount(divideSetting, SweepAngle, Radius));
}

PointArray Arc::Divide(double length) const {
    if (Calc::IsNearZero(length)) {
        return {};
    }
    const double n = std::abs(Length()) / length;
    // The whole steps that fit, decided in double: a NaN or negative n takes none, and a count past the
    // limit is refused before it could reach an int.
    const double whole = n >= 1.0 ? std::trunc(n) : 0.0;
    detail::CheckDivideCount(whole, "length");
    const Point r = detail::PointAtAngle(Point::Empty, Vector, YVector(), Radius, StartAngle);
    return detail::RotationSequence(Center, Normal, r, SweepAngle / n, static_cast<int>(whole));
}

System::Drawing::RectangleF Arc::GetRangeOnXY(bool includeCenter) const {
    PointArray points = Divide();
    if (includeCenter) {
        points.Add(Center);
    }
    return points.GetRangeOnXY();
}

PointArray Arc::GetBezierPoint() const {
    const double w = SweepAngle;
    const double span = std::abs(w);
    if (!std::isfinite(span)) {
        return {};
    }
    double n = std::trunc(span / 90.0);
    if (n * 90.0 < span) {
        n += 1.0;
    }
    if (n == 0.0) {
        return {};
    }
    detail::CheckDivideCount(n, "SweepAngle");
    const int spans = static_cast<int>(n);
    const double delta = Angle::ToRadian(w / n);
    double theta = Angle::ToRadian(StartAngle);
    const Point x = Vector * Radius;
    const Point y = YVector() * Radius;
    // (4/3)·tan(δ/4), written as the difference of the two control-point conditions so that it keeps
    // the sign of δ.
    const double k = ((2.0 * std::sin(delta / 2.0) - std::sin(delta)) * 4.0) / 3.0 -
                     (((std::cos(delta) + 1.0 - 2.0 * std::cos(delta / 2.0)) * (4.0 * std::cos(delta))) /
                      std::sin(delta)) /
                         3.0;
    const double quarter = std::numbers::pi / 2.0;
    const auto at = [&](double a) { return x * std::cos(a) + y * std::sin(a); };
    PointArray points(3 * spans + 1);
    Point p = Center + at(theta);
    for (int i = 0; i < spans; ++i) {
        const Point c1 = at(theta + quarter) * k;
        const double next = theta + delta;
        const Point c2 = at(next - quarter) * k;
        const Point q = Center + at(next);
        points.Add(p);
        points.Add(p + c1);
        points.Add(q + c2);
        theta = next;
        p = q;
    }
    points.Add(p);
    return points;
}

} // namespace Ostrel::Math
