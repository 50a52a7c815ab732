/*
 * Builds the line marks drawn on a circle and the arcs left when a piece of it is deleted in plan.
 * GetLines chooses a pattern and lays chords along the circle's own axes or in its local frame.
 * PartialDeletionXY gets (start, sweep) pairs from DeletionPieces, which treats a circle seen
 * edge-on apart from one seen as a ring, and puts them back on the same frame and radius.
 */
#include "CircleInternal.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/vector/Matrix.h"

#include <cmath>
#include <numbers>

namespace Ostrel::Math {
namespace {

using detail::Pieces;

// An upright circle is seen in plan as its horizontal diameter; the pieces left are the circle points
// whose plan position lies beyond the deleted part of it.
std::optional<Pieces> UprightPieces(const Circle& circle, Line deleteLine) {
    // The upward direction lies in an upright circle's plane, so a quarter turn back from it is a
    // horizontal radius. Along that reference the interpolater is 0 at the centre and 1 and −1 at
    // the diameter's ends.
    const double a0 = circle.GetAngle(circle.Center + Point::ZVector) - 90.0;
    const Line reference(circle.Center, circle.GetPointInCircumference(a0));
    if (!reference.IsSameBorderlineXY(deleteLine)) {
        return std::nullopt;
    }
    return detail::DiameterPieces(reference.GetProjectInterpolaterXY(deleteLine.S),
                                  reference.GetProjectInterpolaterXY(deleteLine.E), a0);
}

Line Chord(Point center, Point d) {
    return {center + d, center - d};
}

// The two families of grid lines at pitch `value`, parallel to `along` and stepping along `across`.
void AddGridLines(std::vector<Line>& lines, Point center, Point along, Point across, double radius,
                  double value) {
    // Each step adds one chord on either side of the centre, the diameter itself being left to the
    // caller. With radius 5 and pitch 3 the half length h is 4. The pitch must be positive, or v
    // would never reach the radius.
    for (double v = value; v < radius; v += value) {
        const double h = radius * std::sin(std::acos(v / radius));
        lines.emplace_back(center + along * h + across * v, center - along * h + across * v);
        lines.emplace_back(center + along * h - across * v, center - along * h - across * v);
    }
}

// Pattern 4: chords at 45° and 135° to the local X axis, built in the local frame.
std::vector<Line> HatchLines(const Circle& circle, double value) {
    const Matrix m45 = Matrix::RotationZ(45.0);
    const Matrix fromPlane = Matrix::FromPlane(circle.Normal, circle.Vector);
    const double r = circle.Radius;
    std::vector<Line> lines;
    const auto addPair = [&](double x, double k) {
        const Point a = m45.MultiplyTo(Point(x, k, 0.0));
        const Point b = m45.MultiplyTo(Point(x, -k, 0.0));
        // The second line mirrors the first across the local X axis, which supplies the other
        // diagonal direction.
        for (const Line local : {Line(a, b), Line({a.X, -a.Y, 0.0}, {b.X, -b.Y, 0.0})}) {
            lines.emplace_back(fromPlane.MultiplyTo(local.S) + circle.Center,
                               fromPlane.MultiplyTo(local.E) + circle.Center);
        }
    };
    for (double v = value; v < r; v += value) {
        const double k = std::sqrt(r * r - v * v);
        addPair(v, k);
        addPair(-v, k);
    }
    // The diameters are added outside the loop because ±0 would add them twice. Radius 5 at pitch
    // 2 gives eight chords from v = 2 and 4, plus these two; a pitch of at least the radius leaves
    // only these.
    addPair(0.0, r);
    return lines;
}

} // namespace

namespace detail {

std::vector<Line> TeeLines(Point center, Point xAxis, Point yAxis, double h) {
    Point a = xAxis;
    Point b = yAxis;
    if (std::abs(a.X) / a.Length() < std::abs(b.X) / b.Length()) {
        std::swap(a, b);
    }
    if (b.Y / b.Length() < 0.0) {
        b = -b;
    }
    // With unit axes at right angles, the quarter shift puts the stem's foot and both bar ends
    // equally far from the centre. For h = 4 the stem runs from 5 below to 3 above, and the bar
    // ends, 4 to each side, are also 5 away.
    const Point c = center - b * h / 4.0;
    const Point top = c + b * h;
    return {Line(top, c - b * h), Chord(top, a * h)};
}

std::optional<Pieces> DeletionPieces(const Circle& circle, Line deleteLine) {
    if (Calc::IsNearZero(circle.Normal.Z)) {
        return UprightPieces(circle, deleteLine);
    }
    return detail::LevelPieces(circle, deleteLine);
}

} // namespace detail

std::optional<std::vector<Arc>> Circle::PartialDeletionXY(Line deleteLine) const {
    const std::optional<Pieces> pieces = detail::DeletionPieces(*this, deleteLine);
    if (!pieces) {
        return std::nullopt;
    }
    std::vector<Arc> arcs;
    for (const auto& [start, sweep] : *pieces) {
        arcs.emplace_back(Center, Normal, Vector, Radius, start, sweep);
    }
    return arcs;
}

std::optional<std::vector<Line>> Circle::GetLines(int pattern, double value) const {
    const Point x = Vector;
    const Point y = YVector();
    const double r = Radius;
    // A pitch below R / MaximumDivideCount would give an unbounded number of chords.
    if ((pattern == 0 || pattern == 4) && 0.0 < value && value < r) {
        detail::CheckDivideCount(r / value, "value");
    }
    switch (pattern) {
    case 0: {
        std::vector<Line> lines{Chord(Center, y * r), Chord(Center, x * r)};
        // A pitch outside this range still yields the two diameters, whereas pattern 4 returns
        // null for a pitch of zero or less.
        if (0.0 < value && value < r) {
            AddGridLines(lines, Center, y, x, r, value);
            AddGridLines(lines, Center, x, y, r, value);
        }
        return lines;
    }
    case 1:
        return std::vector<Line>{Chord(Center, (x + y).UnitVector() * r),
                                 Chord(Center, (x - y).UnitVector() * r)};
    case 2:
        return detail::TeeLines(Center, x, y, r * 0.5);
    case 4:
        if (value > 0.0) {
            return HatchLines(*this, value);
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace Ostrel::Math
