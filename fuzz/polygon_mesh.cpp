// Fuzzes the polygon mesh: random edit sequences (merging and plain vertex adds over
// near-coincident, huge and NaN points, faces by handle, position and fixed slot, stale
// handles, removals, reversals, appending the mesh to itself, transforms), checking after
// every step that
// - each vertex's and face's `Index` is its list position and every face is listed at
//   each vertex it holds, and no listed face is stale;
// - removed handles read as invalid;
// - the bulk merge gives the vertices and the list that adding the points one by one gives;
// - a display mesh made by `CreateMesh` addresses only its own vertices;
// - the face queries on full faces give a unit, zero or NaN normal and at most two parts;
// - a copy has the same points and keeps the invariants.
#include "ostrel/math/mesh/PolygonMesh.h"
#include "ostrel/math/vector/Matrix.h"

#include "FuzzInput.h"
#include "PolygonMeshInvariants.h"
#include "PolygonMeshNeighbourReference.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using Ostrel::Math::PointF;
using Ostrel::Math::PolygonMesh;
using Flags = PolygonMesh::FaceEdgeFlags;

// An input drives one mesh through a chain of edits: the entry point reads an operation byte,
// applies the edit it selects and checks the mesh before reading the next. Handles of removed
// vertices and faces gather in two lists kept for the whole run, so a later edit that brought an
// old handle back to life would be caught too. The bulk merge is compared on clones just before
// the same points go into the real mesh. The display mesh, face query and copy checks see only the
// final state, whereas neighbours can also be compared between edits.
constexpr int MaximumVertices = 200;
constexpr int MaximumSteps = 120;

using Ostrel::Fuzz::Check;
using Ostrel::Fuzz::CheckInvariants;

// Two NaNs count as equal, since `==` alone would fail on every NaN point; 0 and -0 also compare
// equal.
bool SameBits(PointF a, PointF b) {
    const auto same = [](float x, float y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return same(a.X, b.X) && same(a.Y, b.Y) && same(a.Z, b.Z);
}

// Both ways of adding start from clones of the same mesh, so the caller's mesh stays as it was and
// the caller must still add the points itself.
void CheckBulkMerge(const PolygonMesh& mesh, const std::vector<PointF>& points, float epsilon) {
    PolygonMesh one = mesh.Clone();
    PolygonMesh bulk = mesh.Clone();
    std::vector<PolygonMesh::Vertex> expected;
    for (const PointF p : points) {
        expected.push_back(one.AddVertex(p, epsilon, true));
    }
    const std::vector<PolygonMesh::Vertex> found = bulk.AddVertexs(points, epsilon);
    Check(one.VertexCount() == bulk.VertexCount() && found.size() == expected.size());
    for (int i = 0; i < one.VertexCount(); ++i) {
        Check(SameBits(one.Point(one.GetAtVertex(i)), bulk.Point(bulk.GetAtVertex(i))));
    }
    for (std::size_t j = 0; j < found.size(); ++j) {
        // The handles come from two different meshes, so their list positions are compared
        // instead.
        Check(one.Index(expected[j]) == bulk.Index(found[j]));
    }
    CheckInvariants(bulk);
}

void CheckDisplayMesh(const PolygonMesh& mesh) {
    const Ostrel::Math::Mesh display = mesh.CreateMesh();
    Check(display.Vertexs().size() == static_cast<std::size_t>(mesh.VertexCount()));
    for (const auto& face : display.Faces()) {
        for (const auto* corner : face->Vertexs) {
            // Corners are matched by address: a corner pointing at an equal vertex owned by
            // another mesh fails.
            Check(std::any_of(display.Vertexs().begin(), display.Vertexs().end(),
                              [corner](const auto& v) { return v.get() == corner; }));
        }
    }
}

void QueryFaces(const PolygonMesh& mesh) {
    for (const PolygonMesh::Face f : mesh.Faces()) {
        const auto& corners = mesh.Vertexs(f);
        // A face with a null corner is skipped, because the checks below are meant for full faces
        // only.
        if (std::any_of(corners.begin(), corners.end(), [](PolygonMesh::Vertex v) { return v.IsNull(); })) {
            continue;
        }
        const Ostrel::Math::Point n = mesh.Normal(f);
        // The comparison is negated so that a NaN length passes: NaN > 1e-6 is false. A zero
        // normal fails the first half (|0 - 1| = 1) and needs `IsEmpty`.
        Check(!(std::abs(n.Length() - 1.0) > 1e-6) || n.IsEmpty());
        Check(mesh.GetNormals(f).size() <= 2 && mesh.GetSizes(f).size() <= 2 &&
              mesh.GetTriangles(f).size() <= 2);
        PointF hit;
        // The answer is discarded; the call only has to return cleanly for any corner coordinates,
        // as do the four below.
        static_cast<void>(mesh.GetCrossPoint(f, {0, 0, -1}, {0.5, 0.5, 100}, hit));
        for (int k = 0; k < 4; ++k) {
            static_cast<void>(mesh.GetNormal(f, k));
        }
    }
}

// The remainder keeps any byte within the table: 6 gives 2, which is `Edge`.
Flags FlagOf(std::uint8_t byte) {
    static constexpr Flags All[] = {Flags::None, Flags::FrontOnly, Flags::Edge, Flags::Hide};
    return All[byte % 4];
}

} // namespace

