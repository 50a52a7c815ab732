#pragma once

#include "ostrel/math/vector/Point.h"

namespace Ostrel::Math::detail {

/// The point seen from above: (X, Y, 0).
constexpr Point PlanOf(Point p) {
    return {p.X, p.Y, 0.0};
}

} // namespace Ostrel::Math::detail
