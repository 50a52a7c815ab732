#pragma once

// The boundary of the region where closed rings wind positively: what a union of
// counter-clockwise rings covers, or what remains of a ring that crosses itself
// once its turned-over loops are taken away.

#include "ostrel/math/collection/Point2DArray.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace Ostrel::Math::detail {

/// The most edges `PositiveWindingBoundary` takes.
inline constexpr std::size_t MaxWindingBoundaryEdges = 20000;

/// The rings bounding the points where the summed winding number of `rings` is positive:
/// outlines counter-clockwise, holes clockwise, each with the region on its left. Edges are
/// cut where they cross or where a vertex lies within `tolerance` of another edge, points
/// within `tolerance` of each other (per component) are one node, and edges that run along
/// each other add up. A ring may touch itself at a node. `std::nullopt` where a coordinate
/// is not finite, where the edges do not close into rings, or above
/// `MaxWindingBoundaryEdges` edges. The winding count looks, for each edge, at the edges in
/// its row of equal height: near-linear on outlines, quadratic at worst.
[[nodiscard]] std::optional<std::vector<Point2DArray>>
PositiveWindingBoundary(std::span<const Point2DArray> rings, double tolerance);

/// Whether an edge of the closed ring `a` comes within `tolerance` of an edge of the closed
/// ring `b` (crossing, touching or passing near it).
[[nodiscard]] bool BoundariesMeet(const Point2DArray& a, const Point2DArray& b, double tolerance);

/// Whether the closed ring is not simple to the tolerance: two edges that do not follow
/// each other cross or come within `tolerance` of each other, or two that do run back
/// along each other. Edges are paired where their x ranges overlap (near-linear on
/// outlines, quadratic at worst).
[[nodiscard]] bool RingMeetsItself(std::span<const Point2D> ring, double tolerance);

} // namespace Ostrel::Math::detail
