/*
 * Owns the vertices and faces of a mesh and handles copying, removal, bounds and transforms. Both
 * are held by unique pointers, and the links between them are raw: a face points at four vertices,
 * and a vertex lists the faces registered on it. Those links must change together, so faces enter
 * through `AppendFace` and leave through `Unregister`. A vertex's `index` is working data that is
 * valid only after a renumbering, which copying and purging do themselves.
 */
#include "ostrel/math/mesh/Mesh.h"

#include "ostrel/math/core/detail/FloatNarrowing.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/platform/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Ostrel::Math {

namespace {

// The check runs before the cast to an unsigned size, where a negative capacity would become a
// huge one.
void CheckCapacity(int capacity, const char* name) {
    if (capacity < 0) {
        throw System::ArgumentOutOfRangeException(name);
    }
}

} // namespace

Mesh::Mesh(int vertexsCapacity, int facesCapacity) {
    CheckCapacity(vertexsCapacity, "vertexsCapacity");
    CheckCapacity(facesCapacity, "facesCapacity");
    vertexs.reserve(static_cast<std::size_t>(vertexsCapacity));
    faces.reserve(static_cast<std::size_t>(facesCapacity));
}

Mesh::Mesh(const Mesh& source) {
    CopyFrom(source);
}

Mesh& Mesh::operator=(const Mesh& source) {
    if (this != &source) {
        // The copy is finished before this mesh is touched, so an exception while copying leaves
        // the old contents in place.
        Mesh copy(source);
        *this = std::move(copy);
    }
    return *this;
}

Mesh::~Mesh() = default;

Mesh Mesh::Clone() const {
    return Mesh(*this);
}

// Expects this mesh to be empty, since positions count from zero. Source vertices are numbered on
// the way, which writes their `index` even though the source is const, and faces then find their
// corners by those numbers. Going through `SafeFace` keeps edges and normals as they are and
// rebuilds the face lists of the new vertices.
void Mesh::CopyFrom(const Mesh& source) {
    vertexs.reserve(source.vertexs.size());
    faces.reserve(source.faces.size());
    int position = 0;
    for (const auto& vertex : source.vertexs) {
        AddVertex(vertex->Point);
        vertex->index = position++;
    }
    for (const auto& face : source.faces) {
        const auto& v = face->Vertexs;
        static_cast<void>(
            SafeFace(v[0]->index, v[1]->index, v[2]->index, v[3]->index, face->Edges, face->Normal));
    }
}

void Mesh::AddVertex(PointF point) {
    // Each vertex has its own allocation, so the pointers held by faces survive when the vector
    // grows.
    auto vertex = std::make_unique<Vertex>();
    vertex->Point = point;
    vertexs.push_back(std::move(vertex));
}

void Mesh::AddVertex(const PointFArray& points) {
    vertexs.reserve(vertexs.size() + static_cast<std::size_t>(points.Count()));
    for (const PointF& point : points) {
        AddVertex(point);
    }
}

void Mesh::AddVertex(const PointArray& points) {
    vertexs.reserve(vertexs.size() + static_cast<std::size_t>(points.Count()));
    for (const Point& point : points) {
        AddVertex(PointF(point));
    }
}

PointArray Mesh::GetVertexPoints() const {
    PointArray points(static_cast<int>(vertexs.size()));
    for (const auto& vertex : vertexs) {
        points.Add(vertex->Point);
    }
    return points;
}

void Mesh::SetupVertexIndex() {
    int position = 0;
    for (const auto& vertex : vertexs) {
        vertex->index = position++;
    }
}

Mesh::FaceEdgeFlags Mesh::Face::FaceEdgeFlag(int index) const {
    if (index < 0 || index > 3) {
        throw System::ArgumentOutOfRangeException("index");
    }
    // The flags of one edge sit four bits apart, so the mask picks one bit from each group of
    // four. With `Edges` 0x0120 and index 1 the mask is 0x2222, which leaves 0x0020, and the shift
    // gives 0x0010.
    const unsigned bits = (Edges & (0x1111u << index)) >> index;
    return static_cast<FaceEdgeFlags>(bits);
}

// Tests the four corners alone; edges and the interior are not examined.
bool Mesh::Face::Intersects(const RangeF& range) const {
    return std::any_of(Vertexs.begin(), Vertexs.end(),
                       [&range](const Vertex* vertex) { return range.Intersects(vertex->Point); });
}

// Registration: at corners 0, 1 and 2, and at corner 3 unless it repeats corner 0
// or 2 (the repeated slot of a triangle). Unregistering follows the same rule and
// removes the first occurrence in each list.
void Mesh::AppendFace(std::unique_ptr<Face> face) {
    const auto& v = face->Vertexs;
    for (int k = 0; k < 3; ++k) {
        v[k]->Faces.push_back(face.get());
    }
    if (v[3] != v[0] && v[3] != v[2]) {
        v[3]->Faces.push_back(face.get());
    }
    // Moving the owner does not move the face, so the pointers just registered stay valid.
    faces.push_back(std::move(face));
}

