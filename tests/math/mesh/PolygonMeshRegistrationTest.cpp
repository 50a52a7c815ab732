#include "ostrel/math/mesh/PolygonMesh.h"
#include "ostrel/platform/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace Ostrel::Math {
namespace {

using F = PolygonMesh::FaceEdgeFlags;

// Two triangles (0, 1, 2, 2) and (0, 2, 3, 3) sharing the edge 0–2.
PolygonMesh TwoTriangles() {
    PolygonMesh mesh;
    for (const PointF p : {PointF{0, 0, 0}, PointF{1, 0, 0}, PointF{1, 1, 0}, PointF{0, 1, 0}}) {
        (void)mesh.AddVertex(p, false);
    }
    mesh.AddFace(0, 1, 2, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    mesh.AddFace(0, 2, 3, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    return mesh;
}

TEST(PolygonMeshSetFaces, KeepsTheGivenOrderAndRepeats) {
    PolygonMesh mesh = TwoTriangles();
    const PolygonMesh::Face f0 = mesh.Faces()[0];
    const PolygonMesh::Face f1 = mesh.Faces()[1];
    const std::vector<PolygonMesh::Face> list{f1, f0, f1};
    mesh.SetFaces(mesh.Vertexs()[0], list);
    const auto faces = mesh.Faces(mesh.Vertexs()[0]);
    EXPECT_EQ(std::vector<PolygonMesh::Face>(faces.begin(), faces.end()), list);
    // The edited list is what the members then read: removing face 1 unregisters every entry of it.
    mesh.RemoveAtFace(1);
    ASSERT_EQ(mesh.Faces(mesh.Vertexs()[0]).size(), 1U);
    EXPECT_EQ(mesh.Faces(mesh.Vertexs()[0])[0], mesh.Faces()[0]);
}

TEST(PolygonMeshSetFaces, RefusesListsThatBreakTheRegistration) {
    PolygonMesh mesh = TwoTriangles();
    const PolygonMesh::Vertex v1 = mesh.Vertexs()[1];
    const PolygonMesh::Face f0 = mesh.Faces()[0];
    const PolygonMesh::Face f1 = mesh.Faces()[1];
    const std::vector<std::vector<PolygonMesh::Face>> refused{
        {},           // face 0 holds vertex 1 but is left out
        {f0, f1},     // face 1 does not hold vertex 1
        {f0, {}},     // a null handle
        {f0, {7, 1}}, // a handle of no face here
    };
    for (const auto& list : refused) {
        EXPECT_THROW(mesh.SetFaces(v1, list), System::ArgumentException) << list.size();
        ASSERT_EQ(mesh.Faces(v1).size(), 1U); // unchanged
    }
    const PolygonMesh::Vertex removed = mesh.Vertexs()[3];
    mesh.RemoveAtVertex(3);
    EXPECT_THROW(mesh.SetFaces(removed, std::vector<PolygonMesh::Face>{}), System::ArgumentException);
}

} // namespace
} // namespace Ostrel::Math
