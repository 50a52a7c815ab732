/*
 * Checks editing, measuring, transforming and copying of a Mesh, by building small meshes by hand
 * and comparing points, normals and face corners with worked values. Faces point at their vertices
 * and vertices list their faces, so the editing and copying tests look at both directions:
 * AllCorners turns the pointers into vertex positions, while Registrations counts the entries on
 * the vertex side. Steps within a test often build on each other, so an expected value can depend
 * on the calls above it.
 */
#include "ostrel/math/mesh/Mesh.h"

#include "ostrel/math/vector/Matrix.h"
#include "ostrel/platform/Exceptions.h"

#include "MeshFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Ostrel::Math {
namespace {

using F = Mesh::FaceEdgeFlags;
using Testing::AllCorners;
using Corners = std::vector<std::array<int, 4>>;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Four vertices of a square and one triangle face per given normal, all on them.
Mesh FacesWithNormals(std::initializer_list<PointF> normals) {
    Mesh mesh;
    mesh.AddVertex(PointFArray{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, 5, 5}});
    // shift wraps through 0 to 3, giving corners 0-1-2, 1-2-3, 2-3-0, 3-0-1 and then 0-1-2 again,
    // so vertex 4 belongs to no face. The third corner is passed twice to make a triangle.
    short shift = 0;
    for (const PointF& normal : normals) {
        mesh.AddSafeFace(shift, static_cast<short>((shift + 1) % 4), static_cast<short>((shift + 2) % 4),
                         static_cast<short>((shift + 2) % 4), 0, normal);
        shift = static_cast<short>((shift + 1) % 4);
    }
    return mesh;
}

std::vector<float> NormalZ(const Mesh& mesh) {
    std::vector<float> z;
    for (const auto& face : mesh.Faces()) {
        z.push_back(face->Normal.Z);
    }
    return z;
}

// A triangle repeats its last corner yet adds 3 here, not 4: three triangles give 9 and two give
// 6. A higher count after a deletion would mean that a vertex still lists a removed face.
int Registrations(const Mesh& mesh) {
    int count = 0;
    for (const auto& vertex : mesh.Vertexs()) {
        count += static_cast<int>(vertex->Faces.size());
    }
    return count;
}

TEST(MeshConstruction, CapacitiesAndVertexLists) {
    EXPECT_THROW(Mesh(-1, 0), System::ArgumentOutOfRangeException);
    Mesh mesh(4, 2);
    mesh.AddVertex(PointArray{{1.5, 2, 3}, {0.1, 0, 0}});
    mesh.AddVertex(PointFArray{{4, 5, 6}});
    const PointArray points = mesh.GetVertexPoints();
    ASSERT_EQ(points.Count(), 3);
    EXPECT_EQ(points[0], Point(1.5, 2, 3));
    EXPECT_EQ(points[1].X, static_cast<double>(0.1f)); // narrowed to single precision
    EXPECT_EQ(points[2], Point(4, 5, 6));
    mesh.SetupVertexIndex();
    EXPECT_EQ(mesh.Vertexs()[2]->index, 2);
}

TEST(MeshEditing, DeleteBackFaceKeepsFrontAndNaNFacesInOrder) {
    Mesh mesh = FacesWithNormals({{0, 0, 1}, {1, 0, 0.0005f}, {0, 0, -1}, {0, NaN, NaN}, {0, 0.6f, 0.8f}});
    mesh.DeleteBackFace();
    const std::vector<float> z = NormalZ(mesh);
    // The normal with Z = 0.0005 goes along with the one at -1, so a face seen almost edge-on
    // counts as a back face. The NaN face survives until DeleteNanFace.
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0], 1.0f);
    EXPECT_TRUE(std::isnan(z[1]));
    EXPECT_EQ(z[2], 0.8f);
    EXPECT_EQ(Registrations(mesh), 9);

    mesh.DeleteNanFace();
    EXPECT_EQ(NormalZ(mesh), (std::vector<float>{1.0f, 0.8f}));
    EXPECT_EQ(Registrations(mesh), 6);
    // The count alone could hide a wrong entry, so each remaining face must also be found in the
    // list of each of its corners.
    for (const auto& face : mesh.Faces()) {
        for (const Mesh::Vertex* vertex : face->Vertexs) {
            EXPECT_NE(std::find(vertex->Faces.begin(), vertex->Faces.end(), face.get()), vertex->Faces.end());
        }
    }
}