void Mesh::Unregister(const Face& face) {
    const auto& v = face.Vertexs;
    const auto drop = [&face](Vertex* vertex) {
        auto& list = vertex->Faces;
        const auto found = std::find(list.begin(), list.end(), &face);
        if (found != list.end()) {
            list.erase(found);
        }
    };
    for (int k = 0; k < 3; ++k) {
        drop(v[k]);
    }
    if (v[3] != v[0] && v[3] != v[2]) {
        drop(v[3]);
    }
}

// Compacts the list in one pass and keeps the order of the remaining faces. With A, B, C and B
// removed, C moves to position 1 and the list shrinks to two.
template <typename Predicate>
void Mesh::RemoveFaces(Predicate remove) {
    std::size_t kept = 0;
    for (auto& face : faces) {
        if (remove(*face)) {
            // Must come before the reset, because it reads the face's corners and searches their
            // lists for its address.
            Unregister(*face);
            face.reset();
        } else {
            // Until a face is removed this moves a pointer onto itself, which `unique_ptr` handles
            // without losing the object.
            faces[kept++] = std::move(face);
        }
    }
    faces.resize(kept);
}

void Mesh::DeleteBackFace() {
    // Faces seen edge-on go as well as those facing down. A NaN `Z` fails the comparison and
    // stays; `DeleteNanFace` covers that case.
    RemoveFaces([](const Face& face) { return face.Normal.Z < 0.001f; });
}

void Mesh::DeleteNanFace() {
    RemoveFaces([](const Face& face) { return face.Normal.IsNaN(); });
}

void Mesh::PurgeVertex() {
    // `Faces` is a public list; a vertex a face still holds is kept even if a caller
    // emptied its list, so no face is left pointing at a removed vertex.
    for (const auto& vertex : vertexs) {
        // `index` serves as a keep mark here, 0 for remove and 1 for keep, so the positions have
        // to be restored after the erase.
        vertex->index = vertex->Faces.empty() ? 0 : 1;
    }
    for (const auto& face : faces) {
        for (const Vertex* vertex : face->Vertexs) {
            vertex->index = 1;
        }
    }
    std::erase_if(vertexs, [](const std::unique_ptr<Vertex>& vertex) { return vertex->index == 0; });
    SetupVertexIndex();
}

RangeF Mesh::GetRange() const {
    RangeF range;
    if (vertexs.empty()) {
        return range;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    range.Reset(vertexs.front()->Point);
    for (std::size_t i = 1; i < vertexs.size(); ++i) {
        range.Include(vertexs[i]->Point);
    }
    return range;
}

System::Drawing::RectangleF Mesh::GetRangeXY() const {
    if (vertexs.empty()) {
        return {};
    }
    float minX = vertexs.front()->Point.X;
    float minY = vertexs.front()->Point.Y;
    float maxX = minX;
    float maxY = minY;
    for (const auto& vertex : vertexs) {
        const PointF p = vertex->Point;
        minX = std::min(minX, p.X);
        minY = std::min(minY, p.Y);
        maxX = std::max(maxX, p.X);
        maxY = std::max(maxY, p.Y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// A translation leaves directions alone, so the normals need no update.
void Mesh::Move(PointF vector) {
    for (const auto& vertex : vertexs) {
        vertex->Point += vector;
    }
}

// Normals pass through the same matrix and are not normalized again, so they stay unit length only
// if the matrix preserves lengths.
void Mesh::Rotate(const Matrix& mat) {
    for (const auto& vertex : vertexs) {
        vertex->Point = mat.MultiplyTo(vertex->Point);
    }
    for (const auto& face : faces) {
        face->Normal = mat.MultiplyTo(face->Normal);
    }
}

void Mesh::Reverse(bool x, bool y, bool z) {
    for (const auto& vertex : vertexs) {
        vertex->Point.Reverse(x, y, z);
    }
    // Stored normals are flipped on the same axes instead of being recomputed from the corners.
    for (const auto& face : faces) {
        face->Normal.Reverse(x, y, z);
    }
}

// Normals are left as they are, since a positive uniform factor does not turn them.
void Mesh::Scale(double scale) {
    const float factor = detail::NarrowToFloat(scale);
    for (const auto& vertex : vertexs) {
        vertex->Point *= factor;
    }
}

Mesh& Mesh::operator*=(double scale) {
    Scale(scale);
    return *this;
}

Mesh& Mesh::operator*=(const Matrix& mat) {
    Rotate(mat);
    return *this;
}

Mesh& Mesh::operator+=(PointF vector) {
    Move(vector);
    return *this;
}

} // namespace Ostrel::Math
