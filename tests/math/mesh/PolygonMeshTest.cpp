/*
 * Exercises PolygonMesh by building small meshes and checking vertex merging, face registration,
 * removal, copying, geometry and the round trip to the display Mesh. Cases reach vertices and
 * faces both by position and by handle, and several check that a handle stays correct while its
 * position moves. ExpectIndexesArePositions is the shared consistency check run after lists have
 * been edited. The last cases feed random or awkward point lists to ExpectSameAsOneByOne, which
 * takes repeated single AddVertex calls as the reference for the bulk AddVertexs.
 */
#include "ostrel/math/mesh/PolygonMesh.h"

#include "ostrel/math/vector/Matrix.h"
#include "ostrel/platform/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace Ostrel::Math {
namespace {

using F = Mesh::FaceEdgeFlags;
using V = PolygonMesh::Vertex;

// NaN compares unequal even to itself, so a point holding it cannot match an equal-looking one,
// and checks on it need std::isnan.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

std::vector<float> Xs(const PolygonMesh& mesh) {
    std::vector<float> x;
    for (const V v : mesh.Vertexs()) {
        x.push_back(mesh.Point(v).X);
    }
    return x;
}

// Checks two rules that edits must keep: a handle's Index equals its position in the list, and a
// face is found in the face list of each vertex it holds. The second is checked from face to
// vertex only.
void ExpectIndexesArePositions(const PolygonMesh& mesh) {
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        EXPECT_EQ(mesh.Index(mesh.GetAtVertex(i)), i);
    }
    for (int i = 0; i < mesh.FaceCount(); ++i) {
        const PolygonMesh::Face face = mesh.GetAtFace(i);
        EXPECT_EQ(mesh.Index(face), i);
        for (const V corner : mesh.Vertexs(face)) {
            // A face made by AddSafeFace can hold null corners, which have no face list to look
            // in.
            if (!corner.IsNull()) {
                const auto listed = mesh.Faces(corner);
                EXPECT_NE(std::find(listed.begin(), listed.end(), face), listed.end());
            }
        }
    }
}

// A unit square face (0,0)-(1,0)-(1,1)-(0,1) in the plane Z = z, corners merged exactly.
PolygonMesh Square(float z = 0.0f) {
    PolygonMesh mesh;
    mesh.AddVertexAndFace({0, 0, z}, {1, 0, z}, {1, 1, z}, {0, 1, z});
    return mesh;
}

// The final bool selects the sorted, merging insert. Handles must follow their vertex when a later
// insert in front of it shifts the positions.
TEST(PolygonMeshTest, SortedAddVertexInsertsByXAndRenumbers) {
    PolygonMesh mesh;
    const V first = mesh.AddVertex({5, 0, 0}, 0.001f, true);
    EXPECT_EQ(mesh.Index(first), 0);
    mesh.AddVertex({7, 0, 0}, 0.001f, true);
    // X = 1 belongs before 5, so this goes to position 0 and moves the first vertex to 1; its
    // handle must report the new position.
    const V front = mesh.AddVertex({1, 0, 0}, 0.001f, true);
    EXPECT_EQ(Xs(mesh), (std::vector<float>{1, 5, 7}));
    EXPECT_EQ(mesh.Index(front), 0);
    EXPECT_EQ(mesh.Index(first), 1);
    // Off by 0.0005 in X and in Y, within the tolerance of 0.001, so the existing handle comes
    // back and no vertex is added.
    EXPECT_EQ(mesh.AddVertex({5.0005f, 0.0005f, 0}, 0.001f, true), first);
    EXPECT_EQ(mesh.AddVertex({7, 0, 0}, true), mesh.GetAtVertex(2));
    // With false there is no merging even for an equal point: the mesh now holds 1, 5, 7 and a
    // second 7, hence the count of 4.
    mesh.AddVertex({7, 0, 0}, false);
    EXPECT_EQ(mesh.VertexCount(), 4);
    ExpectIndexesArePositions(mesh);
}

