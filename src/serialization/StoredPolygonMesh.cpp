// A polygon mesh's handles are stored as list positions: a face names its corners by vertex
// position (−1 for an empty slot) and a vertex the faces using it by face position. Reading checks
// what the mesh's members rely on — every `Index` is its element's position, every face is listed at
// each vertex it holds and only there — before it builds anything.
#include "Layouts.h"
#include "ModelReader.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Ostrel::Serialization::Detail {
namespace {

using Math::PolygonMesh;

/// Raises unless every element's `Index` is its position in `list`.
template <class Element>
void CheckIndexes(const std::vector<Element>& list, const PathNode& path) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].Index < 0 || static_cast<std::size_t>(list[i].Index) != i) {
            const PathNode element{&path, {}, i};
            Fail(PathNode{&element, "Index", 0},
                 "expected " + std::to_string(i) + ", the element's position");
        }
    }
}

bool Holds(const PolygonMeshFaceFields& face, std::int32_t vertex) {
    return face.Vertexs[0] == vertex || face.Vertexs[1] == vertex || face.Vertexs[2] == vertex ||
           face.Vertexs[3] == vertex;
}

/// Whether corner `k` is the first slot of the face holding its vertex.
bool FirstHolding(const PolygonMeshFaceFields& face, std::size_t k) {
    for (std::size_t j = 0; j < k; ++j) {
        if (face.Vertexs[j] == face.Vertexs[k]) {
            return false;
        }
    }
    return true;
}

void CheckCorners(const PolygonMeshFields& fields, const PathNode& path) {
    const PathNode faces{&path, "faces", 0};
    for (std::size_t i = 0; i < fields.faces.size(); ++i) {
        const PathNode face{&faces, {}, i};
        const PathNode corners{&face, "Vertexs", 0};
        for (std::size_t k = 0; k < 4; ++k) {
            if (fields.faces[i].Vertexs[k] != -1) {
                CheckPosition(fields.faces[i].Vertexs[k], fields.vertexs.size(), PathNode{&corners, {}, k},
                              "vertex");
            }
        }
    }
}

/// Raises for the first corner whose vertex does not list its face.
[[noreturn]] void FailUnlisted(const PolygonMeshFields& fields, std::int32_t vertex,
                               const std::vector<std::int32_t>& listedAt, const PathNode& path) {
    const PathNode faces{&path, "faces", 0};
    for (std::size_t i = 0; i < fields.faces.size(); ++i) {
        for (std::size_t k = 0; k < 4; ++k) {
            if (fields.faces[i].Vertexs[k] == vertex && listedAt[i] != vertex) {
                const PathNode face{&faces, {}, i};
                const PathNode corners{&face, "Vertexs", 0};
                Fail(PathNode{&corners, {}, k},
                     "vertex " + std::to_string(vertex) + " does not list this face in its Faces");
            }
        }
    }
    Fail(path, "a registration list disagrees with the faces' corners");
}

// Each vertex lists only faces holding it (checked entry by entry) and every face holding it: as
// many distinct faces as hold it, counted without sorting so that the check stays linear.
void CheckRegistrations(const PolygonMeshFields& fields, const PathNode& path) {
    std::vector<std::int32_t> holders(fields.vertexs.size(), 0);
    for (const PolygonMeshFaceFields& face : fields.faces) {
        for (std::size_t k = 0; k < 4; ++k) {
            if (face.Vertexs[k] != -1 && FirstHolding(face, k)) {
                ++holders[static_cast<std::size_t>(face.Vertexs[k])];
            }
        }
    }
    std::vector<std::int32_t> listedAt(fields.faces.size(), -1); // the last vertex listing each face
    const PathNode vertexs{&path, "vertexs", 0};
    for (std::size_t i = 0; i < fields.vertexs.size(); ++i) {
        const auto vertex = static_cast<std::int32_t>(i);
        const PathNode element{&vertexs, {}, i};
        const PathNode registered{&element, "Faces", 0};
        std::int32_t distinct = 0;
        const std::vector<std::int32_t>& positions = fields.vertexs[i].Faces;
        for (std::size_t k = 0; k < positions.size(); ++k) {
            const PathNode entry{&registered, {}, k};
            CheckPosition(positions[k], fields.faces.size(), entry, "face");
            const auto face = static_cast<std::size_t>(positions[k]);
            if (!Holds(fields.faces[face], vertex)) {
                Fail(entry, "face " + std::to_string(face) + " does not hold this vertex");
            }
            if (listedAt[face] != vertex) {
                listedAt[face] = vertex;
                ++distinct;
            }
        }
        if (distinct != holders[i]) {
            FailUnlisted(fields, vertex, listedAt, path);
        }
    }
}

} // namespace

