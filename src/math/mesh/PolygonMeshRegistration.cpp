// Replacing a vertex's registration list, as a stored mesh is restored.
#include "ostrel/math/mesh/PolygonMesh.h"

#include "ostrel/platform/Exceptions.h"

#include <algorithm>
#include <vector>

namespace Ostrel::Math {
namespace {

bool Holds(const std::array<PolygonMesh::Vertex, 4>& corners, PolygonMesh::Vertex vertex) {
    return std::find(corners.begin(), corners.end(), vertex) != corners.end();
}

// The distinct slots of `faces`, sorted, so that two lists compare as sets.
std::vector<std::uint32_t> SlotSet(std::span<const PolygonMesh::Face> faces) {
    std::vector<std::uint32_t> slots;
    slots.reserve(faces.size());
    for (const PolygonMesh::Face face : faces) {
        slots.push_back(face.Slot);
    }
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    return slots;
}

} // namespace

void PolygonMesh::SetFaces(Vertex vertex, std::span<const Face> faces) {
    VertexSlot& slot = Slot(vertex);
    for (const Face face : faces) {
        if (!Holds(Slot(face).vertexs, vertex)) {
            throw System::ArgumentException("A listed face does not hold the vertex.", "faces");
        }
    }
    // Every face now listed holds the vertex, so the lists must agree as sets for none to be lost.
    const std::vector<std::uint32_t> now = SlotSet(slot.faces);
    const std::vector<std::uint32_t> given = SlotSet(faces);
    if (!std::includes(given.begin(), given.end(), now.begin(), now.end())) {
        throw System::ArgumentException("A face holding the vertex is not listed.", "faces");
    }
    FacesChanged();
    slot.faces.assign(faces.begin(), faces.end());
}

} // namespace Ostrel::Math