TEST(PolygonMeshTest, SortedScanStopsAtTheInsertionPosition) {
    // (1.0004, 0) is near the new point but lies after (1.0002, 5), where the point is inserted.
    PolygonMesh mesh;
    mesh.AddVertex({1.0002f, 5, 0}, 0.001f, true);
    // Near the first vertex in X but 5 away in Y, so the two stay separate and the mesh starts
    // with two vertices.
    mesh.AddVertex({1.0004f, 0, 0}, 0.001f, true);
    // The new X of 1.0 sorts before 1.0002, so the scan ends at position 0 and never reaches the
    // vertex only 0.0004 away. Merging with it would leave 2 vertices instead of 3.
    const V added = mesh.AddVertex({1.0f, 0, 0}, 0.001f, true);
    EXPECT_EQ(mesh.VertexCount(), 3);
    EXPECT_EQ(mesh.Index(added), 0);
}

TEST(PolygonMeshTest, AddFaceRepeatsTheLastVertexAndRegistersEachSlot) {
    PolygonMesh mesh;
    const V a = mesh.AddVertex({0, 0, 0}, false);
    const V b = mesh.AddVertex({1, 0, 0}, false);
    const V c = mesh.AddVertex({0, 1, 0}, false);
    // The null slot is dropped together with its own flag, Hide. The remaining a, b, c move up
    // with Edge, FrontOnly, None, and the last pair, c with None, fills the fourth slot.
    mesh.AddFace(a, V{}, b, c, F::Edge, F::Hide, F::FrontOnly, F::None);
    ASSERT_EQ(mesh.FaceCount(), 1);
    const PolygonMesh::Face face = mesh.GetAtFace(0);
    EXPECT_EQ(mesh.Vertexs(face), (std::array<V, 4>{a, b, c, c}));
    EXPECT_EQ(mesh.Flags(face), (std::array<F, 4>{F::Edge, F::FrontOnly, F::None, F::None}));
    // c fills two slots of the one face, so the face is registered with it twice. VertexCount
    // still counts it once and gives 3.
    EXPECT_EQ(mesh.Faces(c).size(), 2U);
    EXPECT_EQ(mesh.VertexCount(face), 3);
    EXPECT_TRUE(mesh.IsTriangle(face));
    mesh.AddFace(V{}, V{}, V{}, V{}, F::None, F::None, F::None, F::None);
    // With three vertices the valid positions are 0 to 2, so all four are out of range. Like the
    // four null handles before, this leaves no corner and adds no face.
    mesh.AddFace(-1, 3, 9, -5, F::None, F::None, F::None, F::None);
    EXPECT_EQ(mesh.FaceCount(), 1);
}

TEST(PolygonMeshTest, SafeFaceKeepsEmptySlotsAndQueriesRefuseThem) {
    PolygonMesh mesh = Square();
    // Position 7 does not exist in a mesh of four vertices. Unlike AddFace, AddSafeFace leaves
    // that slot null in place instead of closing the gap, so slot 3 still holds vertex 2.
    mesh.AddSafeFace(0, 1, 7, 2, F::Edge, F::Edge, F::Edge, F::Edge);
    const PolygonMesh::Face face = mesh.GetAtFace(1);
    EXPECT_TRUE(mesh.Vertexs(face)[2].IsNull());
    EXPECT_EQ(mesh.VertexCount(face), 3);
    EXPECT_THROW(static_cast<void>(mesh.Normal(face)), System::ArgumentException);
    // Two filled slots reach the display mesh as a degenerate face, which it rejects.
    EXPECT_EQ(mesh.CreateMesh().Faces().size(), 2U);
}

TEST(PolygonMeshTest, AddMeshSharesCornersAndKeepsEachEdgesFlags) {
    Mesh display;
    // Five points serve two faces that share corners 1 and 2. If the import copied corners per
    // face, the vertex count would be above 5.
    display.AddVertex(PointFArray{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}});
    display.AddFace(0, 1, 2, 3, F::Edge, F::FrontOnly, F::None, F::Edge);
    display.AddFace(1, 4, 2, 2, F::Edge, F::Edge, F::Hide, F::Hide);
    PolygonMesh mesh;
    mesh.Add(&display);
    mesh.Add(static_cast<const Mesh*>(nullptr));
    EXPECT_EQ(mesh.VertexCount(), 5);
    ASSERT_EQ(mesh.FaceCount(), 2);
    const auto& flags = mesh.Flags(mesh.GetAtFace(0));
    EXPECT_EQ(flags, (std::array<F, 4>{F::Edge, F::FrontOnly, F::None, F::Edge}));
    // The exact merge finds the imported vertex at (1, 0, 0) instead of adding one. Both faces use
    // it once, so its list holds two entries.
    EXPECT_EQ(mesh.Faces(mesh.AddVertex({1, 0, 0}, true)).size(), 2U);
    ExpectIndexesArePositions(mesh);
    // And back: the same faces reach the display mesh.
    const Mesh again = mesh.CreateMesh();
    EXPECT_EQ(again.Faces().size(), 2U);
    EXPECT_EQ(again.Faces()[0]->Edges, display.Faces()[0]->Edges);
}

