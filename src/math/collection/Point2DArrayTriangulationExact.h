#pragma once

#include "ostrel/math/vector/Point2D.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Ostrel::Math::detail {

/// Triangulates the counter-clockwise ring `points` (finite coordinates) by ear
/// clipping on exact orientation, appending three vertex indices per triangle to
/// `result`. The ring may touch itself: vertices may repeat (bridges, holes touching
/// each other or the outline) and edges may run along each other. Every triangle cut
/// has positive area and lies inside the ring, so whatever is returned is sound;
/// returns whether the ring was used up (false: what remained had no ear and no
/// diagonal to split it along, as happens for a ring that crosses itself).
///
/// With a positive `reach` the ring is read with vertices closer than that (in both
/// coordinates) at one point and vertices within it of an edge on that edge, so
/// that touches blurred by rounding count as touches; the triangles are then sound
/// for that reading.
bool ExactTriangulate(std::span<const Point2D> points, double reach, std::vector<std::int32_t>& result);

} // namespace Ostrel::Math::detail
