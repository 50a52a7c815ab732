#pragma once

#include "ostrel/math/mesh/PolygonMesh.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Ostrel::Math::detail {

/// The faces around every edge of a polygon mesh, built once from the corners as they stand:
/// for each face and corner slot, the face edges (face position, slot) that join the same two
/// vertices, in face then slot order. Degenerate edges, and faces with an empty slot, are left
/// out. Built in linear time by bucketing the edges on their lower vertex position.
class EdgeFaceMap {
public:
    /// One face edge: the face's position and the slot the edge starts at.
    struct Entry {
        int Face = 0;
        int Slot = 0;
    };

    explicit EdgeFaceMap(const PolygonMesh& mesh);

    /// The edges joining the vertices of edge `slot` of face `face` as it was built, itself
    /// included; empty for an edge left out.
    [[nodiscard]] std::span<const Entry> Around(int face, int slot) const;

    /// The vertex position in slot `slot` of face `face` as it was built; −1 for an empty slot.
    [[nodiscard]] int Corner(int face, int slot) const {
        return corners[static_cast<std::size_t>(face) * 4 + static_cast<std::size_t>(slot)];
    }

private:
    std::vector<int> corners;
    struct Range {
        std::uint32_t begin = 0;
        std::uint32_t count = 0;
    };

    std::vector<Entry> entries;
    std::vector<Range> ranges; // per face × 4 + slot; empty when left out
};

} // namespace Ostrel::Math::detail
