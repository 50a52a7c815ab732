#pragma once

#include "ostrel/math/vector/Point2D.h"

namespace Ostrel::Math::detail {

/// The exact sign of the turn a → b → c: 1 to the left (counter-clockwise), −1 to the
/// right, 0 when the three points are collinear. Decided without rounding error for
/// finite coordinates whose products neither overflow nor underflow; 0 when a
/// coordinate or the turn is not finite.
[[nodiscard]] int ExactOrientation(Point2D a, Point2D b, Point2D c);

} // namespace Ostrel::Math::detail