PolygonMeshFields Stored<PolygonMesh>::To(const PolygonMesh& value) {
    PolygonMeshFields fields;
    fields.vertexs.reserve(value.Vertexs().size());
    for (const PolygonMesh::Vertex vertex : value.Vertexs()) {
        PolygonMeshVertexFields& stored = fields.vertexs.emplace_back();
        stored.Index = value.Index(vertex);
        stored.Point = value.Point(vertex);
        const auto faces = value.Faces(vertex);
        stored.Faces.reserve(faces.size());
        for (const PolygonMesh::Face face : faces) {
            stored.Faces.push_back(value.Index(face));
        }
    }
    fields.faces.reserve(value.Faces().size());
    for (const PolygonMesh::Face face : value.Faces()) {
        PolygonMeshFaceFields& stored = fields.faces.emplace_back();
        stored.Index = value.Index(face);
        const auto& corners = value.Vertexs(face);
        const auto& flags = value.Flags(face);
        for (std::size_t k = 0; k < 4; ++k) {
            stored.Vertexs[k] = corners[k].IsNull() ? -1 : value.Index(corners[k]);
            stored.Flags[k] = static_cast<std::uint16_t>(flags[k]);
        }
    }
    return fields;
}

PolygonMesh Stored<PolygonMesh>::From(PolygonMeshFields&& fields, const PathNode& path) {
    CheckIndexes(fields.vertexs, PathNode{&path, "vertexs", 0});
    CheckIndexes(fields.faces, PathNode{&path, "faces", 0});
    CheckCorners(fields, path);
    CheckRegistrations(fields, path);
    PolygonMesh mesh(static_cast<int>(fields.vertexs.size()), static_cast<int>(fields.faces.size()));
    for (const PolygonMeshVertexFields& vertex : fields.vertexs) {
        mesh.AddVertex(vertex.Point, false);
    }
    for (const PolygonMeshFaceFields& face : fields.faces) {
        const auto flag = [&face](std::size_t k) {
            return static_cast<PolygonMesh::FaceEdgeFlags>(face.Flags[k]);
        };
        // −1 is out of range: the slot stays empty.
        mesh.AddSafeFace(face.Vertexs[0], face.Vertexs[1], face.Vertexs[2], face.Vertexs[3], flag(0), flag(1),
                         flag(2), flag(3));
    }
    // The faces are now registered once per slot in face order; a list stored in another order or
    // with other repeats (left by the clean-up members) is put back as it was.
    std::vector<PolygonMesh::Face> registered;
    for (std::size_t i = 0; i < fields.vertexs.size(); ++i) {
        const PolygonMesh::Vertex vertex = mesh.Vertexs()[i];
        const auto now = mesh.Faces(vertex);
        const std::vector<std::int32_t>& stored = fields.vertexs[i].Faces;
        const bool same = std::equal(
            now.begin(), now.end(), stored.begin(), stored.end(),
            [&mesh](PolygonMesh::Face face, std::int32_t position) { return mesh.Index(face) == position; });
        if (!same) {
            registered.clear();
            for (const std::int32_t position : stored) {
                registered.push_back(mesh.Faces()[static_cast<std::size_t>(position)]);
            }
            mesh.SetFaces(vertex, registered);
        }
    }
    return mesh;
}

} // namespace Ostrel::Serialization::Detail
