// Conversion to and from display meshes, removal, reversal, comparison and transforms.
#include "ostrel/math/mesh/PolygonMesh.h"

#include "ostrel/math/vector/Matrix.h"
#include "ostrel/platform/Exceptions.h"

#include <algorithm>
#include <functional>

namespace Ostrel::Math {

namespace {

// Display meshes name their corners by signed 16-bit positions.
constexpr int MaximumMeshIndex = 32767;

} // namespace

void PolygonMesh::Copy(const PolygonMesh& polygonMesh) {
    // Assigning a mesh to itself is skipped; otherwise the present content is replaced, not added
    // to.
    if (&polygonMesh != this) {
        *this = polygonMesh;
    }
}

PolygonMesh PolygonMesh::Clone() const {
    return *this;
}

void PolygonMesh::Add(const Mesh* mesh) {
    if (mesh == nullptr) {
        return;
    }
    for (const auto& face : mesh->Faces()) {
        std::array<Vertex, 4> corners{};
        std::array<FaceEdgeFlags, 4> flags{};
        for (std::size_t k = 0; k < 4; ++k) {
            // Edge k owns bits k, k+4, k+8 and k+12 of Edges, and the shift brings them to the
            // same places for all four edges. With Edges 0x0040, edge 2 gives 0x0010 and the
            // others give 0.
            flags[k] = static_cast<FaceEdgeFlags>((face->Edges >> k) & 0x1111);
            // A missing corner leaves its slot null instead of closing the gap, so the other
            // corners stay in step with their edge flags.
            if (face->Vertexs[k] != nullptr) {
                corners[k] = AddVertex(face->Vertexs[k]->Point, true);
            }
        }
        AddFace(corners[0], corners[1], corners[2], corners[3], flags[0], flags[1], flags[2], flags[3]);
    }
}

void PolygonMesh::Add(const PolygonMesh* polygonMesh) {
    if (polygonMesh == nullptr) {
        return;
    }
    if (polygonMesh == this) {
        // Appending to itself reads the content as it was before the call.
        const PolygonMesh source = *this;
        // The copy has a different address, so this call takes the ordinary path and does not come
        // back here.
        Add(&source);
        return;
    }
    // Maps source positions to new ones. With 8 vertices already present, the source's vertex 3
    // becomes vertex 11, which holds because one vertex is appended per source vertex, in order.
    const std::size_t offset = vertexs.size();
    for (const Vertex vertex : polygonMesh->vertexs) {
        vertexs.push_back(NewVertex(polygonMesh->Point(vertex)));
    }
    for (const Face face : polygonMesh->faces) {
        const FaceSlot& source = polygonMesh->Slot(face);
        std::array<Vertex, 4> corners{};
        for (std::size_t k = 0; k < 4; ++k) {
            if (!source.vertexs[k].IsNull()) {
                corners[k] =
                    vertexs[offset + static_cast<std::size_t>(polygonMesh->Index(source.vertexs[k]))];
            }
        }
        AddFace(corners[0], corners[1], corners[2], corners[3], source.flags[0], source.flags[1],
                source.flags[2], source.flags[3]);
    }
}

Mesh PolygonMesh::CreateMesh() const {
    Mesh mesh(VertexCount(), FaceCount());
    for (const Vertex vertex : vertexs) {
        // Vertices go in by list order, so the index stored in a vertex slot also serves as the
        // position in the new mesh when corners are written below.
        mesh.AddVertex(vertexSlots[vertex.Slot].point);
    }
    for (const Face face : faces) {
        const FaceSlot& record = faceSlots[face.Slot];
        std::array<int, 4> corners{};
        std::size_t count = 0;
        for (const Vertex corner : record.vertexs) {
            if (!corner.IsNull()) {
                corners[count++] = vertexSlots[corner.Slot].index;
            }
        }
        // A face with fewer than two filled corners is left out, so the result can have fewer
        // faces than this mesh. Otherwise the last corner is repeated to fill four places: 4, 7, 9
        // and an empty slot become 4, 7, 9, 9.
        if (count < 2) {
            continue;
        }
        for (std::size_t k = count; k < 4; ++k) {
            corners[k] = corners[count - 1];
        }
        // A position past the 16-bit range would be truncated onto another vertex.
        if (std::any_of(corners.begin(), corners.end(), [](int index) { return index > MaximumMeshIndex; })) {
            continue;
        }
        mesh.AddFace(static_cast<short>(corners[0]), static_cast<short>(corners[1]),
                     static_cast<short>(corners[2]), static_cast<short>(corners[3]), record.flags[0],
                     record.flags[1], record.flags[2], record.flags[3]);
    }
    return mesh;
}

void PolygonMesh::RemoveAtFace(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= faces.size()) {
        return;
    }
    const Face face = faces[static_cast<std::size_t>(index)];
    // Unlinking comes before FreeFace because the corners are read from the face's own slot. For a
    // repeated corner the second erase simply finds nothing.
    for (const Vertex corner : faceSlots[face.Slot].vertexs) {
        if (!corner.IsNull()) {
            std::erase(vertexSlots[corner.Slot].faces, face);
        }
    }
    FreeFace(face);
    faces.erase(faces.begin() + index);
    // Faces behind the gap have moved down by one, so their stored positions must follow: after
    // removing face 2, the former face 3 is face 2.
    RenumberFaces(static_cast<std::size_t>(index));
}

