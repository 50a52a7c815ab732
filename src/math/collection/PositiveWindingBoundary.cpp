// The boundary of the positively wound region of closed rings, traced edge by edge.
#include "PositiveWindingBoundary.h"

#include "ostrel/math/collection/detail/RingCrossing.h"

#include "ExactOrientation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace Ostrel::Math::detail {

namespace {

struct Edge {
    Point2D A;
    Point2D B;
    std::vector<std::pair<double, Point2D>> Cuts; ///< Parameter on the edge and the point there.
};

// The parameter of the point nearest to `p` on a → b, and whether `p` lies within
// `tolerance` of the edge, off the tolerance of both ends.
bool LiesOnInterior(const Edge& e, Point2D p, double tolerance, double& t) {
    if (p.IsNear(e.A, tolerance) || p.IsNear(e.B, tolerance)) {
        return false;
    }
    const Point2D d = e.B - e.A;
    t = Point2D::Dot(p - e.A, d) / d.LengthSq();
    if (!(t > 0.0 && t < 1.0)) {
        return false;
    }
    const Point2D foot = e.A + d * t;
    return (p - foot).LengthSq() < tolerance * tolerance;
}

// Cuts `e` and `f` where a vertex of one lies on the other, or where they cross.
void CutPair(Edge& e, Edge& f, double tolerance) {
    double t = 0.0;
    bool touch = false;
    for (const Point2D q : {f.A, f.B}) {
        if (LiesOnInterior(e, q, tolerance, t)) {
            e.Cuts.emplace_back(t, q);
            touch = true;
        }
    }
    for (const Point2D q : {e.A, e.B}) {
        if (LiesOnInterior(f, q, tolerance, t)) {
            f.Cuts.emplace_back(t, q);
            touch = true;
        }
    }
    if (touch || e.A.IsNear(f.A, tolerance) || e.A.IsNear(f.B, tolerance) || e.B.IsNear(f.A, tolerance) ||
        e.B.IsNear(f.B, tolerance)) {
        return;
    }
    const int fa = ExactOrientation(e.A, e.B, f.A);
    const int fb = ExactOrientation(e.A, e.B, f.B);
    const int ea = ExactOrientation(f.A, f.B, e.A);
    const int eb = ExactOrientation(f.A, f.B, e.B);
    if (fa * fb >= 0 || ea * eb >= 0) {
        return;
    }
    const Point2D d = e.B - e.A;
    const Point2D g = f.B - f.A;
    const double den = d.X * g.Y - d.Y * g.X;
    const Point2D w = f.A - e.A;
    const double te = std::clamp((w.X * g.Y - w.Y * g.X) / den, 0.0, 1.0);
    const double tf = std::clamp((w.X * d.Y - w.Y * d.X) / den, 0.0, 1.0);
    const Point2D x = e.A + d * te;
    e.Cuts.emplace_back(te, x);
    f.Cuts.emplace_back(tf, x);
}

// The edges of the rings without their zero-length ones, cut against each other.
// Only edges whose boxes overlap (with the tolerance) are paired: the edges are
// visited in order of their left ends.
std::vector<Edge> CutEdges(std::span<const Point2DArray> rings, double tolerance) {
    std::vector<Edge> edges;
    for (const Point2DArray& ring : rings) {
        for (int i = 0, n = ring.Count(); i < n; ++i) {
            const Point2D a = ring[i];
            const Point2D b = ring[(i + 1) % n];
            if (!(a == b)) {
                edges.push_back({a, b, {}});
            }
        }
    }
    std::vector<std::size_t> order(edges.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto left = [&edges](std::size_t k) { return std::min(edges[k].A.X, edges[k].B.X); };
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return left(a) < left(b); });
    for (std::size_t i = 0; i < order.size(); ++i) {
        Edge& e = edges[order[i]];
        const double right = std::max(e.A.X, e.B.X) + tolerance;
        const double low = std::min(e.A.Y, e.B.Y) - tolerance;
        const double high = std::max(e.A.Y, e.B.Y) + tolerance;
        for (std::size_t j = i + 1; j < order.size() && left(order[j]) <= right; ++j) {
            Edge& f = edges[order[j]];
            if (std::max(f.A.Y, f.B.Y) >= low && std::min(f.A.Y, f.B.Y) <= high) {
                CutPair(e, f, tolerance);
            }
        }
    }
    return edges;
}

