// The polygon mesh's slot tables, element access and construction.
#include "ostrel/math/mesh/PolygonMesh.h"

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/platform/Exceptions.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Ostrel::Math {

namespace {

// Accepts 0 to count - 1, so an empty table rejects every index. The name given ends up in the
// exception.
void CheckPosition(int index, std::size_t count, const char* name) {
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        throw System::ArgumentOutOfRangeException(name);
    }
}

// A free slot of the table, or a new one at its end.
template <typename Slots>
std::uint32_t TakeSlot(Slots& slots, std::vector<std::uint32_t>& freeSlots) {
    // The slot freed last is reused first and keeps the generation it was given when freed.
    // Growing the table can move its records, so callers take a reference to the record only after
    // this call.
    if (freeSlots.empty()) {
        slots.emplace_back();
        return static_cast<std::uint32_t>(slots.size() - 1);
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return slot;
}

} // namespace

// Only reserves room; the mesh starts with no elements. Negative capacities are refused first,
// because cast to size_t they would become enormous requests.
PolygonMesh::PolygonMesh(int vertexsCapacity, int facesCapacity) {
    if (vertexsCapacity < 0) {
        throw System::ArgumentOutOfRangeException("vertexsCapacity");
    }
    if (facesCapacity < 0) {
        throw System::ArgumentOutOfRangeException("facesCapacity");
    }
    vertexs.reserve(static_cast<std::size_t>(vertexsCapacity));
    vertexSlots.reserve(static_cast<std::size_t>(vertexsCapacity));
    faces.reserve(static_cast<std::size_t>(facesCapacity));
    faceSlots.reserve(static_cast<std::size_t>(facesCapacity));
}

// Slot access ---------------------------------------------------------------------------------

bool PolygonMesh::IsValid(Vertex vertex) const {
    // The bounds test must come before the slot is read. The generation rejects handles from
    // before the slot was freed, and the index, -1 while a slot is free, rejects a handle that
    // happens to carry a free slot's current generation.
    return !vertex.IsNull() && vertex.Slot < vertexSlots.size() &&
           vertexSlots[vertex.Slot].generation == vertex.Generation && vertexSlots[vertex.Slot].index >= 0;
}

bool PolygonMesh::IsValid(Face face) const {
    return !face.IsNull() && face.Slot < faceSlots.size() &&
           faceSlots[face.Slot].generation == face.Generation && faceSlots[face.Slot].index >= 0;
}

const PolygonMesh::VertexSlot& PolygonMesh::Slot(Vertex vertex) const {
    if (!IsValid(vertex)) {
        throw System::ArgumentException("The vertex handle does not name a vertex of this mesh.", "vertex");
    }
    return vertexSlots[vertex.Slot];
}

PolygonMesh::VertexSlot& PolygonMesh::Slot(Vertex vertex) {
    // The const overload does the validity check and the throw. Casting const away is allowed
    // because this overload runs only on a non-const mesh.
    return const_cast<VertexSlot&>(std::as_const(*this).Slot(vertex));
}

const PolygonMesh::FaceSlot& PolygonMesh::Slot(Face face) const {
    if (!IsValid(face)) {
        throw System::ArgumentException("The face handle does not name a face of this mesh.", "face");
    }
    return faceSlots[face.Slot];
}

PolygonMesh::FaceSlot& PolygonMesh::Slot(Face face) {
    return const_cast<FaceSlot&>(std::as_const(*this).Slot(face));
}

// The position holds only until an insertion or removal shifts the table, whereas the handle stays
// good until its element is freed.
int PolygonMesh::Index(Vertex vertex) const {
    return Slot(vertex).index;
}

PointF PolygonMesh::Point(Vertex vertex) const {
    return Slot(vertex).point;
}

// The span looks straight into the vertex's own list, so adding a face at this vertex or freeing
// the vertex can invalidate it. A face that repeats the vertex as a corner is listed once per
// repeat.
std::span<const PolygonMesh::Face> PolygonMesh::Faces(Vertex vertex) const {
    return Slot(vertex).faces;
}

int PolygonMesh::Index(Face face) const {
    return Slot(face).index;
}

// The reference points into the slot table and can dangle once a new face makes that table grow.
const std::array<PolygonMesh::Vertex, 4>& PolygonMesh::Vertexs(Face face) const {
    return Slot(face).vertexs;
}

const std::array<PolygonMesh::FaceEdgeFlags, 4>& PolygonMesh::Flags(Face face) const {
    return Slot(face).flags;
}

PolygonMesh::Vertex PolygonMesh::GetAtVertex(int index) const {
    CheckPosition(index, vertexs.size(), "index");
    return vertexs[static_cast<std::size_t>(index)];
}

PolygonMesh::Face PolygonMesh::GetAtFace(int index) const {
    CheckPosition(index, faces.size(), "index");
    return faces[static_cast<std::size_t>(index)];
}

// The vertex keeps its handle and position whatever its new X is; the table is not sorted again,
// though a sorted add relies on ascending X.
void PolygonMesh::SetAtPoint(int index, Math::Point point) {
    Slot(GetAtVertex(index)).point = PointF(point);
}

void PolygonMesh::SetAtEdgeFlag(int faceIndex, int index, FaceEdgeFlags edgeFlag) {
    FaceSlot& face = Slot(GetAtFace(faceIndex));
    CheckPosition(index, face.flags.size(), "index");
    face.flags[static_cast<std::size_t>(index)] = edgeFlag;
}

PointF PolygonMesh::CenterPoint() const {
    // With no vertices there is nothing to average, so a default point is returned.
    if (vertexs.empty()) {
        return {};
    }
    PointArray points(VertexCount());
    for (const Vertex vertex : vertexs) {
        points.Add(Math::Point(Slot(vertex).point));
    }
    return PointF(points.CenterPoint());
}

// Element creation and removal ----------------------------------------------------------------

PolygonMesh::Vertex PolygonMesh::NewVertex(PointF point) {
    const std::uint32_t slot = TakeSlot(vertexSlots, freeVertexSlots);
    VertexSlot& record = vertexSlots[slot];
    record.point = point;
    record.faces.clear();
    // This is the position at the end of the order, but the handle is not stored there yet: the
    // caller must append it, or call InsertVertex, which corrects the index.
    record.index = static_cast<int>(vertexs.size());
    return {slot, record.generation};
}

PolygonMesh::Face PolygonMesh::NewFace(const std::array<Vertex, 4>& corners,
                                       const std::array<FaceEdgeFlags, 4>& flags) {
    FacesChanged();
    const std::uint32_t slot = TakeSlot(faceSlots, freeFaceSlots);
    FaceSlot& record = faceSlots[slot];
    record.vertexs = corners;
    record.flags = flags;
    record.index = static_cast<int>(faces.size());
    const Face face{slot, record.generation};
    faces.push_back(face);
    // Null corners get no link. The others index the slot table unchecked, so callers must pass
    // only null or valid handles.
    for (const Vertex corner : corners) {
        if (!corner.IsNull()) {
            vertexSlots[corner.Slot].faces.push_back(face);
        }
    }
    return face;
}

// A freed slot's generation moves on so that old handles read as removed; a slot whose
// generation would wrap to the null value is retired instead of reused.
void PolygonMesh::FreeVertex(Vertex vertex) {
    VertexSlot& record = vertexSlots[vertex.Slot];
    record.index = -1;
    record.faces.clear();
    if (++record.generation != 0) {
        freeVertexSlots.push_back(vertex.Slot);
    }
}

// Only the slot is released: the face stays in the ordered table and in its vertices' lists, which
// are the caller's to update.
void PolygonMesh::FreeFace(Face face) {
    FacesChanged();
    FaceSlot& record = faceSlots[face.Slot];
    record.index = -1;
    record.vertexs = {};
    if (++record.generation != 0) {
        freeFaceSlots.push_back(face.Slot);
    }
}

void PolygonMesh::InsertVertex(std::size_t position, Vertex vertex) {
    vertexs.insert(vertexs.begin() + static_cast<std::ptrdiff_t>(position), vertex);
    // Renumbering starts at the new vertex itself, whose index still names the end. Inserting N at
    // 1 into A, B, C gives N 1, B 2 and C 3, while A keeps 0.
    RenumberVertexs(position);
}

void PolygonMesh::RenumberVertexs(std::size_t from) {
    for (std::size_t i = from; i < vertexs.size(); ++i) {
        vertexSlots[vertexs[i].Slot].index = static_cast<int>(i);
    }
}

void PolygonMesh::RenumberFaces(std::size_t from) {
    for (std::size_t i = from; i < faces.size(); ++i) {
        faceSlots[faces[i].Slot].index = static_cast<int>(i);
    }
}

// Construction --------------------------------------------------------------------------------

template <typename Same>
PolygonMesh::Vertex PolygonMesh::SortedAdd(PointF point, bool isSort, Same same) {
    // Unsorted adds skip this whole scan, so equal points then become separate vertices.
    if (isSort) {
        for (std::size_t i = 0; i < vertexs.size(); ++i) {
            const PointF existing = vertexSlots[vertexs[i].Slot].point;
            if (same(existing)) {
                return vertexs[i];
            }
            // Stopping at the first larger X keeps the table ascending, with equal X values in
            // order of arrival. For X values 1, 3, 5, a different point with X 3 passes the
            // existing 3 and goes in at position 2.
            if (point.X < existing.X) {
                const Vertex added = NewVertex(point);
                InsertVertex(i, added);
                return added;
            }
        }
    }
    const Vertex added = NewVertex(point);
    vertexs.push_back(added);
    return added;
}

PolygonMesh::Vertex PolygonMesh::AddVertex(PointF point, float epsilon, bool isSort) {
    return SortedAdd(point, isSort,
                     [point, epsilon](PointF existing) { return point.IsNear(existing, epsilon); });
}

PolygonMesh::Vertex PolygonMesh::AddVertex(PointF point, bool isSort) {
    return SortedAdd(point, isSort, [point](PointF existing) { return point.IsEqual(existing); });
}

void PolygonMesh::AddFace(Vertex vertex0, Vertex vertex1, Vertex vertex2, Vertex vertex3, FaceEdgeFlags edge0,
                          FaceEdgeFlags edge1, FaceEdgeFlags edge2, FaceEdgeFlags edge3) {
    const std::array<Vertex, 4> given{vertex0, vertex1, vertex2, vertex3};
    const std::array<FaceEdgeFlags, 4> givenFlags{edge0, edge1, edge2, edge3};
    std::array<Vertex, 4> corners{};
    std::array<FaceEdgeFlags, 4> flags{};
    std::size_t count = 0;
    // Valid corners move to the front, each with its own flag. Given A, an invalid handle, C and D
    // with flags e0 to e3, the face becomes A, C, D, D with e0, e2, e3, e3.
    for (std::size_t k = 0; k < 4; ++k) {
        if (IsValid(given[k])) {
            corners[count] = given[k];
            flags[count] = givenFlags[k];
            ++count;
        }
    }
    // Without a valid corner no face is made; this also guarantees that count - 1 below is a real
    // position.
    if (count == 0) {
        return;
    }
    for (std::size_t k = count; k < 4; ++k) {
        corners[k] = corners[count - 1];
        flags[k] = flags[count - 1];
    }
    static_cast<void>(NewFace(corners, flags));
}

void PolygonMesh::AddFace(int index0, int index1, int index2, int index3, FaceEdgeFlags edge0,
                          FaceEdgeFlags edge1, FaceEdgeFlags edge2, FaceEdgeFlags edge3) {
    const auto at = [this](int index) {
        // An index out of range becomes a null handle, which the handle overload drops instead of
        // throwing.
        return index >= 0 && static_cast<std::size_t>(index) < vertexs.size()
                   ? vertexs[static_cast<std::size_t>(index)]
                   : Vertex{};
    };
    AddFace(at(index0), at(index1), at(index2), at(index3), edge0, edge1, edge2, edge3);
}

void PolygonMesh::AddSafeFace(int index0, int index1, int index2, int index3, FaceEdgeFlags edge0,
                              FaceEdgeFlags edge1, FaceEdgeFlags edge2, FaceEdgeFlags edge3) {
    // Unlike AddFace, corners keep their places: indices 0, -1, 2, 3 leave the second corner null
    // and every flag beside its own corner. A face is added even when all four indices are out of
    // range.
    const std::array<int, 4> indices{index0, index1, index2, index3};
    std::array<Vertex, 4> corners{};
    for (std::size_t k = 0; k < 4; ++k) {
        if (indices[k] >= 0 && static_cast<std::size_t>(indices[k]) < vertexs.size()) {
            corners[k] = vertexs[static_cast<std::size_t>(indices[k])];
        }
    }
    static_cast<void>(NewFace(corners, {edge0, edge1, edge2, edge3}));
}

void PolygonMesh::AddVertexAndFace(PointF point0, PointF point1, PointF point2, PointF point3) {
    // Handles are kept rather than positions, since each sorted insertion can shift the vertices
    // added before it. Equal points return the same handle, so the face may repeat a corner.
    const Vertex v0 = AddVertex(point0, true);
    const Vertex v1 = AddVertex(point1, true);
    const Vertex v2 = AddVertex(point2, true);
    const Vertex v3 = AddVertex(point3, true);
    AddFace(v0, v1, v2, v3, FaceEdgeFlags::Edge, FaceEdgeFlags::Edge, FaceEdgeFlags::Edge,
            FaceEdgeFlags::Edge);
}

void PolygonMesh::Clear() {
    // Freeing leaves the ordered tables untouched, so they can be walked here and emptied
    // afterwards. The slots remain with advanced generations, so handles taken before the clear no
    // longer validate.
    for (const Face face : faces) {
        FreeFace(face);
    }
    for (const Vertex vertex : vertexs) {
        FreeVertex(vertex);
    }
    faces.clear();
    vertexs.clear();
}

} // namespace Ostrel::Math
