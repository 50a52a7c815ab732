#pragma once

#include "ostrel/math/collection/Point2DArray.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace Ostrel::Math::Testing {

/// Expects `actual` to hold as many points as `expected`, each component within `tolerance`.
inline void ExpectPoints2DNear(const Point2DArray& actual, const std::vector<Point2D>& expected,
                               double tolerance = 1e-9) {
    ASSERT_EQ(actual.Count(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Point2D a = actual[static_cast<int>(i)];
        EXPECT_NEAR(a.X, expected[i].X, tolerance) << "point " << i;
        EXPECT_NEAR(a.Y, expected[i].Y, tolerance) << "point " << i;
    }
}

/// The counter-clockwise square (0,0), (10,0), (10,10), (0,10).
inline Point2DArray Square10() {
    return {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
}

} // namespace Ostrel::Math::Testing
