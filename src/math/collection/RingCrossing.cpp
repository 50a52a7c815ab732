// The crossing test of a ring: a sweep line over its edges that keeps them in the
// order they meet the line and tests each pair that becomes neighbours there.
//
// Before the leftmost crossing point X every pair of edges in the sweep's order meets
// only where one touches the other, so the order is well defined and decided by exact
// orientations alone. The edges through X that are in the order just before it lie
// between the two crossing edges; those ending at X leave first and each departure
// tests the neighbours it joins, so some pair of edges through X with different
// directions is tested while they are neighbours. Touches are not crossings, so the
// sweep goes on through them.
#include "ostrel/math/collection/detail/RingCrossing.h"

#include "ExactOrientation.h"
#include "Point2DArrayTriangulationCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace Ostrel::Math::detail {

namespace {

bool LexLess(Point2D a, Point2D b) {
    return a.X < b.X || (a.X == b.X && a.Y < b.Y);
}

struct SweepEdge {
    Point2D Left;
    Point2D Right;
};

// The order of two edges where the sweep meets both: taken at the left end of the one
// that starts later (a point of the other edge's span), then by direction, then by
// index for edges on one line.
class Below {
public:
    explicit Below(const std::vector<SweepEdge>& edges) : edges_(&edges) {}

    bool operator()(std::uint32_t a, std::uint32_t b) const {
        const SweepEdge& ea = (*edges_)[a];
        const SweepEdge& eb = (*edges_)[b];
        if (LexLess(eb.Left, ea.Left)) {
            return Side(eb, ea, b, a) < 0;
        }
        return Side(ea, eb, a, b) > 0;
    }

private:
    // The side of `e` (index i) on which `f` (index j), starting no earlier, lies.
    static int Side(const SweepEdge& e, const SweepEdge& f, std::uint32_t i, std::uint32_t j) {
        int side = e.Left == f.Left ? 0 : ExactOrientation(e.Left, e.Right, f.Left);
        if (side == 0) {
            side = ExactOrientation(e.Left, e.Right, f.Right);
        }
        if (side == 0) {
            side = i < j ? 1 : (i > j ? -1 : 0);
        }
        return side;
    }

    const std::vector<SweepEdge>* edges_;
};

// A vertex of the ring where the sweep stops: the edges that end there leave the
// order, those that start there enter it.
struct SweepStop {
    Point2D At;
    std::uint32_t Vertex;
};

// A coordinate 0 or of a magnitude between 2⁻⁴⁵⁰ and 2⁴⁵⁰.
bool InSweepRange(double v) {
    const double a = std::abs(v);
    return a == 0.0 || (a >= 0x1p-450 && a <= 0x1p450);
}

enum class Found { Crossing, None, OverBudget };

// The plain test: each edge against the edges that start in x before it ends, in
// order of their left ends. Quick on walls and openings, where few edges share an x
// range; it gives up after `budget` pair tests (stars, where most pairs do).
Found PairsInX(std::span<const Point2D> points, std::size_t budget) {
    const std::size_t n = points.size();
    const auto from = [&](std::size_t e) { return points[e]; };
    const auto to = [&](std::size_t e) { return points[e + 1 < n ? e + 1 : 0]; };
    std::vector<std::pair<double, std::uint32_t>> order(n);
    for (std::size_t e = 0; e < n; ++e) {
        order[e] = {std::min(from(e).X, to(e).X), static_cast<std::uint32_t>(e)};
    }
    std::sort(order.begin(), order.end());
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t e = order[k].second;
        const Point2D p = from(e);
        const Point2D q = to(e);
        const double x1 = std::max(p.X, q.X);
        const double y0 = std::min(p.Y, q.Y);
        const double y1 = std::max(p.Y, q.Y);
        for (std::size_t m = k + 1; m < n && order[m].first <= x1; ++m) {
            if (budget-- == 0) {
                return Found::OverBudget;
            }
            const Point2D r = from(order[m].second);
            const Point2D s = to(order[m].second);
            if (std::max(r.Y, s.Y) < y0 || std::min(r.Y, s.Y) > y1) {
                continue;
            }
            if (SegmentsCross(p, q, r, s)) {
                return Found::Crossing;
            }
        }
    }
    return Found::None;
}

