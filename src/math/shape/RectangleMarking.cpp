/*
 * Builds the line segments that mark a rectangle with a chosen pattern, such as a grid, its
 * diagonals or a 45 degree hatch. The grid and the hatch step outward from the middle at the
 * caller's pitch, and both pass their step count to a check before the loop starts. An empty
 * optional means that the pattern number is unknown or the hatch has no positive pitch, while a
 * grid without a usable pitch still yields its centre cross.
 */
#include "../curve/CircleInternal.h"
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/vector/Matrix.h"

#include <cmath>

namespace Ostrel::Math {
namespace {

// The grid lines of pitch `value` parallel to `line`, stepped along ±`across` while inside `half`.
void AddGridLines(std::vector<Line>& lines, Line line, Point across, double half, double value) {
    if (!(0.0 < value && value < half)) {
        return;
    }
    detail::CheckDivideCount(half / value, "value");
    // The limit is strict so that no line falls on the border: half 5 and value 2 give lines at 2
    // and 4 to either side.
    for (double v = value; v < half; v += value) {
        lines.emplace_back(line.S + across * v, line.E + across * v);
        lines.emplace_back(line.S - across * v, line.E - across * v);
    }
}

// Pattern 4: chords at 45° across the local frame whose x axis is the longer side (half length b,
// half width a), clipped to the ends, each followed by its mirror image in the x axis.
std::vector<Line> HatchLines(const Rectangle& rect, double value) {
    const bool wide = rect.Width >= rect.Height;
    const Point axis = wide ? rect.Vector : rect.YVector();
    const double a = (wide ? rect.Height : rect.Width) / 2.0;
    const double b = (wide ? rect.Width : rect.Height) / 2.0;
    // The gap between lines is measured across them, and along the x axis it is longer: a value of
    // 1 becomes a step of about 1.414.
    const double step = value / std::cos(0.7853981633974483);
    detail::CheckDivideCount((a + b) / step, "value");
    const Matrix fromPlane = Matrix::FromPlane(rect.Normal, axis);
    std::vector<Line> lines;
    const auto add = [&](Point s, Point e) {
        lines.emplace_back(fromPlane.MultiplyTo(s) + rect.Center, fromPlane.MultiplyTo(e) + rect.Center);
        lines.emplace_back(fromPlane.MultiplyTo(Point(s.X, -s.Y, 0.0)) + rect.Center,
                           fromPlane.MultiplyTo(Point(e.X, -e.Y, 0.0)) + rect.Center);
    };
    double x1 = 0.0;
    double x2 = 0.0;
    for (double rest = a + b; rest > step; rest -= step) {
        x1 += step;
        x2 -= step;
        Point s1(x1 + a, a, 0.0);
        // A chord that runs past the end is cut at x = b: with a = 2, b = 5 and x1 = 4, the upper
        // end (6, 2) becomes (5, 1), still on the same slope.
        const double d1 = x1 + a - b;
        if (d1 > 0.0) {
            s1 = Point(b, a - d1, 0.0);
        }
        add(s1, Point(x1 - a, -a, 0.0));
        Point e2(x2 - a, -a, 0.0);
        const double d2 = x2 - a + b;
        if (d2 < 0.0) {
            e2 = Point(-b, -a - d2, 0.0);
        }
        add(Point(x2 + a, a, 0.0), e2);
    }
    add(Point(a, a, 0.0), Point(-a, -a, 0.0));
    return lines;
}

} // namespace

std::optional<std::vector<Line>> Rectangle::GetLines(int pattern, double value) const {
    switch (pattern) {
    case 0: {
        std::vector<Line> lines{Line(Top(), Bottom()), Line(Left(), Right())};
        // The line is passed by value, which matters because growing the vector can move lines[0]
        // in memory.
        AddGridLines(lines, lines[0], Vector, Width / 2.0, value);
        AddGridLines(lines, Line(Left(), Right()), YVector(), Height / 2.0, value);
        return lines;
    }
    case 1:
        return std::vector<Line>{Line(Edge(0), Edge(2)), Line(Edge(1), Edge(3))};
    case 2:
        return detail::TeeLines(Center, Vector, YVector(), Width * 0.25);
    case 3: {
        std::vector<Line> lines;
        for (int i = 0; i < 4; ++i) {
            const Point corner = Edge(i);
            lines.emplace_back(Center + (corner - Center).UnitVector() * (Width / 2.0), corner);
        }
        return lines;
    }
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
