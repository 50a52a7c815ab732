#include "ostrel/math/mesh/Mesh.h"

#include "ostrel/math/vector/Matrix.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace Ostrel::Math {
namespace {

using C = Mesh::ClipLineFlags;
using F = Mesh::FaceEdgeFlags;
using Segment = std::array<PointF, 2>;

// A mesh with the square (0, 0)–(10, 10) at z = 0 facing up as its only face.
Mesh Square() {
    Mesh mesh;
    mesh.AddVertexAndFace(PointF(0, 0, 0), PointF(10, 0, 0), PointF(10, 10, 0), PointF(0, 10, 0));
    return mesh;
}

void ExpectSegment(const Segment& actual, const Segment& expected) {
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(actual[i].X, expected[i].X, 1e-5);
        EXPECT_NEAR(actual[i].Y, expected[i].Y, 1e-5);
        EXPECT_NEAR(actual[i].Z, expected[i].Z, 1e-5);
    }
}

TEST(MeshClipLine2D, ClipsToTheFaceOutline) {
    struct Case {
        const char* name;
        Segment segment;
        C result;
        Segment clipped;
    };
    const Case cases[] = {
        {"inside", {{{2, 2, 0}, {8, 8, 0}}}, C::InSide, {{{2, 2, 0}, {8, 8, 0}}}},
        {"start outside, Z along the segment",
         {{{-5, 5, -10}, {5, 5, 10}}},
         C::ClipS,
         {{{0, 5, 0}, {5, 5, 10}}}},
        {"end outside", {{{5, 5, 0}, {15, 5, 0}}}, C::ClipE, {{{5, 5, 0}, {10, 5, 0}}}},
        {"through", {{{-5, 5, 0}, {15, 5, 0}}}, C::ClipBoth, {{{0, 5, 0}, {10, 5, 0}}}},
        {"crossing two edges at a corner", {{{-5, 2, 0}, {2, -5, 0}}}, C::OutSide, {}},
        {"beyond one edge", {{{-5, 20, 0}, {15, 20, 0}}}, C::OutSide, {}},
        {"touching from outside at an end", {{{-5, 5, 0}, {0, 5, 0}}}, C::ClipS, {{{0, 5, 0}, {0, 5, 0}}}},
        {"NaN end", {{{5, 5, 0}, {std::numeric_limits<float>::quiet_NaN(), 5, 0}}}, C::OutSide, {}},
    };
    const Mesh mesh = Square();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Segment segment = c.segment;
        EXPECT_EQ(Mesh::ClipLine2D(*mesh.Faces()[0], segment), c.result);
        if (c.result != C::OutSide) {
            ExpectSegment(segment, c.clipped);
        }
    }
}

TEST(MeshClipLine2D, TriangleWithARepeatedCornerAndCollapsedFaces) {
    Mesh mesh;
    mesh.AddVertex(PointF(0, 0, 0));
    mesh.AddVertex(PointF(10, 0, 0));
    mesh.AddVertex(PointF(10, 10, 0));
    mesh.AddSafeFace(0, 1, 2, 2, F::None, F::None, F::None, F::None, PointF(0, 0, 1));
    mesh.AddSafeFace(0, 1, 1, 1, F::None, F::None, F::None, F::None, PointF(0, 0, 1));
    Segment segment{PointF(-5, 1, 0), PointF(15, 1, 0)};
    EXPECT_EQ(Mesh::ClipLine2D(*mesh.Faces()[0], segment), C::ClipBoth);
    ExpectSegment(segment, {PointF(1, 1, 0), PointF(10, 1, 0)});

    Segment other{PointF(2, 1, 0), PointF(8, 1, 0)};
    EXPECT_EQ(Mesh::ClipLine2D(*mesh.Faces()[1], other), C::OutSide);
}

