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

/// Bounds within which a line's crossing with a side of the control range cannot overflow: a side of
/// extent at least `SmallExtent` against a line of main extent at least `SmallExtent`, all coordinates
/// below `ModerateCoordinate`, keep the crossing's parameter below 10^300.
constexpr double ModerateCoordinate = 1e150;
constexpr double SmallExtent = 1e-150;

/// Whether the infinite line sp–ep meets the infinite line of a side of the control points' plan
/// bounding rectangle. It misses every side only in degenerate cases: a line without plan extent,
/// or control points flat across the line's direction so that every side with extent is parallel
/// to it.
bool MeetsControlRange(const Bezier& curve, Point sp, Point ep) {
    const std::array<Point, 4> control{curve.S, curve.C1, curve.C2, curve.E};
    double minX = control[0].X, maxX = minX, minY = control[0].Y, maxY = minY;
    bool moderate = std::abs(sp.X) < ModerateCoordinate && std::abs(sp.Y) < ModerateCoordinate &&
                    std::abs(ep.X) < ModerateCoordinate && std::abs(ep.Y) < ModerateCoordinate;
    for (const Point& p : control) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
        moderate = moderate && std::abs(p.X) < ModerateCoordinate && std::abs(p.Y) < ModerateCoordinate;
    }
    // The usual case without the four crossings: the line meets the sides across its main direction
    // (horizontal sides for a steep line, vertical ones for a flat line) at a plainly finite point
    // when those sides have extent and nothing is near the ends of the double range.
    const double dx = std::abs(ep.X - sp.X);
    const double dy = std::abs(ep.Y - sp.Y);
    const double across = dy >= dx ? maxX - minX : maxY - minY;
    if (moderate && std::max(dx, dy) >= SmallExtent && across >= SmallExtent) {
        return true;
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

/// The plan power-basis coefficients of the curve about its start: B(t) − S = V3·t³ + V2·t² + V1·t.
/// Measured from S, their rounding follows the curve's size rather than its distance from the origin.
struct PowerBasis {
    Point V3, V2, V1;

    explicit PowerBasis(const Bezier& curve) {
        const Point p1 = curve.C1 - curve.S;
        const Point p2 = curve.C2 - curve.S;
        const Point p3 = curve.E - curve.S;
        V3 = p3 - p2 * 3 + p1 * 3;
        V2 = p2 * 3 - p1 * 6;
        V1 = p1 * 3;
    }
};

/// Appends the parameters where the curve crosses the infinite line sp–ep in XY: the roots of the
/// curve's offset from the line, a cubic in t, kept where their point lies on the line and moved
/// onto the ends when they lie just outside [0, 1] at an end point.
void AddLineCrossings(const Bezier& curve, const PowerBasis& basis, Point sp, Point ep, double epsilon,
                      std::vector<double>& result) {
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
    const Point start = curve.S - sp;
    // A pair of complex roots with an imaginary part below 0.001 also reads as real; it is a crossing
    // only where its point lies on the line (a near tangent within `epsilon`), not where the curve
    // merely comes close. Rounding of the coordinates themselves is allowed for.
    const double scale = std::max({std::abs(curve.S.X), std::abs(curve.S.Y), std::abs(curve.C1.X),
                                   std::abs(curve.C1.Y), std::abs(curve.C2.X), std::abs(curve.C2.Y),
                                   std::abs(curve.E.X), std::abs(curve.E.Y), std::abs(sp.X), std::abs(sp.Y)});
    const double slack = std::max(epsilon, 1e-12 * scale) * std::sqrt(a * a + b * b);
    for (const double t : detail::SolveCubic(f(basis.V3), f(basis.V2), f(basis.V1), f(start))) {
        const Point point = curve.Lerp(t);
        if (!(std::abs(f(point - sp)) <= slack)) {
            continue;
        }
        if (t < 0) {
            if ((point - curve.S).IsNearXY(epsilon)) {
                result.push_back(0);
            }
        } else if (t > 1) {
            if ((point - curve.E).IsNearXY(epsilon)) {
                result.push_back(1);
            }
        } else {
            result.push_back(t);
        }
    }
}

/// A cheap and conservative test of whether a chord can hold a crossing with the curve: every curve
/// point lies in the control points' convex hull, and a crossing is kept only within `epsilon` of the
/// chord, so a chord whose box misses the control box, or whose line leaves all four control points
/// on one side farther than `epsilon`, holds none. The margin covers the rounding of the tests.
class ControlHull {
public:
    ControlHull(const Bezier& curve, double epsilon) : control{curve.S, curve.C1, curve.C2, curve.E} {
        minX = maxX = control[0].X;
        minY = maxY = control[0].Y;
        double size = 0;
        for (const Point& p : control) {
            minX = std::min(minX, p.X);
            maxX = std::max(maxX, p.X);
            minY = std::min(minY, p.Y);
            maxY = std::max(maxY, p.Y);
            size = std::max({size, std::abs(p.X), std::abs(p.Y)});
        }
        margin = epsilon + 1e-9 * size;
    }

    [[nodiscard]] bool MayMeet(Point p, Point q) const {
        if (std::max(p.X, q.X) < minX - margin || std::min(p.X, q.X) > maxX + margin ||
            std::max(p.Y, q.Y) < minY - margin || std::min(p.Y, q.Y) > maxY + margin) {
            return false;
        }
        const double dx = q.X - p.X;
        const double dy = q.Y - p.Y;
        const double length = std::hypot(dx, dy);
        if (!(length > 0) || !std::isfinite(length)) {
            return true;
        }
        int above = 0;
        int below = 0;
        for (const Point& c : control) {
            const double side = (dx * (c.Y - p.Y) - dy * (c.X - p.X)) / length;
            above += side > margin ? 1 : 0;
            below += side < -margin ? 1 : 0;
        }
        return above < 4 && below < 4;
    }

private:
    std::array<Point, 4> control;
    double minX, maxX, minY, maxY;
    double margin;
};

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
    std::vector<double> result;
    if (MeetsControlRange(*this, sp, ep)) {
        const PowerBasis basis(*this);
        AddLineCrossings(*this, basis, sp, ep, epsilon, result);
    }
    return result;
}

std::vector<double> Bezier::GetCrossPointProjectInterpolaterXY(const Bezier& bezier, double epsilon) const {
    std::array<Point, Chords + 1> chords;
    chords[0] = bezier.S;
    for (int k = 1; k < Chords; ++k) {
        chords[static_cast<std::size_t>(k)] = bezier.Lerp(k / static_cast<double>(Chords));
    }
    chords[Chords] = bezier.E;
    const PowerBasis basis(*this);
    const ControlHull hull(*this, epsilon);
    std::vector<double> found;
    std::vector<double> onChord;
    for (std::size_t k = 1; k <= Chords; ++k) {
        const Point p = chords[k - 1];
        const Point q = chords[k];
        if (!hull.MayMeet(p, q) || !MeetsControlRange(*this, p, q)) {
            continue;
        }
        onChord.clear();
        AddLineCrossings(*this, basis, p, q, epsilon, onChord);
        for (const double t : onChord) {
            if (Line::IsOnLineXY(p, q, Lerp(t), epsilon)) {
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
