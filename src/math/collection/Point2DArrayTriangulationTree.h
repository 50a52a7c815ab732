#pragma once

#include "ostrel/math/vector/Point2D.h"

#include "Point2DArrayTriangulationRing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace Ostrel::Math::detail {

/// A bounding-box tree over the edges of a `TriangulationRing`, so that the ear
/// clipper tests only the edges that can come near a diagonal instead of walking
/// the whole chain.
///
/// The ring keeps its entries in their cyclic order, so each entry has a position
/// along the ring and every edge but the one that closes the ring joins two
/// positions i < j. The tree is a complete binary tree over the positions; a node
/// covers a run of positions and holds the box of those entries' points. An edge
/// (i, j) belongs to the smallest node whose run holds both ends, so its segment
/// lies in that node's box; and since the edges split the positions into disjoint
/// runs, each node holds at most one edge. Removing an entry only shortens edges
/// within the runs they had, so the boxes stay valid (if loose) until the tree is
/// rebuilt over the entries that remain.
///
/// Points that are not finite or beyond 1e150 in magnitude (where frame arithmetic
/// could overflow) make the boxes that hold them unbounded, so their edges are
/// always visited; callers walk the ring themselves for a diagonal with such an
/// end (`IsIndexed`).
class TriangulationTree {
public:
    /// The tree over the current entries of `ring` (`ring` must outlive it).
    TriangulationTree(std::span<const Point2D> points, const TriangulationRing& ring);

    /// Registers the edge from `vertex` to its current successor in the ring.
    void Insert(std::int32_t vertex) { Update(vertex, vertex, 1); }
    /// Unregisters the edge from `vertex` to its current successor (call it before
    /// the ring changes that successor).
    void Remove(std::int32_t vertex) { Update(vertex, -1, -1); }

    /// Whether queries around `p` are complete.
    [[nodiscard]] static bool IsIndexed(Point2D p) {
        return std::abs(p.X) <= Limit && std::abs(p.Y) <= Limit; // false for NaN
    }

    /// Calls `visit(edge)` for every registered edge that may pass within `reach` of
    /// the segment between the entries `from` and `to` (both points indexed, `normal`
    /// a unit normal of the segment), and stops at the first call that returns true;
    /// returns whether one did.
    template <typename Visit>
    bool AnyNearSegment(std::int32_t from, std::int32_t to, Point2D normal, double reach,
                        Visit&& visit) const {
        const Point2D a = points_[from];
        const Point2D c = points_[to];
        const double d = reach + slack_;
        const Box near{std::min(a.X, c.X) - d, std::min(a.Y, c.Y) - d, std::max(a.X, c.X) + d,
                       std::max(a.Y, c.Y) + d};
        const bool xUp = normal.X > 0.0;
        const bool yUp = normal.Y > 0.0;
        // A box lies farther than d from the segment when it misses the segment's
        // widened box, or when all its corners lie on one side of the segment's
        // line, farther than d from it.
        const auto mayHold = [&](const Box& box) {
            if (!Overlaps(box, near)) {
                return false;
            }
            const double low =
                normal.X * ((xUp ? box.X0 : box.X1) - a.X) + normal.Y * ((yUp ? box.Y0 : box.Y1) - a.Y);
            const double high =
                normal.X * ((xUp ? box.X1 : box.X0) - a.X) + normal.Y * ((yUp ? box.Y1 : box.Y0) - a.Y);
            return low <= d && high >= -d;
        };
        return WalkBeside(visit, mayHold, LeafOf(from), LeafOf(to));
    }

    /// As `AnyNearSegment`, for every registered edge that may start inside the box [lo, hi].
    template <typename Visit>
    bool AnyInBox(Point2D lo, Point2D hi, Visit&& visit) const {
        const Box box{lo.X - slack_, lo.Y - slack_, hi.X + slack_, hi.Y + slack_};
        const auto mayHold = [&](const Box& node) { return Overlaps(node, box); };
        if (MayVisit(closing_, mayHold) && visit(closing_.Start)) {
            return true;
        }
        return Walk(visit, mayHold, 1);
    }

    /// An absolute allowance for rounding at the magnitude of the indexed coordinates,
    /// far above the error of a few operations on them.
    [[nodiscard]] double RoundingAllowance() const { return slack_; }

private:
    struct Box {
        double X0;
        double Y0;
        double X1;
        double Y1;
    };

    // A registered edge: its start vertex (or −1), and the box of its two ends, kept
    // so that an edge held above a query's ends, far from it as a rule, is passed
    // over without reading the ring. Below those paths the node's own box has just
    // been tested, and a second test there costs more in mispredicted branches
    // than it saves where spikes crowd the diagonal.
    struct Edge {
        Box Bounds;
        std::int32_t Start;
        bool Unbounded;
    };

