// Point2DArray region operations: a hole that touches the piece's boundary at
// points divides the piece there.
#include "Point2DArrayRegionInternal.h"

#include "ostrel/math/core/Calc.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

namespace Ostrel::Math::detail {
namespace {

// A place on a ring: the edge from vertex `Edge`, and the position along it, in [0, 1).
struct RingPlace {
    int Edge = 0;
    double Ratio = 0.0;
};

bool Before(RingPlace a, RingPlace b) {
    return a.Edge < b.Edge || (a.Edge == b.Edge && a.Ratio < b.Ratio);
}

// A point where the hole meets the piece's boundary, with its place on both rings.
struct Touch {
    Point2D Point;
    RingPlace OnPiece;
    RingPlace OnCutter;
};

// Where `p` lies on the edge from vertex i of `ring`, within the tolerance: its
// place (a vertex when within the tolerance of it), or none when it is farther.
std::optional<RingPlace> PlaceOnEdge(const Point2DArray& ring, int i, Point2D p) {
    const int n = ring.Count();
    const Point2D s = ring[i];
    const Point2D e = ring[(i + 1) % n];
    const double dx = e.X - s.X;
    const double dy = e.Y - s.Y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0.0)) {
        return std::nullopt;
    }
    const double along = ((p.X - s.X) * dx + (p.Y - s.Y) * dy) / length;
    const double side = (dx * (p.Y - s.Y) - dy * (p.X - s.X)) / length;
    if (!(std::abs(side) < Calc::Epsilon && along > -Calc::Epsilon && along < length + Calc::Epsilon)) {
        return std::nullopt;
    }
    if (along < Calc::Epsilon) {
        return RingPlace{i, 0.0};
    }
    if (along > length - Calc::Epsilon) {
        return RingPlace{(i + 1) % n, 0.0};
    }
    return RingPlace{i, along / length};
}

// The first of the `edges` of `ring` that `p` lies on, within the tolerance.
std::optional<RingPlace> PlaceOnEdges(const Point2DArray& ring, const std::vector<int>& edges, Point2D p) {
    for (const int i : edges) {
        if (const std::optional<RingPlace> place = PlaceOnEdge(ring, i, p)) {
            return place;
        }
    }
    return std::nullopt;
}

// A box grown by the tolerance.
struct Box {
    Point2D Min;
    Point2D Max;

    [[nodiscard]] bool Meets(Point2D a, Point2D b) const {
        return std::max(a.X, b.X) >= Min.X && std::min(a.X, b.X) <= Max.X && std::max(a.Y, b.Y) >= Min.Y &&
               std::min(a.Y, b.Y) <= Max.Y;
    }
};

// The edges of `ring` that meet `box` (all when a bound is not a number).
std::vector<int> EdgesMeeting(const Point2DArray& ring, const Box& box) {
    std::vector<int> edges;
    const int n = ring.Count();
    for (int i = 0; i < n; ++i) {
        const Point2D a = ring[i];
        const Point2D b = ring[(i + 1) % n];
        if (box.Meets(a, b) || std::isnan(a.X + a.Y + b.X + b.Y)) {
            edges.push_back(i);
        }
    }
    return edges;
}

// The touches: cutter vertices on the piece's edges, then piece vertices on the
// cutter's edges away from its vertices (those were found as cutter vertices).
// Only the piece's edges near the cutter are looked at, so that the cost is
// one pass over the piece plus what lies near the cutter.
std::vector<Touch> FindTouches(const Point2DArray& piece, const Point2DArray& cutter) {
    std::vector<Touch> touches;
    if (piece.Count() < 3 || cutter.Count() < 3) {
        return touches;
    }
    const Point2D grow(Calc::Epsilon, Calc::Epsilon);
    const Box box{cutter.Minimum() - grow, cutter.Maximum() + grow};
    const std::vector<int> near = EdgesMeeting(piece, box);
    std::vector<int> all(static_cast<std::size_t>(cutter.Count()));
    std::iota(all.begin(), all.end(), 0);
    for (int j = 0; j < cutter.Count(); ++j) {
        if (const std::optional<RingPlace> place = PlaceOnEdges(piece, near, cutter[j])) {
            touches.push_back({cutter[j], *place, RingPlace{j, 0.0}});
        }
    }
    for (const int k : near) {
        const std::optional<RingPlace> place = PlaceOnEdges(cutter, all, piece[k]);
        if (place && place->Ratio > 0.0) {
            touches.push_back({piece[k], RingPlace{k, 0.0}, *place});
        }
    }
    return touches;
}

// Whether two touches share a point: the boundaries meet there more than once,
// and the pieces cannot be told apart from the two places alone.
bool HasRepeatedPoint(const std::vector<Touch>& touches) {
    for (std::size_t a = 0; a < touches.size(); ++a) {
        for (std::size_t b = a + 1; b < touches.size(); ++b) {
            if (touches[a].Point.IsNear(touches[b].Point, Calc::Epsilon)) {
                return true;
            }
        }
    }
    return false;
}

