/*
 * Computes where a circle meets a line or another circle. The static GetCrossPoint solves the line
 * case for a circle about the origin in X and Y; the member versions carry the line into the
 * circle's frame, use that solver and map the results back to world coordinates. Circle against
 * circle is solved directly in plan. No crossing is reported as an empty array.
 */
#include "CircleInternal.h"
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/vector/Plane.h"

#include <cmath>

namespace Ostrel::Math {

// Treats sp and ep as an infinite line. For radius 5 and the line through (0, 3) and (1, 3): a =
// 0, b = -1, c = 3, n = 1, disc = 16, so the points are (4, 3) and (-4, 3).
PointArray Circle::GetCrossPoint(double radius, Point sp, Point ep) {
    PointArray points;
    if ((sp - ep).IsNearXY()) {
        return points;
    }
    // The line a·x + b·y + c = 0, solved for the coordinate whose coefficient is larger so that
    // the division by it is well conditioned.
    const double a = ep.Y - sp.Y;
    const double b = sp.X - ep.X;
    const double c = ep.X * sp.Y - sp.X * ep.Y;
    const double n = a * a + b * b;
    // A NaN discriminant (from a NaN coordinate or radius) counts as no crossing, like a negative one.
    if (std::abs(b) >= std::abs(a)) {
        const double disc = (c * a) * (c * a) - (c * c - b * b * radius * radius) * n;
        if (!(disc >= 0.0)) {
            return points;
        }
        const double q = std::sqrt(disc);
        const double x1 = (q - c * a) / n;
        points.Add({x1, -(x1 * a + c) / b, 0.0});
        // A tangent line has q = 0 and both roots equal, so the second point is added only for a
        // true double crossing.
        if (q > 0.0) {
            const double x2 = (-c * a - q) / n;
            points.Add({x2, -(x2 * a + c) / b, 0.0});
        }
        return points;
    }
    // The steep case, with X and Y exchanged: y is solved first and x follows by dividing by a,
    // which is nonzero here.
    const double disc = (c * b) * (c * b) - (c * c - a * a * radius * radius) * n;
    if (!(disc >= 0.0)) {
        return points;
    }
    const double q = std::sqrt(disc);
    const double y1 = (q - c * b) / n;
    points.Add({-(y1 * b + c) / a, y1, 0.0});
    if (q > 0.0) {
        const double y2 = (-c * b - q) / n;
        points.Add({-(y2 * b + c) / a, y2, 0.0});
    }
    return points;
}

PointArray Circle::GetCrossPoint(Point sp, Point ep) const {
    PointArray points = detail::LocalCrossPoints(Center, Normal, Vector, Radius, sp, ep);
    for (Point& p : points) {
        p = detail::FromLocal(Center, Normal, Vector, p);
    }
    return points;
}

// The ends are dropped vertically onto the circle's plane first, so the line crossed is the one
// seen in plan; the plane must not be vertical.
PointArray Circle::GetCrossPointXY(Point sp, Point ep) const {
    return GetCrossPoint(Plane::Project(Center, Normal, sp, Point::ZVector),
                         Plane::Project(Center, Normal, ep, Point::ZVector));
}

// Keeps those crossings of the infinite line that Line::IsOnLine accepts between sp and ep, in the
// solver's order.
PointArray Circle::GetCrossPointOnSegment(double radius, Point sp, Point ep) {
    PointArray points;
    for (const Point p : GetCrossPoint(radius, sp, ep)) {
        if (Line::IsOnLine(sp, ep, p)) {
            points.Add(p);
        }
    }
    return points;
}

// k / d is the fraction of the way from c1 to c2 at which the common chord crosses. With centres
// (0, 0) and (6, 0) and both radii 5: k = 18, h = 24, and the points are (3, -4) and (3, 4).
PointArray Circle::GetCrossPointXY(Circle circle) const {
    PointArray points;
    const Point c1 = Center;
    const Point c2 = circle.Center;
    if ((c1 - c2).IsNearXY()) {
        return points;
    }
    const double r1 = Radius;
    const double r2 = circle.Radius;
    if (c1.DistanceXY(c2) > r1 + r2) {
        return points;
    }
    const double dx = c2.X - c1.X;
    const double dy = c2.Y - c1.Y;
    const double d = dx * dx + dy * dy;
    const double k = (r1 * r1 + d - r2 * r2) * 0.5;
    const double hh = r1 * r1 * d - k * k;
    // Negative when one circle lies inside the other without touching; the negated test also stops
    // a NaN.
    if (!(hh >= 0.0)) {
        return points;
    }
    const double h = std::sqrt(hh);
    // Touching circles have h = 0 and give the same point twice. Z is taken from this circle's
    // centre.
    points.Add({c1.X + (k * dx + h * dy) / d, c1.Y + (k * dy - h * dx) / d, c1.Z});
    points.Add({c1.X + (k * dx - h * dy) / d, c1.Y + (k * dy + h * dx) / d, c1.Z});
    return points;
}

} // namespace Ostrel::Math