// Merges points within `tolerance` of each other (per component) into nodes; the
// first point of a group gives the node its place.
class Nodes {
public:
    Nodes(const std::vector<Point2D>& points, double tolerance) : parent(points.size()) {
        std::iota(parent.begin(), parent.end(), std::size_t{0});
        std::vector<std::size_t> byX(points.size());
        std::iota(byX.begin(), byX.end(), std::size_t{0});
        std::sort(byX.begin(), byX.end(),
                  [&](std::size_t a, std::size_t b) { return points[a].X < points[b].X; });
        for (std::size_t i = 0; i < byX.size(); ++i) {
            for (std::size_t j = i + 1; j < byX.size() && points[byX[j]].X - points[byX[i]].X < tolerance;
                 ++j) {
                if (points[byX[i]].IsNear(points[byX[j]], tolerance)) {
                    Join(byX[i], byX[j]);
                }
            }
        }
    }
    std::size_t Find(std::size_t k) {
        while (parent[k] != k) {
            parent[k] = parent[parent[k]];
            k = parent[k];
        }
        return k;
    }

private:
    void Join(std::size_t a, std::size_t b) {
        a = Find(a);
        b = Find(b);
        if (a != b) {
            parent[std::max(a, b)] = std::min(a, b);
        }
    }
    std::vector<std::size_t> parent;
};

// An edge between two nodes, low to high node index, walked `Count` times that way
// (negative: the other way).
struct Link {
    std::size_t Low = 0;
    std::size_t High = 0;
    int Count = 0;
};

// The winding step of the link about `p` (its multiplicity), for a point just above
// the horizontal through `p` (`above`) or just below it.
int LinkStep(Point2D a, Point2D b, int count, Point2D p, bool above) {
    const bool up = above ? (a.Y <= p.Y && b.Y > p.Y) : (a.Y < p.Y && b.Y >= p.Y);
    const bool down = above ? (b.Y <= p.Y && a.Y > p.Y) : (b.Y < p.Y && a.Y >= p.Y);
    if (up) {
        return ExactOrientation(a, b, p) > 0 ? count : 0;
    }
    if (down) {
        return ExactOrientation(a, b, p) < 0 ? -count : 0;
    }
    return 0;
}

// The links in rows of equal height, each link in every row its height range
// touches, so that the links a horizontal ray can cross are found in one row. Where
// the rows would hold too many entries (long links across many rows) there is one row.
class LinkRows {
public:
    LinkRows(const std::vector<Link>& links, const std::vector<Point2D>& at) {
        double lo = 0.0;
        double hi = 0.0;
        for (std::size_t g = 0; g < links.size(); ++g) {
            const double y0 = std::min(at[links[g].Low].Y, at[links[g].High].Y);
            const double y1 = std::max(at[links[g].Low].Y, at[links[g].High].Y);
            lo = g == 0 ? y0 : std::min(lo, y0);
            hi = g == 0 ? y1 : std::max(hi, y1);
        }
        base = lo;
        const std::size_t wanted = std::clamp<std::size_t>(links.size() / 2, 1, 1 << 16);
        height = (hi - lo) / static_cast<double>(wanted);
        if (std::isfinite(height) && height > 0.0) {
            rows.resize(wanted);
            std::size_t entries = 0;
            for (std::size_t g = 0; g < links.size() && entries <= 64 * links.size(); ++g) {
                const double y0 = std::min(at[links[g].Low].Y, at[links[g].High].Y);
                const double y1 = std::max(at[links[g].Low].Y, at[links[g].High].Y);
                for (std::size_t r = Row(y0), last = Row(y1); r <= last; ++r) {
                    rows[r].push_back(g);
                    ++entries;
                }
            }
            if (entries <= 64 * links.size()) {
                return;
            }
        }
        rows.assign(1, std::vector<std::size_t>(links.size()));
        std::iota(rows[0].begin(), rows[0].end(), std::size_t{0});
        height = 0.0;
    }
    /// The links whose height range may hold `y`.
    const std::vector<std::size_t>& At(double y) const { return rows[height > 0.0 ? Row(y) : 0]; }

private:
    std::size_t Row(double y) const {
        const double r = std::floor((y - base) / height);
        const auto last = static_cast<double>(rows.size() - 1);
        return r > 0.0 ? static_cast<std::size_t>(std::min(r, last)) : 0; // NaN: the first row
    }
    double base = 0.0;
    double height = 0.0;
    std::vector<std::vector<std::size_t>> rows;
};

