#pragma once

// Outlines as users draw them: corners rounded or filleted by short chords, turned, moved far
// from the origin, rounded to the model's 0.001 mm; and the checks that a recognised shape fits
// the outline it came from.

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/shape/ShapeOfHType.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace Ostrel::Math::Testing {

/// A corner of an outline with the radius it is rounded by (0 for a sharp corner).
struct OutlineCorner {
    double X = 0.0;
    double Y = 0.0;
    double Radius = 0.0;
};

/// Where and how an outline is placed.
struct Placement {
    double X = 0.0;       ///< Moved by.
    double Y = 0.0;       ///< Moved by.
    double Degrees = 0.0; ///< Turned about its own origin first.
    int Chords = 3;       ///< Chords per rounded corner.
    double Grid = 0.0;    ///< Coordinates rounded to this step (0: not rounded).
};

/// The closed outline through `corners`, each rounded by its radius with `Chords` chords (the
/// arc tangent to both sides; concave corners get a fillet), then turned, moved and rounded.
inline Point2DArray BuildOutline(std::span<const OutlineCorner> corners, const Placement& at) {
    const std::size_t n = corners.size();
    std::vector<Point2D> local;
    for (std::size_t i = 0; i < n; ++i) {
        const OutlineCorner& c = corners[i];
        const Point2D corner(c.X, c.Y);
        if (c.Radius <= 0.0) {
            local.push_back(corner);
            continue;
        }
        const OutlineCorner& prev = corners[(i + n - 1) % n];
        const OutlineCorner& next = corners[(i + 1) % n];
        const Point2D in = (corner - Point2D(prev.X, prev.Y)).UnitVector();
        const Point2D out = (Point2D(next.X, next.Y) - corner).UnitVector();
        const Point2D centre = corner - in * c.Radius + out * c.Radius;
        for (int k = 0; k <= at.Chords; ++k) {
            const double phi = std::numbers::pi / 2.0 * k / at.Chords;
            local.push_back(centre - out * (c.Radius * std::cos(phi)) + in * (c.Radius * std::sin(phi)));
        }
    }
    const double a = at.Degrees * std::numbers::pi / 180.0;
    Point2DArray result;
    for (const Point2D p : local) {
        Point2D q(p.X * std::cos(a) - p.Y * std::sin(a) + at.X, p.X * std::sin(a) + p.Y * std::cos(a) + at.Y);
        if (at.Grid > 0.0) {
            q = Point2D(std::round(q.X / at.Grid) * at.Grid, std::round(q.Y / at.Grid) * at.Grid);
        }
        result.Add(q);
    }
    return result;
}

/// A w × h rectangle about the origin, counter-clockwise from the lower left, corners rounded by r.
inline std::vector<OutlineCorner> RectangleCorners(double w, double h, double r) {
    return {{-w / 2, -h / 2, r}, {w / 2, -h / 2, r}, {w / 2, h / 2, r}, {-w / 2, h / 2, r}};
}

/// An H-section about the origin (flanges along X), counter-clockwise from the lower left corner
/// of the bottom flange, fillets of radius r where the web meets the flanges.
inline std::vector<OutlineCorner> SectionCorners(double b, double h, double tw, double tf, double r,
                                                 double webShift = 0.0) {
    const double x = b / 2;
    const double y = h / 2;
    const double f = tw / 2;
    const double t = y - tf;
    const double s = webShift;
    return {{-x, -y, 0}, {x, -y, 0}, {x, -t, 0}, {s + f, -t, r}, {s + f, t, r},  {x, t, 0},
            {x, y, 0},   {-x, y, 0}, {-x, t, 0}, {s - f, t, r},  {s - f, -t, r}, {-x, -t, 0}};
}

/// The distance from `p` to the closed outline `ring`.
inline double DistanceToRing(Point2D p, std::span<const Point2D> ring) {
    double best = INFINITY;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point2D a = ring[i];
        const Point2D ab = ring[(i + 1) % ring.size()] - a;
        const double t = std::clamp(Point2D::Dot(p - a, ab) / ab.LengthSq(), 0.0, 1.0);
        best = std::min(best, p.Distance(a + ab * t));
    }
    return best;
}

/// Whether the recognised outline `shape` fits the input: no input vertex lies outside it (by
/// 0.002, twice the tolerance, for coordinates on the 0.001 grid) and the middle of every side of `shape`
/// lies on the input outline. `allowance` > 0 lets input vertices outside it lie that close to one of the
/// `filleted` corners of `shape` (the fillets fill its concave corners).
inline bool ShapeFitsInput(std::span<const Point2D> shape, const Point2DArray& input, double allowance = 0.0,
                           std::span<const int> filleted = {}) {
    const std::vector<Point2D> in = input.ToArray();
    const Point2DArray region(shape);
    for (const Point2D p : in) {
        const bool nearFillet = std::ranges::any_of(filleted, [&](int k) {
            return p.Distance(shape[static_cast<std::size_t>(k)]) <= allowance + 0.002;
        });
        if (!region.AlternateContains(p) && DistanceToRing(p, shape) >= 0.002 && !nearFillet) {
            return false;
        }
    }
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (DistanceToRing((shape[i] + shape[(i + 1) % shape.size()]) / 2.0, in) >= 0.002) {
            return false;
        }
    }
    return true;
}

/// The corners of `ShapeOfHType::Edges()` where the web meets the flanges.
inline constexpr std::array<int, 4> WebCorners = {3, 4, 9, 10};

/// The plan corners of a shape.
template <std::size_t N>
std::vector<Point2D> PlanCorners(const std::array<Point, N>& corners) {
    std::vector<Point2D> result;
    for (const Point p : corners) {
        result.emplace_back(p.X, p.Y);
    }
    return result;
}

} // namespace Ostrel::Math::Testing