    // A run of positions: the box of its points, whether one of them is not indexed,
    // the edge it holds and the edges in its subtree.
    struct Node {
        Box Bounds;
        Edge Held;
        std::int32_t Count;
        bool Unbounded;
    };

    static constexpr double Limit = 1e150;

    [[nodiscard]] static bool Overlaps(const Box& a, const Box& b) {
        return a.X0 <= b.X1 && b.X0 <= a.X1 && a.Y0 <= b.Y1 && b.Y0 <= a.Y1;
    }

    // The node of the edge from `vertex` to its successor; 0 for the edge that
    // closes the ring (kept apart in `closing_`).
    [[nodiscard]] std::int32_t NodeOf(std::int32_t vertex) const;
    void Update(std::int32_t vertex, std::int32_t edge, std::int32_t change);
    // The entry for the edge from `vertex` (−1: none) to its successor.
    [[nodiscard]] Edge EdgeFrom(std::int32_t vertex) const;

    // Whether `edge` is registered and its box passes `mayHold` (unbounded boxes always do).
    template <typename MayHold>
    [[nodiscard]] static bool MayVisit(const Edge& edge, MayHold& mayHold) {
        return edge.Start >= 0 && (edge.Unbounded || mayHold(edge.Bounds));
    }

    [[nodiscard]] std::uint32_t LeafOf(std::int32_t vertex) const {
        return static_cast<std::uint32_t>(leaves_ + position_[vertex]);
    }

    // As `Walk` from the root, for a query whose segment ends at the points of the
    // leaves `endA` and `endC`: the nodes above those leaves hold an end in their
    // boxes, so they are taken as passing without a test, and only the subtrees
    // beside the two paths are walked. A short diagonal then costs little more than
    // the siblings along its paths.
    template <typename Visit, typename MayHold>
    bool WalkBeside(Visit& visit, MayHold& mayHold, std::uint32_t endA, std::uint32_t endC) const {
        if (MayVisit(closing_, mayHold) && visit(closing_.Start)) {
            return true;
        }
        // Nodes at `shift` levels above the leaves; the root is one level below this.
        for (int shift = std::bit_width(static_cast<std::uint32_t>(leaves_)) - 1; shift >= 1; --shift) {
            const std::uint32_t pathA = endA >> shift;
            const std::uint32_t pathC = endC >> shift;
            if (MayVisit(nodes_[pathA].Held, mayHold) && visit(nodes_[pathA].Held.Start)) {
                return true;
            }
            if (pathC != pathA && MayVisit(nodes_[pathC].Held, mayHold) && visit(nodes_[pathC].Held.Start)) {
                return true;
            }
            if (shift == 1) {
                break; // the children are leaves
            }
            const std::uint32_t childA = endA >> (shift - 1);
            const std::uint32_t childC = endC >> (shift - 1);
            if ((childA ^ 1U) != childC && Walk(visit, mayHold, static_cast<std::int32_t>(childA ^ 1U))) {
                return true;
            }
            if (childC != childA && (childC ^ 1U) != childA &&
                Walk(visit, mayHold, static_cast<std::int32_t>(childC ^ 1U))) {
                return true;
            }
        }
        return false;
    }

    // Visits the edges of the subtree of `root` in the nodes whose boxes pass `mayHold`
    // (unbounded boxes always do), skipping subtrees without edges.
    template <typename Visit, typename MayHold>
    bool Walk(Visit& visit, MayHold& mayHold, std::int32_t root) const {
        std::int32_t stack[64];
        int top = 0;
        stack[top] = root;
        top += nodes_[root].Count > 0 ? 1 : 0;
        while (top > 0) {
            const std::int32_t index = stack[--top];
            const Node& node = nodes_[index];
            if (!(node.Unbounded || mayHold(node.Bounds))) {
                continue;
            }
            if (node.Held.Start >= 0 && visit(node.Held.Start)) {
                return true;
            }
            if (2 * index < leaves_) {
                stack[top] = 2 * index + 1;
                top += nodes_[2 * index + 1].Count > 0 ? 1 : 0;
                stack[top] = 2 * index;
                top += nodes_[2 * index].Count > 0 ? 1 : 0;
            }
        }
        return false;
    }

    std::span<const Point2D> points_;
    const TriangulationRing* ring_;
    std::int32_t leaves_ = 1;            // positions rounded up to a power of two
    std::vector<std::int32_t> position_; // each vertex's position along the ring
    std::vector<Node> nodes_;            // heap order: node k has children 2k and 2k + 1; 1 … leaves_ − 1
    Edge closing_{{}, -1, false};        // the edge that closes the ring
    double slack_ = 0.0;
};

} // namespace Ostrel::Math::detail
