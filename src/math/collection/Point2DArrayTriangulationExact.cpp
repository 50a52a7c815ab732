// Ear clipping on exact orientation for rings that touch themselves.
//
// Where a ring visits one point several times (a bridge vertex, holes that touch),
// the angle of one visit does not tell on which side of it the region lies: a hole
// touching another is walked so that each visit's own angle covers the other hole.
// The corner tests therefore look at every edge that leaves the point, from every
// visit, and count the ring's winding across them: going counter-clockwise round the
// point, an edge leaving it raises the winding by one and an edge arriving lowers it.
// The region of a counter-clockwise ring that does not cross itself is where that
// count is highest, so a corner of an ear must lie in a gap between edges where it is.
#include "Point2DArrayTriangulationExact.h"

#include "ExactOrientation.h"
#include "Point2DArrayTriangulationCheck.h"
#include "Point2DArrayTriangulationRays.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>

namespace Ostrel::Math::detail {

namespace {

using namespace rays;

// The ring as nodes of doubly linked loops. Splitting a loop along a diagonal
// copies the diagonal's two end nodes, so a node names a vertex without being one.
class ExactEarClipper {
public:
    ExactEarClipper(std::span<const Point2D> points, double reach) : points_(points), reach_(reach) {
        const auto n = static_cast<std::int32_t>(points.size());
        for (std::int32_t i = 0; i < n; ++i) {
            AddNode(i, 0);
            next_[i] = i + 1 < n ? i + 1 : 0;
            prev_[i] = i > 0 ? i - 1 : n - 1;
        }
        DropRepeats();
        SplitEdgesAtTouchingVertices();
        BuildGroups();
        indexedNodes_ = static_cast<std::int32_t>(vertex_.size());
        for (const std::vector<std::int32_t>& group : groups_) {
            if (group.size() >= 2) {
                Rejoin(group);
            }
        }
    }

    bool Run(std::vector<std::int32_t>& result) {
        // The rejoined visits may have parted the ring into loops of their own.
        std::vector<std::pair<std::int32_t, std::int32_t>> loops;
        std::vector<char> seen(vertex_.size(), 0);
        for (std::int32_t start = 0; start < static_cast<std::int32_t>(vertex_.size()); ++start) {
            if (alive_[start] == 0 || seen[start] != 0) {
                continue;
            }
            const std::int32_t loop = loops_++;
            std::int32_t count = 0;
            for (std::int32_t v = start; seen[v] == 0; v = next_[v]) {
                seen[v] = 1;
                loop_[v] = loop;
                ++count;
            }
            loops.emplace_back(start, count);
        }
        bool whole = true;
        while (!loops.empty()) {
            const auto [start, count] = loops.back();
            loops.pop_back();
            whole = ClipLoop(start, count, result, loops) && whole;
        }
        return whole;
    }

private:
    // A node with its point, for the sorted vertex indexes.
    struct Indexed {
        double X;
        double Y;
        std::int32_t Node;
    };

    [[nodiscard]] Point2D At(std::int32_t node) const { return points_[vertex_[node]]; }

    void AddNode(std::int32_t vertex, std::int32_t loop) {
        vertex_.push_back(vertex);
        next_.push_back(-1);
        prev_.push_back(-1);
        loop_.push_back(loop);
        alive_.push_back(1);
        group_.push_back(-1);
    }

    // Removes the second of two consecutive nodes at one point (an edge of no length).
    void DropRepeats() {
        for (std::int32_t v = 0; v < static_cast<std::int32_t>(vertex_.size()); ++v) {
            while (alive_[v] != 0 && next_[v] != v && At(next_[v]) == At(v)) {
                Remove(next_[v]);
            }
        }
    }