// Removing a vertex must also remove the faces that hold it, close the gaps in both lists and
// leave the old handles invalid, not pointing at whatever takes their place.
TEST(PolygonMeshTest, RemoveAtVertexRemovesItsFacesAndRetiresHandles) {
    PolygonMesh mesh;
    for (const PointF p :
         {PointF{0, 0, 0}, PointF{1, 0, 0}, PointF{1, 1, 0}, PointF{0, 1, 0}, PointF{2, 0, 0}}) {
        mesh.AddVertex(p, false);
    }
    mesh.AddFace(0, 1, 2, 3, F::None, F::None, F::None, F::None);
    mesh.AddFace(3, 2, 4, 4, F::None, F::None, F::None, F::None);
    mesh.AddFace(1, 4, 2, 2, F::None, F::None, F::None, F::None);
    const PolygonMesh::Face kept = mesh.GetAtFace(2);
    const PolygonMesh::Face gone = mesh.GetAtFace(0);
    const V removed = mesh.GetAtVertex(3);
    // Vertex 3 is a corner of faces 0 and 1, so both go. Face 2 uses only 1, 4 and 2; it survives
    // and moves to position 0.
    mesh.RemoveAtVertex(3);
    EXPECT_EQ(mesh.VertexCount(), 4);
    EXPECT_EQ(mesh.FaceCount(), 1);
    EXPECT_EQ(mesh.Index(kept), 0);
    EXPECT_FALSE(mesh.IsValid(removed));
    EXPECT_FALSE(mesh.IsValid(gone));
    EXPECT_THROW(static_cast<void>(mesh.Point(removed)), System::ArgumentException);
    // A new vertex may take the freed slot; the old handle still reads as removed.
    const V fresh = mesh.AddVertex({9, 9, 9}, false);
    EXPECT_NE(fresh, removed);
    EXPECT_FALSE(mesh.IsValid(removed));
    ExpectIndexesArePositions(mesh);
    // Removal at a position that does not exist is ignored, while GetAtVertex and ReverseAtFace
    // throw for one. Five vertices and one face remain, so 5 and 1 are the first positions past
    // the end.
    mesh.RemoveAtFace(5);
    mesh.RemoveAtVertex(-1);
    EXPECT_EQ(mesh.FaceCount(), 1);
    EXPECT_THROW(static_cast<void>(mesh.GetAtVertex(5)), System::ArgumentOutOfRangeException);
    EXPECT_THROW(mesh.ReverseAtFace(1), System::ArgumentOutOfRangeException);
}

TEST(PolygonMeshTest, CopyIsIndependentAndHandlesCarryOver) {
    PolygonMesh source = Square();
    const V corner = source.GetAtVertex(2);
    const PointF before = source.Point(corner);
    PolygonMesh copy;
    copy.Copy(source);
    // The copy is edited through a position and then read through a handle taken from the source,
    // which shows that handles name the same vertex in both meshes while the data is separate.
    copy.SetAtPoint(2, Point(5, 5, 5));
    copy.RemoveAtFace(0);
    EXPECT_EQ(source.Point(corner), before);
    EXPECT_EQ(copy.Point(corner), PointF(5, 5, 5));
    EXPECT_EQ(source.FaceCount(), 1);
    EXPECT_TRUE(copy.Faces(corner).empty());

    PolygonMesh twice = source.Clone();
    // Source and target are the same object, so the lists being read are also growing. Only the
    // original 4 vertices and 1 face may be added, unmerged, with corner positions shifted by 4:
    // old corner 0 becomes 4.
    twice.Add(&twice);
    EXPECT_EQ(twice.VertexCount(), 8);
    EXPECT_EQ(twice.FaceCount(), 2);
    EXPECT_EQ(twice.Index(twice.Vertexs(twice.GetAtFace(1))[0]), 4);
    ExpectIndexesArePositions(twice);
}

