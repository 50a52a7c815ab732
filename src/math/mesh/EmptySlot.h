#pragma once

#include "ostrel/math/mesh/PolygonMesh.h"

#include <algorithm>
#include <array>

namespace Ostrel::Math::detail {

/// Whether a face's corner slots include an empty one (no normal, no complete edges).
inline bool HasEmptySlot(const std::array<PolygonMesh::Vertex, 4>& corners) {
    return std::any_of(corners.begin(), corners.end(), [](PolygonMesh::Vertex v) { return v.IsNull(); });
}

} // namespace Ostrel::Math::detail