    // Where a vertex lies on an edge off its ends (a ring touching itself there), or
    // within `reach_` of it, the edge gets a node at that vertex, so that every touch
    // is a shared point.
    void SplitEdgesAtTouchingVertices() {
        std::vector<Indexed> byX;
        for (std::int32_t v = 0; v < static_cast<std::int32_t>(vertex_.size()); ++v) {
            if (alive_[v] != 0) {
                byX.push_back({At(v).X, At(v).Y, v});
            }
        }
        std::sort(byX.begin(), byX.end(), [](const Indexed& l, const Indexed& r) { return l.X < r.X; });
        std::vector<std::int32_t> edges(byX.size());
        std::transform(byX.begin(), byX.end(), edges.begin(), [](const Indexed& v) { return v.Node; });
        std::vector<std::int32_t> touching;
        for (const std::int32_t u : edges) {
            const Point2D p = At(u);
            const Point2D q = At(next_[u]);
            const double y0 = std::min(p.Y, q.Y) - reach_;
            const double y1 = std::max(p.Y, q.Y) + reach_;
            const double x1 = std::max(p.X, q.X) + reach_;
            const auto first = std::lower_bound(byX.begin(), byX.end(), std::min(p.X, q.X) - reach_,
                                                [](const Indexed& v, double x) { return v.X < x; });
            touching.clear();
            for (auto it = first; it != byX.end() && it->X <= x1; ++it) {
                const Point2D r(it->X, it->Y);
                if (y0 <= r.Y && r.Y <= y1 && r != p && r != q && Touches(p, q, r)) {
                    touching.push_back(it->Node);
                }
            }
            if (touching.empty()) {
                continue;
            }
            // Along the edge, by the coordinate that changes the most.
            const bool alongX = std::abs(q.X - p.X) >= std::abs(q.Y - p.Y);
            const bool up = alongX ? q.X > p.X : q.Y > p.Y;
            std::sort(touching.begin(), touching.end(), [&](std::int32_t l, std::int32_t r) {
                const double a = alongX ? At(l).X : At(l).Y;
                const double b = alongX ? At(r).X : At(r).Y;
                return up ? a < b : a > b;
            });
            std::int32_t before = u;
            const std::int32_t after = next_[u];
            for (const std::int32_t t : touching) {
                if (At(t) == At(before)) {
                    continue; // several vertices at one point
                }
                const auto node = static_cast<std::int32_t>(vertex_.size());
                AddNode(vertex_[t], 0);
                next_[before] = node;
                prev_[node] = before;
                before = node;
            }
            next_[before] = after;
            prev_[after] = before;
        }
    }

    // Whether r lies on the edge p–q off its ends, or within `reach_` of it.
    [[nodiscard]] bool Touches(Point2D p, Point2D q, Point2D r) const {
        if (Orient(p, q, r) == 0) {
            return std::min(p.X, q.X) <= r.X && r.X <= std::max(p.X, q.X) && std::min(p.Y, q.Y) <= r.Y &&
                   r.Y <= std::max(p.Y, q.Y);
        }
        const Point2D d = q - p;
        const Point2D e = r - p;
        const double length = d.Length();
        const double along = (d.X * e.X + d.Y * e.Y) / length;
        return std::abs(d.X * e.Y - d.Y * e.X) / length < reach_ && along > 0.0 && along < length;
    }

    // Vertices at one exact position form a group. The nodes in that order are also
    // the vertex index of the ear tests.
    void BuildGroups() {
        for (std::int32_t v = 0; v < static_cast<std::int32_t>(vertex_.size()); ++v) {
            if (alive_[v] != 0) {
                byX_.push_back({At(v).X, At(v).Y, v});
            }
        }
        std::sort(byX_.begin(), byX_.end(), [](const Indexed& l, const Indexed& r) {
            return l.X < r.X || (l.X == r.X && (l.Y < r.Y || (l.Y == r.Y && l.Node < r.Node)));
        });
        for (std::size_t k = 0; k < byX_.size(); ++k) {
            if (k == 0 || byX_[k].X != byX_[k - 1].X || byX_[k].Y != byX_[k - 1].Y) {
                groups_.emplace_back();
            }
            groups_.back().push_back(byX_[k].Node);
            group_[byX_[k].Node] = static_cast<std::int32_t>(groups_.size() - 1);
        }
    }

