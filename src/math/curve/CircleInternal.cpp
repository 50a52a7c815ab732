/*
 * Does the frame arithmetic behind circles, arcs, ellipses and elliptical arcs. Points on a curve
 * come from one cosine and sine formula, and line crossings are solved in the curve's local frame,
 * to be mapped back with FromLocal. The angle helpers bring an angle onto the turn of a range
 * before it is compared or clamped, and work for sweeps in both directions. Angles are in degrees
 * except where a name says radian or SeemingEccentric returns its result.
 */
#include "CircleInternal.h"

#include "ostrel/math/core/Angle.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/curve/Ellipse.h"
#include "ostrel/math/curve/EllipseArc.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/platform/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ostrel::Math::detail {

// The eccentric angle is not the polar one: with radii 4 and 2, an eccentric 45° gives the local
// point (2.83, 1.41), whose polar angle is about 26.6°.
Point PointAtEccentric(Point center, Point vector, Point yVector, double xRadius, double yRadius,
                       double eccentricAngle) {
    const double t = Angle::ToRadian(eccentricAngle);
    return center + vector * (xRadius * std::cos(t)) + yVector * (yRadius * std::sin(t));
}

Point EllipseOffset(Point vector, Point yVector, double xRadius, double yRadius, double eccentricRadian) {
    return vector * (xRadius * std::cos(eccentricRadian)) + yVector * (yRadius * std::sin(eccentricRadian));
}

// With equal radii the eccentric and polar angles coincide, so the ellipse formula serves the
// circle.
Point PointAtAngle(Point center, Point vector, Point yVector, double radius, double angle) {
    return PointAtEccentric(center, vector, yVector, radius, radius, angle);
}

// r stays relative to the centre while it is turned, and the centre is added afterwards; turning
// center + r would swing the centre about the origin too. Zero steps give just the first point.
PointArray RotationSequence(Point center, Point normal, Point r, double stepAngle, int steps) {
    const Matrix m = Matrix::RotationV(normal, stepAngle);
    PointArray points(steps + 1);
    points.Add(center + r);
    for (int i = 0; i < steps; ++i) {
        r = m.MultiplyTo(r);
        points.Add(center + r);
    }
    return points;
}

// Takes a double so that a ratio such as radius / pitch can be tested before any conversion to
// int. The limit itself passes, and zero or negative counts are left to the callers.
void CheckDivideCount(double count, const char* paramName) {
    if (count > static_cast<double>(Arc::MaximumDivideCount)) {
        throw System::ArgumentOutOfRangeException(paramName);
    }
}

PointArray LocalCrossPoints(Point center, Point normal, Point vector, double radius, Point sp, Point ep) {
    const Matrix toPlane = Matrix::ToPlane(normal, vector);
    return Circle::GetCrossPoint(radius, toPlane.MultiplyTo(sp - center), toPlane.MultiplyTo(ep - center));
}

PointArray LocalEllipseCrossPoints(Point center, Point normal, Point vector, double xRadius, double yRadius,
                                   Point sp, Point ep) {
    const Matrix toPlane = Matrix::ToPlane(normal, vector);
    // Dividing y by k makes the ellipse a circle while straight lines stay straight, so crossings
    // map to crossings. With radii 4 and 2, k = 0.5: local (0, 2) becomes (0, 4), on the circle of
    // radius 4, and multiplying by k brings it back.
    const double k = yRadius / xRadius;
    const auto squeeze = [&](Point p) {
        Point local = toPlane.MultiplyTo(p - center);
        local.Y /= k;
        return local;
    };
    PointArray points;
    for (Point local : Circle::GetCrossPoint(xRadius, squeeze(sp), squeeze(ep))) {
        local.Y *= k;
        if (std::isfinite(local.X) && std::isfinite(local.Y)) {
            points.Add(local);
        }
    }
    return points;
}

// Undoes LocalCrossPoints' mapping in reverse order: first the turn, then the centre.
Point FromLocal(Point center, Point normal, Point vector, Point local) {
    return Matrix::FromPlane(normal, vector).MultiplyTo(local) + center;
}

// The radii are not passed in, so a `mat` that stretches would show up in the length of `vector`.
void RotateFrame(Point& center, Point& normal, Point& vector, const Matrix& mat) {
    center = mat.MultiplyTo(center);
    normal = mat.MultiplyTo(normal);
    vector = mat.MultiplyTo(vector);
}

