// Generated plan polygons shared by the polygon and region benchmarks, and
// their conversion to Clipper's integer paths. Every outline is
// counter-clockwise and open (the first point not repeated).
#pragma once

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

namespace Ostrel::Bench {

using Ostrel::Math::Point2D;
using Ostrel::Math::Point2DArray;
using Ostrel::Math::Point2DArrayArray;

/// Millimetres to Clipper's integer units (micrometres).
inline constexpr double ClipperScale = 1000.0;

/// The axis-aligned rectangle from (`x`, `y`) of `width` × `height`.
inline Point2DArray Rectangle(double x, double y, double width, double height) {
    return {Point2D(x, y), Point2D(x + width, y), Point2D(x + width, y + height), Point2D(x, y + height)};
}

/// A regular `count`-gon of `radius` about `centre`, its first vertex at `phase` radians.
inline Point2DArray Circle(Point2D centre, double radius, std::size_t count, double phase = 0.0) {
    Point2DArray p(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const double angle =
            phase + 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count);
        p.Add(Point2D(centre.X + radius * std::cos(angle), centre.Y + radius * std::sin(angle)));
    }
    return p;
}

/// The radius at which `count` vertices lie about 20 mm apart, so that the corner
/// angles of the outlines below do not depend on their size.
inline double RadiusFor(std::size_t count) {
    return 20.0 * static_cast<double>(count) / (2.0 * std::numbers::pi);
}

/// A convex outline: the regular `count`-gon about the origin.
inline Point2DArray Convex(std::size_t count) {
    return Circle(Point2D(0.0, 0.0), RadiusFor(count), count);
}

/// A star of `count` vertices (even) alternating between the full and 0.8 of the radius.
inline Point2DArray Star(std::size_t count) {
    const double radius = RadiusFor(count);
    Point2DArray p(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const double angle = 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count);
        const double r = i % 2 == 0 ? radius : 0.8 * radius;
        p.Add(Point2D(r * std::cos(angle), r * std::sin(angle)));
    }
    return p;
}

/// A building-like orthogonal outline of `count` vertices (even, at least 4): a
/// 3000 mm deep block whose top runs in steps 10–30 mm wide, each 50–500 mm below
/// the top or at it, alternately.
inline Point2DArray Orthogonal(std::size_t count) {
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> width(10.0, 30.0);
    std::uniform_real_distribution<double> depth(50.0, 500.0);
    const std::size_t steps = (count - 2) / 2;
    std::vector<double> x(steps + 1, 0.0);
    for (std::size_t i = 1; i <= steps; ++i) {
        x[i] = x[i - 1] + width(random);
    }
    Point2DArray p(static_cast<int>(count));
    p.Add(Point2D(0.0, 0.0));
    p.Add(Point2D(x[steps], 0.0));
    for (std::size_t i = steps; i > 0; --i) {
        const double top = i % 2 == 0 ? 3000.0 : 3000.0 - depth(random);
        p.Add(Point2D(x[i], top));
        p.Add(Point2D(x[i - 1], top));
    }
    return p;
}

/// `polygon` in Clipper's integer units.
inline ClipperLib::Path ToClipper(const Point2DArray& polygon) {
    ClipperLib::Path path;
    path.reserve(static_cast<std::size_t>(polygon.Count()));
    for (const Point2D p : polygon) {
        path.emplace_back(std::llround(p.X * ClipperScale), std::llround(p.Y * ClipperScale));
    }
    return path;
}

/// Every polygon of `polygons` in Clipper's integer units.
inline ClipperLib::Paths ToClipper(const Point2DArrayArray& polygons) {
    ClipperLib::Paths paths;
    paths.reserve(static_cast<std::size_t>(polygons.Count()));
    for (const Point2DArray& p : polygons) {
        paths.push_back(ToClipper(p));
    }
    return paths;
}

/// The enclosed area of Clipper's result in square millimetres (holes negative).
inline double ClipperArea(const ClipperLib::Paths& paths) {
    double area = 0.0;
    for (const ClipperLib::Path& path : paths) {
        area += ClipperLib::Area(path);
    }
    return area / (ClipperScale * ClipperScale);
}

} // namespace Ostrel::Bench
