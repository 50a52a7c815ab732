// `Arc::GetRange` returns a rectangle, so it is defined with the shapes.

#include "ostrel/math/core/Angle.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/shape/Rectangle.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Ostrel::Math {

// The extents are gathered in the arc's own plane, measured from its centre along Vector and
// YVector. The two end points are taken first, then the four quadrant points the sweep passes,
// since a circle reaches its extremes there.
Rectangle Arc::GetRange() const {
    const double a0 = Angle::ToRadian(StartAngle);
    const double a1 = Angle::ToRadian(StartAngle + SweepAngle);
    double minX = Radius * std::cos(a0);
    double minY = Radius * std::sin(a0);
    double maxX = minX;
    double maxY = minY;
    const auto widen = [&](double x, double y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    widen(Radius * std::cos(a1), Radius * std::sin(a1));
    const double s = Angle::Revise360(StartAngle);
    double e = Angle::Revise360(StartAngle + SweepAngle);
    // A full turn brings both angles to the same value, so equality adds a turn as well. A start
    // of 300 with a sweep of 120 gives s = 300 and e = 60, raised to 420.
    if (s >= e) {
        e += 360.0;
    }
    const std::array<std::array<double, 2>, 4> quadrants = {
        {{0.0, Radius}, {-Radius, 0.0}, {0.0, -Radius}, {Radius, 0.0}}};
    for (int k = 1; k <= 4; ++k) {
        double q = 90.0 * k;
        // Moves the quadrant angle into the turn that follows s.
        if (q <= s) {
            q += 360.0;
        }
        if (s <= q && q <= e) {
            widen(quadrants[static_cast<std::size_t>(k - 1)][0],
                  quadrants[static_cast<std::size_t>(k - 1)][1]);
        }
    }
    const Point center = Center + Vector * ((maxX + minX) * 0.5) + YVector() * ((maxY + minY) * 0.5);
    return Rectangle(center, Normal, Vector, maxX - minX, maxY - minY);
}

} // namespace Ostrel::Math
