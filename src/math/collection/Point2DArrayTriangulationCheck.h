#pragma once

#include "ostrel/math/collection/detail/RingCrossing.h"
#include "ostrel/math/vector/Point2D.h"

#include <cstdint>
#include <span>

namespace Ostrel::Math::detail {

/// Whether the segments p–q and r–s cross at a point inside both, at an angle
/// (exact orientation).
[[nodiscard]] bool SegmentsCross(Point2D p, Point2D q, Point2D r, Point2D s);

/// Whether the triangle a, b, c (counter-clockwise) lies in the region of the closed
/// ring `points` where its winding number is not 0: no edge of the ring passes
/// through its inside, and the winding number at its centroid is not 0.
[[nodiscard]] bool TriangleInRegion(std::span<const Point2D> points, Point2D a, Point2D b, Point2D c);

} // namespace Ostrel::Math::detail
