// The faces across every face's edges, indexed once per state of the faces.
//
// Every edge with two distinct filled corners is listed under the lower of its two vertex
// slots (a counting pass, then a placing pass), so the edges between the same two vertices
// meet in one short run of their lower vertex's list; sorted by the other vertex and then by
// face position, each run names for every edge the first other face that has it.
#include "ostrel/math/mesh/PolygonMesh.h"

#include <algorithm>
#include <numeric>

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
    // Calls `visit(lower, higher, position, edge)` for every edge with two distinct filled corners.
    const auto forEachEdge = [this](auto visit) {
        for (std::size_t p = 0; p < faces.size(); ++p) {
            const std::array<Vertex, 4>& corners = faceSlots[faces[p].Slot].vertexs;
            for (std::uint32_t k = 0; k < 4; ++k) {
                const Vertex a = corners[k];
                const Vertex b = corners[(k + 1) % 4];
                if (!a.IsNull() && !b.IsNull() && a.Slot != b.Slot) {
                    visit(std::min(a.Slot, b.Slot), std::max(a.Slot, b.Slot), static_cast<std::uint32_t>(p),
                          k);
                }
            }
        }
    };
    std::vector<std::size_t> start(vertexSlots.size() + 1, 0);
    forEachEdge(
        [&](std::uint32_t lower, std::uint32_t, std::uint32_t, std::uint32_t) { ++start[lower + 1]; });
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<EdgeEnd> edges(start.back());
    std::vector<std::size_t> fill(start.begin(), start.end() - 1);
    forEachEdge([&](std::uint32_t lower, std::uint32_t higher, std::uint32_t position, std::uint32_t edge) {
        edges[fill[lower]++] = {higher, position, edge};
    });

    std::vector<Face> index(4 * faces.size());
    for (std::size_t lower = 0; lower + 1 < start.size(); ++lower) {
        const auto first = edges.begin() + static_cast<std::ptrdiff_t>(start[lower]);
        const auto last = edges.begin() + static_cast<std::ptrdiff_t>(start[lower + 1]);
        if (last - first < 2) {
            continue;
        }
        std::sort(first, last, Before);
        for (auto run = first; run != last;) {
            const auto runEnd =
                std::find_if(run, last, [&](const EdgeEnd& e) { return e.other != run->other; });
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