void PolygonMesh::RemoveAtVertex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= vertexs.size()) {
        return;
    }
    const Vertex vertex = vertexs[static_cast<std::size_t>(index)];
    // Positions are gathered first, because RemoveAtFace edits the very face list that is walked
    // here.
    std::vector<int> usedBy;
    for (const Face face : vertexSlots[vertex.Slot].faces) {
        usedBy.push_back(faceSlots[face.Slot].index);
    }
    // From the last position down, so that the positions still to remove do not move.
    std::sort(usedBy.begin(), usedBy.end(), std::greater<>());
    // A face listed twice must be removed once. With 5, 5, 2 the second removal at 5 would hit the
    // face that had just moved there.
    usedBy.erase(std::unique(usedBy.begin(), usedBy.end()), usedBy.end());
    for (const int position : usedBy) {
        RemoveAtFace(position);
    }
    // The faces that used the vertex are gone by now. Their other corners stay in the mesh, even
    // if no face uses them any more.
    FreeVertex(vertex);
    vertexs.erase(vertexs.begin() + index);
    RenumberVertexs(static_cast<std::size_t>(index));
}

void PolygonMesh::ReverseAtFace(Face face) {
    if (face.IsNull()) {
        return;
    }
    FaceSlot& record = Slot(face);
    FacesChanged();
    // Corner 0 stays first and the rest run backwards: (a, b, c, d) becomes (a, d, c, b).
    std::swap(record.vertexs[1], record.vertexs[3]);
    // Flags belong to the edge from their slot to the next. After the swap slot 0 starts the edge
    // a-d, formerly edge 3, and slot 1 the edge d-c, formerly edge 2, so the flags change places
    // in those pairs.
    std::swap(record.flags[0], record.flags[3]);
    std::swap(record.flags[1], record.flags[2]);
}

void PolygonMesh::ReverseAtFace(int index) {
    ReverseAtFace(GetAtFace(index));
}

// Compares positions pairwise in list order and does not look at the faces. The same points in
// another order count as different, and two meshes without vertices count as near.
bool PolygonMesh::IsNear(const PolygonMesh& polygonMesh, float epsilon) const {
    if (vertexs.size() != polygonMesh.vertexs.size()) {
        return false;
    }
    for (std::size_t i = 0; i < vertexs.size(); ++i) {
        if (!Point(vertexs[i]).IsNear(polygonMesh.Point(polygonMesh.vertexs[i]), epsilon)) {
            return false;
        }
    }
    return true;
}

