#pragma once

// The check every triangulation of a counter-clockwise polygon must pass: no
// triangle of negative area, none outside the polygon, and areas that add up to the
// polygon's within slivers up to the tolerance wide along its outline.

#include "ostrel/math/collection/Point2DArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Ostrel::Math::Testing {

/// Twice the area of the triangle a, b, c, positive counter-clockwise.
inline double TwiceTriangle(Point2D a, Point2D b, Point2D c) {
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

/// The length of the closed ring.
inline double RingPerimeter(const Point2DArray& ring) {
    double sum = 0.0;
    for (int k = 0; k < ring.Count(); ++k) {
        sum += ring[k].Distance(ring[(k + 1) % ring.Count()]);
    }
    return sum;
}

/// The winding number of the closed ring round p (p off the ring).
inline int RingWinding(const Point2DArray& ring, Point2D p) {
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
inline double AreaOutsideRegion(const Point2DArray& ring, Point2D a, Point2D b, Point2D c) {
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
            if (TwiceTriangle(a, b, middle) > 0.0 && TwiceTriangle(b, c, middle) > 0.0 &&
                TwiceTriangle(c, a, middle) > 0.0 && RingWinding(ring, middle) == 0) {
                outside += width * (ys[m + 1] - ys[m]);
            }
        }
    }
    return outside;
}

/// Expects `DivideTriangle` of the counter-clockwise `polygon` to cover it exactly.
inline void ExpectCoveredExactly(const Point2DArray& polygon, const std::string& name) {
    const std::vector<std::int16_t> triangles = polygon.DivideTriangle();
    ASSERT_EQ(triangles.size() % 3, 0U) << name;
    const Point2D size = polygon.Maximum() - polygon.Minimum();
    const double extent = std::max(size.X, size.Y);
    const double area = polygon.GetArea();
    double sum = 0.0;
    for (std::size_t k = 0; k < triangles.size(); k += 3) {
        const Point2D a = polygon[triangles[k]];
        const Point2D b = polygon[triangles[k + 1]];
        const Point2D c = polygon[triangles[k + 2]];
        const double twice = TwiceTriangle(a, b, c);
        // Rounding of the products only: slivers may come out a hair below 0.
        EXPECT_GE(twice, -1e-12 * extent * extent) << name << ", triangle " << k / 3;
        sum += twice;
        if (twice > 1e-6 * area) {
            const auto r = static_cast<unsigned>(polygon.Spatial((a + b + c) / 3.0, 1e-9 * extent));
            EXPECT_NE(r & (static_cast<unsigned>(SpatialResult::InSide) |
                           static_cast<unsigned>(SpatialResult::OnLine)),
                      0U)
                << name << ", triangle " << k / 3 << " lies outside";
        }
    }
    EXPECT_NEAR(sum / 2.0, area, 0.001 * RingPerimeter(polygon)) << name;
}

} // namespace Ostrel::Math::Testing