TEST(PolygonMeshTest, ReversalKeepsEachFlagWithItsEdge) {
    PolygonMesh mesh;
    mesh.AddVertexAndFace({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1});
    mesh.SetAtEdgeFlag(0, 0, F::Hide);
    const PolygonMesh::Face face = mesh.GetAtFace(0);
    const auto corners = mesh.Vertexs(face);
    // Edge i runs from corner i to the next. Corner 0 stays first and the order becomes 0, 3, 2,
    // 1, so the flags must be reversed as a whole: new edges 0 to 3 are old edges 3 to 0.
    mesh.ReverseAtFace(face);
    EXPECT_EQ(mesh.Vertexs(face), (std::array<V, 4>{corners[0], corners[3], corners[2], corners[1]}));
    // Old edge 0 (corner 0 to 1) is now edge 3 (corner 1 back to 0).
    EXPECT_EQ(mesh.Flags(face)[3], F::Hide);
    mesh.ReverseAtFace(face);
    EXPECT_EQ(mesh.Vertexs(face), corners);
    EXPECT_EQ(mesh.Flags(face)[0], F::Hide);
}

// Negating axes moves each face's normal as it moves any vector: a mirror (one or three axes)
// reverses the faces to get there, a half turn (two axes) and no change keep the corner order.
TEST(PolygonMeshTest, ReverseKeepsEachFaceOutwardForEveryAxisChoice) {
    // Each bit of the counter switches one axis, so 0 to 7 covers all combinations; 3, for
    // example, negates X and Y.
    for (int axes = 0; axes < 8; ++axes) {
        const bool x = (axes & 1) != 0;
        const bool y = (axes & 2) != 0;
        const bool z = (axes & 4) != 0;
        SCOPED_TRACE(axes);
        PolygonMesh slope; // a plane leaning in X and Y
        // The corners lie on z = x + 2y, so the unit normal is about (-0.41, -0.82, 0.41). No
        // component is near zero, so a wrong sign shows up on each axis.
        slope.AddVertexAndFace({0, 0, 0}, {1, 0, 1}, {1, 1, 3}, {0, 1, 2});
        const auto face = slope.GetAtFace(0);
        const auto corners = slope.Vertexs(face);
        const Point before = slope.Normal(face);
        ASSERT_GT(std::abs(before.X), 0.3);
        ASSERT_GT(std::abs(before.Y), 0.3);
        slope.Reverse(x, y, z);
        const Point after = slope.Normal(face);
        EXPECT_NEAR(after.X, x ? -before.X : before.X, 1e-6);
        EXPECT_NEAR(after.Y, y ? -before.Y : before.Y, 1e-6);
        EXPECT_NEAR(after.Z, z ? -before.Z : before.Z, 1e-6);
        // An odd number of negated axes is a mirror: 1, 2, 4 and 7 reverse the corners, while 0,
        // 3, 5 and 6 keep them. Without that reversal a mirrored face would have its normal
        // pointing the opposite way.
        const bool mirror = (x + y + z) % 2 == 1;
        EXPECT_EQ(slope.Vertexs(face) == corners, !mirror);
    }
}

TEST(PolygonMeshTest, TransformsMoveEveryPoint) {
    // Corner 0 goes from (0, 0, 0) to (1, 2, 3), then (2, 4, 6), then (2, -4, 3). The order
    // matters, since scaling before the move would give another result.
    PolygonMesh mesh = Square();
    mesh += PointF(1, 2, 3);
    mesh *= 2.0;
    mesh.Scale(1.0, -1.0, 0.5);
    EXPECT_EQ(mesh.Point(mesh.GetAtVertex(0)), PointF(2, -4, 3));
    // The angle is in degrees. A quarter turn sends (x, y) to (-y, x), so (2, -4) becomes (4, 2),
    // compared with a tolerance because the sine and cosine are rounded.
    mesh *= Matrix::RotationZ(90.0);
    const PointF turned = mesh.Point(mesh.GetAtVertex(0));
    EXPECT_NEAR(turned.X, 4.0f, 1e-5f);
    EXPECT_NEAR(turned.Y, 2.0f, 1e-5f);
    EXPECT_EQ(PolygonMesh().CenterPoint(), PointF());
}