// The winding numbers just left and just right of link `g` (walked low to high) beside
// its middle, from the steps of the links about that point (only links whose height
// range holds it can step).
std::pair<int, int> SideWindings(const std::vector<Link>& links, const std::vector<Point2D>& at,
                                 const LinkRows& rows, std::size_t g) {
    const Point2D a = at[links[g].Low];
    const Point2D b = at[links[g].High];
    const Point2D mid = (a + b) * 0.5;
    const int m = links[g].Count;
    const std::vector<std::size_t>& near = rows.At(mid.Y);
    // The rounded middle may lie beside the link, not on it: then the winding number
    // about it is that of its side, and the link's own step tells the other.
    const int side = ExactOrientation(a, b, mid);
    if (side != 0) {
        int w = 0;
        for (const std::size_t h : near) {
            w += LinkStep(at[links[h].Low], at[links[h].High], links[h].Count, mid, true);
        }
        return side > 0 ? std::pair{w, w - m} : std::pair{w + m, w};
    }
    // On the link: a point beside a horizontal link lies above or below the horizontal
    // through the middle; beside any other link, on the horizontal itself.
    const bool horizontal = a.Y == b.Y;
    const bool leftAbove = b.X > a.X;
    int leftOther = 0;
    int rightOther = 0;
    for (const std::size_t h : near) {
        if (h == g) {
            continue;
        }
        const Point2D p = at[links[h].Low];
        const Point2D q = at[links[h].High];
        leftOther += LinkStep(p, q, links[h].Count, mid, horizontal ? leftAbove : true);
        rightOther += LinkStep(p, q, links[h].Count, mid, horizontal ? !leftAbove : true);
    }
    if (horizontal) {
        return {leftOther, rightOther};
    }
    // The ray from a point left of an upward link crosses it; from the right of a
    // downward one, too.
    return b.Y > a.Y ? std::pair{leftOther + m, rightOther} : std::pair{leftOther, rightOther - m};
}

// Follows the directed boundary edges into rings, turning as far left as possible at
// every node, so that each ring keeps the region on its left.
std::optional<std::vector<Point2DArray>>
TraceRings(const std::vector<std::pair<std::size_t, std::size_t>>& kept, const std::vector<Point2D>& at) {
    std::map<std::size_t, std::vector<std::size_t>> out;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        out[kept[k].first].push_back(k);
    }
    std::vector<char> used(kept.size(), 0);
    std::vector<Point2DArray> rings;
    for (std::size_t start = 0; start < kept.size(); ++start) {
        if (used[start] != 0) {
            continue;
        }
        Point2DArray ring;
        std::size_t current = start;
        used[start] = 1;
        for (std::size_t steps = 0;; ++steps) {
            ring.Add(at[kept[current].first]);
            const std::size_t node = kept[current].second;
            const Point2D d = at[node] - at[kept[current].first];
            std::size_t next = kept.size();
            double best = -4.0;
            for (const std::size_t c : out[node]) {
                if (used[c] != 0 && c != start) {
                    continue;
                }
                const Point2D e = at[kept[c].second] - at[node];
                const double turn = std::atan2(d.X * e.Y - d.Y * e.X, Point2D::Dot(d, e));
                if (turn > best) {
                    best = turn;
                    next = c;
                }
            }
            if (next == start) {
                break;
            }
            if (next == kept.size() || steps > kept.size()) {
                return std::nullopt;
            }
            used[next] = 1;
            current = next;
        }
        rings.push_back(std::move(ring));
    }
    return rings;
}

// Whether `x` lies within `tolerance` of the segment a–b.
bool NearSegment(Point2D x, Point2D a, Point2D b, double tolerance) {
    const Point2D d = b - a;
    const double length = d.LengthSq();
    const double t = length > 0.0 ? std::clamp(Point2D::Dot(x - a, d) / length, 0.0, 1.0) : 0.0;
    return (x - (a + d * t)).LengthSq() < tolerance * tolerance;
}