    // Re-pairs the edges at a point the ring visits several times so that each visit
    // spans exactly one gap of the region between the edges there. Walked the way
    // the ring happens to run, a visit's angle can span another visit's (a hole
    // touching another hole, or the outline, from inside): there the edges are
    // matched anew counter-clockwise round the point, each edge that enters the
    // region with the next that leaves it. The edges and so the region stay the
    // same; the ring may part into loops that only touch. Left as it is where the
    // winding round the point takes more than two values (the ring crosses itself
    // or covers a part twice there).
    void Rejoin(const std::vector<std::int32_t>& group) {
        const Point2D p = At(group[0]);
        std::vector<Ray> rays;
        for (const std::int32_t u : group) {
            rays.push_back({At(next_[u]), 1, u});
            rays.push_back({At(prev_[u]), -1, u});
        }
        SortFrom(p, rays[0].End, rays);
        // The first ray of each direction, and the winding in the gap after it.
        std::vector<std::size_t> starts;
        std::vector<int> after;
        int winding = 0;
        for (std::size_t k = 0; k < rays.size(); ++k) {
            if (k == 0 || !SameDirection(p, rays[k - 1].End, rays[k].End)) {
                starts.push_back(k);
                after.push_back(winding);
            }
            winding += rays[k].Step;
            after.back() = winding;
        }
        const int low = *std::min_element(after.begin(), after.end());
        const std::size_t directions = starts.size();
        const auto lowGap =
            static_cast<std::size_t>(std::find(after.begin(), after.end(), low) - after.begin());
        std::vector<std::pair<std::int32_t, std::int32_t>> pairs; // (leaving node, arriving node)
        int level = low;
        std::int32_t open = -1;
        for (std::size_t d = 1; d <= directions; ++d) {
            const std::size_t g = (lowGap + d) % directions;
            const std::size_t end = g + 1 < directions ? starts[g + 1] : rays.size();
            std::vector<std::int32_t> leaving;
            std::vector<std::int32_t> arriving;
            for (std::size_t k = starts[g]; k < end; ++k) {
                (rays[k].Step > 0 ? leaving : arriving).push_back(rays[k].Node);
            }
            while (!leaving.empty() || !arriving.empty()) {
                if (level == low) {
                    if (leaving.empty()) {
                        return;
                    }
                    open = leaving.back();
                    leaving.pop_back();
                    ++level;
                } else {
                    if (arriving.empty()) {
                        return;
                    }
                    pairs.emplace_back(open, arriving.back());
                    arriving.pop_back();
                    --level;
                }
            }
        }
        if (level != low || pairs.size() != group.size()) {
            return;
        }
        std::vector<std::int32_t> before(pairs.size());
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            before[k] = prev_[pairs[k].second];
        }
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            prev_[pairs[k].first] = before[k];
            next_[before[k]] = pairs[k].first;
        }
    }

    // Cuts ears off the loop of `count` nodes through `b` until it is used up;
    // where a whole round finds none, splits it along a diagonal and queues the
    // part cut off. False when a part is left that has neither.
    bool ClipLoop(std::int32_t b, std::int32_t count, std::vector<std::int32_t>& result,
                  std::vector<std::pair<std::int32_t, std::int32_t>>& loops) {
        std::int32_t failures = 0;
        while (count >= 3) {
            const std::int32_t a = prev_[b];
            const std::int32_t c = next_[b];
            const int turn = Orient(At(a), At(b), At(c));
            if (count == 3 && turn <= 0) {
                return turn == 0;
            }
            if (count == 3 || IsEar(a, b, c)) {
                result.insert(result.end(), {vertex_[a], vertex_[b], vertex_[c]});
                Remove(b);
                --count;
                b = c;
                failures = 0;
                continue;
            }
            if (turn == 0 && IsRemovableStraight(a, b, c)) {
                Remove(b);
                --count;
                b = a;
                failures = 0;
                continue;
            }
            b = c;
            if (++failures <= count) {
                continue;
            }
            std::int32_t split = -1;
            std::int32_t splitCount = 0;
            if (!Split(b, count, split, splitCount)) {
                return false;
            }
            loops.emplace_back(split, splitCount);
            count = count + 2 - splitCount;
            failures = 0;
        }
        return true;
    }

