#include "ostrel/math/mesh/Mesh.h"

#include "ostrel/platform/Exceptions.h"

#include "MeshFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace Ostrel::Math {
namespace {

using F = Mesh::FaceEdgeFlags;
using Testing::AllCorners;
using Corners = std::vector<std::array<int, 4>>;

constexpr F Unnamed = static_cast<F>(4096);

Mesh WithPoints(std::initializer_list<PointF> points) {
    Mesh mesh;
    for (const PointF& p : points) {
        mesh.AddVertex(p);
    }
    return mesh;
}

std::array<F, 4> FlagsOf(const Mesh::Face& face) {
    return {face.FaceEdgeFlag(0), face.FaceEdgeFlag(1), face.FaceEdgeFlag(2), face.FaceEdgeFlag(3)};
}

void ExpectNormal(const Mesh::Face& face, PointF expected) {
    EXPECT_NEAR(face.Normal.X, expected.X, 1e-6);
    EXPECT_NEAR(face.Normal.Y, expected.Y, 1e-6);
    EXPECT_NEAR(face.Normal.Z, expected.Z, 1e-6);
}

TEST(MeshAddFace, PlanarConvexQuadrilateralIsOneRegisteredFace) {
    Mesh mesh = WithPoints({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    mesh.AddFace(0, 1, 2, 3, F::Edge, F::FrontOnly, F::Hide, Unnamed);
    ASSERT_EQ(AllCorners(mesh), (Corners{{0, 1, 2, 3}}));
    const Mesh::Face& face = *mesh.Faces()[0];
    EXPECT_EQ(FlagsOf(face), (std::array<F, 4>{F::Edge, F::FrontOnly, F::Hide, Unnamed}));
    EXPECT_EQ(face.Edges, 0x0010 | 0x0002 | 0x0400 | 0x8000);
    ExpectNormal(face, {0, 0, 1});
    for (const auto& vertex : mesh.Vertexs()) {
        EXPECT_EQ(vertex->Faces, (std::vector<Mesh::Face*>{mesh.Faces()[0].get()}));
    }

    // Corner 3 repeating corner 0 (or 2) is not registered again.
    mesh.AddFace(0, 1, 2, 0);
    ASSERT_EQ(mesh.Faces().size(), 2u);
    EXPECT_EQ(mesh.Vertexs()[0]->Faces.size(), 2u);
    mesh.AddFace(0, 1, 2, 2);
    EXPECT_EQ(mesh.Vertexs()[2]->Faces.size(), 3u);
    EXPECT_EQ(mesh.Vertexs()[3]->Faces.size(), 1u);
}

TEST(MeshAddFace, NonPlanarQuadrilateralSplitsByTheSideOfCornerThree) {
    struct Case {
        const char* name;
        float height;
        Corners corners;
    };
    const Case cases[] = {
        {"0.001 above: along 0-2", 0.001f, {{0, 1, 2, 2}, {2, 3, 0, 0}}},
        {"just under the tolerance: one face", 0.0009f, {{0, 1, 2, 3}}},
        {"0.001 below: along 1-3", -0.001f, {{1, 2, 3, 3}, {3, 0, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh = WithPoints({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, c.height}});
        mesh.AddFace(0, 1, 2, 3, F::Edge, F::FrontOnly, F::Edge | F::FrontOnly, F::FrontOnly | Unnamed);
        EXPECT_EQ(AllCorners(mesh), c.corners);
    }

    // Split triangles keep the flags of the edges they came from; the diagonal and the
    // repeated edge read `Hide`; the unnamed group is not carried.
    Mesh mesh = WithPoints({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 5}});
    mesh.AddFace(0, 1, 2, 3, F::Edge, F::FrontOnly, F::Edge | F::FrontOnly, F::FrontOnly | Unnamed);
    ASSERT_EQ(mesh.Faces().size(), 2u);
    EXPECT_EQ(FlagsOf(*mesh.Faces()[0]), (std::array<F, 4>{F::Edge, F::FrontOnly, F::Hide, F::Hide}));
    EXPECT_EQ(FlagsOf(*mesh.Faces()[1]),
              (std::array<F, 4>{F::Edge | F::FrontOnly, F::FrontOnly, F::Hide, F::Hide}));
    ExpectNormal(*mesh.Faces()[0], {0, 0, 1});
    // (Q2, Q3, Q0): Cross((-10, 0, 5), (0, -10, -5)) = (50, -50, 100), normalised.
    ExpectNormal(*mesh.Faces()[1], PointF(50, -50, 100).UnitVector());
    EXPECT_EQ(mesh.Vertexs()[0]->Faces.size(), 2u);
    EXPECT_EQ(mesh.Vertexs()[1]->Faces.size(), 1u);
    EXPECT_EQ(mesh.Vertexs()[3]->Faces.size(), 1u);
}

TEST(MeshAddFace, ConcaveQuadrilateralSplitsThroughItsReflexCorner) {
    // The same dart with its reflex corner at 1 and, relabelled, at 0; both planar.
    Mesh atOne = WithPoints({{0, 0, 0}, {5, 3, 0}, {10, 0, 0}, {5, 10, 0}});
    atOne.AddFace(0, 1, 2, 3);
    EXPECT_EQ(AllCorners(atOne), (Corners{{1, 2, 3, 3}, {3, 0, 1, 1}}));
    ExpectNormal(*atOne.Faces()[0], {0, 0, 1});
    ExpectNormal(*atOne.Faces()[1], {0, 0, 1});

    Mesh atZero = WithPoints({{5, 3, 0}, {10, 0, 0}, {5, 10, 0}, {0, 0, 0}});
    atZero.AddFace(0, 1, 2, 3);
    EXPECT_EQ(AllCorners(atZero), (Corners{{0, 1, 2, 2}, {2, 3, 0, 0}}));
    ExpectNormal(*atZero.Faces()[1], {0, 0, 1});
}

TEST(MeshAddFace, CollapsedCornersRotateOrDropTheFace) {
    struct Case {
        const char* name;
        std::initializer_list<PointF> points;
        Corners corners;
    };
    const Case cases[] = {
        {"P0 near P1: starts at corner 1",
         {{0, 0, 0}, {0.0009f, 0, 0}, {10, 0, 0}, {10, 10, 0}},
         {{1, 2, 3, 0}}},
        {"P1 near P2: starts at corner 2",
         {{0, 10, 0}, {0, 0, 0}, {0.0009f, 0, 0}, {10, 0, 0}},
         {{2, 3, 0, 1}}},
        {"P1 near P2 near P3: starts at corner 3",
         {{0, 0, 0}, {10, 0, 0}, {10, 0.0005f, 0}, {10, 0.0009f, 0}},
         {{3, 0, 1, 2}}},
        {"P1 near P2 and P3 near P0", {{0, 0, 0}, {10, 0, 0}, {10, 0.0005f, 0}, {0.0005f, 0, 0}}, {}},
        {"P0 near P1 and P2 near P3", {{0, 0, 0}, {0.0005f, 0, 0}, {10, 10, 0}, {10, 10.0005f, 0}}, {}},
        {"collinear: no normal", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh = WithPoints(c.points);
        mesh.AddFace(0, 1, 2, 3, F::Edge, F::FrontOnly, F::Hide, F::None);
        EXPECT_EQ(AllCorners(mesh), c.corners);
    }

    // The flags turn with the corners.
    Mesh mesh = WithPoints({{0, 0, 0}, {0.0009f, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    mesh.AddFace(0, 1, 2, 3, F::Edge, F::FrontOnly, F::Hide, F::None);
    EXPECT_EQ(FlagsOf(*mesh.Faces()[0]), (std::array<F, 4>{F::FrontOnly, F::Hide, F::None, F::Edge}));
}

TEST(MeshAddFace, IndexOutOfRangeAddsNothing) {
    Mesh mesh = WithPoints({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    mesh.AddFace(0, 1, 2, 4);
    mesh.AddFace(-1, 1, 2, 3);
    EXPECT_TRUE(mesh.Faces().empty());
}

TEST(MeshAddSafeFace, TakesTheFaceAsGivenAndRejectsBadIndices) {
    Mesh mesh = WithPoints({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    mesh.AddSafeFace(0, 1, 2, 2, F::Edge, F::None, F::Hide, F::FrontOnly, PointF(0, 0, 3));
    ASSERT_EQ(AllCorners(mesh), (Corners{{0, 1, 2, 2}}));
    EXPECT_EQ(mesh.Faces()[0]->Normal, PointF(0, 0, 3));
    EXPECT_EQ(mesh.Faces()[0]->Edges, 0x0010 | 0x0400 | 0x0008);
    EXPECT_EQ(mesh.Vertexs()[2]->Faces.size(), 1u);
    EXPECT_THROW(mesh.AddSafeFace(0, 1, 2, 3, 0, PointF()), System::ArgumentOutOfRangeException);
    EXPECT_THROW(mesh.AddSafeFace(0, -1, 2, 2, 0, PointF()), System::ArgumentOutOfRangeException);
    EXPECT_EQ(mesh.Faces().size(), 1u);
}

TEST(MeshFace, EdgeFlagReadsItsFourGroups) {
    Mesh mesh = WithPoints({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    mesh.AddSafeFace(0, 1, 2, 2, 0xF731, PointF(0, 0, 1));
    const Mesh::Face& face = *mesh.Faces()[0];
    // 0xF731: groups FrontOnly 0001, Edge 0011, Hide 0111, fourth 1111.
    EXPECT_EQ(FlagsOf(face), (std::array<F, 4>{F::FrontOnly | F::Edge | F::Hide | Unnamed,
                                               F::Edge | F::Hide | Unnamed, F::Hide | Unnamed, Unnamed}));
    EXPECT_THROW(static_cast<void>(face.FaceEdgeFlag(4)), System::ArgumentOutOfRangeException);
    EXPECT_THROW(static_cast<void>(face.FaceEdgeFlag(-1)), System::ArgumentOutOfRangeException);
}

TEST(MeshFace, IntersectsWhenACornerLiesInTheRange) {
    Mesh mesh = WithPoints({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    mesh.AddFace(0, 1, 2, 3);
    const Mesh::Face& face = *mesh.Faces()[0];
    EXPECT_TRUE(face.Intersects(RangeF(PointF(10, 10, 0), PointF(20, 20, 1))));
    // The range covers the middle of the face but no corner.
    EXPECT_FALSE(face.Intersects(RangeF(PointF(2, 2, -1), PointF(8, 8, 1))));
}

TEST(MeshAddCircleFace, FanOfQuadrilateralsEndsWithATriangleForOddCounts) {
    Mesh mesh;
    mesh.AddVertex(PointF(0, 0, 0));
    for (int i = 0; i < 5; ++i) {
        const double a = i * 72.0 * 3.141592653589793 / 180.0;
        mesh.AddVertex(PointF(static_cast<float>(10 * std::cos(a)), static_cast<float>(10 * std::sin(a)), 0));
    }
    Mesh front = mesh;
    front.AddCircleFace(0, 1, 5, false, F::Edge);
    EXPECT_EQ(AllCorners(front), (Corners{{0, 1, 2, 3}, {0, 3, 4, 5}, {0, 5, 1, 1}}));
    for (const auto& face : front.Faces()) {
        EXPECT_EQ(FlagsOf(*face), (std::array<F, 4>{F::None, F::Edge, F::Edge, F::None}));
        EXPECT_GT(face->Normal.Z, 0.999f);
    }

    Mesh back = mesh;
    back.AddCircleFace(0, 1, 5, true, F::Edge);
    EXPECT_EQ(AllCorners(back), (Corners{{2, 1, 0, 3}, {4, 3, 0, 5}, {1, 5, 0, 1}}));
    for (const auto& face : back.Faces()) {
        EXPECT_LT(face->Normal.Z, -0.999f);
    }

    Mesh one = mesh;
    one.AddCircleFace(0, 1, 1, false);
    one.AddCircleFace(0, 1, 0, false);
    EXPECT_TRUE(one.Faces().empty());
}

TEST(MeshAddStripFace, RungsTakeStartPassAndEndFlags) {
    Mesh mesh;
    for (int i = 0; i < 4; ++i) {
        mesh.AddVertex(PointF(static_cast<float>(10 * i), 0, 0));
    }
    for (int i = 0; i < 4; ++i) {
        mesh.AddVertex(PointF(static_cast<float>(10 * i), 10, 0));
    }
    const F start = F::FrontOnly;
    const F pass = F::Hide;
    const F end = F::Edge | F::FrontOnly;

    // One face is both the first and the last: its end rung carries `endEdge`.
    Mesh single = mesh;
    single.AddStripFace(0, 4, 2, F::Edge, F::Edge, start, pass, end);
    ASSERT_EQ(AllCorners(single), (Corners{{0, 1, 5, 4}}));
    EXPECT_EQ(FlagsOf(*single.Faces()[0]), (std::array<F, 4>{F::Edge, end, F::Edge, start}));

    Mesh strip = mesh;
    strip.AddStripFace(0, 4, 4, F::Edge, F::None, start, pass, end);
    ASSERT_EQ(AllCorners(strip), (Corners{{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}}));
    EXPECT_EQ(FlagsOf(*strip.Faces()[0]), (std::array<F, 4>{F::Edge, pass, F::None, start}));
    EXPECT_EQ(FlagsOf(*strip.Faces()[1]), (std::array<F, 4>{F::Edge, pass, F::None, pass}));
    EXPECT_EQ(FlagsOf(*strip.Faces()[2]), (std::array<F, 4>{F::Edge, end, F::None, pass}));

    Mesh none = mesh;
    none.AddStripFace(0, 4, 1, F::Edge, F::Edge, start, pass, end);
    EXPECT_TRUE(none.Faces().empty());
}

TEST(MeshAddLoopFace, ClosedBandBetweenTwoRings) {
    Mesh mesh;
    for (const float z : {0.0f, 10.0f}) {
        mesh.AddVertex(PointF(0, 0, z));
        mesh.AddVertex(PointF(10, 0, z));
        mesh.AddVertex(PointF(10, 10, z));
        mesh.AddVertex(PointF(0, 10, z));
    }
    Mesh band = mesh;
    band.AddLoopFace(0, 4, 4, F::Edge, F::FrontOnly, F::Hide);
    EXPECT_EQ(AllCorners(band), (Corners{{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}));
    for (const auto& face : band.Faces()) {
        EXPECT_EQ(FlagsOf(*face), (std::array<F, 4>{F::Edge, F::Hide, F::FrontOnly, F::None}));
        EXPECT_NEAR(face->Normal.Z, 0.0f, 1e-6);
    }
    band.AddLoopFace(0, 4, 0);
    band.AddLoopFace(0, 4, -3);
    EXPECT_EQ(band.Faces().size(), 4u);
}

TEST(MeshAddVertexAndFace, AppendsFourVerticesAndTheirFace) {
    Mesh mesh;
    const std::array<PointF, 4> square{PointF(0, 0, 0), PointF(1, 0, 0), PointF(1, 1, 0), PointF(0, 1, 0)};
    mesh.AddVertexAndFace(square);
    mesh.AddVertexAndFace(square[0], square[1], square[2], square[3]);
    EXPECT_EQ(AllCorners(mesh), (Corners{{0, 1, 2, 3}, {4, 5, 6, 7}}));
    EXPECT_THROW(mesh.AddVertexAndFace(std::span<const PointF>(square.data(), 3)),
                 System::ArgumentOutOfRangeException);
    EXPECT_EQ(mesh.Vertexs().size(), 8u);
}

TEST(MeshAddVertexAndFace, NoFaceOnVerticesPastTheCornerIndexRange) {
    // Truncated to 16 bits, the new vertices' indices would name vertices 0 to 3.
    Mesh mesh;
    for (int i = 0; i < 65536; ++i) {
        mesh.AddVertex(PointF(static_cast<float>(i), 0, 0));
    }
    mesh.AddVertexAndFace(PointF(0, 0, 0), PointF(1, 0, 0), PointF(1, 1, 0), PointF(0, 1, 0));
    EXPECT_EQ(mesh.Vertexs().size(), 65540u);
    EXPECT_TRUE(mesh.Faces().empty());
}

} // namespace
} // namespace Ostrel::Math
