#pragma once

#include "ostrel/math/collection/PointArray.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace Ostrel::Math::Testing {

/// Expects `actual` to hold as many points as `expected`, each component within `tolerance`.
inline void ExpectPointsNear(const PointArray& actual, const std::vector<Point>& expected,
                             double tolerance = 1e-9) {
    ASSERT_EQ(actual.Count(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Point a = actual[static_cast<int>(i)];
        EXPECT_NEAR(a.X, expected[i].X, tolerance) << "point " << i;
        EXPECT_NEAR(a.Y, expected[i].Y, tolerance) << "point " << i;
        EXPECT_NEAR(a.Z, expected[i].Z, tolerance) << "point " << i;
    }
}

} // namespace Ostrel::Math::Testing
