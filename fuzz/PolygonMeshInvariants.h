#pragma once

#include "ostrel/math/mesh/PolygonMesh.h"

#include <algorithm>
#include <cstdlib>

namespace Ostrel::Fuzz {

/// Stops the run (a crash the fuzzer reports) when `condition` is false.
inline void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

/// Checks the polygon mesh's list invariants: each vertex's and face's `Index` is its list
/// position, every listed face is valid and holds the vertex, and every face is listed at each
/// vertex it holds.
inline void CheckInvariants(const Math::PolygonMesh& mesh) {
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        const Math::PolygonMesh::Vertex v = mesh.GetAtVertex(i);
        Check(mesh.Index(v) == i);
        for (const Math::PolygonMesh::Face f : mesh.Faces(v)) {
            Check(mesh.IsValid(f));
            Check(mesh.GetVertexIndex(f, v) >= 0);
        }
    }
    for (int i = 0; i < mesh.FaceCount(); ++i) {
        const Math::PolygonMesh::Face f = mesh.GetAtFace(i);
        Check(mesh.Index(f) == i);
        for (const Math::PolygonMesh::Vertex v : mesh.Vertexs(f)) {
            if (!v.IsNull()) {
                Check(mesh.IsValid(v));
                const auto listed = mesh.Faces(v);
                Check(std::find(listed.begin(), listed.end(), f) != listed.end());
            }
        }
    }
}

} // namespace Ostrel::Fuzz