// The ring of greatest signed area, of the `rings` that `ring` labels the
// vertices with (−1 off every ring) and `next` links.
int Outline(const Point2DArray& piece, const std::vector<std::int32_t>& next, const std::vector<int>& ring,
            int rings) {
    std::vector<double> areas(static_cast<std::size_t>(rings), 0.0);
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (next[i] >= 0 && ring[i] >= 0) {
            const Point2D a = piece[static_cast<int>(i)];
            const Point2D b = piece[next[i]];
            areas[static_cast<std::size_t>(ring[i])] += a.X * b.Y - a.Y * b.X;
        }
    }
    return areas.empty() ? -1
                         : static_cast<int>(std::max_element(areas.begin(), areas.end()) - areas.begin());
}

// Whether every touch lies on one ring of the piece, off its bridges. Where a
// hole meets the outline and a hole joined before, the piece does not fall
// apart: it stays one keyhole piece, which a bridge makes.
// With `outlineOnly`, that ring must be the outline (of the greatest area).
bool OnOneRing(const Point2DArray& piece, const std::vector<Touch>& touches, bool outlineOnly) {
    const std::vector<std::int32_t> next = piece.GetEndIndexOfLine32();
    const int n = piece.Count();
    if (static_cast<int>(next.size()) != n) {
        return false;
    }
    std::vector<int> ring(next.size(), -1);
    int rings = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = i; j >= 0 && ring[j] < 0 && next[i] >= 0; j = next[j]) {
            ring[j] = rings;
        }
        rings += ring[i] == rings ? 1 : 0;
    }
    const auto ringOf = [&](RingPlace place) {
        const int i = place.Edge;
        const bool bridgeEnd = place.Ratio == 0.0 && next[(i + n - 1) % n] < 0;
        return next[i] < 0 || bridgeEnd ? -1 : ring[i];
    };
    const int first = ringOf(touches.front().OnPiece);
    if (outlineOnly && first != Outline(piece, next, ring, rings)) {
        return false;
    }
    return first >= 0 && std::all_of(touches.begin(), touches.end(),
                                     [&](const Touch& t) { return ringOf(t.OnPiece) == first; });
}

// For every touch, the index of the touch that follows it along the ring whose
// places `place` gives (cyclic).
template <typename Place>
std::vector<std::size_t> Successors(const std::vector<Touch>& touches, Place place) {
    std::vector<std::size_t> order(touches.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return Before(place(touches[a]), place(touches[b])); });
    std::vector<std::size_t> next(touches.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        next[order[i]] = order[(i + 1) % order.size()];
    }
    return next;
}

// Appends the vertices of `ring` strictly after the place `from` and strictly
// before the place `to`, going forward (once round when `to` is not ahead).
void AppendBetween(Point2DArray& out, const Point2DArray& ring, RingPlace from, RingPlace to) {
    const int n = ring.Count();
    const bool wraps = !Before(from, to);
    const int last = (to.Ratio > 0.0 ? to.Edge : to.Edge - 1) + (wraps ? n : 0);
    for (int k = from.Edge + 1; k <= last; ++k) {
        out.Add(ring[k % n]);
    }
}

} // namespace

std::vector<Point2DArray> DivideAtTouches(const Point2DArray& piece, const Point2DArray& cutter,
                                          bool outlineOnly) {
    const std::vector<Touch> touches = FindTouches(piece, cutter);
    if (touches.empty() || HasRepeatedPoint(touches) || !OnOneRing(piece, touches, outlineOnly)) {
        return {};
    }
    const std::vector<std::size_t> alongCutter =
        Successors(touches, [](const Touch& t) { return t.OnCutter; });
    const std::vector<std::size_t> alongPiece = Successors(touches, [](const Touch& t) { return t.OnPiece; });
    // From a touch the result follows the hole to the next touch on it, and from
    // there the piece to the next touch on the piece: the two successions make one
    // permutation, whose cycles are the pieces.
    std::vector<bool> used(touches.size(), false);
    std::vector<Point2DArray> results;
    for (std::size_t start = 0; start < touches.size(); ++start) {
        if (used[start]) {
            continue;
        }
        Point2DArray ring;
        std::size_t a = start;
        do {
            used[a] = true;
            const std::size_t b = alongCutter[a];
            const std::size_t c = alongPiece[b];
            ring.Add(touches[a].Point);
            AppendBetween(ring, cutter, touches[a].OnCutter, touches[b].OnCutter);
            ring.Add(touches[b].Point);
            AppendBetween(ring, piece, touches[b].OnPiece, touches[c].OnPiece);
            a = c;
        } while (a != start && !used[a]);
        if (a != start) {
            return {};
        }
        ring.RemoveContinueNearPoint(true);
        results.push_back(std::move(ring));
    }
    return results;
}

} // namespace Ostrel::Math::detail
