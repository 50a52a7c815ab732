#include "ostrel/math/curve/Bezier.h"

#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/curve/detail/CubicRoots.h"
#include "ostrel/math/vector/Matrix.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Ostrel::Math {
namespace {

constexpr int Chords = Bezier::DivideMaxCount;

/// Whether the infinite line sp–ep meets the infinite line of a side of the control points' plan
/// bounding rectangle. It misses every side only in degenerate cases: a line without plan extent,
/// or control points flat across the line's direction so that every side with extent is parallel
/// to it.
bool MeetsControlRange(const Bezier& curve, Point sp, Point ep) {
    const std::array<Point, 4> control{curve.S, curve.C1, curve.C2, curve.E};
    double minX = control[0].X, maxX = minX, minY = control[0].Y, maxY = minY;
    for (const Point& p : control) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    const std::array<Point, 4> corners{Point{minX, minY, 0}, Point{maxX, minY, 0}, Point{maxX, maxY, 0},
                                       Point{minX, maxY, 0}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Point crossing;
        if (Line::GetCrossPointXY(sp, ep, corners[i], corners[(i + 1) % corners.size()], crossing)) {
            return true;
        }
    }
    return false;
}

} // namespace

double Bezier::GetProjectInterpolaterXY(Point point) const {
    const PointArray chords = Divide(Chords);
    double best = 0;
    double bestDistance = 0;
    for (int k = 1; k <= Chords; ++k) {
        const double u = Line::GetProjectInterpolaterXY(chords[k - 1], chords[k], point);
        double t = 0;
        Point candidate;
        if (u <= 0) {
            t = (k - 1) / static_cast<double>(Chords);
            candidate = chords[k - 1];
        } else if (u >= 1) {
            t = k / static_cast<double>(Chords);
            candidate = chords[k];
        } else {
            t = (k - 1) / static_cast<double>(Chords) + u / Chords;
            candidate = Lerp(t);
        }
        const double distance = candidate.DistanceXY(point);
        if (k == 1 || distance < bestDistance) {
            best = t;
            bestDistance = distance;
        }
    }
    return best;
}

Point Bezier::ProjectXY(Point point) const {
    return Lerp(GetProjectInterpolaterXY(point));
}

PointArray Bezier::GetCrossPointXY(Point sp, Point ep) const {
    const PointArray chords = Divide(Chords);
    PointArray crossings;
    for (int k = 1; k <= Chords; ++k) {
        Point crossing;
        if (!Line::GetCrossPointXY(sp, ep, chords[k - 1], chords[k], crossing)) {
            continue;
        }
        const double u = Line::GetProjectInterpolaterXY(chords[k - 1], chords[k], crossing);
        if (u >= 0 && u <= 1) {
            crossings.Add(Lerp((k - 1) / static_cast<double>(Chords) + u / Chords));
        }
    }
    return crossings;
}

std::vector<double> Bezier::GetCrossPointProjectInterpolaterXY(Point sp, Point ep, double epsilon) const {
    if (!MeetsControlRange(*this, sp, ep)) {
        return {};
    }
    const double dx = ep.X - sp.X;
    const double dy = ep.Y - sp.Y;
    double a = 1;
    double b = 1;
    if (std::abs(dx) > std::abs(dy)) {
        a = dy / -dx;
    } else {
        b = dx / -dy;
    }
    const auto f = [a, b](Point v) { return a * v.X + b * v.Y; };
    const Point p0 = S - sp;
    const Point p1 = C1 - sp;
    const Point p2 = C2 - sp;
    const Point p3 = E - sp;
    const double k3 = f(p3 - p2 * 3 + p1 * 3 - p0);
    const double k2 = f(p0 * 3 - p1 * 6 + p2 * 3);
    const double k1 = f(p1 * 3 - p0 * 3);
    const double k0 = f(p0);
    // A pair of complex roots with an imaginary part below 0.001 also reads as real; it is a crossing
    // only where its point lies on the line (a near tangent within `epsilon`), not where the curve
    // merely comes close. Rounding of the coordinates themselves is allowed for.
    const double scale =
        std::max({std::abs(S.X), std::abs(S.Y), std::abs(C1.X), std::abs(C1.Y), std::abs(C2.X),
                  std::abs(C2.Y), std::abs(E.X), std::abs(E.Y), std::abs(sp.X), std::abs(sp.Y)});
    const double slack = std::max(epsilon, 1e-12 * scale) * std::hypot(a, b);
    std::vector<double> result;
    for (const double t : detail::SolveCubic(k3, k2, k1, k0)) {
        if (!(std::abs(f(Lerp(t) - sp)) <= slack)) {
            continue;
        }
        if (t < 0) {
            if ((Lerp(t) - S).IsNearXY(epsilon)) {
                result.push_back(0);
            }
        } else if (t > 1) {
            if ((Lerp(t) - E).IsNearXY(epsilon)) {
                result.push_back(1);
            }
        } else {
            result.push_back(t);
        }
    }
    return result;
}

std::vector<double> Bezier::GetCrossPointProjectInterpolaterXY(const Bezier& bezier, double epsilon) const {
    const PointArray chords = bezier.Divide(Chords);
    std::vector<double> found;
    for (int k = 1; k <= Chords; ++k) {
        for (const double t : GetCrossPointProjectInterpolaterXY(chords[k - 1], chords[k], epsilon)) {
            if (Line::IsOnLineXY(chords[k - 1], chords[k], Lerp(t), epsilon)) {
                found.push_back(t);
            }
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<double> result;
    for (const double t : found) {
        if (result.empty() || !(Lerp(t) - Lerp(result.back())).IsNearXY(epsilon)) {
            result.push_back(t);
        }
    }
    return result;
}

std::vector<double> Bezier::GetParallelInterpolatersXY(Point vector) const {
    // Turn the curve so that `vector` points along +X: then the tangent is parallel to `vector` where
    // the derivative of Y vanishes.
    const double phi = std::atan2(vector.Y, vector.X) * 180.0 / 3.141592653589793;
    Bezier turned = *this;
    turned.Rotate(Matrix::RotationZ(-phi));
    const double y0 = turned.S.Y;
    const double y1 = turned.C1.Y;
    const double y2 = turned.C2.Y;
    const double y3 = turned.E.Y;
    const double A = 3 * y3 + 9 * y1 - 3 * y0 - 9 * y2;
    const double B = 6 * y0 - 12 * y1 + 6 * y2;
    const double C = 3 * y1 - 3 * y0;
    std::vector<double> result;
    const auto keep = [&result](double t) {
        if (t >= 0 && t <= 1) {
            result.push_back(t);
        }
    };
    if (Calc::IsNearZero(A)) {
        // Y′ is linear (or constant): its one root, or the whole curve along `vector`.
        if (Calc::IsNearZero(B)) {
            if (Calc::IsNearZero(C)) {
                result.push_back(0.5);
            }
            return result;
        }
        keep(-C / B);
        return result;
    }
    const double discriminant = B * B - 4 * A * C;
    if (discriminant < 0) {
        return result;
    }
    // The two roots (w − B)/2A and (−B − w)/2A, in that order, each from the form that does not
    // cancel: q/A and C/q with q = −(B + sign(B)·w)/2.
    const double w = std::sqrt(discriminant);
    const double q = -0.5 * (B + std::copysign(w, B));
    const double towardB = q / A;
    const double awayB = q != 0 ? C / q : towardB;
    keep(B >= 0 ? awayB : towardB);
    keep(B >= 0 ? towardB : awayB);
    return result;
}

} // namespace Ostrel::Math
