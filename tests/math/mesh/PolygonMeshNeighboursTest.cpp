#include "ostrel/math/mesh/PolygonMesh.h"

#include "PolygonMeshNeighbourReference.h"
#include "ostrel/platform/Exceptions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

namespace Ostrel::Math {
namespace {

using F = Mesh::FaceEdgeFlags;
using V = PolygonMesh::Vertex;
using Face = PolygonMesh::Face;
using Ostrel::Test::PlainNeighbours;

void ExpectPlainNeighbours(const PolygonMesh& mesh) {
    for (const Face face : mesh.Faces()) {
        ASSERT_EQ(mesh.GetNeighbourFaces(face), PlainNeighbours(mesh, face)) << mesh.Index(face);
    }
}

// A 4 × 4 grid of vertices with random quads, triangles, repeated corners, fixed faces with
// empty slots and edges shared by three faces.
PolygonMesh RandomGrid(std::mt19937& random) {
    PolygonMesh mesh;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            mesh.AddVertex(PointF(static_cast<float>(x), static_cast<float>(y), 0.0f), false);
        }
    }
    std::uniform_int_distribution<int> corner(0, 15);
    for (int f = 0; f < 30; ++f) {
        const int kind = static_cast<int>(random() % 4);
        const int a = corner(random);
        const int b = corner(random);
        const int c = corner(random);
        const int d = kind == 0 ? c : corner(random);
        if (kind == 3) {
            mesh.AddSafeFace(a, b, random() % 2 == 0 ? 99 : c, d, F::Edge, F::Edge, F::Edge, F::Edge);
        } else {
            mesh.AddFace(a, b, c, d, F::Edge, F::Edge, F::Edge, F::Edge);
        }
    }
    return mesh;
}