TEST(PolygonMeshTest, NormalsAndSizesOfTriangleSquareAndBentQuad) {
    PolygonMesh mesh = Square();
    // Repeating the last corner makes this a triangle. Its legs are 4 and 3, which gives the area
    // of 6 checked below.
    mesh.AddVertexAndFace({0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {0, 3, 0});
    mesh.AddVertexAndFace({0, 0, 5}, {2, 0, 5}, {2, 2, 5}, {0, 2, 6});
    const auto square = mesh.GetAtFace(0);
    const auto triangle = mesh.GetAtFace(1);
    const auto bent = mesh.GetAtFace(2);
    EXPECT_EQ(mesh.GetSizes(square), std::vector<double>{0.0});
    ASSERT_EQ(mesh.GetSizes(triangle).size(), 1U);
    EXPECT_NEAR(mesh.GetSizes(triangle)[0], 6.0, 1e-9);
    EXPECT_NEAR(mesh.Normal(triangle).Z, 1.0, 1e-12);
    EXPECT_TRUE(mesh.IsRectangle(square));
    EXPECT_FALSE(mesh.IsRectangleWithTwist(square));

    int vertexA = -1;
    int vertexB = -1;
    Point normalA;
    Point normalB;
    // The call returns, for each of the two triangles, the corner off the fold and the triangle's
    // normal. For a flat face it reports false, as the square shows.
    ASSERT_TRUE(mesh.IsRectangleWithTwist(bent, vertexA, normalA, vertexB, normalB));
    EXPECT_EQ(vertexA, 1); // corner 3 lies above the plane of 0, 1, 2: bent along 0–2
    EXPECT_EQ(vertexB, 3);
    EXPECT_NEAR(normalA.Z, 1.0, 1e-12);
    EXPECT_LT(normalB.Z, 1.0);
    // Corner 0 lies on the fold and belongs to both triangles; the first triangle's normal is the
    // one returned for it.
    EXPECT_EQ(mesh.GetNormal(bent, 0), normalA);
    EXPECT_EQ(mesh.GetNormal(bent, 3), normalB);
    EXPECT_EQ(mesh.GetNormals(bent).size(), 2U);
    const auto sizes = mesh.GetSizes(bent);
    ASSERT_EQ(sizes.size(), 2U);
    EXPECT_NEAR(sizes[0], 2.0, 1e-9);
    EXPECT_NEAR(sizes[1], std::sqrt(6.0), 1e-9); // triangle (0, 3, 2): |(0,2,1) x (2,2,0)| / 2

    const auto triangles = mesh.GetTriangles(square);
    ASSERT_EQ(triangles.size(), 2U); // (1, 2, 3) and (3, 0, 1) for a planar quadrilateral
    // Edge(0) is a corner's position, not a direction: (1, 0, 0) is corner 1 itself, while the
    // vector from corner 1 to corner 2 would be (0, 1, 0).
    EXPECT_EQ(triangles[0].Edge(0), Point(1, 0, 0));
    EXPECT_EQ(triangles[1].Edge(0), Point(0, 1, 0));
    EXPECT_EQ(mesh.GetTriangles(bent)[0].Edge(0), Point(0, 0, 5));
}

TEST(PolygonMeshTest, QuadBentAlongTheOtherDiagonal) {
    // Corner 3 lies below the plane of 0, 1, 2: the face bends along 1–3.
    PolygonMesh mesh;
    mesh.AddVertexAndFace({0, 0, 5}, {2, 0, 5}, {2, 2, 5}, {0, 2, 4});
    const auto face = mesh.GetAtFace(0);
    int vertexA = -1;
    int vertexB = -1;
    Point normalA;
    Point normalB;
    ASSERT_TRUE(mesh.IsRectangleWithTwist(face, vertexA, normalA, vertexB, normalB));
    EXPECT_EQ(vertexA, 0);
    EXPECT_EQ(vertexB, 2);
    // Cross products of the edges: (2, 0, 0) x (0, 2, -1) = (0, 2, 4) here, and (0, 2, 0) x (-2,
    // 0, -1) = (-2, 0, 4) for the other triangle. Both have length sqrt(20), so each area is
    // sqrt(5).
    const Point n301 = Point(0, 2, 4).UnitVector();  // triangle (3, 0, 1)
    const Point n123 = Point(-2, 0, 4).UnitVector(); // triangle (1, 2, 3)
    EXPECT_TRUE((normalA - n301).IsNear(1e-12));
    EXPECT_TRUE((normalB - n123).IsNear(1e-12));
    // Corners 1 and 3 lie on the fold, and each takes the normal of the triangle that starts with
    // it: 3 that of (3, 0, 1), and 1 that of (1, 2, 3).
    for (const int corner : {0, 3}) {
        EXPECT_TRUE((mesh.GetNormal(face, corner) - n301).IsNear(1e-12)) << corner;
    }
    for (const int corner : {1, 2}) {
        EXPECT_TRUE((mesh.GetNormal(face, corner) - n123).IsNear(1e-12)) << corner;
    }
    const auto sizes = mesh.GetSizes(face);
    ASSERT_EQ(sizes.size(), 2U);
    EXPECT_NEAR(sizes[0], std::sqrt(5.0), 1e-9);
    EXPECT_NEAR(sizes[1], std::sqrt(5.0), 1e-9);
    const auto triangles = mesh.GetTriangles(face);
    ASSERT_EQ(triangles.size(), 2U);
    // The triangles come as (1, 2, 3) and then (3, 0, 1), the opposite order to vertexA and
    // vertexB, so the two results must not be paired by position.
    EXPECT_EQ(triangles[0].Edge(0), Point(2, 0, 5));
    EXPECT_EQ(triangles[1].Edge(0), Point(0, 2, 4));
}

TEST(PolygonMeshTest, RayHitsInsideOnEdgeBehindAndParallel) {
    const PolygonMesh mesh = Square(2.0f);
    const auto face = mesh.GetAtFace(0);
    const Point down(0, 0, -1);
    struct Case {
        Point start;
        Point vector;
        bool hit;
    };
    const Case cases[] = {
        {{0.5, 0.5, 10}, down, true},             // inside
        {{1.0, 0.5, 10}, down, true},             // on an edge
        {{0.0, 0.0, 10}, down, true},             // on a corner
        {{1.5, 0.5, 10}, down, false},            // outside
        {{0.5, 0.5, -10}, down, false},           // pointing away
        {{0.5, -7.5, 10}, Point(0, 1, -1), true}, // oblique, hits at (0.5, 0.5)
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        PointF hit(7, 7, 7);
        // The direction is passed before the start, the reverse of the field order in Case. Both
        // are Point, so swapping them would still compile.
        EXPECT_EQ(mesh.GetCrossPoint(face, cases[i].vector, cases[i].start, hit), cases[i].hit) << i;
        EXPECT_FLOAT_EQ(hit.Z, 2.0f) << i; // the plane hit is written either way
    }
    PointF untouched(7, 7, 7);
    // The ray runs inside the face's own plane and has no single crossing point, so the result is
    // false and the output keeps its old value.
    EXPECT_FALSE(mesh.GetCrossPoint(face, Point(1, 0, 0), Point(0.5, 0.5, 2), untouched));
    EXPECT_EQ(untouched, PointF(7, 7, 7));
}

TEST(PolygonMeshTest, StrictComparisonIgnoresOrderAndStartButNotDirection) {
    PolygonMesh a;
    a.AddVertexAndFace({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0});
    a.AddVertexAndFace({1, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, 1, 0});
    PolygonMesh b;
    // The same triangle as the second face of a, started at another corner, and listed first here.
    // The next face is the square started at (1, 1, 0).
    b.AddVertexAndFace({2, 0, 0}, {1, 1, 0}, {1, 0, 0}, {1, 0, 0});
    b.AddVertexAndFace({1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(a.IsNearStrict(b, 0.001f));
    EXPECT_FALSE(a.IsNear(b, 0.001f)); // vertices listed differently
    PolygonMesh reversed = b.Clone();
    // Face 1 of b is the square. Its corners still match as a set, but they now run the other way
    // round, which the strict comparison must tell apart.
    reversed.ReverseAtFace(1);
    EXPECT_FALSE(a.IsNearStrict(reversed, 0.001f));
    EXPECT_TRUE(a.IsNear(a.Clone(), 0.0001f));
}

TEST(PolygonMeshTest, CreateMeshSkipsFacesPastTheSixteenBitRange) {
    // These arguments create no vertices or faces, since the display mesh ends up with just the
    // 32770 vertices added below.
    PolygonMesh mesh(40000, 2);
    for (int i = 0; i < 32770; ++i) {
        mesh.AddVertex({static_cast<float>(i), static_cast<float>(i % 2), 0}, false);
    }
    mesh.AddFace(0, 1, 2, 2, F::Edge, F::Edge, F::Edge, F::Edge);
    // 32767 is the largest signed 16-bit value, so the first corner still fits but 32768 and 32769
    // do not. The whole face is left out, while all the vertices are still carried over.
    mesh.AddFace(32767, 32768, 32769, 32769, F::Edge, F::Edge, F::Edge, F::Edge);
    const Mesh display = mesh.CreateMesh();
    EXPECT_EQ(display.Vertexs().size(), 32770U);
    ASSERT_EQ(display.Faces().size(), 1U);
    EXPECT_EQ(display.Faces()[0]->Vertexs[0], display.Vertexs()[0].get());
}

// The bulk merge against the point-by-point sorted scan it replaces.
void ExpectSameAsOneByOne(const PolygonMesh& start, const std::vector<PointF>& points, float epsilon,
                          bool exact) {
    // Both runs begin from clones, so they start with equal lists and the caller's mesh can be
    // used again. When exact is true, epsilon is not used.
    PolygonMesh replay = start.Clone();
    std::vector<V> handles;
    for (const PointF p : points) {
        handles.push_back(exact ? replay.AddVertex(p, true) : replay.AddVertex(p, epsilon, true));
    }
    PolygonMesh bulk = start.Clone();
    const std::vector<V> found = exact ? bulk.AddVertexs(points) : bulk.AddVertexs(points, epsilon);
    ASSERT_EQ(bulk.VertexCount(), replay.VertexCount());
    for (int i = 0; i < bulk.VertexCount(); ++i) {
        const PointF p = bulk.Point(bulk.GetAtVertex(i));
        const PointF q = replay.Point(replay.GetAtVertex(i));
        // Plain == would treat -0 and 0 as equal and NaN as different from itself. The sign test
        // shows which of two equal points was kept, and any NaN matches any other.
        const auto same = [](float a, float b) {
            return (a == b && std::signbit(a) == std::signbit(b)) || (std::isnan(a) && std::isnan(b));
        };
        ASSERT_TRUE(same(p.X, q.X) && same(p.Y, q.Y) && same(p.Z, q.Z)) << i;
    }
    ASSERT_EQ(found.size(), handles.size());
    for (std::size_t j = 0; j < found.size(); ++j) {
        // Positions are read only after all points are in, so both sides include the shifts caused
        // by later inserts. Equal positions mean that each input point ended on the same vertex.
        ASSERT_EQ(bulk.Index(found[j]), replay.Index(handles[j])) << j;
    }
    ExpectIndexesArePositions(bulk);
}

TEST(PolygonMeshTest, BulkMergeEqualsTheSortedScanOnNearCoincidentPoints) {
    // A fixed seed gives the generator the same sequence on each run, so a failing round can be
    // repeated.
    std::mt19937 random(18);
    for (int round = 0; round < 60; ++round) {
        const float epsilon = round % 3 == 0 ? 0.001f : 0.01f;
        // Even rounds pack the points into a range of 0.05, only 5 tolerances wide at 0.01, so
        // many are near several others. Odd rounds spread them out to 1.
        std::uniform_real_distribution<float> grid(0.0f, round % 2 == 0 ? 0.05f : 1.0f);
        // Offsets reach 1.5 tolerances per axis, so some shifted copies fall inside the tolerance
        // and others just outside.
        std::uniform_real_distribution<float> jitter(-1.5f * epsilon, 1.5f * epsilon);
        std::vector<PointF> points;
        for (int i = 0; i < 200; ++i) {
            if (!points.empty() && i % 3 == 0) {
                // Taken by value, because push_back may move the vector's storage while the new
                // point is being added.
                const PointF base = points[random() % points.size()];
                points.push_back({base.X + jitter(random), base.Y + jitter(random), base.Z + jitter(random)});
            } else {
                points.push_back({grid(random), grid(random), grid(random) * 0.1f});
            }
        }
        points.push_back({0.0f, NaN, 0.0f});
        // Equal to the next point under == but with a different sign bit, so the comparison
        // reveals which of the two the merge keeps.
        points.push_back({-0.0f, 0.0f, 0.0f});
        points.push_back({0.0f, 0.0f, 0.0f});
        PolygonMesh start;
        // Rounds begin with a list of 0 to 3 vertices, so the bulk merge is tested both on an
        // empty mesh and against existing vertices.
        for (int i = 0; i < round % 4; ++i) {
            start.AddVertex({grid(random), grid(random), 0.0f}, epsilon, true);
        }
        ExpectSameAsOneByOne(start, points, epsilon, false);
        ExpectSameAsOneByOne(start, points, epsilon, true);
    }
}

// Exact merging on corners repeated many times, as triangle soups list them: shared X values,
// ±0, NaN Y, and a start list that already holds equal vertices (a tolerance of 0 merges
// nothing). Enough distinct points that the merge's table grows several times.
TEST(PolygonMeshTest, BulkExactMergeEqualsTheSortedScanOnRepeatedCorners) {
    std::mt19937 random(6);
    std::uniform_int_distribution<int> coordinate(-40, 40);
    const auto pick = [&] {
        // Whole and half steps are exact in float, so repeated picks are truly equal. X has only
        // 81 possible values, which makes many points share one and leaves Y and Z to tell them
        // apart.
        const float x = static_cast<float>(coordinate(random)) * 0.5f;
        // A zero X turns into -0 about half the time. The NaN goes into Z, for about one point in
        // 50.
        return PointF(x == 0.0f && random() % 2 == 0 ? -0.0f : x, static_cast<float>(coordinate(random)),
                      random() % 50 == 0 ? NaN : static_cast<float>(coordinate(random) % 3));
    };
    for (int round = 0; round < 4; ++round) {
        // The pools hold 200, 900, 1600 and 2300 points, and three times as many are drawn from
        // them, so a pool point appears about three times on average.
        std::vector<PointF> pool(static_cast<std::size_t>(200 + 700 * round));
        std::generate(pool.begin(), pool.end(), pick);
        std::vector<PointF> points(pool.size() * 3);
        std::generate(points.begin(), points.end(), [&] { return pool[random() % pool.size()]; });
        PolygonMesh start;
        for (int i = 0; i < 10 * round; ++i) {
            start.AddVertex(pool[random() % pool.size()], 0.0f, true);
        }
        ExpectSameAsOneByOne(start, points, 0.0f, true);
    }
}

// Covers input for which an ordered merge has no sorted X to rely on. The helper checks only that
// bulk and single inserts agree, whatever the resulting order is.
TEST(PolygonMeshTest, BulkMergeFallsBackOnUnsortedListsAndNaNX) {
    PolygonMesh unsorted;
    // Adding with false keeps the order of insertion, so the list stays 5, 1 and is not sorted by
    // X.
    unsorted.AddVertex({5, 0, 0}, false);
    unsorted.AddVertex({1, 0, 0}, false);
    const std::vector<PointF> points{{1.0005f, 0, 0}, {NaN, 0, 0}, {3, 0, 0}, {5, 0, 0}};
    ExpectSameAsOneByOne(unsorted, points, 0.001f, false);
    // The same points on an empty mesh, so here the NaN X alone, not the starting order, is what
    // breaks the sorting.
    ExpectSameAsOneByOne(PolygonMesh(), points, 0.001f, false);
    // With a tolerance of 0 even two equal points count as different, unlike in the exact merge,
    // and the bulk call must keep both as the single inserts do.
    ExpectSameAsOneByOne(PolygonMesh(), {{1, 0, 0}, {1, 0, 0}}, 0.0f, false);
}

} // namespace
} // namespace Ostrel::Math
