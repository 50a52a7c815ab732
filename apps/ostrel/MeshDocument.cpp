/*
 * Stored meshes are told apart from plain mesh files, decoded and checked for size. Envelope
 * detects CBOR or JSON and yields the document's model, Read turns that into a display mesh by its
 * `type`, and ReadMeshDocument maps the outcome to three answers. NotADocument invites the caller
 * to try another reader, whereas Refused comes with a message in `error`.
 */
#include "MeshDocument.h"

#include "MeshInput.h"

#include "ostrel/math/mesh/PolygonMesh.h"
#include "ostrel/serialization/Serialization.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace Ostrel::App {
namespace {

namespace S = Ostrel::Serialization;

// A CBOR document opens with a map head (major type 5), a byte no JSON or OBJ text starts with.
bool IsCbor(std::string_view text) {
    // The mask keeps the three major-type bits: 0xA3 gives 0xA0 and matches, while '{' (0x7B)
    // gives 0x60 and does not.
    return !text.empty() && (static_cast<std::uint8_t>(text[0]) & 0xE0) == 0xA0;
}

// The model of a stored document, or nothing when the text is not one.
std::optional<S::Json> Envelope(std::string_view text) {
    if (IsCbor(text)) {
        // A parse failure here is thrown on to ReadMeshDocument and becomes Refused, unlike the
        // JSON case below.
        return S::ParseCbor(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // Cheap tests that spare a plain mesh file a full parse. The word may also occur deeper in the
    // text, so the parsed model is checked again for a top-level `format`.
    if (first == std::string_view::npos || text[first] != '{' ||
        text.find("\"format\"") == std::string_view::npos) {
        return std::nullopt;
    }
    try {
        S::Json model = S::ParseJsonText(text);
        if (model.is_object() && model.contains("format")) {
            return model;
        }
    } catch (const S::SerializationException&) {
        // Not a document this library wrote: left to the program's own JSON reader.
    }
    return std::nullopt;
}

// Counts equal to a limit pass. The vertex limit applies to a PolygonMesh alone, and an empty mesh
// is reported before any limit.
bool WithinLimits(std::size_t vertexs, std::size_t faces, bool polygonMesh, std::string& error) {
    if (faces == 0) {
        error = "no faces";
        return false;
    }
    if (polygonMesh && vertexs > static_cast<std::size_t>(MeshVertexLimit)) {
        error = "more than " + std::to_string(MeshVertexLimit) + " vertices";
        return false;
    }
    if (faces > static_cast<std::size_t>(MeshFaceLimit)) {
        error = "more than " + std::to_string(MeshFaceLimit) + " faces";
        return false;
    }
    return true;
}

// `mesh` is assigned after the limits have passed, so a refused document leaves it as it was.
MeshDocumentRead Read(const S::Json& envelope, Math::Mesh& mesh, std::string& error) {
    const auto type = envelope.find("type");
    const bool named = type != envelope.end() && type->is_string();
    if (named && *type == S::TypeName<Math::PolygonMesh>()) {
        const Math::PolygonMesh model = S::FromEnvelope<Math::PolygonMesh>(envelope);
        if (!WithinLimits(model.Vertexs().size(), model.Faces().size(), true, error)) {
            return MeshDocumentRead::Refused;
        }
        mesh = model.CreateMesh();
        return MeshDocumentRead::Read;
    }
    if (named && *type != S::TypeName<Math::Mesh>()) {
        error = "a stored " + type->get<std::string>() + ", not a Mesh or PolygonMesh";
        return MeshDocumentRead::Refused;
    }
    // Also reached when `type` is missing or not a string; FromEnvelope then has to accept or
    // reject the envelope.
    Math::Mesh read = S::FromEnvelope<Math::Mesh>(envelope);
    if (!WithinLimits(read.Vertexs().size(), read.Faces().size(), false, error)) {
        return MeshDocumentRead::Refused;
    }
    mesh = std::move(read);
    return MeshDocumentRead::Read;
}

} // namespace

MeshDocumentRead ReadMeshDocument(std::string_view text, Math::Mesh& mesh, std::string& error) {
    try {
        const std::optional<S::Json> envelope = Envelope(text);
        if (!envelope) {
            return MeshDocumentRead::NotADocument;
        }
        return Read(*envelope, mesh, error);
    } catch (const S::SerializationException& e) {
        error = e.what();
        return MeshDocumentRead::Refused;
    }
}

} // namespace Ostrel::App