TEST(PolygonMeshNeighbours, TwoQuadsAndATriangleAcrossTheirSharedEdges) {
    PolygonMesh mesh; // quads 0-1-4-3 and 1-2-5-4, triangle 4-5-6 above them
    for (const PointF p : {PointF(0, 0, 0), PointF(1, 0, 0), PointF(2, 0, 0), PointF(0, 1, 0),
                           PointF(1, 1, 0), PointF(2, 1, 0), PointF(1.5f, 2, 0)}) {
        mesh.AddVertex(p, false);
    }
    mesh.AddFace(0, 1, 4, 3, F::Edge, F::Edge, F::Edge, F::Edge);
    mesh.AddFace(1, 2, 5, 4, F::Edge, F::Edge, F::Edge, F::Edge);
    mesh.AddFace(4, 5, 6, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    const Face left = mesh.GetAtFace(0);
    const Face right = mesh.GetAtFace(1);
    const Face top = mesh.GetAtFace(2);
    EXPECT_EQ(mesh.GetNeighbourFaces(left), (std::array<Face, 4>{Face{}, right, Face{}, Face{}}));
    EXPECT_EQ(mesh.GetNeighbourFaces(right), (std::array<Face, 4>{Face{}, Face{}, top, left}));
    // (4, 5, 6, 6): edge 2 is degenerate.
    EXPECT_EQ(mesh.GetNeighbourFaces(top), (std::array<Face, 4>{right, Face{}, Face{}, Face{}}));
    EXPECT_THROW(static_cast<void>(mesh.GetNeighbourFaces(Face{})), System::ArgumentException);
}

// Queries between edits of every kind follow the edits.
TEST(PolygonMeshNeighbours, EqualThePlainReadingThroughEdits) {
    std::mt19937 random(18);
    for (int round = 0; round < 20; ++round) {
        PolygonMesh mesh = RandomGrid(random);
        ExpectPlainNeighbours(mesh);
        mesh.AddFace(1, 2, 6, 5, F::Edge, F::Edge, F::Edge, F::Edge);
        ExpectPlainNeighbours(mesh);
        mesh.ReverseAtFace(static_cast<int>(random() % static_cast<unsigned>(mesh.FaceCount())));
        ExpectPlainNeighbours(mesh);
        mesh.RemoveAtFace(static_cast<int>(random() % static_cast<unsigned>(mesh.FaceCount())));
        ExpectPlainNeighbours(mesh);
        mesh.RemoveAtVertex(static_cast<int>(random() % 16));
        ExpectPlainNeighbours(mesh);
        PolygonMesh copy = mesh.Clone();
        copy.Add(&mesh);
        ExpectPlainNeighbours(copy);
        mesh.Copy(copy);
        ExpectPlainNeighbours(mesh);
        mesh.Clear();
        mesh.AddVertexAndFace({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0});
        ExpectPlainNeighbours(mesh);
    }
}

// The clean-up members change corners and remove faces in place; queries follow them too.
TEST(PolygonMeshNeighbours, EqualThePlainReadingThroughCleanUp) {
    std::mt19937 random(20);
    for (int round = 0; round < 20; ++round) {
        PolygonMesh mesh = RandomGrid(random);
        mesh.AddVertex(PointF(1, 1, 0), false); // an exact duplicate of vertex 5
        mesh.AddFace(16, 6, 10, 9, F::None, F::None, F::None, F::None);
        ExpectPlainNeighbours(mesh);
        mesh.JointVertex(mesh.GetAtVertex(0), mesh.GetAtVertex(1));
        ExpectPlainNeighbours(mesh);
        static_cast<void>(mesh.CheckFaceEdge());
        ExpectPlainNeighbours(mesh);
        if (mesh.FaceCount() >= 2) {
            mesh.JoinFace(0, 1);
            ExpectPlainNeighbours(mesh);
            static_cast<void>(mesh.JointFace(0, mesh.FaceCount() - 1));
            ExpectPlainNeighbours(mesh);
        }
        mesh.JointTriangleFaceOnSamePlane(0.01);
        ExpectPlainNeighbours(mesh);
        mesh.FaceDirectionFix();
        ExpectPlainNeighbours(mesh);
    }
}

// A hub vertex made first, with 40 triangles around it, some listed twice and some sharing one
// spoke three ways: more edges at one vertex than are compared pair by pair.
TEST(PolygonMeshNeighbours, ManyFacesAroundOneVertex) {
    PolygonMesh mesh;
    mesh.AddVertex(PointF(0, 0, 0), false);
    constexpr int Spokes = 40;
    for (int k = 0; k < Spokes; ++k) {
        const double a = 2.0 * 3.141592653589793 * k / Spokes;
        mesh.AddVertex(PointF(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), 0.0f), false);
    }
    for (int k = 0; k < Spokes; ++k) {
        mesh.AddFace(0, 1 + k, 1 + (k + 1) % Spokes, -1, F::Edge, F::Edge, F::Edge, F::Edge);
    }
    mesh.AddFace(0, 2, 1, -1, F::Edge, F::Edge, F::Edge, F::Edge);    // a third face on spoke 0-1
    mesh.AddSafeFace(0, 5, 0, 6, F::Edge, F::Edge, F::Edge, F::Edge); // the hub in two slots
    ExpectPlainNeighbours(mesh);
    // (0, 1, 2, 2): spoke 0-1 first meets the last fan face (before the extra one), rim 1-2
    // only the extra face, the repeated corner nothing, spoke 2-0 the next fan face.
    EXPECT_EQ(
        mesh.GetNeighbourFaces(mesh.GetAtFace(0)),
        (std::array<Face, 4>{mesh.GetAtFace(Spokes - 1), mesh.GetAtFace(Spokes), Face{}, mesh.GetAtFace(1)}));
}

// The first queries of a fresh copy run on several threads at once; each sees the full index.
TEST(PolygonMeshNeighbours, FirstQueriesFromSeveralThreadsAgree) {
    std::mt19937 random(7);
    const PolygonMesh source = RandomGrid(random);
    std::vector<std::array<Face, 4>> expected;
    for (const Face face : source.Faces()) {
        expected.push_back(PlainNeighbours(source, face));
    }
    for (int round = 0; round < 10; ++round) {
        const PolygonMesh mesh = source.Clone();
        std::vector<int> mismatches(4, 0);
        std::vector<std::thread> threads;
        for (std::size_t t = 0; t < mismatches.size(); ++t) {
            threads.emplace_back([&, t] {
                for (int i = 0; i < mesh.FaceCount(); ++i) {
                    if (mesh.GetNeighbourFaces(mesh.GetAtFace(i)) != expected[static_cast<std::size_t>(i)]) {
                        ++mismatches[t];
                    }
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        EXPECT_EQ(mismatches, std::vector<int>(4, 0));
    }
}

} // namespace
} // namespace Ostrel::Math
