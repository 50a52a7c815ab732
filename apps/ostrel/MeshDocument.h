#pragma once

#include "ostrel/math/mesh/Mesh.h"

#include <string>
#include <string_view>

namespace Ostrel::App {

/// What `ReadMeshDocument` made of a text.
enum class MeshDocumentRead {
    NotADocument, ///< Not a stored document: the program's own JSON or OBJ, or not readable at all.
    Read,         ///< A stored mesh, now in the output mesh.
    Refused,      ///< A stored document that is not a sound `Mesh` or `PolygonMesh`; `error` says why.
};

/// Reads a display mesh from a stored document, `{"format":"ostrel","version":1,"type":…,"value":…}`
/// as JSON text or CBOR, of type `Mesh` (taken as it is, with its own edge flags and normals) or
/// `PolygonMesh` (converted by `CreateMesh`, with its own flags). Reading is the library's strict
/// reading: a bad member is named by its path (`value.faces[12].Vertexs[2]: …`). A mesh without
/// faces or beyond the program's limits (`MeshFaceLimit` faces; `MeshVertexLimit` vertices for a
/// polygon mesh, whose conversion reaches no further) is refused.
[[nodiscard]] MeshDocumentRead ReadMeshDocument(std::string_view text, Math::Mesh& mesh, std::string& error);

} // namespace Ostrel::App