    void Remove(std::int32_t b) {
        next_[prev_[b]] = next_[b];
        prev_[next_[b]] = prev_[b];
        alive_[b] = 0;
        deadIndexed_ += b < indexedNodes_ ? 1 : 0;
    }

    // A straight vertex (A, B, C on one line) encloses nothing and goes, unless it
    // lies between its neighbours while another visit of its point remains: the
    // corner tests there count the edges that leave the point, and the edge A → C
    // would pass through it uncounted.
    [[nodiscard]] bool IsRemovableStraight(std::int32_t a, std::int32_t b, std::int32_t c) const {
        const Point2D pa = At(a);
        const Point2D pb = At(b);
        const Point2D pc = At(c);
        const bool between = pa != pb && pc != pb && !SameWay(pb, pa, pc);
        if (!between) {
            return true;
        }
        std::int32_t live = 0;
        for (const std::int32_t u : groups_[group_[b]]) {
            live += alive_[u] != 0 && loop_[u] == loop_[b] ? 1 : 0;
        }
        return live == 1;
    }

    // The edges at the point of `node` from every visit of it in its loop.
    void GatherRays(std::int32_t node, std::vector<Ray>& rays) const {
        rays.clear();
        for (const std::int32_t u : groups_[group_[node]]) {
            if (alive_[u] != 0 && loop_[u] == loop_[node]) {
                rays.push_back({At(next_[u]), 1, u});
                rays.push_back({At(prev_[u]), -1, u});
            }
        }
    }

    [[nodiscard]] bool IsEar(std::int32_t a, std::int32_t b, std::int32_t c) {
        const Point2D pa = At(a);
        const Point2D pb = At(b);
        const Point2D pc = At(c);
        if (Orient(pa, pb, pc) <= 0) {
            return false;
        }
        GatherRays(a, raysA_);
        GatherRays(b, raysB_);
        GatherRays(c, raysC_);
        const double x0 = std::min({pa.X, pb.X, pc.X});
        const double x1 = std::max({pa.X, pb.X, pc.X});
        const double y0 = std::min({pa.Y, pb.Y, pc.Y});
        const double y1 = std::max({pa.Y, pb.Y, pc.Y});
        // Edges pass through vertices only once a cut's diagonal did.
        if (throughEdges_) {
            for (std::int32_t v = c; v != a; v = next_[v]) {
                const Point2D q = At(v);
                const Point2D r = At(next_[v]);
                if (!(std::max(q.X, r.X) < x0 || std::min(q.X, r.X) > x1 || std::max(q.Y, r.Y) < y0 ||
                      std::min(q.Y, r.Y) > y1)) {
                    AddThrough(q, r, pa, raysA_);
                    AddThrough(q, r, pb, raysB_);
                    AddThrough(q, r, pc, raysC_);
                }
            }
        }
        bool onDiagonal = false;
        const auto blocks = [&](std::int32_t v) {
            if (v == a || v == b || v == c || alive_[v] == 0 || loop_[v] != loop_[b]) {
                return false;
            }
            const Point2D q = At(v);
            if (q.Y < y0 || q.Y > y1 || q == pa || q == pb || q == pc) {
                return false;
            }
            const int ab = Orient(pa, pb, q);
            const int bc = Orient(pb, pc, q);
            const int ca = Orient(pc, pa, q);
            if (ab < 0 || bc < 0 || ca < 0) {
                return false;
            }
            if (ab > 0 && bc > 0 && ca > 0) {
                return true;
            }
            // On a side: the triangle lies to the left of it.
            onDiagonal = onDiagonal || (ab != 0 && bc != 0);
            const auto [s, e] = ab == 0 ? std::pair(pb, pa) : bc == 0 ? std::pair(pc, pb) : std::pair(pa, pc);
            return InOpenWedge(q, s, e, At(next_[v])) || InOpenWedge(q, s, e, At(prev_[v]));
        };
        // Cut nodes leave the index once they are half of it, so that the stretch an ear
        // scans holds mostly nodes that remain.
        if (2 * deadIndexed_ > byX_.size()) {
            std::erase_if(byX_, [&](const Indexed& v) { return alive_[v.Node] == 0; });
            deadIndexed_ = 0;
        }
        const auto first = std::lower_bound(byX_.begin(), byX_.end(), x0,
                                            [](const Indexed& v, double x) { return v.X < x; });
        for (auto it = first; it != byX_.end() && it->X <= x1; ++it) {
            if (it->Y >= y0 && it->Y <= y1 && blocks(it->Node)) {
                return false;
            }
        }
        for (const std::int32_t v : copies_) {
            if (At(v).X >= x0 && At(v).X <= x1 && blocks(v)) {
                return false;
            }
        }
        const bool ear = CornerIsInterior(pa, pb, pc, raysA_) && CornerIsInterior(pb, pc, pa, raysB_) &&
                         CornerIsInterior(pc, pa, pb, raysC_);
        throughEdges_ = throughEdges_ || (ear && onDiagonal);
        return ear;
    }

