#pragma once

#include "ostrel/math/collection/PointFArray.h"
#include "ostrel/math/mesh/Mesh.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Ostrel::Math {

/// A face across an edge, and the index of that edge in it.
struct Mesh::Neighbour {
    const Face* face = nullptr; ///< The neighbour; null when there is none.
    int edge = 0;               ///< Its edge index of the shared edge.
};

/// Chains mesh edges into polylines by vertex identity, as the line extraction adds them.
///
/// A segment extends the first polyline (in the order polylines were started) with
/// an end at one of its vertices, then merges that polyline with the first later one
/// that meets the extended end. The ends are indexed per vertex, and a merge moves
/// the shorter polyline's points onto the longer, so n segments cost about n log n.
class Mesh::JointLine {
public:
    /// A joiner for edges among about `vertexCount` vertices.
    explicit JointLine(std::size_t vertexCount) { ends.reserve(vertexCount); }

    /// Adds the segment from `vertex1` to `vertex2`.
    void AddLine(const Vertex* vertex1, const Vertex* vertex2);
    /// Appends the polylines, in order, to `output`.
    void AppendTo(std::vector<PointFArray>& output) const;

private:
    // A polyline's points, growable at both ends: `front` holds the leading points in
    // reverse, `back` the rest in order; `flipped` reverses the whole in O(1). An
    // empty chain allocates nothing.
    struct Chain {
        std::vector<PointF> front;
        std::vector<PointF> back;
        bool flipped = false;

        [[nodiscard]] std::size_t Size() const { return front.size() + back.size(); }
        void PushFront(PointF p);
        void PushBack(PointF p);
        [[nodiscard]] PointF At(std::size_t i) const;
    };
    struct Item {
        Chain chain;
        const Vertex* head = nullptr;
        const Vertex* tail = nullptr;
        bool alive = true;
    };

    [[nodiscard]] int FirstAt(const Vertex* u, const Vertex* w, int after) const;
    void AddEnd(const Vertex* vertex, int item);
    void DropEnd(const Vertex* vertex, int item);
    void Merge(int into, const Vertex* end);

    std::vector<Item> items;
    std::unordered_map<const Vertex*, std::vector<int>> ends;
};

} // namespace Ostrel::Math
