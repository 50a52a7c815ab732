#pragma once

// The check every triangulation of a counter-clockwise polygon must pass: no
// triangle of negative area, none outside the polygon, and areas that add up to the
// polygon's within slivers up to the tolerance wide along its outline.

#include "ostrel/math/collection/Point2DArray.h"

#include "../../../fuzz/TriangleCoverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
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

using Fuzz::AreaOutsideRegion;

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