// Whether the segments p–q and r–s come within `tolerance` of each other: they cross,
// or an end of one lies that near the other.
bool SegmentsMeet(Point2D p, Point2D q, Point2D r, Point2D s, double tolerance) {
    if (std::min(r.X, s.X) - std::max(p.X, q.X) > tolerance ||
        std::min(p.X, q.X) - std::max(r.X, s.X) > tolerance ||
        std::min(r.Y, s.Y) - std::max(p.Y, q.Y) > tolerance ||
        std::min(p.Y, q.Y) - std::max(r.Y, s.Y) > tolerance) {
        return false;
    }
    if (NearSegment(p, r, s, tolerance) || NearSegment(q, r, s, tolerance) ||
        NearSegment(r, p, q, tolerance) || NearSegment(s, p, q, tolerance)) {
        return true;
    }
    return ExactOrientation(p, q, r) * ExactOrientation(p, q, s) < 0 &&
           ExactOrientation(r, s, p) * ExactOrientation(r, s, q) < 0;
}

// Whether the edge p → q and the next edge q → s run back along each other: the
// far end of one lies within `tolerance` of the other, away from q.
bool FoldsBack(Point2D p, Point2D q, Point2D s, double tolerance) {
    if (!(Point2D::Dot(q - p, s - q) < 0.0)) {
        return false;
    }
    return (!s.IsNear(q, tolerance) && NearSegment(s, p, q, tolerance)) ||
           (!p.IsNear(q, tolerance) && NearSegment(p, q, s, tolerance));
}

// Whether two edges of the closed ring meet (see `RingMeetsItself`), testing the pairs
// whose widened boxes overlap, found in order of their left sides; `std::nullopt` once
// more than `budget` pairs share an x range (long edges over one another).
std::optional<bool> MeetsPairwise(std::span<const Point2D> ring, double tolerance, std::size_t budget) {
    const std::size_t n = ring.size();
    const auto end = [n](std::size_t i) { return i + 1 < n ? i + 1 : 0; };
    // Each edge's box, widened by the tolerance, in order of its left side.
    struct Box {
        double Left;
        double Right;
        double Low;
        double High;
        std::size_t Edge;
    };
    std::vector<Box> boxes(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point2D a = ring[i];
        const Point2D b = ring[end(i)];
        boxes[i] = {std::min(a.X, b.X) - tolerance, std::max(a.X, b.X) + tolerance,
                    std::min(a.Y, b.Y) - tolerance, std::max(a.Y, b.Y) + tolerance, i};
    }
    std::sort(boxes.begin(), boxes.end(), [](const Box& x, const Box& y) { return x.Left < y.Left; });
    std::size_t visited = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const Box& e = boxes[k];
        for (std::size_t l = k + 1; l < n && boxes[l].Left <= e.Right; ++l) {
            if (++visited > budget) {
                return std::nullopt;
            }
            const Box& f = boxes[l];
            if (f.Low > e.High || f.High < e.Low) {
                continue;
            }
            const std::size_t i = e.Edge;
            const std::size_t j = f.Edge;
            const bool meet = end(i) == j ? FoldsBack(ring[i], ring[j], ring[end(j)], tolerance)
                              : end(j) == i
                                  ? FoldsBack(ring[j], ring[i], ring[end(i)], tolerance)
                                  : SegmentsMeet(ring[i], ring[end(i)], ring[j], ring[end(j)], tolerance);
            if (meet) {
                return true;
            }
        }
    }
    return false;
}

