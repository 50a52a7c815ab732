#pragma once

#include "ostrel/math/vector/Point.h"

#include <gtest/gtest.h>

namespace Ostrel::Math::Testing {

/// Expects each component of `actual` within `tolerance` of `expected`'s.
inline void ExpectPointNear(Point actual, Point expected, double tolerance = 1e-12) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

} // namespace Ostrel::Math::Testing
