#pragma once

#include "ostrel/math/vector/Point2D.h"

#include <cstddef>
#include <span>

/// The crossing test behind the region and triangulation members' refusal of rings that
/// cross themselves.
namespace Ostrel::Math::detail {

/// Whether two edges of the closed ring `points` cross each other: meet at a point
/// inside both, off either's ends, at an angle (exact orientation). Touching at a
/// vertex and running along each other are not crossings. First the edges that share
/// an x range are tested pair by pair, up to 8n pairs (quick on walls and openings);
/// beyond that a sweep line over the edges that tests only neighbours in its order:
/// O(n log n) time, O(n) memory, on any ring with coordinates 0 or of magnitudes between
/// 2⁻⁴⁵⁰ and 2⁴⁵⁰ (where every orientation is exact); beyond, the pair test alone. False for a ring with a
/// coordinate that is not finite (the callers refuse such rings first).
[[nodiscard]] bool RingCrossesItself(std::span<const Point2D> points);

/// `RingCrossesItself` with `pairBudget` pair tests before the sweep line (0: the sweep
/// line alone, within its coordinate range); the same answer for any budget.
[[nodiscard]] bool RingCrossesItself(std::span<const Point2D> points, std::size_t pairBudget);

} // namespace Ostrel::Math::detail
