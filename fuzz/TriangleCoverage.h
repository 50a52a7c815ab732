#pragma once

// The coverage invariants of a triangulation, shared by the fuzz targets and the
// unit tests.

#include "ostrel/math/collection/Point2DArray.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Ostrel::Fuzz {

/// Whether `triangles` cover the counter-clockwise `polygon`: none of negative area
/// (beyond the rounding of the products), their areas adding up to the polygon's
/// within 0.001 × its perimeter (slivers up to the tolerance wide along it).
inline bool CoversPolygon(const Ostrel::Math::Point2DArray& polygon,
                          const std::vector<std::int16_t>& triangles) {
    using Ostrel::Math::Point2D;
    double extent = 0.0;
    double perimeter = 0.0;
    const int n = polygon.Count();
    for (int i = 0; i < n; ++i) {
        extent = std::max({extent, std::abs(polygon[i].X), std::abs(polygon[i].Y)});
        perimeter += polygon[i].Distance(polygon[(i + 1) % n]);
    }
    double sum = 0.0;
    for (std::size_t k = 0; k + 2 < triangles.size(); k += 3) {
        const Point2D a = polygon[triangles[k]];
        const Point2D b = polygon[triangles[k + 1]];
        const Point2D c = polygon[triangles[k + 2]];
        const double twice = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
        if (twice < -1e-12 * extent * extent) {
            return false;
        }
        sum += twice;
    }
    return std::abs(sum / 2.0 - polygon.GetArea()) <= 0.001 * perimeter + 1e-9 * extent * extent;
}

/// The winding number of the closed ring round p (p off the ring).
inline int RingWinding(const Ostrel::Math::Point2DArray& ring, Ostrel::Math::Point2D p) {
    using Ostrel::Math::Point2D;
    int winding = 0;
    for (int k = 0; k < ring.Count(); ++k) {
        const Point2D a = ring[k];
        const Point2D b = ring[(k + 1) % ring.Count()];
        const double turn = (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
        if (a.Y <= p.Y && b.Y > p.Y && turn > 0) {
            ++winding;
        } else if (a.Y > p.Y && b.Y <= p.Y && turn < 0) {
            --winding;
        }
    }
    return winding;
}

/// The area of the counter-clockwise triangle a, b, c where the winding number of `ring`
/// is 0. Between consecutive x coordinates of the ends and crossings of the ring's edges
/// and the triangle's sides no two of them cross, so every strip parts into trapezoids
/// whose winding is read at their middles.
inline double AreaOutsideRegion(const Ostrel::Math::Point2DArray& ring, Ostrel::Math::Point2D a,
                                Ostrel::Math::Point2D b, Ostrel::Math::Point2D c) {
    using Ostrel::Math::Point2D;
    const auto twice = [](Point2D p, Point2D q, Point2D r) {
        return (q.X - p.X) * (r.Y - p.Y) - (q.Y - p.Y) * (r.X - p.X);
    };
    std::vector<std::pair<Point2D, Point2D>> segments{{a, b}, {b, c}, {c, a}};
    for (int k = 0; k < ring.Count(); ++k) {
        segments.emplace_back(ring[k], ring[(k + 1) % ring.Count()]);
    }
    std::vector<double> xs;
    for (const auto& [p, q] : segments) {
        xs.insert(xs.end(), {p.X, q.X});
    }
    for (std::size_t i = 0; i < segments.size(); ++i) {
        for (std::size_t j = i + 1; j < segments.size(); ++j) {
            const auto [p, q] = segments[i];
            const auto [r, s] = segments[j];
            const double d = (q.X - p.X) * (s.Y - r.Y) - (q.Y - p.Y) * (s.X - r.X);
            if (d != 0.0) {
                const double t = ((r.X - p.X) * (s.Y - r.Y) - (r.Y - p.Y) * (s.X - r.X)) / d;
                const double u = ((r.X - p.X) * (q.Y - p.Y) - (r.Y - p.Y) * (q.X - p.X)) / d;
                if (t > 0.0 && t < 1.0 && u > 0.0 && u < 1.0) {
                    xs.push_back(p.X + t * (q.X - p.X));
                }
            }
        }
    }
    std::sort(xs.begin(), xs.end());
    const double x0 = std::min({a.X, b.X, c.X});
    const double x1 = std::max({a.X, b.X, c.X});
    double outside = 0.0;
    std::vector<double> ys;
    for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
        const double width = xs[k + 1] - xs[k];
        const double x = (xs[k] + xs[k + 1]) / 2.0;
        if (!(width > 0.0) || x <= x0 || x >= x1) {
            continue;
        }
        ys.clear();
        for (const auto& [p, q] : segments) {
            if (std::min(p.X, q.X) < x && x < std::max(p.X, q.X)) {
                ys.push_back(p.Y + (x - p.X) * (q.Y - p.Y) / (q.X - p.X));
            }
        }
        std::sort(ys.begin(), ys.end());
        for (std::size_t m = 0; m + 1 < ys.size(); ++m) {
            const Point2D middle(x, (ys[m] + ys[m + 1]) / 2.0);
            if (twice(a, b, middle) > 0.0 && twice(b, c, middle) > 0.0 && twice(c, a, middle) > 0.0 &&
                RingWinding(ring, middle) == 0) {
                outside += width * (ys[m + 1] - ys[m]);
            }
        }
    }
    return outside;
}

} // namespace Ostrel::Fuzz
