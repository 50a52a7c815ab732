#pragma once

#include "ostrel/math/mesh/PolygonMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace Ostrel::Math::Testing {

/// The eight corners of a box from (0, 0, 0) to (x, y, z): bottom 0–3 counter-clockwise seen
/// from above, top 4–7 above them.
inline std::array<PointF, 8> BoxCorners(float x, float y, float z) {
    return {PointF(0, 0, 0), PointF(x, 0, 0), PointF(x, y, 0), PointF(0, y, 0),
            PointF(0, 0, z), PointF(x, 0, z), PointF(x, y, z), PointF(0, y, z)};
}

/// The six outward quadrilaterals of a box on corners laid out as `BoxCorners`.
inline constexpr std::array<std::array<int, 4>, 6> BoxQuads{
    {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}};

/// Appends a closed box on the given corners (merged exactly) as six outward quadrilaterals, all
/// edges `Edge`, or as twelve triangles whose diagonals are flagged `None`.
inline void AddBox(PolygonMesh& mesh, const std::array<PointF, 8>& corners, bool triangles = false) {
    std::array<PolygonMesh::Vertex, 8> at{};
    for (std::size_t i = 0; i < 8; ++i) {
        at[i] = mesh.AddVertex(corners[i], true);
    }
    using F = Mesh::FaceEdgeFlags;
    const PolygonMesh::Vertex none{};
    for (const auto& q : BoxQuads) {
        const auto a = at[static_cast<std::size_t>(q[0])];
        const auto b = at[static_cast<std::size_t>(q[1])];
        const auto c = at[static_cast<std::size_t>(q[2])];
        const auto d = at[static_cast<std::size_t>(q[3])];
        if (triangles) {
            mesh.AddFace(a, b, c, none, F::Edge, F::Edge, F::None, F::None);
            mesh.AddFace(c, d, a, none, F::Edge, F::Edge, F::None, F::None);
        } else {
            mesh.AddFace(a, b, c, d, F::Edge, F::Edge, F::Edge, F::Edge);
        }
    }
}

/// A box mesh from corners.
inline PolygonMesh BoxMesh(const std::array<PointF, 8>& corners, bool triangles = false) {
    PolygonMesh mesh;
    AddBox(mesh, corners, triangles);
    return mesh;
}

/// Checks the list invariants: `Index` is the list position, every face is listed at each
/// vertex it holds, and every listed face is valid and holds the vertex.
inline void ExpectConsistentLists(const PolygonMesh& mesh) {
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        const PolygonMesh::Vertex v = mesh.GetAtVertex(i);
        ASSERT_EQ(mesh.Index(v), i);
        for (const PolygonMesh::Face f : mesh.Faces(v)) {
            ASSERT_TRUE(mesh.IsValid(f));
            const auto& corners = mesh.Vertexs(f);
            EXPECT_NE(std::find(corners.begin(), corners.end(), v), corners.end());
        }
    }
    for (int i = 0; i < mesh.FaceCount(); ++i) {
        const PolygonMesh::Face f = mesh.GetAtFace(i);
        ASSERT_EQ(mesh.Index(f), i);
        for (const PolygonMesh::Vertex v : mesh.Vertexs(f)) {
            if (!v.IsNull()) {
                ASSERT_TRUE(mesh.IsValid(v));
                const auto listed = mesh.Faces(v);
                EXPECT_NE(std::find(listed.begin(), listed.end(), f), listed.end());
            }
        }
    }
}

/// Whether every edge shared by two faces runs opposite ways in them: no directed edge occurs
/// twice (degenerate edges are skipped).
inline bool IsConsistentlyOriented(const PolygonMesh& mesh) {
    std::map<std::pair<int, int>, int> directed;
    for (const PolygonMesh::Face f : mesh.Faces()) {
        const auto& c = mesh.Vertexs(f);
        for (std::size_t k = 0; k < 4; ++k) {
            const int a = mesh.Index(c[k]);
            const int b = mesh.Index(c[(k + 1) % 4]);
            if (a != b && ++directed[{a, b}] > 1) {
                return false;
            }
        }
    }
    return true;
}

/// The corner points of a face in order.
inline std::array<PointF, 4> FacePoints(const PolygonMesh& mesh, PolygonMesh::Face face) {
    std::array<PointF, 4> p{};
    for (std::size_t k = 0; k < 4; ++k) {
        p[k] = mesh.Point(mesh.Vertexs(face)[k]);
    }
    return p;
}

} // namespace Ostrel::Math::Testing