void CheckNeighbours(const PolygonMesh& mesh) {
    for (const PolygonMesh::Face f : mesh.Faces()) {
        Check(mesh.GetNeighbourFaces(f) == Ostrel::Test::PlainNeighbours(mesh, f));
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Ostrel::Fuzz::CoordinateReader in(data, size);
    PolygonMesh mesh;
    std::vector<PolygonMesh::Vertex> removedVertexs;
    std::vector<PolygonMesh::Face> removedFaces;
    const auto point = [&in] {
        return PointF(static_cast<float>(in.Coordinate()), static_cast<float>(in.Coordinate()),
                      static_cast<float>(in.Coordinate()));
    };
    // Gives -1 to `count`, so one position before the list and one past it also come up. With 3
    // items the remainder by 5 is 0 to 4, giving -1 to 3; with none it is still by 2, never by
    // zero.
    const auto position = [&in](int count) { return static_cast<int>(in.Byte()) % (count + 2) - 1; };
    for (int step = 0; step < MaximumSteps && !in.Empty(); ++step) {
        const std::uint8_t op = in.Byte();
        // One byte holds both the operation and its options: 0xE6 is 230, so operation 0, with
        // 0x80 choosing the 0.001 epsilon, 0x40 setting the add's last argument and 0x20 asking
        // for the neighbour check.
        const float epsilon = (op & 0x80) != 0 ? 0.001f : 0.01f;
        switch (op % 10) {
        case 0:
        case 1:
            if (mesh.VertexCount() < MaximumVertices) {
                static_cast<void>(mesh.AddVertex(point(), epsilon, (op & 0x40) != 0));
            }
            break;
        case 2: {
            std::vector<PointF> points;
            const int count = in.Byte() % 12;
            for (int i = 0; i < count; ++i) {
                points.push_back(point());
            }
            // The limit assumes that no point merges. The points are read before this test, so a
            // refused batch still uses up its input.
            if (mesh.VertexCount() + count <= MaximumVertices) {
                CheckBulkMerge(mesh, points, epsilon);
                static_cast<void>(mesh.AddVertexs(points, epsilon));
            }
            break;
        }
        case 3: {
            const int n = mesh.VertexCount();
            mesh.AddFace(position(n), position(n), position(n), position(n), FlagOf(in.Byte()),
                         FlagOf(in.Byte()), FlagOf(in.Byte()), FlagOf(in.Byte()));
            break;
        }
        case 4: {
            const int n = mesh.VertexCount();
            mesh.AddSafeFace(position(n), position(n), position(n), position(n), Flags::Edge, Flags::None,
                             Flags::Hide, Flags::FrontOnly);
            break;
        }
        case 5: {
            const int at = position(mesh.FaceCount());
            // Only the lookup is guarded; the removal below also receives positions outside the
            // list. The handle must be taken first, as afterwards the position no longer leads to
            // the removed face.
            if (at >= 0 && at < mesh.FaceCount()) {
                removedFaces.push_back(mesh.GetAtFace(at));
            }
            mesh.RemoveAtFace(at);
            break;
        }
        case 6: {
            const int at = position(mesh.VertexCount());
            if (at >= 0 && at < mesh.VertexCount()) {
                const PolygonMesh::Vertex v = mesh.GetAtVertex(at);
                removedVertexs.push_back(v);
                // The faces listed at the vertex are expected to go with it, so their handles are
                // recorded while the vertex can still be asked for them.
                for (const PolygonMesh::Face f : mesh.Faces(v)) {
                    removedFaces.push_back(f);
                }
            }
            mesh.RemoveAtVertex(at);
            break;
        }
        case 7:
            // Without this test an empty mesh would mean a remainder by zero.
            if (mesh.FaceCount() > 0) {
                mesh.ReverseAtFace(in.Byte() % mesh.FaceCount());
            }
            break;
        case 8:
            // Appending the mesh to itself can double its vertices, so 100 is the most it may hold
            // beforehand.
            if (mesh.VertexCount() * 2 <= MaximumVertices) {
                mesh.Add(&mesh);
            }
            break;
        // Only remainder 9 arrives here.
        default:
            mesh.Rotate(Ostrel::Math::Matrix::RotationZ(in.Byte()));
            mesh.Move(point());
            break;
        }
        CheckInvariants(mesh);
        if ((op & 0x20) != 0) { // neighbours between edits, so that a stale index shows
            CheckNeighbours(mesh);
        }
        for (const auto v : removedVertexs) {
            Check(!mesh.IsValid(v));
        }
        for (const auto f : removedFaces) {
            Check(!mesh.IsValid(f));
        }
    }
    CheckDisplayMesh(mesh);
    QueryFaces(mesh);
    CheckNeighbours(mesh);
    const PolygonMesh copy = mesh.Clone();
    CheckInvariants(copy);
    Check(copy.VertexCount() == mesh.VertexCount() && copy.FaceCount() == mesh.FaceCount());
    // Points are compared position by position, so a copy holding the same points in another order
    // fails.
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        Check(SameBits(copy.Point(copy.GetAtVertex(i)), mesh.Point(mesh.GetAtVertex(i))));
    }
    return 0;
}
