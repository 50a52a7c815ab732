#pragma once

#include "ostrel/math/vector/Point2D.h"

#include "Point2DArrayTriangulationRing.h"

#include <algorithm>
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
    /// the segment a–c (both ends indexed, `normal` a unit normal of it), and stops at
    /// the first call that returns true; returns whether one did.
    template <typename Visit>
    bool AnyNearSegment(Point2D a, Point2D c, Point2D normal, double reach, Visit&& visit) const {
        const double d = reach + slack_;
        const Box near{std::min(a.X, c.X) - d, std::min(a.Y, c.Y) - d, std::max(a.X, c.X) + d,
                       std::max(a.Y, c.Y) + d};
        const bool xUp = normal.X > 0.0;
        const bool yUp = normal.Y > 0.0;
        // A box lies farther than d from the segment when it misses the segment's
        // widened box, or when all its corners lie on one side of the segment's
        // line, farther than d from it.
        return Walk(visit, [&](const Box& box) {
            if (!Overlaps(box, near)) {
                return false;
            }
            const double low =
                normal.X * ((xUp ? box.X0 : box.X1) - a.X) + normal.Y * ((yUp ? box.Y0 : box.Y1) - a.Y);
            const double high =
                normal.X * ((xUp ? box.X1 : box.X0) - a.X) + normal.Y * ((yUp ? box.Y1 : box.Y0) - a.Y);
            return low <= d && high >= -d;
        });
    }

    /// As `AnyNearSegment`, for every registered edge that may start inside the box [lo, hi].
    template <typename Visit>
    bool AnyInBox(Point2D lo, Point2D hi, Visit&& visit) const {
        const Box box{lo.X - slack_, lo.Y - slack_, hi.X + slack_, hi.Y + slack_};
        return Walk(visit, [&](const Box& node) { return Overlaps(node, box); });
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

    // A run of positions: the box of its points, whether one of them is not indexed,
    // the edge it holds (its start vertex, or −1) and the edges in its subtree.
    struct Node {
        Box Bounds;
        std::int32_t Edge;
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

    // Visits the edges of the nodes whose boxes pass `mayHold` (unbounded boxes always
    // do), skipping subtrees without edges.
    template <typename Visit, typename MayHold>
    bool Walk(Visit& visit, MayHold&& mayHold) const {
        if (closing_ >= 0 && visit(closing_)) {
            return true;
        }
        std::int32_t stack[64];
        int top = 0;
        if (nodes_[1].Count > 0) {
            stack[top++] = 1;
        }
        while (top > 0) {
            const std::int32_t index = stack[--top];
            const Node& node = nodes_[index];
            if (!(node.Unbounded || mayHold(node.Bounds))) {
                continue;
            }
            if (node.Edge >= 0 && visit(node.Edge)) {
                return true;
            }
            if (index < leaves_) {
                if (nodes_[2 * index + 1].Count > 0) {
                    stack[top++] = 2 * index + 1;
                }
                if (nodes_[2 * index].Count > 0) {
                    stack[top++] = 2 * index;
                }
            }
        }
        return false;
    }

    const TriangulationRing* ring_;
    std::int32_t leaves_ = 1;            // positions rounded up to a power of two
    std::vector<std::int32_t> position_; // each vertex's position along the ring
    std::vector<Node> nodes_;            // heap order: node k has children 2k and 2k + 1
    std::int32_t closing_ = -1;          // the start of the edge that closes the ring
    double slack_ = 0.0;
};

} // namespace Ostrel::Math::detail