// The sweep line.
bool SweepCrosses(std::span<const Point2D> points) {
    const std::size_t n = points.size();
    // Edge k runs from vertex k to vertex k + 1; one of no length crosses nothing and
    // stays out of the order.
    std::vector<SweepEdge> edges(n);
    std::vector<SweepStop> stops(n);
    for (std::size_t k = 0; k < n; ++k) {
        const Point2D p = points[k];
        const Point2D q = points[k + 1 < n ? k + 1 : 0];
        edges[k] = LexLess(p, q) ? SweepEdge{p, q} : SweepEdge{q, p};
        stops[k] = {p, static_cast<std::uint32_t>(k)};
    }
    std::sort(stops.begin(), stops.end(),
              [](const SweepStop& l, const SweepStop& r) { return LexLess(l.At, r.At); });
    using Order = std::set<std::uint32_t, Below>;
    Order order{Below(edges)};
    std::vector<Order::iterator> where(edges.size(), order.end());
    const auto cross = [&](Order::iterator l, Order::iterator r) {
        const SweepEdge& el = edges[*l];
        const SweepEdge& er = edges[*r];
        return SegmentsCross(el.Left, el.Right, er.Left, er.Right);
    };
    const auto leave = [&](std::uint32_t edge) {
        const auto at = where[edge];
        const auto next = std::next(at);
        if (at != order.begin() && next != order.end() && cross(std::prev(at), next)) {
            return true;
        }
        order.erase(at);
        return false;
    };
    const auto enter = [&](std::uint32_t edge) {
        const auto at = order.insert(edge).first;
        where[edge] = at;
        const auto next = std::next(at);
        return (next != order.end() && cross(at, next)) || (at != order.begin() && cross(std::prev(at), at));
    };
    const auto edgesAt = [&](std::uint32_t vertex) {
        return std::array<std::uint32_t, 2>{vertex,
                                            static_cast<std::uint32_t>(vertex > 0 ? vertex - 1 : n - 1)};
    };
    // At one point every edge leaves before any enters: edges that only meet there are
    // never neighbours.
    for (std::size_t first = 0; first < n;) {
        std::size_t last = first + 1;
        while (last < n && stops[last].At == stops[first].At) {
            ++last;
        }
        for (std::size_t k = first; k < last; ++k) {
            for (const std::uint32_t edge : edgesAt(stops[k].Vertex)) {
                if (edges[edge].Left != edges[edge].Right && edges[edge].Right == stops[k].At &&
                    leave(edge)) {
                    return true;
                }
            }
        }
        for (std::size_t k = first; k < last; ++k) {
            for (const std::uint32_t edge : edgesAt(stops[k].Vertex)) {
                if (edges[edge].Left != edges[edge].Right && edges[edge].Left == stops[k].At && enter(edge)) {
                    return true;
                }
            }
        }
        first = last;
    }
    return false;
}

} // namespace

bool RingCrossesItself(std::span<const Point2D> points) {
    return RingCrossesItself(points, 8 * points.size());
}

bool RingCrossesItself(std::span<const Point2D> points, std::size_t pairBudget) {
    if (points.size() < 4 || !std::all_of(points.begin(), points.end(), [](Point2D p) {
            return std::isfinite(p.X) && std::isfinite(p.Y);
        })) {
        return false;
    }
    // The sweep's order needs every orientation exact, which holds while products of
    // coordinate differences neither overflow nor underflow; beyond that the pair
    // test alone answers (the same orientations, no order to keep consistent).
    if (!std::all_of(points.begin(), points.end(),
                     [](Point2D p) { return InSweepRange(p.X) && InSweepRange(p.Y); })) {
        return PairsInX(points, std::numeric_limits<std::size_t>::max()) == Found::Crossing;
    }
    const Found plain = pairBudget == 0 ? Found::OverBudget : PairsInX(points, pairBudget);
    if (plain != Found::OverBudget) {
        return plain == Found::Crossing;
    }
    return SweepCrosses(points);
}

} // namespace Ostrel::Math::detail
