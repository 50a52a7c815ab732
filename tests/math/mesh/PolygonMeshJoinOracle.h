#pragma once
// The face-by-face join of coplanar triangle pairs through the public `JointFace`: the
// reference `JointTriangleFaceOnSamePlane` must match, shared by its test and its benchmark.
#include "ostrel/math/mesh/PolygonMesh.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Ostrel::Math::Testing {

inline bool HasEmpty(const std::array<PolygonMesh::Vertex, 4>& corners) {
    return std::any_of(corners.begin(), corners.end(), [](PolygonMesh::Vertex v) { return v.IsNull(); });
}

// The reference: walks the face list, joining each triangle with the first later consistent
// neighbour of a near normal that `JointFace` accepts, one `JointFace` call at a time.
inline void JoinOneByOne(PolygonMesh& mesh, double eps) {
    int position = 0;
    while (position < mesh.FaceCount()) {
        const PolygonMesh::Face f = mesh.GetAtFace(position);
        bool joined = false;
        const std::array<PolygonMesh::Vertex, 4> fv = mesh.Vertexs(f);
        if (!HasEmpty(fv) && mesh.VertexCount(f) == 3) {
            const Point normal = mesh.Normal(f);
            for (std::size_t i = 0; i < 4 && !joined; ++i) {
                const PolygonMesh::Vertex a = fv[i];
                const PolygonMesh::Vertex b = fv[(i + 1) % 4];
                if (a == b) {
                    continue;
                }
                const std::vector<PolygonMesh::Face> around(mesh.Faces(a).begin(), mesh.Faces(a).end());
                for (const PolygonMesh::Face g : around) {
                    if (joined || mesh.Index(g) <= position || HasEmpty(mesh.Vertexs(g)) ||
                        mesh.VertexCount(g) != 3) {
                        continue;
                    }
                    const std::array<PolygonMesh::Vertex, 4> gv = mesh.Vertexs(g);
                    for (std::size_t j = 0; j < 4 && !joined; ++j) {
                        if (gv[j] == b && gv[(j + 1) % 4] == a && (normal - mesh.Normal(g)).IsNear(eps)) {
                            joined = mesh.JointFace(position, mesh.Index(g));
                        }
                    }
                }
            }
        }
        if (!joined) {
            ++position;
        }
    }
}

} // namespace Ostrel::Math::Testing
