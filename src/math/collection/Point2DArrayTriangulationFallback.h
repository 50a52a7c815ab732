#pragma once

#include "ostrel/math/vector/Point2D.h"

#include "Point2DArrayTriangulationRing.h"
#include "Point2DArrayTriangulationTree.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Ostrel::Math::detail {

/// Finishes a triangulation that the tolerance-based ear test left with three or more
/// entries: cuts ears decided by exact orientation (B strictly right of A → C, no other remaining vertex
/// inside or on the triangle, vertices at A's, B's or C's very position aside, and the diagonal within the
/// ring's angles at A and C up to a few times the tolerance), appending A, B, C to `result`; when no ear is
/// left, drops one vertex exactly collinear with its neighbours; stops when neither
/// exists. Every step removes an entry or ends the walk, so it always terminates.
void FinishTriangulation(std::span<const Point2D> points, TriangulationRing& ring, TriangulationTree& tree,
                         std::vector<std::int16_t>& result);

} // namespace Ostrel::Math::detail
