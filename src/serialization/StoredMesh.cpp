// A mesh's handles are stored as list positions: a face names its corners by vertex position and a
// vertex the faces registered at it by face position. Reading rebuilds the pointers exactly, so a
// registration list that was edited by hand comes back as it was.
#include "Layouts.h"
#include "ModelReader.h"

#include <string>
#include <unordered_map>

namespace Ostrel::Serialization::Detail {
namespace {

/// Each element's list position, by its address.
template <class E>
std::unordered_map<const E*, std::int32_t> Positions(const std::vector<std::unique_ptr<E>>& list) {
    // Built once per list, so that turning a pointer into a position takes one hash lookup instead
    // of a scan of the list for each reference.
    std::unordered_map<const E*, std::int32_t> positions;
    positions.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        positions.emplace(list[i].get(), static_cast<std::int32_t>(i));
    }
    return positions;
}

template <class E>
std::int32_t PositionOf(const std::unordered_map<const E*, std::int32_t>& positions, const E* element,
                        const char* what) {
    // A pointer to an element of another mesh is not in the table. It raises here, because no
    // position could describe it in the stored form.
    const auto found = positions.find(element);
    if (found == positions.end()) {
        throw System::ArgumentException(std::string("a mesh refers to a ") + what + " it does not hold",
                                        "value");
    }
    return found->second;
}

// Covers both directions, vertex to face and face to corner, because From uses these numbers as
// plain indexes afterwards. All four corners must name a vertex; -1 has no special meaning here.
void CheckPositions(const MeshFields& fields, const PathNode& path) {
    const PathNode vertexs{&path, "vertexs", 0};
    for (std::size_t i = 0; i < fields.vertexs.size(); ++i) {
        const PathNode vertex{&vertexs, {}, i};
        const PathNode faces{&vertex, "Faces", 0};
        const auto& positions = fields.vertexs[i].Faces;
        for (std::size_t k = 0; k < positions.size(); ++k) {
            CheckPosition(positions[k], fields.faces.size(), PathNode{&faces, {}, k}, "face");
        }
    }
    const PathNode faces{&path, "faces", 0};
    for (std::size_t i = 0; i < fields.faces.size(); ++i) {
        const PathNode face{&faces, {}, i};
        const PathNode corners{&face, "Vertexs", 0};
        for (std::size_t k = 0; k < 4; ++k) {
            CheckPosition(fields.faces[i].Vertexs[k], fields.vertexs.size(), PathNode{&corners, {}, k},
                          "vertex");
        }
    }
}

} // namespace

void CheckPosition(std::int32_t position, std::size_t count, const PathNode& path, const char* what) {
    // With a count of 4, positions 0 to 3 pass while -1 and 4 raise. With a count of 0 nothing
    // passes.
    if (position < 0 || static_cast<std::size_t>(position) >= count) {
        Fail(path, std::string("not a ") + what + " position (the mesh has " + std::to_string(count) + ")");
    }
}

MeshFields Stored<Math::Mesh>::To(const Math::Mesh& value) {
    // Both tables are needed before the first element is stored, since vertices refer to faces and
    // faces to vertices.
    const auto vertexPositions = Positions(value.Vertexs());
    const auto facePositions = Positions(value.Faces());
    MeshFields fields;
    fields.vertexs.reserve(value.Vertexs().size());
    for (const auto& vertex : value.Vertexs()) {
        MeshVertexFields& stored = fields.vertexs.emplace_back();
        stored.Point = vertex->Point;
        stored.Faces.reserve(vertex->Faces.size());
        for (const Math::Mesh::Face* face : vertex->Faces) {
            // Keeps the order and any repeats of the registration list, which From puts back entry
            // by entry.
            stored.Faces.push_back(PositionOf(facePositions, face, "face"));
        }
    }
    fields.faces.reserve(value.Faces().size());
    for (const auto& face : value.Faces()) {
        MeshFaceFields& stored = fields.faces.emplace_back();
        for (std::size_t k = 0; k < 4; ++k) {
            stored.Vertexs[k] = PositionOf<Math::Mesh::Vertex>(vertexPositions, face->Vertexs[k], "vertex");
        }
        stored.Edges = face->Edges;
        stored.Normal = face->Normal;
    }
    fields.Moved = value.Moved;
    return fields;
}

// The order matters: positions are checked before anything is indexed, vertices exist before the
// faces that point at them, and all faces exist before the registration lists, since a vertex may
// list any face.
Math::Mesh Stored<Math::Mesh>::From(MeshFields&& fields, const PathNode& path) {
    CheckPositions(fields, path);
    Math::Mesh mesh(static_cast<int>(fields.vertexs.size()), static_cast<int>(fields.faces.size()));
    for (const MeshVertexFields& vertex : fields.vertexs) {
        mesh.AddVertex(vertex.Point);
    }
    const auto& vertexs = mesh.Vertexs();
    for (const MeshFaceFields& face : fields.faces) {
        // Corner positions beyond the 16-bit range are set below; the registrations are replaced.
        const auto corner = [&face](std::size_t k) {
            // Position 40000 does not fit a short, so 0 is passed in its place and the loop below
            // sets the real corner. Vertex 0 exists whenever there is a face, because the checked
            // corners need at least one vertex.
            return static_cast<short>(face.Vertexs[k] <= 0x7FFF ? face.Vertexs[k] : 0);
        };
        mesh.AddSafeFace(corner(0), corner(1), corner(2), corner(3), face.Edges, face.Normal);
        // Relies on the call above having appended its face at the end of the list.
        Math::Mesh::Face& added = *mesh.Faces().back();
        for (std::size_t k = 0; k < 4; ++k) {
            added.Vertexs[k] = vertexs[static_cast<std::size_t>(face.Vertexs[k])].get();
        }
    }
    const auto& faces = mesh.Faces();
    for (std::size_t i = 0; i < fields.vertexs.size(); ++i) {
        std::vector<Math::Mesh::Face*>& registered = vertexs[i]->Faces;
        // Adding the faces may have left entries that differ from the stored list, also at vertex
        // 0 where it filled in for a large position. Clearing first leaves just the stored
        // entries, in their stored order.
        registered.clear();
        registered.reserve(fields.vertexs[i].Faces.size());
        for (const std::int32_t position : fields.vertexs[i].Faces) {
            registered.push_back(faces[static_cast<std::size_t>(position)].get());
        }
    }
    // Set last, so the stored value stands whatever the building steps did to it.
    mesh.Moved = fields.Moved;
    return mesh;
}

} // namespace Ostrel::Serialization::Detail
