// Fuzzes the polygon mesh clean-up, orientation, parts and box recognition on random soups:
// points on a small grid (duplicates, points on other faces' edges), near-coincident and huge
// or NaN points, faces on random corners (flipped, repeated edges shared by three or more
// faces, empty slots), then a random sequence of the clean-up members. After every step
// - each `Index` is its list position, every face is listed at each vertex it holds and no
//   listed face is stale (so every face index is valid);
// - `DivideEachObject` gives parts whose faces together are the mesh's faces, one for one
//   (a face without any corner has no place in a mesh and belongs to no part);
// - `FaceDirectionFix` keeps every face's corner set and the face count;
// - a box from `TryGetBox` has its corners on the solid's vertices.
#include "ostrel/math/mesh/PolygonMesh.h"
#include "ostrel/math/shape/Box.h"

#include "FuzzInput.h"
#include "PolygonMeshInvariants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

namespace {

using Ostrel::Math::Point;
using Ostrel::Math::PointF;
using Ostrel::Math::PolygonMesh;
using Flags = PolygonMesh::FaceEdgeFlags;

constexpr int MaximumVertices = 48;
constexpr int MaximumFaces = 64;
constexpr int MaximumSteps = 24;

using Ostrel::Fuzz::Check;
using Ostrel::Fuzz::CheckInvariants;

using Key = std::array<std::uint32_t, 3>;

// The point's bits, −0 read as +0 (exact merging takes them for one point).
Key Bits(PointF p) {
    const PointF q(p.X + 0.0f, p.Y + 0.0f, p.Z + 0.0f);
    Key key{};
    std::memcpy(key.data(), &q, sizeof key);
    return key;
}

// The corner points of every face as `AddFace` compacts them (filled slots in order, the last
// repeated), sorted within each face: unchanged by reversal, rotation of the corners and exact
// merging. Faces without a filled slot have no points and are left out.
std::multiset<std::array<Key, 4>> FaceSet(const PolygonMesh& mesh) {
    std::multiset<std::array<Key, 4>> set;
    for (const PolygonMesh::Face f : mesh.Faces()) {
        std::array<Key, 4> corners{};
        std::size_t count = 0;
        for (const PolygonMesh::Vertex v : mesh.Vertexs(f)) {
            if (!v.IsNull()) {
                corners[count++] = Bits(mesh.Point(v));
            }
        }
        if (count == 0) {
            continue;
        }
        for (std::size_t k = count; k < 4; ++k) {
            corners[k] = corners[count - 1];
        }
        std::sort(corners.begin(), corners.end());
        set.insert(corners);
    }
    return set;
}

void CheckParts(const PolygonMesh& mesh) {
    const auto parts = mesh.DivideEachObject();
    Check(parts.has_value() == (mesh.FaceCount() > 0));
    if (!parts) {
        return;
    }
    std::multiset<std::array<Key, 4>> all;
    for (const PolygonMesh& part : *parts) {
        Check(part.FaceCount() > 0);
        CheckInvariants(part);
        const auto set = FaceSet(part);
        Check(set.size() == static_cast<std::size_t>(part.FaceCount()));
        all.insert(set.begin(), set.end());
    }
    Check(all == FaceSet(mesh));
}

void CheckBox(const PolygonMesh& mesh) {
    Ostrel::Math::Box box;
    if (!mesh.TryGetBox(box)) {
        return;
    }
    const double size = std::sqrt(box.Width * box.Width + box.Height * box.Height + box.Depth * box.Depth);
    const double tolerance = 0.002 + size * 0.002;
    for (int i = 0; i < 8; ++i) {
        const Point corner = box.Edge(i);
        Check(std::any_of(mesh.Vertexs().begin(), mesh.Vertexs().end(), [&](PolygonMesh::Vertex v) {
            return corner.Distance(Point(mesh.Point(v))) <= tolerance;
        }));
    }
}

PointF ReadPoint(Ostrel::Fuzz::CoordinateReader& in) {
    const std::uint8_t kind = in.Byte();
    if (kind < 192) {
        // A small grid: many duplicates and points on other faces' edges.
        return {static_cast<float>(kind % 4), static_cast<float>((kind / 4) % 4),
                static_cast<float>((kind / 16) % 4)};
    }
    return {static_cast<float>(in.Coordinate()), static_cast<float>(in.Coordinate()),
            static_cast<float>(in.Coordinate())};
}

int Position(Ostrel::Fuzz::CoordinateReader& in, int count) {
    const std::uint8_t b = in.Byte();
    return b == 255 ? -1 : (count == 0 ? 0 : b % count);
}

void Step(PolygonMesh& mesh, Ostrel::Fuzz::CoordinateReader& in) {
    const std::uint8_t op = in.Byte() % 12;
    const int faces = mesh.FaceCount();
    switch (op) {
    case 0:
        static_cast<void>(mesh.CheckFaceEdge());
        break;
    case 1: {
        const auto before = FaceSet(mesh);
        mesh.FaceDirectionFix();
        Check(mesh.FaceCount() == faces);
        Check(FaceSet(mesh) == before);
        break;
    }
    case 2:
        mesh.JointTriangleFaceOnSamePlane(0.001);
        break;
    case 3:
        mesh.SetEdgeFlag(in.Byte());
        break;
    case 4:
        mesh.HideFlatPlaneRidge();
        break;
    case 5:
        if (faces > 0) {
            mesh.JoinFace(in.Byte() % faces, in.Byte() % faces);
        }
        break;
    case 6:
        if (faces > 0) {
            static_cast<void>(mesh.JointFace(in.Byte() % faces, in.Byte() % faces));
        }
        break;
    case 7:
        if (mesh.VertexCount() > 0) {
            const int count = mesh.VertexCount();
            mesh.JointVertex(mesh.GetAtVertex(in.Byte() % count), mesh.GetAtVertex(in.Byte() % count));
        }
        break;
    case 8:
        CheckBox(mesh);
        break;
    case 9: {
        Ostrel::Math::Box box;
        static_cast<void>(mesh.TryGetBeamBox(box));
        static_cast<void>(mesh.GetTriangles());
        break;
    }
    case 10:
        if (faces > 0) {
            mesh.ReverseAtFace(in.Byte() % faces);
        }
        break;
    default:
        CheckParts(mesh);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Ostrel::Fuzz::CoordinateReader in(data, size);
    PolygonMesh mesh;
    const int vertexCount = 1 + in.Byte() % MaximumVertices;
    for (int i = 0; i < vertexCount; ++i) {
        // Unmerged, so duplicates and near-duplicates stay separate vertices.
        mesh.AddVertex(ReadPoint(in), false);
    }
    const int faceCount = in.Byte() % MaximumFaces;
    for (int f = 0; f < faceCount && !in.Empty(); ++f) {
        std::array<int, 4> c{};
        for (int& index : c) {
            index = Position(in, vertexCount);
        }
        const std::uint8_t shape = in.Byte();
        const auto flag = static_cast<Flags>(std::array<std::uint16_t, 4>{0, 1, 16, 256}[shape % 4]);
        if (shape & 4) {
            mesh.AddSafeFace(c[0], c[1], c[2], c[3], flag, flag, flag, flag);
        } else {
            mesh.AddFace(c[0], c[1], c[2], (shape & 8) ? -1 : c[3], flag, Flags::None, flag, Flags::Hide);
        }
    }
    CheckInvariants(mesh);
    CheckParts(mesh);
    for (int step = 0; step < MaximumSteps && !in.Empty(); ++step) {
        Step(mesh, in);
        CheckInvariants(mesh);
    }
    CheckParts(mesh);
    return 0;
}
