// The faces across every face's edges, indexed once per state of the faces.
//
// Every edge with two distinct filled corners is gathered at the lower of its two vertex slots
// from the faces listed at that vertex (each face is listed at every vertex it holds), so the
// edges between the same two vertices meet in one short list, where each edge finds the first
// other face (in list order) with an edge to the same vertex.
#include "ostrel/math/mesh/PolygonMesh.h"

#include <algorithm>
#include <limits>

namespace Ostrel::Math {

namespace {

constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();
// Beyond this many edges at one vertex, sorting them beats comparing all pairs.
constexpr std::size_t FewEdges = 32;

struct EdgeEnd {
    std::uint32_t other = 0; // the higher vertex slot
    std::uint32_t face = 0;  // face position
    std::uint32_t edge = 0;  // 0 to 3
};

bool Before(const EdgeEnd& a, const EdgeEnd& b) {
    return a.other != b.other ? a.other < b.other : a.face != b.face ? a.face < b.face : a.edge < b.edge;
}

// Few edges: for each, the lowest other face among those to the same vertex, by comparing all
// pairs (a face listed twice at the vertex gives its edges twice, which changes nothing).
template <typename Emit>
void MatchFew(const std::vector<EdgeEnd>& edges, Emit emit) {
    for (const EdgeEnd& e : edges) {
        std::uint32_t across = None;
        for (const EdgeEnd& f : edges) {
            if (f.other == e.other && f.face != e.face && f.face < across) {
                across = f.face;
            }
        }
        if (across != None) {
            emit(e, across);
        }
    }
}

// Many edges: sorted by the other vertex and then by face, each run to one vertex is in face
// order, so the first face of the run, or for that face's own edges the next face of the run,
// is the lowest other face.
template <typename Emit>
void MatchSorted(std::vector<EdgeEnd>& edges, Emit emit) {
    std::sort(edges.begin(), edges.end(), Before);
    for (auto run = edges.begin(); run != edges.end();) {
        const auto runEnd =
            std::find_if(run, edges.end(), [&](const EdgeEnd& e) { return e.other != run->other; });
        const auto second = std::find_if(run, runEnd, [&](const EdgeEnd& e) { return e.face != run->face; });
        for (auto e = run; e != runEnd; ++e) {
            const auto across = e->face != run->face ? run : second;
            if (across != runEnd) {
                emit(*e, across->face);
            }
        }
        run = runEnd;
    }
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
        const auto emit = [&](const EdgeEnd& e, std::uint32_t across) {
            index[4 * std::size_t{e.face} + e.edge] = faces[across];
        };
        if (edges.size() <= FewEdges) {
            MatchFew(edges, emit);
        } else {
            MatchSorted(edges, emit);
        }
    }
    return index;
}

} // namespace Ostrel::Math
