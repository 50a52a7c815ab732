// The triangles of the polygon mesh and the recognition of a rectangular box in it.
#include "ostrel/math/mesh/PolygonMesh.h"

#include "ostrel/math/core/Angle.h"
#include "ostrel/math/shape/Box.h"
#include "ostrel/math/vector/Matrix.h"

#include "EmptySlot.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Math {

namespace {

using detail::HasEmptySlot;

using P = Point;
using V = PolygonMesh::Vertex;

constexpr P ZAxis{0.0, 0.0, 1.0};

// Whether two sides run parallel within `epsilonAngle` degrees whatever their lengths.
bool AreParallel(P a, P b, double epsilonAngle) {
    return P::IsParallel(a.UnitVector(), b.UnitVector(), epsilonAngle);
}

// Whether the face is a planar quadrilateral with opposite sides parallel.
bool IsParallelogram(const PolygonMesh& mesh, PolygonMesh::Face face, double epsilonAngle) {
    if (HasEmptySlot(mesh.Vertexs(face)) || mesh.IsTriangle(face) || !mesh.IsRectangle(face) ||
        mesh.IsRectangleWithTwist(face)) {
        return false;
    }
    std::array<P, 4> p{};
    for (std::size_t k = 0; k < 4; ++k) {
        p[k] = P(mesh.Point(mesh.Vertexs(face)[k]));
    }
    return AreParallel(p[1] - p[0], p[2] - p[3], epsilonAngle) &&
           AreParallel(p[2] - p[1], p[3] - p[0], epsilonAngle);
}

// The faces of a box seen from its own frame.
struct BoxFaces {
    int bottom = -1;
    int top = -1;
    std::array<int, 4> sides{-1, -1, -1, -1}; // +X, −X, +Y, −Y
};

// Classifies a face normal against an axis: 1 parallel, −1 antiparallel, 0 neither.
int Along(P normal, P axis, double epsilonAngle) {
    bool inverse = false;
    if (!P::IsParallel(normal.UnitVector(), axis, epsilonAngle, inverse)) {
        return 0;
    }
    return inverse ? -1 : 1;
}

bool Holds(const PolygonMesh& mesh, int face, V vertex) {
    const auto& corners = mesh.Vertexs(mesh.GetAtFace(face));
    return std::find(corners.begin(), corners.end(), vertex) != corners.end();
}

// Every vertex of the box mesh (already in the box's frame) in its corner slot 0–7: bottom
// (+X+Y, −X+Y, −X−Y, +X−Y), then top the same; false when one fits no slot or a slot stays empty.
bool CornerSlots(const PolygonMesh& mesh, const BoxFaces& b, std::array<P, 8>& corners) {
    std::array<bool, 8> filled{};
    for (const V v : mesh.Vertexs()) {
        int base = 0;
        if (Holds(mesh, b.bottom, v)) {
            base = 0;
        } else if (Holds(mesh, b.top, v)) {
            base = 4;
        } else {
            return false;
        }
        const bool px = Holds(mesh, b.sides[0], v);
        const bool nx = Holds(mesh, b.sides[1], v);
        const bool py = Holds(mesh, b.sides[2], v);
        const bool ny = Holds(mesh, b.sides[3], v);
        int slot = -1;
        if (px && py) {
            slot = 0;
        } else if (nx && py) {
            slot = 1;
        } else if (nx && ny) {
            slot = 2;
        } else if (px && ny) {
            slot = 3;
        } else {
            return false;
        }
        corners[static_cast<std::size_t>(base + slot)] = P(mesh.Point(v));
        filled[static_cast<std::size_t>(base + slot)] = true;
    }
    return std::all_of(filled.begin(), filled.end(), [](bool f) { return f; });
}

// Whether every corner of the box lies on a vertex of the solid and every vertex on a corner,
// within what the angle tolerance allows over the box's size.
bool FitsVertexs(const Box& box, const PolygonMesh& mesh, double epsilonAngle) {
    const double diagonal =
        std::sqrt(box.Width * box.Width + box.Height * box.Height + box.Depth * box.Depth);
    const double tolerance = 0.001 + diagonal * (std::sin(Math::Angle::ToRadian(epsilonAngle)) + 1e-6);
    std::array<P, 8> edges{};
    for (int i = 0; i < 8; ++i) {
        edges[static_cast<std::size_t>(i)] = box.Edge(i);
    }
    const auto near = [tolerance](P a, P b) { return a.Distance(b) <= tolerance; };
    for (const P corner : edges) {
        if (std::none_of(mesh.Vertexs().begin(), mesh.Vertexs().end(),
                         [&](V v) { return near(corner, P(mesh.Point(v))); })) {
            return false;
        }
    }
    return std::all_of(mesh.Vertexs().begin(), mesh.Vertexs().end(), [&](V v) {
        return std::any_of(edges.begin(), edges.end(),
                           [&](P corner) { return near(corner, P(mesh.Point(v))); });
    });
}

} // namespace

