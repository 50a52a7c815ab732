// `JointTriangleFaceOnSamePlane` against the plain face-by-face loop through `JointFace` that
// it replaces, on random meshes of triangle pairs.
#include "ostrel/math/mesh/PolygonMesh.h"

#include "PolygonMeshFixtures.h"
#include "PolygonMeshJoinOracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace Ostrel::Math {
namespace {

using F = Mesh::FaceEdgeFlags;
using Face = PolygonMesh::Face;
using Vertex = PolygonMesh::Vertex;

// Everything the join may change, by positions: each face's corners and flags, each vertex's
// face list.
struct Snapshot {
    // An empty slot is recorded as -1, which no vertex position can equal.
    std::vector<std::array<int, 4>> corners;
    std::vector<std::array<F, 4>> flags;
    // The order within each list is compared as well as its contents, so relinking faces in
    // another order counts as a mismatch.
    std::vector<std::vector<int>> faceLists;
    bool operator==(const Snapshot&) const = default;
};

// Positions are recorded instead of handles, so that snapshots of two separate meshes can be
// compared directly.
Snapshot Take(const PolygonMesh& mesh) {
    Snapshot s;
    for (int i = 0; i < mesh.FaceCount(); ++i) {
        const Face f = mesh.GetAtFace(i);
        std::array<int, 4> c{};
        for (std::size_t k = 0; k < 4; ++k) {
            const Vertex v = mesh.Vertexs(f)[k];
            c[k] = v.IsNull() ? -1 : mesh.Index(v);
        }
        s.corners.push_back(c);
        s.flags.push_back(mesh.Flags(f));
    }
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        std::vector<int> listed;
        for (const Face f : mesh.Faces(mesh.GetAtVertex(i))) {
            listed.push_back(mesh.Index(f));
        }
        s.faceLists.push_back(listed);
    }
    return s;
}

// A grid of cells, each split along a random diagonal into two triangles, in random order with
// random flips, corner slots, flags and lifted (non-coplanar) or shifted (non-convex) points,
// plus fins standing on random grid edges so that some edges have three faces.
PolygonMesh RandomPairs(std::mt19937& random, int width, int height) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    PolygonMesh mesh;
    for (int y = 0; y <= height; ++y) {
        for (int x = 0; x <= width; ++x) {
            // On average a fifth of the points are shifted, by at most 0.45 along each axis, so
            // neighbours one unit apart keep their order along a row or column. The lift tilts the
            // triangles around a point.
            const float shift = unit(random) < 0.2f ? 0.9f : 0.0f;
            const float lift = unit(random) < 0.15f ? 0.3f : 0.0f;
            mesh.AddVertex(PointF(static_cast<float>(x) + shift * (unit(random) - 0.5f),
                                  static_cast<float>(y) + shift * (unit(random) - 0.5f), lift),
                           false);
        }
    }
    // Matches the order in which the loops above add the points: with width 3, point (2, 1) is
    // number 1 * 4 + 2 = 6.
    const auto at = [width](int x, int y) { return y * (width + 1) + x; };
    std::vector<std::array<int, 3>> triangles;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int a = at(x, y);
            const int b = at(x + 1, y);
            const int c = at(x + 1, y + 1);
            const int d = at(x, y + 1);
            // Either split keeps the cell's winding, so the diagonal runs opposite ways in its two
            // triangles, as a join requires: c to a in {a, b, c} and a to c in {a, c, d}.
            if (unit(random) < 0.5f) {
                triangles.push_back({a, b, c});
                triangles.push_back({a, c, d});
            } else {
                triangles.push_back({a, b, d});
                triangles.push_back({b, c, d});
            }
        }
    }
    // The division rounds down, so a grid of fewer than eight cells gets no fins.
    const int fins = width * height / 8;
    for (int n = 0; n < fins; ++n) {
        const int x = static_cast<int>(random() % static_cast<unsigned>(width));
        const int y = static_cast<int>(random() % static_cast<unsigned>(height + 1));
        const int top = static_cast<int>(mesh.VertexCount());
        mesh.AddVertex(PointF(static_cast<float>(x) + 0.5f, static_cast<float>(y), 1.0f), false);
        triangles.push_back({at(x + 1, y), at(x, y), top});
    }
    std::shuffle(triangles.begin(), triangles.end(), random);
    constexpr std::array<F, 4> kinds{F::None, F::Hide, F::FrontOnly, F::Edge};
    for (std::array<int, 3> t : triangles) {
        // Reverses the winding of about a tenth. An edge shared with an unreversed grid neighbour
        // then runs the same way in both, which `JoinOneByOne` does not join.
        if (unit(random) < 0.1f) {
            std::swap(t[1], t[2]);
        }
        std::rotate(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(random() % 3U), t.end());
        std::array<F, 3> flags{};
        for (F& flag : flags) {
            // None and Hide come up about 45 % of the time each, the other two about 5 % each.
            flag = unit(random) < 0.8f ? kinds[random() % 2U] : kinds[random() % 4U];
        }
        // The repeated corner in the last slot or in the middle one.
        if (unit(random) < 0.5f) {
            mesh.AddFace(t[0], t[1], t[2], -1, flags[0], flags[1], flags[2], F::None);
        } else {
            // Edge 1 runs from a corner to itself; the real edges 0, 2 and 3 carry flags 0, 1 and
            // 2.
            mesh.AddFace(t[0], t[1], t[1], t[2], flags[0], flags[1], flags[1], flags[2]);
        }
    }
    return mesh;
}