void ReverseFrame(Point& center, Point& normal, Point& vector, bool x, bool y, bool z) {
    center.Reverse(x, y, z);
    normal.Reverse(x, y, z);
    vector.Reverse(x, y, z);
}

// Measures how far `angle` lies from the start in the direction of travel. Start 350, sweep 20,
// angle 5: the offset -345 becomes 15, giving 365. Start 10, sweep -20, angle 355: again 15,
// giving -5.
double OntoTurn(double angle, double start, double sweep, double epsilon) {
    const double offset = sweep < 0.0 ? start - angle : angle - start;
    if (!std::isfinite(offset)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // fmod keeps the sign of the offset, so a negative remainder still needs one turn added.
    double r = std::fmod(offset, 360.0);
    if (r < 0.0) {
        r += 360.0;
    }
    // Adding 360 to a tiny negative remainder can round to exactly 360; the first test catches
    // that even when epsilon is 0.
    if (r >= 360.0 || r > 360.0 - epsilon) {
        r -= 360.0;
    }
    return sweep < 0.0 ? start - r : start + r;
}

// With start 0 and sweep 90, an angle of 200 gives 90, and so does 300, although the start is
// nearer. A NaN fails both comparisons and is returned as it is.
double ClampOntoRange(double angle, double start, double sweep, double epsilon) {
    const double end = start + sweep;
    const double a = OntoTurn(angle, start, sweep, epsilon);
    // On the range's turn, an angle is either within the sweep or beyond its end; one only just before
    // the start (within the tolerance) is the start.
    if (sweep < 0.0) {
        if (a > start) {
            return start;
        }
        return a < end ? end : a;
    }
    if (a < start) {
        return start;
    }
    return a > end ? end : a;
}

// Start 30 with sweep -50 becomes s = 340 and width 50, the same range run upward.
void NormalizeRange(double start, double sweep, double& s, double& width) {
    if (sweep < 0.0) {
        s = Angle::Revise360(start + sweep);
        width = -sweep;
    } else {
        s = Angle::Revise360(start);
        width = sweep;
    }
}

// A circle point θ away from a0 lies at cos θ along the diameter, so acos gives the half-width of
// each remaining run. For t = -0.5 and 0.5 with a0 = 90 the pieces are (30, 120) and (210, 120).
// An empty list means that nothing remains, unlike null.
std::optional<Pieces> DiameterPieces(double t1, double t2, double a0) {
    if ((t1 <= -1.0 && t2 <= -1.0) || (t1 >= 1.0 && t2 >= 1.0)) {
        return std::nullopt;
    }
    const double lo = std::min(t1, t2);
    const double hi = std::max(t1, t2);
    Pieces pieces;
    // A deletion reaching past an end leaves no run there. Together with the early return, this
    // keeps the acos argument between -1 and 1.
    if (hi < 1.0) {
        const double alpha = Angle::ToDegree(std::acos(hi));
        pieces.emplace_back(Angle::Revise360(a0 - alpha), 2.0 * alpha);
    }
    if (lo > -1.0) {
        const double beta = Angle::ToDegree(std::acos(lo));
        pieces.emplace_back(Angle::Revise360(beta + a0), (180.0 - beta) * 2.0);
    }
    return pieces;
}

Ellipse FullEllipse(const EllipseArc& arc) {
    return {arc.Center, arc.Normal, arc.Vector, arc.XRadius, arc.YRadius};
}

// The twin is a separate value: changes made to it reach the elliptical arc only when the caller
// copies them back.
Arc PolarTwin(const EllipseArc& arc) {
    return {arc.Center, arc.Normal, arc.Vector, 1.0, arc.StartAngle, arc.SweepAngle};
}

// Scaling the direction into the circle's space would divide by each semi-axis; multiplying
// through by both avoids the division. Radii 4 and 2 at 45° give atan2(4, 2) scaled alike, about
// 1.107 radians.
double SeemingEccentric(double xRadius, double yRadius, double angle) {
    const double theta = Angle::ToRadian(angle);
    return std::atan2(std::sin(theta) * xRadius, std::cos(theta) * yRadius);
}

} // namespace Ostrel::Math::detail
