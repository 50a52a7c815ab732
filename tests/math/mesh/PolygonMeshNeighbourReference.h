// The faces across a polygon mesh face's edges read the plain way, for tests and fuzz targets
// to compare `PolygonMesh::GetNeighbourFaces` with.
#pragma once

#include "ostrel/math/mesh/PolygonMesh.h"

#include <array>

namespace Ostrel::Test {

using Ostrel::Math::PolygonMesh;

// The plain reading: for edge k of `face`, the first other face in list order with an edge
// (two distinct filled corners) between the same two vertices.
inline std::array<PolygonMesh::Face, 4> PlainNeighbours(const PolygonMesh& mesh, PolygonMesh::Face face) {
    using V = PolygonMesh::Vertex;
    using Face = PolygonMesh::Face;
    const auto hasEdge = [&](Face g, V a, V b) {
        const auto& c = mesh.Vertexs(g);
        for (std::size_t j = 0; j < 4; ++j) {
            const V p = c[j];
            const V q = c[(j + 1) % 4];
            if (!p.IsNull() && !q.IsNull() && p != q && ((p == a && q == b) || (p == b && q == a))) {
                return true;
            }
        }
        return false;
    };
    std::array<Face, 4> result{};
    const auto& corners = mesh.Vertexs(face);
    for (std::size_t k = 0; k < 4; ++k) {
        const V a = corners[k];
        const V b = corners[(k + 1) % 4];
        if (a.IsNull() || b.IsNull() || a == b) {
            continue;
        }
        for (const Face g : mesh.Faces()) {
            if (g != face && hasEdge(g, a, b)) {
                result[k] = g;
                break;
            }
        }
    }
    return result;
}

} // namespace Ostrel::Test