// Whether a vertex of the closed ring lies within `tolerance` of another vertex that
// does not follow or precede it, or of an edge that does not end at it (away from that
// edge's ends). Vertices are looked up in a uniform grid of cells about as wide as the
// ring's vertices lie apart; each edge visits the cells along it.
bool VertexNearOtherPart(std::span<const Point2D> ring, double tolerance) {
    const std::size_t n = ring.size();
    Point2D lo = ring[0];
    Point2D hi = ring[0];
    for (const Point2D p : ring) {
        lo = Point2D(std::min(lo.X, p.X), std::min(lo.Y, p.Y));
        hi = Point2D(std::max(hi.X, p.X), std::max(hi.Y, p.Y));
    }
    const double width = hi.X - lo.X;
    const double height = hi.Y - lo.Y;
    const double cell = std::max({std::sqrt(width * height / static_cast<double>(n)),
                                  std::max(width, height) / static_cast<double>(n), 4.0 * tolerance});
    if (!std::isfinite(cell) || !(cell > 0.0)) {
        return MeetsPairwise(ring, tolerance, std::numeric_limits<std::size_t>::max()).value_or(true);
    }
    const auto columns = static_cast<std::size_t>(width / cell) + 1;
    const auto rows = static_cast<std::size_t>(height / cell) + 1;
    const auto column = [&](double x) {
        return static_cast<std::size_t>(std::clamp((x - lo.X) / cell, 0.0, static_cast<double>(columns - 1)));
    };
    const auto row = [&](double y) {
        return static_cast<std::size_t>(std::clamp((y - lo.Y) / cell, 0.0, static_cast<double>(rows - 1)));
    };
    // The vertices of each cell, cell by cell.
    std::vector<std::size_t> start(columns * rows + 1, 0);
    std::vector<std::size_t> cellOf(n);
    for (std::size_t v = 0; v < n; ++v) {
        cellOf[v] = row(ring[v].Y) * columns + column(ring[v].X);
        ++start[cellOf[v] + 1];
    }
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<std::size_t> members(n);
    std::vector<std::size_t> fill(start.begin(), start.end() - 1);
    for (std::size_t v = 0; v < n; ++v) {
        members[fill[cellOf[v]]++] = v;
    }
    const auto next = [n](std::size_t i) { return i + 1 < n ? i + 1 : 0; };
    const auto apart = [&](std::size_t a, std::size_t b) { return a != b && next(a) != b && next(b) != a; };
    std::vector<std::size_t> stamp(columns * rows, n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point2D a = ring[i];
        const Point2D b = ring[next(i)];
        // Samples at most half a cell apart: every point of the edge, and what lies
        // within the tolerance of it, falls in a cell next to a sample's.
        const double length = std::max(std::abs(b.X - a.X), std::abs(b.Y - a.Y));
        const auto steps =
            static_cast<std::size_t>(std::min(2.0 * length / cell, 4.0 * static_cast<double>(n))) + 1;
        for (std::size_t k = 0; k <= steps; ++k) {
            const Point2D p = a + (b - a) * (static_cast<double>(k) / static_cast<double>(steps));
            const std::size_t c0 = column(p.X);
            const std::size_t r0 = row(p.Y);
            for (std::size_t r = r0 > 0 ? r0 - 1 : 0; r <= std::min(r0 + 1, rows - 1); ++r) {
                for (std::size_t c = c0 > 0 ? c0 - 1 : 0; c <= std::min(c0 + 1, columns - 1); ++c) {
                    const std::size_t id = r * columns + c;
                    if (stamp[id] == i) {
                        continue;
                    }
                    stamp[id] = i;
                    for (std::size_t m = start[id]; m < start[id + 1]; ++m) {
                        const std::size_t v = members[m];
                        if (v == i || v == next(i)) {
                            continue;
                        }
                        const Point2D q = ring[v];
                        // Near an end of the edge: a vertex near a vertex, unless the two follow
                        // each other.
                        if (q.IsNear(a, tolerance) || q.IsNear(b, tolerance)) {
                            if ((q.IsNear(a, tolerance) && apart(v, i)) ||
                                (q.IsNear(b, tolerance) && apart(v, next(i)))) {
                                return true;
                            }
                            continue;
                        }
                        if (NearSegment(q, a, b, tolerance)) {
                            return true;
                        }
                    }
                }
            }
        }
    }
    return false;
}

} // namespace

bool RingMeetsItself(std::span<const Point2D> ring, double tolerance) {
    // Pair by pair while few pairs share an x range; past that, by the exact crossings
    // (a sweep line) and a grid search for parts that come near without crossing.
    const std::optional<bool> pairwise = MeetsPairwise(ring, tolerance, 16 * ring.size() + 1024);
    if (pairwise) {
        return *pairwise;
    }
    return RingCrossesItself(ring) || VertexNearOtherPart(ring, tolerance);
}

