// The edge tree of the ear clipper: building the boxes, and placing edges in nodes.
#include "Point2DArrayTriangulationTree.h"

#include <bit>
#include <cstddef>
#include <limits>

namespace Ostrel::Math::detail {

TriangulationTree::TriangulationTree(std::span<const Point2D> points, const TriangulationRing& ring)
    : points_(points), ring_(&ring), position_(points.size(), -1) {
    leaves_ = static_cast<std::int32_t>(std::bit_ceil(static_cast<std::uint32_t>(std::max(ring.Count, 2))));
    // The leaves (positions) hold no edges, so only the nodes above them are stored:
    // the lowest of those takes its box from the points of its two positions.
    constexpr double Inf = std::numeric_limits<double>::infinity();
    nodes_.assign(static_cast<std::size_t>(leaves_), Node{{Inf, Inf, -Inf, -Inf}, {{}, -1, false}, 0, false});
    double scale = 0.0;
    std::int32_t v = ring.Head;
    for (std::int32_t i = 0; i < ring.Count; ++i, v = ring.Next[v]) {
        position_[v] = i;
        const Point2D p = points[v];
        Node& lowest = nodes_[static_cast<std::size_t>((leaves_ + i) / 2)];
        if (IsIndexed(p)) {
            Box& b = lowest.Bounds;
            b = {std::min(b.X0, p.X), std::min(b.Y0, p.Y), std::max(b.X1, p.X), std::max(b.Y1, p.Y)};
            scale = std::max({scale, std::abs(p.X), std::abs(p.Y)});
        } else {
            lowest.Unbounded = true;
        }
    }
    // Each edge is placed first and the counts summed bottom-up with the boxes, so a
    // build does not walk from every edge's node to the root.
    v = ring.Head;
    for (std::int32_t i = 0; i < ring.Count; ++i, v = ring.Next[v]) {
        const std::int32_t node = NodeOf(v);
        if (node == 0) {
            closing_ = EdgeFrom(v);
        } else {
            nodes_[static_cast<std::size_t>(node)].Held = EdgeFrom(v);
            nodes_[static_cast<std::size_t>(node)].Count = 1;
        }
    }
    for (std::size_t node = static_cast<std::size_t>(leaves_ / 2); node-- > 1;) {
        const Node& l = nodes_[2 * node];
        const Node& r = nodes_[2 * node + 1];
        Node& n = nodes_[node];
        n.Bounds = {std::min(l.Bounds.X0, r.Bounds.X0), std::min(l.Bounds.Y0, r.Bounds.Y0),
                    std::max(l.Bounds.X1, r.Bounds.X1), std::max(l.Bounds.Y1, r.Bounds.Y1)};
        n.Unbounded = l.Unbounded || r.Unbounded;
        n.Count += l.Count + r.Count;
    }
    // 2^-30 of the magnitude is some 10^6 times the rounding of the few operations
    // behind a frame coordinate or a box test.
    slack_ = scale * 0x1p-30 + std::numeric_limits<double>::min();
}

std::int32_t TriangulationTree::NodeOf(std::int32_t vertex) const {
    const auto i = static_cast<std::uint32_t>(position_[vertex]);
    const auto j = static_cast<std::uint32_t>(position_[ring_->Next[vertex]]);
    if (j <= i) {
        return 0;
    }
    const int level = std::bit_width(i ^ j);
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(leaves_) + i) >> level);
}

TriangulationTree::Edge TriangulationTree::EdgeFrom(std::int32_t vertex) const {
    if (vertex < 0) {
        return {{}, -1, false};
    }
    const Point2D p = points_[vertex];
    const Point2D q = points_[ring_->Next[vertex]];
    return {{std::min(p.X, q.X), std::min(p.Y, q.Y), std::max(p.X, q.X), std::max(p.Y, q.Y)},
            vertex,
            !IsIndexed(p) || !IsIndexed(q)};
}

void TriangulationTree::Update(std::int32_t vertex, std::int32_t edge, std::int32_t change) {
    std::int32_t node = NodeOf(vertex);
    if (node == 0) {
        closing_ = EdgeFrom(edge);
        return;
    }
    nodes_[node].Held = EdgeFrom(edge);
    for (; node >= 1; node >>= 1) {
        nodes_[node].Count += change;
    }
}

} // namespace Ostrel::Math::detail
