#pragma once

#include "ostrel/math/vector/Point2D.h"

#include <span>

/// The crossing test behind the region and triangulation members' refusal of rings that
/// cross themselves.
namespace Ostrel::Math::detail {

/// Whether two edges of the closed ring `points` cross each other: meet at a point
/// inside both, off either's ends, at an angle (exact orientation). Touching at a
/// vertex and running along each other are not crossings. A sweep over the edges in
/// the order of their left ends that tests only neighbours in the sweep's order:
/// O(n log n) time, O(n) memory. False for a ring with a coordinate that is not
/// finite (the callers refuse such rings first).
[[nodiscard]] bool RingCrossesItself(std::span<const Point2D> points);

} // namespace Ostrel::Math::detail