std::vector<Triangle> PolygonMesh::GetTriangles() const {
    std::vector<Triangle> triangles;
    triangles.reserve(faces.size() * 2);
    for (const Face face : faces) {
        if (HasEmptySlot(Vertexs(face))) {
            continue;
        }
        for (const Triangle& triangle : GetTriangles(face)) {
            if (!triangle.Normal.IsEmpty()) {
                triangles.push_back(triangle);
            }
        }
    }
    return triangles;
}

bool PolygonMesh::TryGetBox(Box& box) const {
    return TryGetBox(box, 0.1);
}

bool PolygonMesh::TryGetBox(Box& box, double epsilonAngle) const {
    if (FaceCount() > 12) {
        return false;
    }
    PolygonMesh work = *this;
    work.JointTriangleFaceOnSamePlane(0.001);
    if (work.FaceCount() != 6) {
        return false;
    }
    for (const Face face : work.faces) {
        if (!IsParallelogram(work, face, epsilonAngle)) {
            return false;
        }
    }
    P up = work.Normal(work.faces[0]);
    for (const Face face : work.faces) {
        if (work.Normal(face).Z > up.Z) {
            up = work.Normal(face);
        }
    }
    const Matrix toPlane = Matrix::ToPlane(up, up.Vertical());
    work.Rotate(toPlane);
    BoxFaces b;
    for (int f = 0; f < 6; ++f) {
        const int along = Along(work.Normal(work.GetAtFace(f)), ZAxis, epsilonAngle);
        if (along < 0) {
            b.bottom = f;
        } else if (along > 0) {
            b.top = f;
        }
    }
    if (b.bottom < 0 || b.top < 0) {
        return false;
    }
    // Faces pointing inwards put the base above the top: the solid lies between them all the same.
    if (work.CenterPoint(work.GetAtFace(b.top)).Z < work.CenterPoint(work.GetAtFace(b.bottom)).Z) {
        std::swap(b.bottom, b.top);
    }
    const std::array<V, 4>& base = work.Vertexs(work.GetAtFace(b.bottom));
    const P side01 = P(work.Point(base[0])) - P(work.Point(base[1]));
    const P side12 = P(work.Point(base[1])) - P(work.Point(base[2]));
    const P x = (side01.LengthXY() > side12.LengthXY() ? side01 : side12).UnitVectorXY();
    const P y = P::Cross(ZAxis, x).UnitVectorXY();
    for (int f = 0; f < 6; ++f) {
        if (f == b.bottom || f == b.top) {
            continue;
        }
        const P n = work.Normal(work.GetAtFace(f));
        if (const int ax = Along(n, x, epsilonAngle); ax != 0) {
            b.sides[ax > 0 ? 0 : 1] = f;
        } else if (const int ay = Along(n, y, epsilonAngle); ay != 0) {
            b.sides[ay > 0 ? 2 : 3] = f;
        }
    }
    if (std::any_of(b.sides.begin(), b.sides.end(), [](int f) { return f < 0; })) {
        return false;
    }
    std::array<P, 8> c{};
    if (!CornerSlots(work, b, c)) {
        return false;
    }
    Box found(P(work.CenterPoint(work.GetAtFace(b.bottom))), ZAxis, x, std::abs(P::Dot(c[0] - c[1], x)),
              std::abs(P::Dot(c[0] - c[3], y)), std::abs(P::Dot(c[0] - c[4], ZAxis)));
    found.Rotate(toPlane.Inverse());
    if (!FitsVertexs(found, *this, epsilonAngle)) {
        return false;
    }
    box = found;
    return true;
}

} // namespace Ostrel::Math
