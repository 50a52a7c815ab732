// The faces around every edge of a polygon mesh, for walks over its connected parts.
#include "EdgeFaceMap.h"

#include <algorithm>

namespace Ostrel::Math::detail {

namespace {

// The ends are stored in sorted order, so two faces that run along the same edge in opposite
// directions produce equal `low` and `high` and end up in one group.
struct Edge {
    int low = 0;
    int high = 0;
    int face = 0;
    int slot = 0;
};

} // namespace

EdgeFaceMap::EdgeFaceMap(const PolygonMesh& mesh) {
    const auto faceCount = static_cast<std::size_t>(mesh.FaceCount());
    // An edge skipped below keeps its zero range, and this is what makes `Around` return an empty
    // span for it.
    ranges.assign(faceCount * 4, Range{});
    std::vector<Edge> edges;
    edges.reserve(faceCount * 4);
    corners.assign(faceCount * 4, -1);
    for (std::size_t f = 0; f < faceCount; ++f) {
        const auto& slots = mesh.Vertexs(mesh.Faces()[f]);
        bool full = true;
        for (std::size_t k = 0; k < 4; ++k) {
            full = full && !slots[k].IsNull();
            corners[f * 4 + k] = slots[k].IsNull() ? -1 : mesh.Index(slots[k]);
        }
        // The corners of an incomplete face are recorded before it is skipped, so `Corner` still
        // answers for its filled slots.
        if (!full) {
            continue;
        }
        for (int k = 0; k < 4; ++k) {
            const int a = corners[f * 4 + static_cast<std::size_t>(k)];
            const int b = corners[f * 4 + static_cast<std::size_t>((k + 1) % 4)];
            // A triangle with corners 5, 6, 7, 7 yields slots 0, 1 and 3; slot 2 joins 7 to itself
            // and is dropped.
            if (a != b) {
                edges.push_back({std::min(a, b), std::max(a, b), static_cast<int>(f), k});
            }
        }
    }
    // Counting sort on the lower vertex keeps face and slot order within each bucket.
    std::vector<std::uint32_t> start(static_cast<std::size_t>(mesh.VertexCount()) + 1, 0);
    // Counting one place higher lets the running sum turn counts into bucket starts: lower
    // vertices 0, 0, 2 in a mesh of three vertices give 0, 2, 2, 3.
    for (const Edge& e : edges) {
        ++start[static_cast<std::size_t>(e.low) + 1];
    }
    for (std::size_t i = 1; i < start.size(); ++i) {
        start[i] += start[i - 1];
    }
    std::vector<Edge> bucketed(edges.size());
    // `fill` advances as edges are placed, while `start` must stay intact because it bounds the
    // buckets below.
    std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
    for (const Edge& e : edges) {
        bucketed[fill[static_cast<std::size_t>(e.low)]++] = e;
    }
    entries.reserve(bucketed.size());
    for (std::size_t v = 0; v + 1 < start.size(); ++v) {
        const auto first = bucketed.begin() + start[v];
        const auto last = bucketed.begin() + start[v + 1];
        // Buckets hold the few edges of one vertex: a stable insertion sort on the other end.
        for (auto e = first; e != last; ++e) {
            for (auto at = e; at != first && (at - 1)->high > at->high; --at) {
                std::iter_swap(at - 1, at);
            }
        }
        for (auto group = first; group != last;) {
            auto end = group;
            while (end != last && end->high == group->high) {
                ++end;
            }
            // The range is taken before its entries are pushed, and each edge of the group stores
            // the same one.
            const Range range{static_cast<std::uint32_t>(entries.size()),
                              static_cast<std::uint32_t>(end - group)};
            for (auto e = group; e != end; ++e) {
                ranges[static_cast<std::size_t>(e->face) * 4 + static_cast<std::size_t>(e->slot)] = range;
                entries.push_back({e->face, e->slot});
            }
            group = end;
        }
    }
}

// Neither argument is checked. The span points into `entries`, so it must not outlive the map.
std::span<const EdgeFaceMap::Entry> EdgeFaceMap::Around(int face, int slot) const {
    const Range range = ranges[static_cast<std::size_t>(face) * 4 + static_cast<std::size_t>(slot)];
    return {entries.data() + range.begin, range.count};
}

} // namespace Ostrel::Math::detail