bool BoundariesMeet(const Point2DArray& a, const Point2DArray& b, double tolerance) {
    // Small rings are tested pair by pair, cheaper than ordering their edges.
    const int n = a.Count();
    const int m = b.Count();
    if (static_cast<long long>(n) * m <= 4096) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < m; ++j) {
                if (SegmentsMeet(a[i], a[(i + 1) % n], b[j], b[(j + 1) % m], tolerance)) {
                    return true;
                }
            }
        }
        return false;
    }
    // Otherwise the edges of `b` in order of their left ends; each edge of `a` looks at
    // those that start left of its right end, back to the widest edge's width.
    struct Span {
        double Left;
        double Right;
        int Index;
    };
    std::vector<Span> spans;
    double widest = 0.0;
    for (int j = 0; j < m; ++j) {
        const Point2D r = b[j];
        const Point2D s = b[(j + 1) % m];
        spans.push_back({std::min(r.X, s.X), std::max(r.X, s.X), j});
        widest = std::max(widest, spans.back().Right - spans.back().Left);
    }
    std::sort(spans.begin(), spans.end(), [](const Span& x, const Span& y) { return x.Left < y.Left; });
    for (int i = 0; i < n; ++i) {
        const Point2D p = a[i];
        const Point2D q = a[(i + 1) % n];
        const double left = std::min(p.X, q.X) - tolerance;
        const double right = std::max(p.X, q.X) + tolerance;
        auto it = std::lower_bound(spans.begin(), spans.end(), left - widest,
                                   [](const Span& x, double v) { return x.Left < v; });
        for (; it != spans.end() && it->Left <= right; ++it) {
            if (it->Right >= left && SegmentsMeet(p, q, b[it->Index], b[(it->Index + 1) % m], tolerance)) {
                return true;
            }
        }
    }
    return false;
}

std::optional<std::vector<Point2DArray>> PositiveWindingBoundary(std::span<const Point2DArray> rings,
                                                                 double tolerance) {
    std::size_t total = 0;
    for (const Point2DArray& r : rings) {
        total += static_cast<std::size_t>(r.Count());
        if (!std::all_of(r.begin(), r.end(),
                         [](Point2D p) { return std::isfinite(p.X) && std::isfinite(p.Y); })) {
            return std::nullopt;
        }
    }
    if (total > MaxWindingBoundaryEdges) {
        return std::nullopt;
    }
    const std::vector<Edge> edges = CutEdges(rings, tolerance);
    // The points in order along every edge; ring vertices first, so that a node
    // keeps a vertex's place.
    std::vector<Point2D> points;
    for (const Edge& e : edges) {
        points.push_back(e.A);
    }
    std::vector<std::vector<std::size_t>> chains(edges.size());
    for (std::size_t k = 0; k < edges.size(); ++k) {
        std::vector<std::pair<double, Point2D>> cuts = edges[k].Cuts;
        std::sort(cuts.begin(), cuts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        chains[k].push_back(k);
        for (const auto& cut : cuts) {
            chains[k].push_back(points.size());
            points.push_back(cut.second);
        }
        chains[k].push_back(k + 1 < edges.size() && edges[k + 1].A == edges[k].B ? k + 1 : points.size());
        if (chains[k].back() == points.size()) {
            points.push_back(edges[k].B);
        }
    }
    if (points.size() > 4 * MaxWindingBoundaryEdges) {
        return std::nullopt;
    }
    Nodes nodes(points, tolerance);
    std::vector<Point2D> at(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        at[k] = points[nodes.Find(k)];
    }
    std::map<std::pair<std::size_t, std::size_t>, int> counts;
    for (const std::vector<std::size_t>& chain : chains) {
        for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
            const std::size_t a = nodes.Find(chain[k]);
            const std::size_t b = nodes.Find(chain[k + 1]);
            if (a != b) {
                counts[{std::min(a, b), std::max(a, b)}] += a < b ? 1 : -1;
            }
        }
    }
    std::vector<Link> links;
    for (const auto& [ends, count] : counts) {
        if (count != 0) {
            links.push_back({ends.first, ends.second, count});
        }
    }
    if (links.size() > 2 * MaxWindingBoundaryEdges) {
        return std::nullopt;
    }
    const LinkRows rows(links, at);
    std::vector<std::pair<std::size_t, std::size_t>> kept;
    for (std::size_t g = 0; g < links.size(); ++g) {
        const auto [left, right] = SideWindings(links, at, rows, g);
        if (left > 0 && right <= 0) {
            kept.emplace_back(links[g].Low, links[g].High);
        } else if (right > 0 && left <= 0) {
            kept.emplace_back(links[g].High, links[g].Low);
        }
    }
    return TraceRings(kept, at);
}

} // namespace Ostrel::Math::detail
