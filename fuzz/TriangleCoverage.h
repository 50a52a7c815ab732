#pragma once

// The coverage invariant of a triangulation, shared by the fuzz targets.

#include "ostrel/math/collection/Point2DArray.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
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

} // namespace Ostrel::Fuzz