// Both ways of joining start from copies of the same input and use the same tolerance, so the
// snapshots must agree exactly.
TEST(PolygonMeshJoinTest, JointTriangleFaceOnSamePlaneMatchesJoiningOneByOne) {
    std::mt19937 random(20);
    int joined = 0;
    int left = 0;
    for (int trial = 0; trial < 40; ++trial) {
        const int width = 1 + static_cast<int>(random() % 12U);
        const int height = 1 + static_cast<int>(random() % 12U);
        const PolygonMesh input = RandomPairs(random, width, height);
        PolygonMesh expected = input;
        Testing::JoinOneByOne(expected, 0.001);
        PolygonMesh mesh = input;
        mesh.JointTriangleFaceOnSamePlane(0.001);
        ASSERT_TRUE(Take(mesh) == Take(expected)) << "trial " << trial;
        Testing::ExpectConsistentLists(mesh);
        // Each join turns two faces into one, so the drop in face count is the number of joins.
        joined += input.FaceCount() - mesh.FaceCount();
        for (int i = 0; i < mesh.FaceCount(); ++i) {
            left += mesh.VertexCount(mesh.GetAtFace(i)) == 3 ? 1 : 0;
        }
    }
    // The meshes exercise both outcomes: many pairs joined, many triangles left alone.
    EXPECT_GT(joined, 200);
    EXPECT_GT(left, 200);
}

TEST(PolygonMeshJoinTest, JointTriangleFaceOnSamePlaneDropsTheNeighbourIndex) {
    std::mt19937 random(7);
    PolygonMesh mesh = RandomPairs(random, 6, 5);
    // This query makes the mesh build its neighbour index before the join. Without it, the later
    // queries would start from the joined mesh and could not reveal a stale index.
    static_cast<void>(mesh.GetNeighbourFaces(mesh.GetAtFace(0)));
    mesh.JointTriangleFaceOnSamePlane(0.001);
    for (int i = 0; i < mesh.FaceCount(); ++i) {
        const Face f = mesh.GetAtFace(i);
        for (const Face n : mesh.GetNeighbourFaces(f)) {
            EXPECT_TRUE(n.IsNull() || mesh.IsValid(n));
        }
    }
}

} // namespace
} // namespace Ostrel::Math