TEST(MeshClipLine2D, TreatsTheFaceAsConvex) {
    // A dart taken as it is (`AddSafeFace` does not split it): every edge cuts away its
    // right-hand side, so a segment inside the dart's left wing but right of the edge
    // from the reflex corner (5, 3) to (10, 0) is cut away whole.
    Mesh mesh;
    mesh.AddVertex(PointFArray{{0, 0, 0}, {5, 3, 0}, {10, 0, 0}, {5, 10, 0}});
    mesh.AddSafeFace(0, 1, 2, 3, 0, PointF(0, 0, 1));
    Segment segment{PointF(2.5f, 4, 0), PointF(2.5f, 4.4f, 0)};
    EXPECT_EQ(Mesh::ClipLine2D(*mesh.Faces()[0], segment), C::OutSide);
}

TEST(MeshClipLine, KeepsOnlyThePartBehindTheFace) {
    struct Case {
        const char* name;
        Segment segment;
        bool onlyIn2D;
        C result;
        Segment clipped;
    };
    const Case cases[] = {
        {"behind", {{{-5, 5, -1}, {5, 5, -1}}}, false, C::ClipS, {{{0, 5, -1}, {5, 5, -1}}}},
        {"in front", {{{2, 5, 1}, {8, 5, 1}}}, false, C::OutSide, {}},
        {"in the plane", {{{2, 5, 0}, {8, 5, 0}}}, false, C::OutSide, {}},
        {"within the plane tolerance below", {{{2, 5, -0.005f}, {8, 5, -0.005f}}}, false, C::OutSide, {}},
        {"start in front", {{{2, 5, 1}, {8, 5, -1}}}, false, C::ClipS, {{{5, 5, 0}, {8, 5, -1}}}},
        {"end in front", {{{2, 5, -1}, {8, 5, 1}}}, false, C::ClipE, {{{2, 5, -1}, {5, 5, 0}}}},
        {"in front, plan only", {{{2, 5, 1}, {8, 5, 1}}}, true, C::InSide, {{{2, 5, 1}, {8, 5, 1}}}},
    };
    const Mesh mesh = Square();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Segment segment = c.segment;
        EXPECT_EQ(Mesh::ClipLine(*mesh.Faces()[0], segment, c.onlyIn2D), c.result);
        if (c.result != C::OutSide) {
            ExpectSegment(segment, c.clipped);
        }
    }
}

TEST(MeshClipLine, FaceWithoutANormalHidesNothing) {
    Mesh mesh = Square();
    mesh.Faces()[0]->Normal = PointF(std::numeric_limits<float>::quiet_NaN(), 0, 1);
    Segment segment{PointF(2, 5, -1), PointF(8, 5, -1)};
    EXPECT_EQ(Mesh::ClipLine(*mesh.Faces()[0], segment, false), C::OutSide);
}

TEST(MeshCrossLine, CrossingFacesMeetAlongASegment) {
    Mesh mesh = Square();
    mesh.AddVertexAndFace(PointF(5, 2, -5), PointF(5, 8, -5), PointF(5, 8, 5), PointF(5, 2, 5));
    Segment segment{};
    ASSERT_TRUE(Mesh::CrossLine(*mesh.Faces()[0], *mesh.Faces()[1], segment));
    ExpectSegment(segment, {PointF(5, 8, 0), PointF(5, 2, 0)});

    // Moved off the square in plan: no crossing point lies inside it.
    Mesh apart = Square();
    apart.AddVertexAndFace(PointF(15, 2, -5), PointF(15, 8, -5), PointF(15, 8, 5), PointF(15, 2, 5));
    EXPECT_FALSE(Mesh::CrossLine(*apart.Faces()[0], *apart.Faces()[1], segment));
}

TEST(MeshCrossLine, NearlyParallelFacesDoNotCross) {
    // The square turned by 0.05° about its middle line y = 5 still crosses the original.
    Mesh mesh = Square();
    Mesh tilted = Square();
    tilted.Move(PointF(0, -5, 0));
    tilted.Rotate(Matrix::RotationX(0.05));
    tilted.Move(PointF(0, 5, 0));
    mesh.AddVertex(tilted.GetVertexPoints());
    mesh.AddSafeFace(4, 5, 6, 7, 0, tilted.Faces()[0]->Normal);
    Segment segment{};
    EXPECT_FALSE(Mesh::CrossLine(*mesh.Faces()[0], *mesh.Faces()[1], segment));
}

} // namespace
} // namespace Ostrel::Math