    // Whether the diagonal u–w meets the loop of `count` nodes through u only at its
    // ends, and if so the nodes that start the gaps of the region it leaves u and w
    // into (`gapU`, `gapW`).
    [[nodiscard]] bool IsDiagonal(std::int32_t u, std::int32_t w, std::int32_t& gapU, std::int32_t& gapW) {
        const Point2D pu = At(u);
        const Point2D pw = At(w);
        if (pu == pw) {
            return false;
        }
        GatherRays(u, raysA_);
        GatherRays(w, raysB_);
        const std::int32_t start = u;
        std::int32_t v = start;
        do {
            const Point2D q = At(v);
            const Point2D r = At(next_[v]);
            if (q != pu && q != pw && Orient(pu, pw, q) == 0 && !SameWay(q, pu, pw)) {
                return false; // a vertex on the open diagonal
            }
            if (SegmentsCross(pu, pw, q, r)) {
                return false;
            }
            AddThrough(q, r, pu, raysA_);
            AddThrough(q, r, pw, raysB_);
            v = next_[v];
        } while (v != start);
        gapU = GapStart(pu, pw, raysA_);
        gapW = GapStart(pw, pu, raysB_);
        return gapU >= 0 && gapW >= 0;
    }

    // Splits the loop of `count` nodes through `b` along the shortest diagonal found
    // from each node; `b` becomes a node of the part that stays, and the part cut off
    // starts at `split` and has `splitCount` nodes.
    bool Split(std::int32_t& b, std::int32_t count, std::int32_t& split, std::int32_t& splitCount) {
        // A diagonal of a ring that touches itself is found among the few nearest
        // vertices of some vertex; trying only those keeps a split of a ring that has
        // none (one that crosses itself) quadratic instead of cubic.
        constexpr std::size_t Nearest = 8;
        std::vector<std::int32_t> nodes;
        std::int32_t v = b;
        for (std::int32_t k = 0; k < count; ++k, v = next_[v]) {
            nodes.push_back(v);
        }
        std::vector<std::pair<double, std::int32_t>> candidates;
        for (const std::int32_t u : nodes) {
            candidates.clear();
            for (const std::int32_t w : nodes) {
                if (w != u && w != next_[u] && w != prev_[u]) {
                    candidates.emplace_back((At(w) - At(u)).Length(), w);
                }
            }
            const std::size_t tried = std::min(Nearest, candidates.size());
            std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(tried),
                              candidates.end());
            for (std::size_t k = 0; k < tried; ++k) {
                std::int32_t x = -1;
                std::int32_t y = -1;
                if (IsDiagonal(u, candidates[k].second, x, y) && Cut(x, y, count, split, splitCount)) {
                    b = x;
                    return true;
                }
            }
        }
        return false;
    }

    // Cuts the loop along the diagonal from node x to node y: x … y stays, and a copy
    // of each end joins y … x into a loop of its own (false when either part would
    // have fewer than 3 nodes).
    bool Cut(std::int32_t x, std::int32_t y, std::int32_t count, std::int32_t& split,
             std::int32_t& splitCount) {
        std::int32_t steps = 0;
        for (std::int32_t v = x; v != y; v = next_[v]) {
            ++steps;
        }
        if (steps < 2 || count - steps < 2) {
            return false;
        }
        const auto x2 = static_cast<std::int32_t>(vertex_.size());
        const std::int32_t y2 = x2 + 1;
        const std::int32_t loop = ++loops_;
        AddNode(vertex_[x], loop);
        AddNode(vertex_[y], loop);
        groups_[group_[x]].push_back(x2);
        groups_[group_[y]].push_back(y2);
        copies_.push_back(x2);
        copies_.push_back(y2);
        group_[x2] = group_[x];
        group_[y2] = group_[y];
        const std::int32_t nextY = next_[y];
        const std::int32_t prevX = prev_[x];
        next_[y] = x;
        prev_[x] = y;
        next_[y2] = nextY;
        prev_[nextY] = y2;
        next_[prevX] = x2;
        prev_[x2] = prevX;
        next_[x2] = y2;
        prev_[y2] = x2;
        for (std::int32_t v = nextY; v != y2; v = next_[v]) {
            loop_[v] = loop;
        }
        split = y2;
        splitCount = count - steps + 1;
        return true;
    }

    std::span<const Point2D> points_;
    double reach_;
    std::vector<std::int32_t> vertex_;
    std::vector<std::int32_t> next_;
    std::vector<std::int32_t> prev_;
    std::vector<std::int32_t> loop_;
    std::vector<char> alive_;
    std::vector<std::int32_t> group_;
    std::vector<std::vector<std::int32_t>> groups_;
    std::vector<Indexed> byX_;         // the nodes before any cut, by x, for the vertex tests of ears
    std::int32_t indexedNodes_ = 0;    // the nodes below this number were indexed
    std::size_t deadIndexed_ = 0;      // the indexed nodes removed since the index was last pruned
    std::vector<std::int32_t> copies_; // the nodes diagonal cuts added since
    bool throughEdges_ = false;        // whether a cut's diagonal passed through a vertex
    std::vector<Ray> raysA_;
    std::vector<Ray> raysB_;
    std::vector<Ray> raysC_;
    std::int32_t loops_ = 0;
};

} // namespace

bool ExactTriangulate(std::span<const Point2D> points, double reach, std::vector<std::int32_t>& result) {
    if (points.size() < 3) {
        return points.empty();
    }
    if (reach <= 0.0) {
        return ExactEarClipper(points, 0.0).Run(result);
    }
    // Vertices closer than `reach` in both coordinates take the position of the first
    // of them in x order; the triangles name the vertices as given.
    std::vector<Point2D> snapped(points.begin(), points.end());
    std::vector<std::size_t> order(points.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t l, std::size_t r) { return points[l].X < points[r].X; });
    std::vector<char> moved(points.size(), 0);
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (moved[order[k]] != 0) {
            continue;
        }
        const Point2D p = points[order[k]];
        for (std::size_t m = k + 1; m < order.size() && points[order[m]].X - p.X < reach; ++m) {
            if (moved[order[m]] == 0 && std::abs(points[order[m]].Y - p.Y) < reach) {
                snapped[order[m]] = p;
                moved[order[m]] = 1;
            }
        }
    }
    return ExactEarClipper(snapped, reach).Run(result);
}

} // namespace Ostrel::Math::detail
