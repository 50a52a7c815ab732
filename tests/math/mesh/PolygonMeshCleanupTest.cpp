#include "ostrel/math/mesh/PolygonMesh.h"

#include "PolygonMeshFixtures.h"

#include "ostrel/platform/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <set>
#include <vector>

namespace Ostrel::Math {
namespace {

using F = Mesh::FaceEdgeFlags;
using V = PolygonMesh::Vertex;
using Testing::ExpectConsistentLists;
using Testing::FacePoints;

std::array<F, 4> FlagsOf(const PolygonMesh& mesh, int face) {
    return mesh.Flags(mesh.GetAtFace(face));
}

std::array<int, 4> CornerIndexes(const PolygonMesh& mesh, int face) {
    std::array<int, 4> c{};
    for (std::size_t k = 0; k < 4; ++k) {
        c[k] = mesh.Index(mesh.Vertexs(mesh.GetAtFace(face))[k]);
    }
    return c;
}

// Vertices appended in the given order, never merged.
PolygonMesh Unmerged(const std::vector<PointF>& points) {
    PolygonMesh mesh;
    for (const PointF p : points) {
        mesh.AddVertex(p, false);
    }
    return mesh;
}

TEST(PolygonMeshCleanupTest, JointVertexRemovesTheCollapsedTriangleOnce) {
    PolygonMesh mesh = Unmerged({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh.AddFace(0, 1, 2, -1, F::Edge, F::Edge, F::Edge, F::Edge); // (0, 1, 2, 2): 2 listed twice
    mesh.AddFace(1, 3, 2, -1, F::None, F::None, F::None, F::None);
    const V third = mesh.GetAtVertex(2);
    const V first = mesh.GetAtVertex(0);
    mesh.JointVertex(third, first);
    ASSERT_EQ(mesh.FaceCount(), 1);
    EXPECT_EQ(mesh.VertexCount(), 3);
    EXPECT_FALSE(mesh.IsValid(third));
    // The other triangle now uses the first vertex where it used the third.
    EXPECT_EQ(CornerIndexes(mesh, 0), (std::array<int, 4>{1, 2, 0, 0}));
    ExpectConsistentLists(mesh);
}

TEST(PolygonMeshCleanupTest, CheckFaceEdgeReportsAndLeavesACleanMeshAlone) {
    PolygonMesh clean = Unmerged({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}});
    clean.AddFace(0, 1, 2, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    clean.AddFace(1, 3, 2, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    const std::vector<V> before(clean.Vertexs().begin(), clean.Vertexs().end());
    EXPECT_FALSE(clean.CheckFaceEdge());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), clean.Vertexs().begin()));

    PolygonMesh unused = clean;
    unused.AddVertex({9, 9, 9}, false);
    EXPECT_TRUE(unused.CheckFaceEdge());
    EXPECT_EQ(unused.VertexCount(), 4);
    ExpectConsistentLists(unused);
}

TEST(PolygonMeshCleanupTest, CheckFaceEdgeMergesEqualPointsSortsAndDropsCollapsedFaces) {
    // Two triangles of a square, each with its own corners; a sliver whose corners all coincide
    // with two points; a face with one empty slot; two distinct points of equal X.
    PolygonMesh mesh =
        Unmerged({{5, 0, 0}, {0, 0, 0}, {5, 5, 0}, {0, 0, 0}, {5, 5, 0}, {0, 5, 0}, {5, 0, 1}});
    mesh.AddFace(0, 2, 1, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    mesh.AddFace(3, 4, 5, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    mesh.AddFace(1, 3, 1, 3, F::Edge, F::Edge, F::Edge, F::Edge); // collapses to one vertex
    mesh.AddSafeFace(6, 2, -1, 5, F::Hide, F::None, F::Edge, F::FrontOnly);
    ASSERT_TRUE(mesh.CheckFaceEdge());
    ExpectConsistentLists(mesh);
    // Five distinct points remain, sorted by X; among equal X a vertex later in the old list
    // comes first, and equal points keep the latest copy.
    std::vector<std::array<float, 3>> points;
    for (const V v : mesh.Vertexs()) {
        points.push_back({mesh.Point(v).X, mesh.Point(v).Y, mesh.Point(v).Z});
    }
    EXPECT_EQ(points,
              (std::vector<std::array<float, 3>>{{0, 5, 0}, {0, 0, 0}, {5, 0, 1}, {5, 5, 0}, {5, 0, 0}}));
    ASSERT_EQ(mesh.FaceCount(), 3);
    // The square's triangles now share their diagonal; the gap face is closed on its first corner.
    EXPECT_EQ(FacePoints(mesh, mesh.GetAtFace(0))[1], PointF(5, 5, 0));
    EXPECT_EQ(mesh.Vertexs(mesh.GetAtFace(0))[2], mesh.Vertexs(mesh.GetAtFace(1))[0]);
    EXPECT_EQ(mesh.Vertexs(mesh.GetAtFace(0))[1], mesh.Vertexs(mesh.GetAtFace(1))[1]);
    const auto gap = FacePoints(mesh, mesh.GetAtFace(2));
    EXPECT_EQ(gap,
              (std::array<PointF, 4>{PointF(5, 0, 1), PointF(5, 5, 0), PointF(0, 5, 0), PointF(5, 0, 1)}));
    EXPECT_EQ(FlagsOf(mesh, 2), (std::array<F, 4>{F::Hide, F::None, F::Edge, F::FrontOnly}));
}

TEST(PolygonMeshCleanupTest, CheckFaceEdgeOnARandomSoupKeepsEveryFaceItsPoints) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(0, 3);
    std::vector<PointF> points;
    for (int i = 0; i < 300; ++i) {
        points.emplace_back(static_cast<float>(coordinate(random)), static_cast<float>(coordinate(random)),
                            static_cast<float>(coordinate(random)));
    }
    PolygonMesh mesh = Unmerged(points);
    std::vector<std::array<PointF, 4>> kept;
    for (int f = 0; f < 90; ++f) {
        const int a = f * 3;
        mesh.AddFace(a, a + 1, a + 2, -1, F::Edge, F::Edge, F::Edge, F::Edge);
        const auto p = FacePoints(mesh, mesh.GetAtFace(f));
        if (!(p[0] == p[1]) && !(p[1] == p[2]) && !(p[0] == p[2])) {
            kept.push_back(p);
        }
    }
    EXPECT_TRUE(mesh.CheckFaceEdge());
    ExpectConsistentLists(mesh);
    ASSERT_EQ(mesh.FaceCount(), static_cast<int>(kept.size()));
    for (int f = 0; f < mesh.FaceCount(); ++f) {
        EXPECT_EQ(FacePoints(mesh, mesh.GetAtFace(f)), kept[static_cast<std::size_t>(f)]);
    }
    for (int i = 1; i < mesh.VertexCount(); ++i) {
        const PointF a = mesh.Point(mesh.GetAtVertex(i - 1));
        const PointF b = mesh.Point(mesh.GetAtVertex(i));
        EXPECT_LE(a.X, b.X);
        EXPECT_FALSE(a == b);
    }
    // A second pass has nothing to merge or drop; it only reorders vertices of equal X.
    const int vertexCount = mesh.VertexCount();
    static_cast<void>(mesh.CheckFaceEdge());
    EXPECT_EQ(mesh.VertexCount(), vertexCount);
    EXPECT_EQ(mesh.FaceCount(), static_cast<int>(kept.size()));
}

TEST(PolygonMeshCleanupTest, JoinFaceKeepsEachEdgeItsOwnFlag) {
    // Quad (a, b, c, d) flagged (1, 16, 256, 17) and triangle (b, a, e, e) flagged (272, 0, 4096).
    PolygonMesh mesh = Unmerged({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, -5, 0}});
    const auto flag = [](int value) { return static_cast<F>(value); };
    mesh.AddFace(0, 1, 2, 3, flag(1), flag(16), flag(256), flag(17));
    mesh.AddFace(1, 0, 4, -1, flag(272), flag(0), flag(4096), flag(4096));
    const PolygonMesh::Face kept = mesh.GetAtFace(1);
    mesh.JoinFace(0, 1);
    ASSERT_EQ(mesh.FaceCount(), 1);
    EXPECT_EQ(mesh.GetAtFace(0), kept);
    EXPECT_EQ(CornerIndexes(mesh, 0), (std::array<int, 4>{2, 3, 4, 1})); // (c, d, e, b)
    EXPECT_EQ(FlagsOf(mesh, 0), (std::array<F, 4>{flag(256), flag(17), flag(4096), flag(16)}));
    EXPECT_TRUE(mesh.Faces(mesh.GetAtVertex(0)).empty());
    ExpectConsistentLists(mesh);
}

TEST(PolygonMeshCleanupTest, JoinFaceOfTwoQuadsSharingAnEdgeMakesTheirOutline) {
    PolygonMesh mesh = Unmerged({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}});
    const auto flag = [](int value) { return static_cast<F>(value); };
    mesh.AddFace(0, 1, 2, 3, flag(1), flag(256), flag(16), flag(17));
    mesh.AddFace(1, 4, 5, 2, flag(272), flag(4096), flag(0), flag(256));
    mesh.JoinFace(0, 1);
    ASSERT_EQ(mesh.FaceCount(), 1);
    const std::array<int, 4> c = CornerIndexes(mesh, 0);
    EXPECT_EQ(c, (std::array<int, 4>{3, 0, 4, 5}));
    // 0 → 4 replaces 0 → 1 → 4 and 5 → 3 replaces 5 → 2 → 3: each takes the flag of the edge
    // that left its start.
    EXPECT_EQ(FlagsOf(mesh, 0), (std::array<F, 4>{flag(17), flag(1), flag(4096), flag(0)}));
    ExpectConsistentLists(mesh);
}

TEST(PolygonMeshCleanupTest, JoinFaceRejectsWhatItCannotMerge) {
    PolygonMesh mesh = Unmerged({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 0, 0}, {6, 0, 0}, {5, 1, 0}});
    mesh.AddFace(0, 1, 2, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    mesh.AddFace(3, 4, 5, -1, F::Edge, F::Edge, F::Edge, F::Edge); // no shared vertex
    mesh.AddFace(0, 1, 2, -1, F::Edge, F::Edge, F::Edge, F::Edge); // all shared
    // Quads sharing three corners: two own and three shared make five, more than a face holds.
    mesh.AddFace(4, 0, 1, 2, F::Edge, F::Edge, F::Edge, F::Edge);
    mesh.AddFace(5, 1, 0, 2, F::Edge, F::Edge, F::Edge, F::Edge);
    const PolygonMesh before = mesh;
    mesh.JoinFace(0, 1);
    mesh.JoinFace(0, 0);
    mesh.JoinFace(0, 2);
    mesh.JoinFace(3, 4);
    EXPECT_TRUE(mesh.IsNearStrict(before, 0.0001f));
    EXPECT_EQ(mesh.FaceCount(), 5);
    ExpectConsistentLists(mesh);
}

TEST(PolygonMeshCleanupTest, BadPositionsAndHandlesRaise) {
    PolygonMesh mesh = Unmerged({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.AddFace(0, 1, 2, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    EXPECT_THROW(mesh.JoinFace(0, 1), System::ArgumentOutOfRangeException);
    EXPECT_THROW(static_cast<void>(mesh.JointFace(-1, 0)), System::ArgumentOutOfRangeException);
    const V stale = mesh.GetAtVertex(2);
    mesh.JointVertex(stale, mesh.GetAtVertex(0)); // removes the triangle and the vertex
    EXPECT_THROW(mesh.JointVertex(stale, mesh.GetAtVertex(0)), System::ArgumentException);
    EXPECT_EQ(mesh.FaceCount(), 0);
}

struct JointCase {
    const char* name;
    PointF y;
    F sharedFlag;
    bool joined;
};

TEST(PolygonMeshCleanupTest, JointFaceJoinsConvexUnflaggedPairsOnly) {
    const JointCase cases[] = {
        {"convex", {5, -5, 0}, F::None, true},           {"hidden diagonal", {5, -5, 0}, F::Hide, true},
        {"not convex", {0.5f, 1, 0}, F::None, false},    {"real edge", {5, -5, 0}, F::Edge, false},
        {"front only", {5, -5, 0}, F::FrontOnly, false},
    };
    for (const JointCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A = 0, B = 1, X = 2, Y = 3: triangles (A, B, X, X) and (B, A, Y, Y).
        PolygonMesh mesh = Unmerged({{0, 0, 0}, {10, 0, 0}, {5, 5, 0}, c.y});
        mesh.AddFace(0, 1, 2, -1, c.sharedFlag, F::Edge, F::FrontOnly, F::FrontOnly);
        mesh.AddFace(1, 0, 3, -1, F::None, F::Hide, F::Edge, F::Edge);
        const PolygonMesh before = mesh;
        ASSERT_EQ(mesh.JointFace(0, 1), c.joined);
        if (!c.joined) {
            EXPECT_TRUE(mesh.IsNearStrict(before, 0.0001f));
            continue;
        }
        ASSERT_EQ(mesh.FaceCount(), 1);
        EXPECT_EQ(CornerIndexes(mesh, 0), (std::array<int, 4>{0, 3, 1, 2})); // (A, Y, B, X)
        EXPECT_EQ(FlagsOf(mesh, 0), (std::array<F, 4>{F::Hide, F::Edge, F::Edge, F::FrontOnly}));
        ExpectConsistentLists(mesh);
    }
}

TEST(PolygonMeshCleanupTest, JointTriangleFaceOnSamePlaneTurnsATriangulatedBoxIntoSixQuads) {
    PolygonMesh mesh = Testing::BoxMesh(Testing::BoxCorners(10, 20, 30), true);
    ASSERT_EQ(mesh.FaceCount(), 12);
    mesh.JointTriangleFaceOnSamePlane(0.001);
    ASSERT_EQ(mesh.FaceCount(), 6);
    for (const PolygonMesh::Face face : mesh.Faces()) {
        EXPECT_TRUE(mesh.IsRectangle(face));
        EXPECT_FALSE(mesh.IsRectangleWithTwist(face));
        EXPECT_EQ(mesh.Flags(face), (std::array<F, 4>{F::Edge, F::Edge, F::Edge, F::Edge}));
    }
    EXPECT_TRUE(Testing::IsConsistentlyOriented(mesh));
    ExpectConsistentLists(mesh);

    // One top corner lifted: the sides through it stay planar and join, the top bends along its
    // diagonal and stays two triangles.
    auto corners = Testing::BoxCorners(10, 20, 30);
    corners[6].Z += 2;
    PolygonMesh bent = Testing::BoxMesh(corners, true);
    bent.JointTriangleFaceOnSamePlane(0.001);
    EXPECT_EQ(bent.FaceCount(), 7);
    EXPECT_EQ(std::count_if(bent.Faces().begin(), bent.Faces().end(),
                            [&bent](PolygonMesh::Face f) { return bent.IsTriangle(f); }),
              2);
    ExpectConsistentLists(bent);
}

std::set<F> SharedEdgeFlags(const PolygonMesh& mesh) {
    std::set<F> flags;
    for (const PolygonMesh::Face face : mesh.Faces()) {
        for (const F f : mesh.Flags(face)) {
            flags.insert(f);
        }
    }
    return flags;
}

TEST(PolygonMeshCleanupTest, SetEdgeFlagMarksCubeEdgesFrontOnlyEvenAtNinetyDegrees) {
    for (const double angle : {30.0, 90.0}) {
        PolygonMesh cube = Testing::BoxMesh(Testing::BoxCorners(10, 10, 10));
        for (const PolygonMesh::Face face : cube.Faces()) {
            for (int k = 0; k < 4; ++k) {
                cube.SetAtEdgeFlag(cube.Index(face), k, F::Hide);
            }
        }
        cube.SetEdgeFlag(angle);
        EXPECT_EQ(SharedEdgeFlags(cube), (std::set<F>{F::FrontOnly})) << angle;
    }
}

TEST(PolygonMeshCleanupTest, SetEdgeFlagTellsFlatConvexConcaveAndSharpBends) {
    struct Case {
        const char* name;
        double fold; // degrees the second triangle turns about the shared edge, + downwards
        F flag;
    };
    const Case cases[] = {
        {"flat", 0, F::Hide},
        {"convex 20", 20, F::None},
        {"concave 20", -20, F::Hide},
        {"convex 45", 45, F::FrontOnly},
        {"concave 45", -45, F::FrontOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Edge A–B on the X axis; F lies at Y > 0 facing +Z, G folds from Y < 0.
        const double a = c.fold * std::numbers::pi / 180.0;
        const auto gz = static_cast<float>(-10.0 * std::sin(a));
        const auto gy = static_cast<float>(-10.0 * std::cos(a));
        PolygonMesh mesh = Unmerged({{0, 0, 0}, {10, 0, 0}, {5, 10, 0}, {5, gy, gz}});
        mesh.AddFace(0, 1, 2, -1, F::Edge, F::Edge, F::Edge, F::Edge);
        mesh.AddFace(1, 0, 3, -1, F::Edge, F::Edge, F::Edge, F::Edge);
        mesh.SetEdgeFlag(30);
        EXPECT_EQ(FlagsOf(mesh, 0)[0], c.flag);
        EXPECT_EQ(FlagsOf(mesh, 1)[0], c.flag);
        EXPECT_EQ(FlagsOf(mesh, 0)[1], F::Edge); // no neighbour
    }
}

TEST(PolygonMeshCleanupTest, SetEdgeFlagSmoothsACylinderAndHidesItsFlatSplits) {
    // A 32-sided tube, each facet split into two triangles along a diagonal.
    constexpr int Sides = 32;
    PolygonMesh mesh;
    std::vector<V> bottom;
    std::vector<V> top;
    for (int i = 0; i < Sides; ++i) {
        const double a = 2.0 * std::numbers::pi * i / Sides;
        const auto x = static_cast<float>(100 * std::cos(a));
        const auto y = static_cast<float>(100 * std::sin(a));
        bottom.push_back(mesh.AddVertex({x, y, 0}, false));
        top.push_back(mesh.AddVertex({x, y, 50}, false));
    }
    const V none{};
    for (int i = 0; i < Sides; ++i) {
        const int j = (i + 1) % Sides;
        mesh.AddFace(bottom[i], bottom[j], top[j], none, F::Edge, F::Edge, F::Edge, F::Edge);
        mesh.AddFace(top[j], top[i], bottom[i], none, F::Edge, F::Edge, F::Edge, F::Edge);
    }
    mesh.SetEdgeFlag(30);
    // Each triangle: edge 0 on a rim (no neighbour), edge 1 the upright to the next facet (a
    // convex bend of 11.25°), edge 2 degenerate, edge 3 the diagonal within the facet (flat).
    for (int f = 0; f < mesh.FaceCount(); ++f) {
        EXPECT_EQ(FlagsOf(mesh, f), (std::array<F, 4>{F::Edge, F::None, F::Edge, F::Hide})) << f;
    }
}

TEST(PolygonMeshCleanupTest, HideFlatPlaneRidgeHidesSharedEdgesOfParallelFaces) {
    // Two coplanar triangles, and a back-to-back pair over the same edge.
    PolygonMesh flat = Unmerged({{0, 0, 0}, {10, 0, 0}, {5, 5, 0}, {5, -5, 0}});
    flat.AddFace(0, 1, 2, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    flat.AddFace(1, 0, 3, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    flat.HideFlatPlaneRidge();
    EXPECT_EQ(FlagsOf(flat, 0)[0], F::Hide);
    EXPECT_EQ(FlagsOf(flat, 1)[0], F::Hide);
    EXPECT_EQ(FlagsOf(flat, 0)[1], F::Edge);

    PolygonMesh backToBack = Unmerged({{0, 0, 0}, {10, 0, 0}, {5, 5, 0}, {5, 4, 0}});
    backToBack.AddFace(0, 1, 2, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    backToBack.AddFace(0, 1, 3, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    backToBack.ReverseAtFace(1);
    backToBack.HideFlatPlaneRidge();
    EXPECT_EQ(FlagsOf(backToBack, 0)[0], F::Hide);

    PolygonMesh threeShared = Unmerged({{0, 0, 0}, {10, 0, 0}, {5, 5, 0}, {5, 9, 0}});
    threeShared.AddFace(0, 1, 2, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    threeShared.AddFace(0, 1, 2, 3, F::Edge, F::Edge, F::Edge, F::Edge);
    threeShared.HideFlatPlaneRidge();
    EXPECT_EQ(SharedEdgeFlags(threeShared), (std::set<F>{F::Edge}));

    PolygonMesh bent = Unmerged({{0, 0, 0}, {10, 0, 0}, {5, 5, 0}, {5, 0, 5}});
    bent.AddFace(0, 1, 2, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    bent.AddFace(1, 0, 3, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    bent.HideFlatPlaneRidge();
    EXPECT_EQ(SharedEdgeFlags(bent), (std::set<F>{F::Edge}));
}

} // namespace
} // namespace Ostrel::Math