bool PolygonMesh::IsNearStrict(const PolygonMesh& polygonMesh, float epsilon) const {
    if (faces.size() != polygonMesh.faces.size()) {
        return false;
    }
    std::vector<Face> a(faces.begin(), faces.end());
    std::vector<Face> b(polygonMesh.faces.begin(), polygonMesh.faces.end());
    const auto matches = [&](Face f, Face g) {
        // IsTriangle throws for a face with an empty corner slot, so comparing such a face ends in
        // an exception, not in false.
        const bool triangle = IsTriangle(f);
        if (polygonMesh.IsTriangle(g) != triangle) {
            return false;
        }
        const std::size_t n = triangle ? 3 : 4;
        const std::array<PointF, 4> p = Corners(f);
        const std::array<PointF, 4> q = polygonMesh.Corners(g);
        std::size_t k = 0;
        // Finds where g passes the first corner of f and compares onwards from there. For
        // quadrilaterals (a, b, c, d) matches (c, d, a, b) with k = 2, but not the reversed (a, d,
        // c, b).
        while (k < n && !q[k].IsNear(p[0], epsilon)) {
            ++k;
        }
        if (k == n) {
            return false;
        }
        for (std::size_t i = 1; i < n; ++i) {
            if (!p[i].IsNear(q[(k + i) % n], epsilon)) {
                return false;
            }
        }
        return true;
    };
    while (!a.empty()) {
        const auto found = std::find_if(b.begin(), b.end(), [&](Face g) { return matches(a.front(), g); });
        if (found == b.end()) {
            break;
        }
        // A matched face is used up, so a face that occurs twice here needs two partners there.
        b.erase(found);
        a.erase(a.begin());
    }
    return a.empty() && b.empty();
}

// Transforms -----------------------------------------------------------------------------------

void PolygonMesh::Move(PointF vector) {
    // Changing the stored points is enough: faces refer to vertices by handle, and Normal() reads
    // the positions at the time of the call.
    for (const Vertex vertex : vertexs) {
        vertexSlots[vertex.Slot].point += vector;
    }
}

void PolygonMesh::Rotate(const Matrix& mat) {
    for (const Vertex vertex : vertexs) {
        vertexSlots[vertex.Slot].point *= mat;
    }
}

void PolygonMesh::Scale(double scale) {
    const auto factor = static_cast<float>(scale);
    // Scaling is about the origin, so a mesh centred at X 10 and scaled by 2 ends up centred at X
    // 20.
    for (const Vertex vertex : vertexs) {
        vertexSlots[vertex.Slot].point *= factor;
    }
}

void PolygonMesh::Scale(double xscale, double yscale, double zscale) {
    const auto x = static_cast<float>(xscale);
    const auto y = static_cast<float>(yscale);
    const auto z = static_cast<float>(zscale);
    for (const Vertex vertex : vertexs) {
        PointF& point = vertexSlots[vertex.Slot].point;
        point = {point.X * x, point.Y * y, point.Z * z};
    }
}

void PolygonMesh::Reverse(bool x, bool y, bool z) {
    for (const Vertex vertex : vertexs) {
        PointF& point = vertexSlots[vertex.Slot].point;
        point = {x ? -point.X : point.X, y ? -point.Y : point.Y, z ? -point.Z : point.Z};
    }
    // Negating two axes is a half turn, which keeps every face's side: only a mirror (an odd
    // number of negated axes) turns the corner order against the normal it should give.
    if ((static_cast<int>(x) + static_cast<int>(y) + static_cast<int>(z)) % 2 == 0) {
        return;
    }
    for (const Face face : faces) {
        ReverseAtFace(face);
    }
}

PolygonMesh& PolygonMesh::operator*=(double scale) {
    Scale(scale);
    return *this;
}

// A matrix goes to Rotate, where the overload for a number goes to Scale. Returning the mesh
// itself allows chaining.
PolygonMesh& PolygonMesh::operator*=(const Matrix& mat) {
    Rotate(mat);
    return *this;
}

PolygonMesh& PolygonMesh::operator+=(PointF vector) {
    Move(vector);
    return *this;
}

} // namespace Ostrel::Math
