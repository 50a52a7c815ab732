// Arbitrary bytes as JSON text and as CBOR into every reader: either a value or a
// SerializationException, never a crash or a hang; every value read writes back to a model that
// reads as the same value, and a polygon mesh or joiner read keeps the invariants its members rely on.
#include "ostrel/serialization/Serialization.h"
#include "ostrel/Math.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

namespace {

using namespace Ostrel;
using Serialization::Json;

template <class T>
void CheckInvariants(const T&) {}

// What the mesh's members rely on: every `Index` is its position, and each face is listed at
// exactly the vertices it holds.
void CheckInvariants(const Math::PolygonMesh& mesh) {
    for (std::size_t i = 0; i < mesh.Vertexs().size(); ++i) {
        const Math::PolygonMesh::Vertex vertex = mesh.Vertexs()[i];
        if (mesh.Index(vertex) != static_cast<int>(i)) {
            std::abort();
        }
        for (const Math::PolygonMesh::Face face : mesh.Faces(vertex)) {
            if (mesh.GetVertexIndex(face, vertex) < 0) {
                std::abort();
            }
        }
    }
    for (std::size_t i = 0; i < mesh.Faces().size(); ++i) {
        const Math::PolygonMesh::Face face = mesh.Faces()[i];
        if (mesh.Index(face) != static_cast<int>(i)) {
            std::abort();
        }
        for (const Math::PolygonMesh::Vertex corner : mesh.Vertexs(face)) {
            const auto listed =
                corner.IsNull() ? std::span<const Math::PolygonMesh::Face>{} : mesh.Faces(corner);
            if (!corner.IsNull() && std::find(listed.begin(), listed.end(), face) == listed.end()) {
                std::abort();
            }
        }
    }
}

void CheckInvariants(const Math::JointLine& joiner) {
    for (const Math::PointFArray& line : joiner.Items()) {
        if (line.Count() < 2) {
            std::abort();
        }
    }
}

template <class T>
void ReadAs(const Json& model) {
    try {
        const T value = Serialization::FromJson<T>(model);
        CheckInvariants(value);
        const Json written = Serialization::ToJson(value);
        const Json again = Serialization::ToJson(Serialization::FromJson<T>(written));
        if (written != again) {
            std::abort();
        }
        (void)Serialization::FromCbor<T>(Serialization::ToCbor(value));
    } catch (const Serialization::SerializationException&) {
    }
}

void ReadModel(const Json& model);

template <class... T>
void ReadAsEach(const Json& model, Serialization::TypeList<T...>) {
    (ReadAs<T>(model), ...);
}

void ReadModel(const Json& model) {
    if (model.is_object() && model.contains("value")) {
        ReadModel(model["value"]);
    }
    ReadAsEach(model, Serialization::SerializableTypes{});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        ReadModel(Serialization::ParseJsonText(std::string_view(reinterpret_cast<const char*>(data), size)));
    } catch (const Serialization::SerializationException&) {
    }
    try {
        const Json model = Serialization::ParseCbor(bytes);
        ReadModel(model);
        (void)Serialization::FromEnvelope<Math::PointArray>(model);
    } catch (const Serialization::SerializationException&) {
    }
    return 0;
}
