// The edge tree of the ear clipper: building the boxes, and placing edges in nodes.
#include "Point2DArrayTriangulationTree.h"

#include <bit>
#include <cstddef>
#include <limits>

namespace Ostrel::Math::detail {

TriangulationTree::TriangulationTree(std::span<const Point2D> points, const TriangulationRing& ring)
    : ring_(&ring), position_(points.size(), -1) {
    leaves_ = static_cast<std::int32_t>(std::bit_ceil(static_cast<std::uint32_t>(std::max(ring.Count, 2))));
    const auto nodes = static_cast<std::size_t>(2 * leaves_);
    constexpr double Inf = std::numeric_limits<double>::infinity();
    nodes_.assign(nodes, Node{{Inf, Inf, -Inf, -Inf}, -1, 0, false});
    double scale = 0.0;
    std::int32_t v = ring.Head;
    for (std::int32_t i = 0; i < ring.Count; ++i, v = ring.Next[v]) {
        position_[v] = i;
        const Point2D p = points[v];
        const std::size_t leaf = static_cast<std::size_t>(leaves_ + i);
        if (IsIndexed(p)) {
            nodes_[leaf].Bounds = {p.X, p.Y, p.X, p.Y};
            scale = std::max({scale, std::abs(p.X), std::abs(p.Y)});
        } else {
            nodes_[leaf].Unbounded = true;
        }
    }
    for (std::size_t node = static_cast<std::size_t>(leaves_); node-- > 1;) {
        const Node& l = nodes_[2 * node];
        const Node& r = nodes_[2 * node + 1];
        nodes_[node].Bounds = {std::min(l.Bounds.X0, r.Bounds.X0), std::min(l.Bounds.Y0, r.Bounds.Y0),
                               std::max(l.Bounds.X1, r.Bounds.X1), std::max(l.Bounds.Y1, r.Bounds.Y1)};
        nodes_[node].Unbounded = l.Unbounded || r.Unbounded;
    }
    // 2^-30 of the magnitude is some 10^6 times the rounding of the few operations
    // behind a frame coordinate or a box test.
    slack_ = scale * 0x1p-30 + std::numeric_limits<double>::min();
    v = ring.Head;
    for (std::int32_t i = 0; i < ring.Count; ++i, v = ring.Next[v]) {
        Insert(v);
    }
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

void TriangulationTree::Update(std::int32_t vertex, std::int32_t edge, std::int32_t change) {
    std::int32_t node = NodeOf(vertex);
    if (node == 0) {
        closing_ = edge;
        return;
    }
    nodes_[node].Edge = edge;
    for (; node >= 1; node >>= 1) {
        nodes_[node].Count += change;
    }
}

} // namespace Ostrel::Math::detail
