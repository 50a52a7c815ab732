// The faces across every face's edges, indexed once per state of the faces.
//
// Every edge with two distinct filled corners is gathered at the lower of its two vertex slots
// from the faces listed at that vertex (each face is listed at every vertex it holds), so the
// edges between the same two vertices meet in one short list; sorted by the other vertex and
// then by face position, each run of it names for every edge the first other face that has it.
#include "ostrel/math/mesh/PolygonMesh.h"

#include <algorithm>

namespace Ostrel::Math {

namespace {

struct EdgeEnd {
    std::uint32_t other = 0; // the higher vertex slot
    std::uint32_t face = 0;  // face position
    std::uint32_t edge = 0;  // 0 to 3
};

bool Before(const EdgeEnd& a, const EdgeEnd& b) {
    return a.other != b.other ? a.other < b.other : a.face != b.face ? a.face < b.face : a.edge < b.edge;
}

} // namespace

std::array<PolygonMesh::Face, 4> PolygonMesh::GetNeighbourFaces(Face face) const {
    const auto position = static_cast<std::size_t>(Slot(face).index);
    const std::vector<Face>& index = neighbours.Get([this] { return BuildNeighbourFaces(); });
    std::array<Face, 4> result;
    std::copy_n(index.begin() + static_cast<std::ptrdiff_t>(4 * position), 4, result.begin());
    return result;
}

std::vector<PolygonMesh::Face> PolygonMesh::BuildNeighbourFaces() const {
    std::vector<Face> index(4 * faces.size());
    std::vector<EdgeEnd> edges; // the edges from one vertex to vertices of higher slot
    // In slot order, which follows the order vertices were made in, as the faces' order does.
    for (std::uint32_t slot = 0; slot < vertexSlots.size(); ++slot) {
        edges.clear();
        for (const Face face : vertexSlots[slot].faces) {
            const FaceSlot& record = faceSlots[face.Slot];
            for (std::uint32_t k = 0; k < 4; ++k) {
                const Vertex a = record.vertexs[k];
                const Vertex b = record.vertexs[(k + 1) % 4];
                const Vertex other = a.Slot == slot && !a.IsNull()   ? b
                                     : b.Slot == slot && !b.IsNull() ? a
                                                                     : Vertex{};
                if (!other.IsNull() && other.Slot > slot) {
                    edges.push_back({other.Slot, static_cast<std::uint32_t>(record.index), k});
                }
            }
        }
        if (edges.size() < 2) {
            continue;
        }
        std::sort(edges.begin(), edges.end(), Before);
        // A face listed more than once at the vertex gave its edges more than once.
        edges.erase(
            std::unique(edges.begin(), edges.end(),
                        [](const EdgeEnd& x, const EdgeEnd& y) { return !Before(x, y) && !Before(y, x); }),
            edges.end());
        for (auto run = edges.begin(); run != edges.end();) {
            const auto runEnd =
                std::find_if(run, edges.end(), [&](const EdgeEnd& e) { return e.other != run->other; });
            // The run is in face order: the first face of the run, or for that face's own edges
            // the next face of the run, is the first other face with this edge.
            const auto second =
                std::find_if(run, runEnd, [&](const EdgeEnd& e) { return e.face != run->face; });
            for (auto e = run; e != runEnd; ++e) {
                const auto across = e->face != run->face ? run : second;
                if (across != runEnd) {
                    index[4 * std::size_t{e->face} + e->edge] = faces[across->face];
                }
            }
            run = runEnd;
        }
    }
    return index;
}

} // namespace Ostrel::Math
