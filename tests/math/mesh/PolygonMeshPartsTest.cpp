/*
 * Checks how a polygon mesh turns its faces outwards, splits into connected parts, lists its
 * triangles and recognises boxes and beams. Most tests build a solid from the shared box fixtures,
 * move, turn or damage it, call one member and judge the result by geometry: normals, corner
 * distances and point sets. Where a test reverses or removes a face by number, it relies on the
 * order of `BoxQuads`, with two consecutive faces per side when the box is made of triangles. Each
 * test builds its own meshes, so the tests can run in any order.
 */
#include "ostrel/math/mesh/PolygonMesh.h"

#include "ostrel/math/shape/Box.h"
#include "ostrel/math/vector/Matrix.h"

#include "PolygonMeshFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace Ostrel::Math {
namespace {

using F = Mesh::FaceEdgeFlags;
using V = PolygonMesh::Vertex;
using Testing::BoxCorners;
using Testing::BoxMesh;
using Testing::FacePoints;

// Works on its own copy and keeps the corner order, so `BoxQuads` still fits the moved corners.
std::array<PointF, 8> Moved(std::array<PointF, 8> corners, PointF by) {
    for (PointF& p : corners) {
        p += by;
    }
    return corners;
}

// Every face points away from the centre of its (convex) part.
void ExpectOutward(const PolygonMesh& mesh) {
    // One centre serves the whole mesh, so this suits a single convex solid only; the test with
    // two tubes measures from each tube's own centre instead.
    const Point center(mesh.CenterPoint());
    for (const PolygonMesh::Face face : mesh.Faces()) {
        EXPECT_GT(Point::Dot(mesh.Normal(face), Point(mesh.CenterPoint(face)) - center), 0.0)
            << "face " << mesh.Index(face);
    }
}

// The box's corners are the solid's vertices and its vertices the box's corners.
void ExpectBoxOnVertices(const Box& box, const PolygonMesh& mesh, double tolerance) {
    // Both directions are needed: this loop finds a box corner with no vertex near it, the next
    // one finds a vertex that lies away from all box corners. `Edge(i)` gives a corner point here.
    for (int i = 0; i < 8; ++i) {
        const Point corner = box.Edge(i);
        EXPECT_TRUE(std::any_of(mesh.Vertexs().begin(), mesh.Vertexs().end(),
                                [&](V v) { return corner.Distance(Point(mesh.Point(v))) < tolerance; }))
            << "corner " << i << " " << corner.X << ", " << corner.Y << ", " << corner.Z;
    }
    for (const V v : mesh.Vertexs()) {
        const Point p(mesh.Point(v));
        bool found = false;
        for (int i = 0; i < 8; ++i) {
            found = found || box.Edge(i).Distance(p) < tolerance;
        }
        EXPECT_TRUE(found) << "vertex " << p.X << ", " << p.Y << ", " << p.Z;
    }
}

TEST(PolygonMeshPartsTest, FaceDirectionFixTurnsEveryReversalPatternOfACubeOutwards) {
    for (const bool triangles : {false, true}) {
        const PolygonMesh cube = BoxMesh(BoxCorners(10, 20, 30), triangles);
        const int faceCount = cube.FaceCount();
        // One bit per side of the cube gives 64 patterns, from nothing reversed (0) to everything
        // reversed (63).
        for (int pattern = 0; pattern < (1 << 6); ++pattern) {
            PolygonMesh mesh = cube;
            // Scaling by 6 / faceCount maps a face to its side: quad 3 uses bit 3, while triangles
            // 6 and 7 of twelve give 36 / 12 and 42 / 12, both bit 3.
            for (int f = 0; f < faceCount; ++f) {
                // Triangle pairs share a pattern bit, so mixed quads are covered too.
                if ((pattern >> ((f * 6) / faceCount)) & 1) {
                    mesh.ReverseAtFace(f);
                }
            }
            mesh.FaceDirectionFix();
            SCOPED_TRACE(testing::Message()
                         << "pattern " << pattern << (triangles ? " triangles" : " quads"));
            // Consistency alone would accept pattern 63 left untouched, where all faces agree but
            // point inwards, so the outward check has to follow.
            EXPECT_TRUE(Testing::IsConsistentlyOriented(mesh));
            ExpectOutward(mesh);
        }
    }
}

TEST(PolygonMeshPartsTest, FaceDirectionFixTurnsAllVerticalPartsOutFromTheirOwnCentre) {
    // Two open square tubes, walls only; each lists first the wall facing the other tube, which
    // faces the whole mesh's centre while pointing out of its own tube.
    PolygonMesh mesh;
    // Corners are merged within a tube, so its walls share vertices and are connected. The tubes
    // have no point in common and stay separate parts.
    const auto addTube = [&mesh](const std::array<PointF, 8>& c, std::array<int, 4> order) {
        std::array<V, 8> v{};
        for (std::size_t i = 0; i < 8; ++i) {
            v[i] = mesh.AddVertex(c[i], true);
        }
        for (const int side : order) {
            const auto& q = Testing::BoxQuads[static_cast<std::size_t>(side)];
            mesh.AddFace(v[q[0]], v[q[1]], v[q[2]], v[q[3]], F::Edge, F::Edge, F::Edge, F::Edge);
        }
    };
    addTube(BoxCorners(10, 10, 10), {3, 2, 4, 5});                     // +X wall first
    addTube(Moved(BoxCorners(10, 10, 10), {100, 0, 0}), {5, 2, 3, 4}); // −X wall first
    // Positions count across both tubes, four walls each: 2 is the +Y wall of the first and 6 the
    // +X wall of the second.
    mesh.ReverseAtFace(2);
    mesh.ReverseAtFace(6);
    mesh.FaceDirectionFix();
    EXPECT_TRUE(Testing::IsConsistentlyOriented(mesh));
    for (const PolygonMesh::Face face : mesh.Faces()) {
        const Point c(mesh.CenterPoint(face));
        // The tubes span x 0 to 10 and 100 to 110, so 50 tells their walls apart.
        const Point tubeCenter(c.X < 50 ? 5 : 105, 5, 5);
        EXPECT_GT(Point::Dot(mesh.Normal(face), c - tubeCenter), 0.0) << mesh.Index(face);
    }
}

// Sorted corner points of every face, to compare face sets whatever their order.
std::multiset<std::vector<std::array<float, 3>>> FaceSet(const PolygonMesh& mesh) {
    // Only the order of the faces is ignored. Each face's corners stay in slot order, so a
    // reversed face or another starting corner makes a difference, and the multiset keeps count of
    // equal faces.
    std::multiset<std::vector<std::array<float, 3>>> set;
    for (const PolygonMesh::Face face : mesh.Faces()) {
        std::vector<std::array<float, 3>> corners;
        for (const PointF p : FacePoints(mesh, face)) {
            corners.push_back({p.X, p.Y, p.Z});
        }
        set.insert(corners);
    }
    return set;
}

TEST(PolygonMeshPartsTest, DivideEachObjectPartitionsTheFacesIntoConnectedParts) {
    PolygonMesh mesh;
    Testing::AddBox(mesh, BoxCorners(10, 10, 10));
    Testing::AddBox(mesh, Moved(BoxCorners(5, 5, 5), {50, 0, 0}), true);
    Testing::AddBox(mesh, Moved(BoxCorners(10, 10, 10), {0, 50, 0}));
    // A reversed face must still end up in its own box's part, with its corner order unchanged;
    // the counts and the face sets below check both.
    mesh.ReverseAtFace(3);
    const PolygonMesh before = mesh;
    const auto parts = mesh.DivideEachObject();
    ASSERT_TRUE(parts.has_value());
    ASSERT_EQ(parts->size(), 3U);
    EXPECT_EQ((*parts)[0].FaceCount(), 6);
    EXPECT_EQ((*parts)[1].FaceCount(), 12);
    EXPECT_EQ((*parts)[2].FaceCount(), 6);
    std::multiset<std::vector<std::array<float, 3>>> all;
    for (const PolygonMesh& part : *parts) {
        EXPECT_EQ(part.VertexCount(), 8);
        Testing::ExpectConsistentLists(part);
        const auto set = FaceSet(part);
        all.insert(set.begin(), set.end());
    }
    EXPECT_EQ(all, FaceSet(mesh));
    EXPECT_TRUE(mesh.IsNearStrict(before, 0.0001f)); // unchanged: nothing reversed
    // An empty mesh yields no value rather than an empty list of parts.
    EXPECT_FALSE(PolygonMesh().DivideEachObject().has_value());
}

TEST(PolygonMeshPartsTest, NonManifoldEdgesAreWalkedIntoOneNeighbourOnly) {
    // Three pages on the edge A–B: F runs B → A, G1 also B → A (inconsistent), G2 A → B.
    PolygonMesh mesh;
    const V a = mesh.AddVertex({0, 0, 0}, false);
    const V b = mesh.AddVertex({0, 0, 10}, false);
    const auto page = [&mesh](PointF p, PointF q) {
        return std::array<V, 2>{mesh.AddVertex(p, false), mesh.AddVertex(q, false)};
    };
    const auto f = page({10, 0, 0}, {10, 0, 10});
    const auto g1 = page({0, -10, 0}, {0, -10, 10});
    const auto g2 = page({0, 10, 10}, {0, 10, 0});
    mesh.AddFace(a, f[0], f[1], b, F::Edge, F::Edge, F::Edge, F::Edge);
    // G1 is listed before G2, so simply taking the first other face on A–B would pair F with G1.
    // The expected parts require the neighbour running the opposite way to win, leaving G1 alone
    // although it shares both vertices.
    mesh.AddFace(a, g1[0], g1[1], b, F::Edge, F::Edge, F::Edge, F::Edge);
    mesh.AddFace(b, g2[0], g2[1], a, F::Edge, F::Edge, F::Edge, F::Edge);
    const auto parts = mesh.DivideEachObject();
    ASSERT_TRUE(parts.has_value());
    ASSERT_EQ(parts->size(), 2U);
    EXPECT_EQ((*parts)[0].FaceCount(), 2); // F and the consistent G2
    // Corner 1 of the part's second face is g2[0], which tells G2 apart from G1.
    EXPECT_EQ(FacePoints((*parts)[0], (*parts)[0].GetAtFace(1))[1], PointF(0, 10, 10));
    EXPECT_EQ((*parts)[1].FaceCount(), 1);
}

TEST(PolygonMeshPartsTest, GetTrianglesTakesTheThreeDistinctCornersWhateverTheirSlots) {
    PolygonMesh mesh;
    for (const PointF p : {PointF(0, 0, 0), PointF(10, 0, 0), PointF(10, 10, 0), PointF(0, 10, 0)}) {
        mesh.AddVertex(p, false);
    }
    mesh.AddFace(0, 1, 2, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    mesh.ReverseAtFace(0);                                            // (a, c, c, b)
    mesh.AddSafeFace(0, 1, 1, 2, F::Edge, F::Edge, F::Edge, F::Edge); // (a, b, b, c)
    mesh.AddFace(0, 1, 2, 3, F::Edge, F::Edge, F::Edge, F::Edge);
    mesh.AddFace(0, 1, 1, -1, F::Edge, F::Edge, F::Edge, F::Edge); // degenerate: left out
    const std::vector<Triangle> triangles = mesh.GetTriangles();
    // One triangle from each of the first two faces, two from the quadrilateral and none from the
    // degenerate face.
    ASSERT_EQ(triangles.size(), 4U);
    const auto corners = [](const Triangle& t) {
        return std::array<Point, 3>{t.Edge(0), t.Edge(1), t.Edge(2)};
    };
    // Compares corner by corner, so the starting corner and the winding must match too, not just
    // the set of points.
    const auto near = [](std::array<Point, 3> a, std::array<Point, 3> b) {
        for (std::size_t k = 0; k < 3; ++k) {
            if (!a[k].IsNear(b[k])) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(near(corners(triangles[0]), {Point(0, 0, 0), Point(10, 10, 0), Point(10, 0, 0)}));
    EXPECT_LT(triangles[0].Normal.Z, 0.0);
    EXPECT_TRUE(near(corners(triangles[1]), {Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0)}));
    // The quadrilateral 0-1-2-3 is split along the diagonal 1–3, into 1-2-3 and 3-0-1.
    EXPECT_TRUE(near(corners(triangles[2]), {Point(10, 0, 0), Point(10, 10, 0), Point(0, 10, 0)}));
    EXPECT_TRUE(near(corners(triangles[3]), {Point(0, 10, 0), Point(0, 0, 0), Point(10, 0, 0)}));
}

// A rotation that leaves no face axis-aligned.
Matrix Tilted() {
    return Matrix::RotationX(20) * Matrix::RotationY(-35) * Matrix::RotationZ(50);
}

TEST(PolygonMeshPartsTest, TryGetBoxFindsTheBoxOfQuadsOrTrianglesInAnyOrientation) {
    for (const bool triangles : {false, true}) {
        for (const bool tilted : {false, true}) {
            PolygonMesh mesh = BoxMesh(Moved(BoxCorners(40, 20, 10), {5, 6, 7}), triangles);
            if (tilted) {
                mesh.Rotate(Tilted());
            }
            SCOPED_TRACE(testing::Message() << triangles << tilted);
            Box box;
            ASSERT_TRUE(mesh.TryGetBox(box));
            ExpectBoxOnVertices(box, mesh, 0.001);
            // 40 * 20 * 10 = 8000; the product holds whichever side is reported as width, height
            // or depth.
            EXPECT_NEAR(box.Width * box.Height * box.Depth, 8000.0, 0.01);
            // Starts below -1, the least Z a unit normal can have. The box must take its normal
            // from the side that faces up the most.
            double greatestZ = -2.0;
            for (const PolygonMesh::Face face : mesh.Faces()) {
                greatestZ = std::max(greatestZ, mesh.Normal(face).Z);
            }
            EXPECT_NEAR(box.Normal.Z, greatestZ, 1e-6);
        }
    }
}

TEST(PolygonMeshPartsTest, TryGetBoxRefusesWhatIsNotABox) {
    const auto corners = BoxCorners(10, 10, 10);
    PolygonMesh thirteen = BoxMesh(corners, true);
    // Adds a thirteenth triangle lying on the bottom, so the solid is unchanged but the face count
    // no longer fits a box.
    thirteen.AddFace(0, 1, 2, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    auto sheared = corners;
    for (std::size_t i = 4; i < 8; ++i) {
        sheared[i] += PointF(3, 0, 0); // parallelogram sides: not a rectangular box
    }
    auto bent = corners;
    bent[6].Z = 11; // a non-planar top
    PolygonMesh open = BoxMesh(corners);
    open.RemoveAtFace(5);
    // Replaces the removed −X side with a triangle on the bottom. The mesh has six faces again, so
    // counting faces is not enough to refuse it.
    open.AddFace(0, 1, 2, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    for (const PolygonMesh& mesh : {thirteen, BoxMesh(sheared), BoxMesh(bent), open}) {
        // Filled with known values first, so that the check on the width can show a failed call
        // leaves it alone.
        Box box(Point(1, 2, 3), Point(0, 0, 1), Point(1, 0, 0), 4, 5, 6);
        EXPECT_FALSE(mesh.TryGetBox(box));
        EXPECT_EQ(box.Width, 4.0); // unwritten
    }
}

TEST(PolygonMeshPartsTest, TryGetBoxComparesAnglesAtEverySize) {
    // One side leans by 0.029°: within 0.1° whether the box is 1 or 1000 across.
    for (const float size : {1.0f, 1000.0f}) {
        auto corners = BoxCorners(size, size, size);
        // The lean is about 0.0005 at size 1 and 0.5 at size 1000, so a fixed distance tolerance
        // would treat the two sizes differently, while the angle is the same. Corners 5 and 6 move
        // together, which keeps the +X side flat.
        const auto lean = static_cast<float>(size * std::tan(0.029 * 3.14159265358979 / 180.0));
        corners[5].X -= lean;
        corners[6].X -= lean;
        Box box;
        EXPECT_TRUE(BoxMesh(corners).TryGetBox(box, 0.1)) << size;
        EXPECT_FALSE(BoxMesh(corners).TryGetBox(box, 0.01)) << size;
    }
}

TEST(PolygonMeshPartsTest, TryGetBoxOfInwardFacesIsTheSolidItself) {
    PolygonMesh mesh = BoxMesh(Moved(BoxCorners(10, 10, 10), {-5, -5, 0}));
    mesh.Reverse(false, false, false); // every face turned inwards
    Box box;
    ASSERT_TRUE(mesh.TryGetBox(box));
    // `Center` is the middle of the bottom face and `Median` the middle of the solid, half the
    // depth of 10 further along the normal. Following the inward normals could place the box
    // outside the solid.
    EXPECT_TRUE(box.Center.IsNear(Point(0, 0, 0)));
    EXPECT_TRUE(box.Median().IsNear(Point(0, 0, 5)));
    ExpectBoxOnVertices(box, mesh, 0.001);
}

// A beam: a box of the given sizes along X, turned by `mat`, as twelve triangles.
PolygonMesh Beam(float length, float width, float depth, const Matrix& mat) {
    // The triangles keep the order of `BoxQuads`: 0 and 1 form the bottom, 2 and 3 the top, 4 and
    // 5 the −Y side. The tests below pick faces by these numbers.
    PolygonMesh mesh = BoxMesh(Moved(BoxCorners(length, width, depth), {100, 200, 300}), true);
    mesh.Rotate(mat);
    return mesh;
}

TEST(PolygonMeshPartsTest, TryGetBeamBoxMeasuresLevelAndSlopedBeams) {
    struct Case {
        const char* name;
        Matrix mat;
        std::vector<int> reversed;
    };
    const Case cases[] = {
        {"level", Matrix::RotationZ(0), {}},
        {"turned in plan", Matrix::RotationZ(30), {}},
        {"sloped", Matrix::RotationY(-10), {}},
        {"sloped, both top triangles reversed", Matrix::RotationY(-10), {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolygonMesh mesh = Beam(1000, 200, 300, c.mat);
        for (const int f : c.reversed) {
            mesh.ReverseAtFace(f);
        }
        Box box;
        ASSERT_TRUE(mesh.TryGetBeamBox(box));
        // Each size is checked by itself, unlike the volume in the `TryGetBox` test: the length
        // along the beam must come out as the width, also when it slopes.
        EXPECT_NEAR(box.Width, 1000, 0.01);
        EXPECT_NEAR(box.Height, 200, 0.01);
        EXPECT_NEAR(box.Depth, 300, 0.01);
        ExpectBoxOnVertices(box, mesh, 0.01);
    }
}

TEST(PolygonMeshPartsTest, TryGetBeamBoxKeepsTheBoundingBoxWhenASideIsMissing) {
    PolygonMesh mesh = Beam(1000, 200, 300, Matrix::RotationY(-10));
    // Faces 4 and 5 are the two triangles of the −Y side.
    mesh.RemoveAtFace(5);
    // The higher position goes first, so that 4 still names the other triangle of the side.
    mesh.RemoveAtFace(4);
    Box box;
    ASSERT_TRUE(mesh.TryGetBeamBox(box));
    // The beam slopes, yet the normal is expected to be vertical: with a side gone, the result is
    // an upright box and not one tilted along the beam.
    EXPECT_TRUE(box.Normal.IsNear(Point(0, 0, 1)));
    for (const V v : mesh.Vertexs()) {
        const Point p(mesh.Point(v));
        // The box reaches from `Center` along the normal by `Depth`, so heights are measured from
        // 0 to `Depth` and not to half of it on either side.
        EXPECT_GE(Point::Dot(p - box.Center, box.Normal), -0.01);
        EXPECT_LE(Point::Dot(p - box.Center, box.Normal), box.Depth + 0.01);
    }
    EXPECT_FALSE(PolygonMesh().TryGetBeamBox(box));
}

} // namespace
} // namespace Ostrel::Math