TEST(MeshEditing, PurgeVertexRemovesUnusedVerticesKeepingOrder) {
    Mesh mesh;
    mesh.AddVertex(PointFArray{{9, 9, 9}, {0, 0, 0}, {8, 8, 8}, {10, 0, 0}, {10, 10, 0}, {7, 7, 7}});
    mesh.AddFace(1, 3, 4, 4);
    mesh.Vertexs()[0]->Faces.clear(); // already empty; a held vertex emptied by hand stays below
    mesh.Vertexs()[3]->Faces.clear();
    mesh.PurgeVertex();
    EXPECT_EQ(mesh.GetVertexPoints(), (PointArray{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
    // Old positions 1, 3 and 4 become 0, 1 and 2. Vertex 3 survives with an empty face list
    // because the face still uses it as a corner.
    EXPECT_EQ(AllCorners(mesh), (Corners{{0, 1, 2, 2}}));
}

TEST(MeshBounds, RangeAndPlanRange) {
    Mesh empty;
    EXPECT_EQ(empty.GetRange().Min, PointF());
    EXPECT_EQ(empty.GetRange().Max, PointF());
    EXPECT_EQ(empty.GetRangeXY(), System::Drawing::RectangleF());

    Mesh mesh;
    mesh.AddVertex(PointFArray{{1, -2, 3}, {4, 5, -6}, {-1, 0, 0}});
    EXPECT_EQ(mesh.GetRange().Min, PointF(-1, -2, -6));
    EXPECT_EQ(mesh.GetRange().Max, PointF(4, 5, 3));
    // Corner, then size: the width is 4 - (-1) = 5 and the height 5 - (-2) = 7.
    EXPECT_EQ(mesh.GetRangeXY(), System::Drawing::RectangleF(-1, -2, 5, 7));
}

TEST(MeshTransforms, MoveRotateReverseScale) {
    Mesh mesh;
    mesh.AddVertexAndFace(PointF(0, 0, 0), PointF(10, 0, 0), PointF(10, 10, 0), PointF(0, 10, 0));
    mesh += PointF(1, 2, 3);
    EXPECT_EQ(mesh.Vertexs()[1]->Point, PointF(11, 2, 3));
    EXPECT_EQ(mesh.Faces()[0]->Normal, PointF(0, 0, 1));

    mesh *= 2.0;
    EXPECT_EQ(mesh.Vertexs()[1]->Point, PointF(22, 4, 6));
    EXPECT_EQ(mesh.Faces()[0]->Normal, PointF(0, 0, 1));

    // Mirroring Y and Z together equals a half turn about X, so the corner order still agrees with
    // the flipped normal and stays 0, 1, 2, 3.
    mesh.Reverse(false, true, true);
    EXPECT_EQ(mesh.Vertexs()[1]->Point, PointF(22, -4, -6));
    EXPECT_EQ(mesh.Faces()[0]->Normal, PointF(0, -0.0f, -1));
    EXPECT_EQ(AllCorners(mesh), (Corners{{0, 1, 2, 3}}));

    mesh *= Matrix::RotationX(90);
    const PointF normal = mesh.Faces()[0]->Normal;
    EXPECT_NEAR(normal.Y, 1.0f, 1e-6); // (0, 0, −1) turned a quarter about X
    EXPECT_NEAR(normal.Z, 0.0f, 1e-6);
    // The quarter turn maps (y, z) to (-z, y), so (22, -4, -6) becomes (22, 6, -4).
    EXPECT_NEAR(mesh.Vertexs()[1]->Point.Y, 6.0f, 1e-5);
    EXPECT_NEAR(mesh.Vertexs()[1]->Point.Z, -4.0f, 1e-5);
}

TEST(MeshClone, ReproducesSplitFacesAndIsIndependent) {
    Mesh mesh;
    mesh.AddVertex(PointFArray{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 4}, {5, 5, 9}});
    // The fourth corner is lifted to z = 4, so the quadrilateral is not flat and is stored as two
    // triangles; with the face added next the mesh has 3 faces.
    mesh.AddFace(0, 1, 2, 3, F::Edge, F::FrontOnly, F::None, F::Edge);
    mesh.AddSafeFace(0, 1, 4, 4, 0xF001, PointF(0, 3, 0));
    mesh.Moved = true;
    mesh.GetDrawLine(nullptr, nullptr);

    const Mesh copy = mesh.Clone();
    EXPECT_FALSE(copy.Moved);
    EXPECT_EQ(copy.GetVertexPoints(), mesh.GetVertexPoints());
    EXPECT_EQ(AllCorners(copy), AllCorners(mesh));
    ASSERT_EQ(copy.Faces().size(), 3u);
    for (std::size_t i = 0; i < copy.Faces().size(); ++i) {
        EXPECT_EQ(copy.Faces()[i]->Edges, mesh.Faces()[i]->Edges);
        EXPECT_EQ(copy.Faces()[i]->Normal, mesh.Faces()[i]->Normal);
        EXPECT_NE(copy.Faces()[i]->Vertexs[0], mesh.Faces()[i]->Vertexs[0]);
    }
    EXPECT_EQ(Registrations(copy), Registrations(mesh));
    EXPECT_EQ(mesh.Vertexs()[4]->index, 4);
    // The copy's vertices start with index 0 although the source's are numbered by now.
    EXPECT_EQ(copy.Vertexs()[4]->index, 0);

    Mesh changed = copy;
    changed.Move(PointF(1, 0, 0));
    changed.DeleteBackFace();
    EXPECT_EQ(copy.Faces().size(), 3u);
    EXPECT_EQ(copy.Vertexs()[1]->Point, PointF(10, 0, 0));

    Mesh moved = std::move(changed);
    // After a move, the corners must point at the vertices the new mesh holds, not at those of the
    // mesh moved from.
    EXPECT_EQ(moved.Faces()[0]->Vertexs[0], moved.Vertexs()[0].get());
}

} // namespace
} // namespace Ostrel::Math
