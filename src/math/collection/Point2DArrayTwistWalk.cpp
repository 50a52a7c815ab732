// Point2DArray self-crossing division: where the boundary meets itself, which branch the
// walk continues on, and the walk that traces the simple loops.
#include "Point2DArrayTwistInternal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Ostrel::Math::detail {

std::vector<int> NearestPlaces(const Point2DArray& c) {
    const int n = c.Count();
    std::vector<int> root(static_cast<std::size_t>(n));
    std::iota(root.begin(), root.end(), 0);
    const auto find = [&root](int v) {
        while (root[static_cast<std::size_t>(v)] != v) {
            v = root[static_cast<std::size_t>(v)] =
                root[static_cast<std::size_t>(root[static_cast<std::size_t>(v)])];
        }
        return v;
    };
    std::vector<int> byX(root);
    std::sort(byX.begin(), byX.end(), [&c](int a, int b) { return c[a].X < c[b].X; });
    for (std::size_t a = 0; a < byX.size(); ++a) {
        for (std::size_t b = a + 1; b < byX.size() && c[byX[b]].X - c[byX[a]].X < TwistEpsilon; ++b) {
            if (c[byX[a]].IsNear(c[byX[b]], TwistEpsilon)) {
                const int ra = find(byX[a]);
                const int rb = find(byX[b]);
                root[static_cast<std::size_t>(std::max(ra, rb))] = std::min(ra, rb);
            }
        }
    }
    for (int v = 0; v < n; ++v) {
        root[static_cast<std::size_t>(v)] = find(v);
    }
    return root;
}

namespace {

// The groups of vertices that lie at one place (near each other, chained), each in
// ascending index order, the groups in order of their first vertex; single vertices left out.
std::vector<std::vector<int>> CoincidentGroups(const Point2DArray& c) {
    const int n = c.Count();
    const std::vector<int> root = NearestPlaces(c);
    const auto find = [&root](int v) { return root[static_cast<std::size_t>(v)]; };
    std::unordered_map<int, std::size_t> slot;
    std::vector<std::vector<int>> groups;
    for (int v = 0; v < n; ++v) {
        const auto [it, added] = slot.try_emplace(find(v), groups.size());
        if (added) {
            groups.emplace_back();
        }
        groups[it->second].push_back(v);
    }
    std::erase_if(groups, [](const std::vector<int>& g) { return g.size() < 2; });
    return groups;
}

// A branch end at a meeting point: the edge arriving at copy `Copy` (pointing back along
// it) or the edge leaving it.
struct BranchEnd {
    double Angle = 0.0;
    bool Arriving = false;
    int Copy = 0;
    int Edge = 0; ///< The edge index of the branch.
};

// The direction of `v` in radians, rounded to 1e-9: two walks of one edge between crossing
// points computed on different edges differ by rounding only, and must tie. Straight back
// along the X axis is +π, whichever side of the axis the rounding left `v` on: at −π the two
// walks of one edge would sort to opposite ends of the circle and swap sides.
double Direction(Point2D v) {
    constexpr double ticks = 1e9;
    const double halfTurn = std::round(3.14159265358979323846 * ticks);
    const double angle = std::round(std::atan2(v.Y, v.X) * ticks);
    return (angle == -halfTurn ? halfTurn : angle) / ticks;
}

// The continuation of each arriving branch, as a copy index per copy, read off the
// branch ends in circular order (`ends`) so that no two continuations cross: an arriving
// end is matched with the next leaving end that is not taken, as brackets are.
std::vector<int> MatchAround(const std::vector<BranchEnd>& ends, std::size_t copies) {
    // Start after the lowest running balance so that every leaving end finds its match.
    int balance = 0;
    int lowest = 0;
    std::size_t start = 0;
    for (std::size_t k = 0; k < ends.size(); ++k) {
        balance += ends[k].Arriving ? 1 : -1;
        if (balance < lowest) {
            lowest = balance;
            start = k + 1;
        }
    }
    std::vector<int> next(copies, -1);
    std::vector<int> open;
    for (std::size_t k = 0; k < ends.size(); ++k) {
        const BranchEnd& end = ends[(start + k) % ends.size()];
        if (end.Arriving) {
            open.push_back(end.Copy);
        } else if (!open.empty()) {
            next[static_cast<std::size_t>(open.back())] = end.Copy;
            open.pop_back();
        }
    }
    return next;
}

// One pass of the outline through a meeting point: from vertex `First` to vertex `Last`
// along edges that stay at the point (a stretch shorter than the tolerance between two
// copies there), entered by the edge before `First` and left by the edge after `Last`.
struct Pass {
    int First = 0;
    int Last = 0;
};

// The passes through the meeting point `group` (vertex indices in ascending order); empty
// when the whole outline stays at the point.
std::vector<Pass> PassesThrough(const std::vector<int>& group, int n) {
    const auto in = [&group](int v) { return std::binary_search(group.begin(), group.end(), v); };
    std::vector<Pass> passes;
    for (const int v : group) {
        if (in(v == 0 ? n - 1 : v - 1)) {
            continue; // not where a pass enters
        }
        int last = v;
        for (std::size_t steps = 1; steps < group.size() && in(last + 1 == n ? 0 : last + 1); ++steps) {
            last = last + 1 == n ? 0 : last + 1;
        }
        passes.push_back({v, last});
    }
    return passes;
}

// The continuation chosen at one meeting point (pass index per pass), of the two
// non-crossing matchings (counter-clockwise and clockwise) the one that separates the most
// branches; empty when a branch has no direction. Edges marked in `dead` take no part.
std::vector<int> ChooseContinuations(const Point2DArray& c, const std::vector<Pass>& passes,
                                     const std::vector<bool>& dead) {
    const int n = c.Count();
    std::vector<BranchEnd> ends;
    for (std::size_t k = 0; k < passes.size(); ++k) {
        const int first = passes[k].First;
        const int last = passes[k].Last;
        const int arriving = first == 0 ? n - 1 : first - 1;
        const Point2D back = c[arriving] - c[first];
        const Point2D out = c[last + 1 == n ? 0 : last + 1] - c[last];
        if (back.IsNear() || out.IsNear()) {
            return {};
        }
        if (!dead[static_cast<std::size_t>(arriving)]) {
            ends.push_back({Direction(back), true, static_cast<int>(k), arriving});
        }
        if (!dead[static_cast<std::size_t>(last)]) {
            ends.push_back({Direction(out), false, static_cast<int>(k), last});
        }
    }
    std::vector<int> best;
    std::size_t bestFixed = passes.size() + 1;
    for (const double sense : {1.0, -1.0}) {
        std::sort(ends.begin(), ends.end(), [sense](const BranchEnd& a, const BranchEnd& b) {
            if (a.Angle != b.Angle) {
                return a.Angle * sense < b.Angle * sense;
            }
            // Arriving before leaving at one angle: branches running back along each other
            // pair up.
            if (a.Arriving != b.Arriving) {
                return a.Arriving;
            }
            // An edge walked twice the same way: its two walks keep one side order at both
            // ends (counter-clockwise, leaving ends by ascending edge, arriving descending),
            // so that the loops they join do not cross along it.
            const bool ascending = (a.Arriving ? -1.0 : 1.0) * sense > 0.0;
            return ascending ? a.Edge < b.Edge : a.Edge > b.Edge;
        });
        std::vector<int> next = MatchAround(ends, passes.size());
        std::size_t fixed = 0;
        for (std::size_t k = 0; k < next.size(); ++k) {
            fixed += next[k] == static_cast<int>(k) || next[k] < 0 ? 1 : 0;
        }
        if (fixed < bestFixed) {
            bestFixed = fixed;
            best = std::move(next);
        }
    }
    return best;
}

// The edges that another edge runs back along between the same two meeting points (`place`
// names the point of each vertex), in pairs. Such a pair adds nothing to the winding of any
// point; walked, it would join loops across each other.
std::vector<bool> CancellingEdges(const Point2DArray& c, const std::vector<int>& place) {
    const int n = c.Count();
    const auto key = [](int from, int to) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32U) |
               static_cast<std::uint32_t>(to);
    };
    std::unordered_map<std::uint64_t, std::vector<int>> unmatched;
    std::vector<bool> dead(static_cast<std::size_t>(n), false);
    for (int e = 0; e < n; ++e) {
        const int from = place[static_cast<std::size_t>(e)];
        const int to = place[static_cast<std::size_t>(e + 1 == n ? 0 : e + 1)];
        if (from == to) {
            continue;
        }
        if (const auto back = unmatched.find(key(to, from));
            back != unmatched.end() && !back->second.empty()) {
            dead[static_cast<std::size_t>(e)] = true;
            dead[static_cast<std::size_t>(back->second.back())] = true;
            back->second.pop_back();
        } else {
            unmatched[key(from, to)].push_back(e);
        }
    }
    return dead;
}

// Whether `x` lies strictly inside the counter-clockwise arc from direction `from` to `to`.
bool InArc(double x, double from, double to) {
    constexpr double turn = 2.0 * 3.14159265358979323846;
    const double dx = std::fmod(x - from + 2.0 * turn, turn);
    const double dto = std::fmod(to - from + 2.0 * turn, turn);
    return dx > 0.0 && dx < dto;
}

// The directions a walk arrives from and leaves in at the vertex `k` it arrives at.
struct Visit {
    double In = 0.0;
    double Out = 0.0;
};

Visit VisitAt(const Point2DArray& c, const std::vector<int>& partner, int k) {
    const int n = c.Count();
    const int last = partner[static_cast<std::size_t>(k)] >= 0 ? partner[static_cast<std::size_t>(k)] : k;
    return {Direction(c[k == 0 ? n - 1 : k - 1] - c[k]),
            Direction(c[last + 1 == n ? 0 : last + 1] - c[last])};
}

// Whether splitting a loop where it passes one point twice, `first` then `second`, gives
// loops that cross there: the pieces continue the second arrival on the first departure and
// the first arrival on the second, which cross when the two passes were nested.
bool SplitCrosses(Visit first, Visit second) {
    return InArc(first.In, second.In, first.Out) != InArc(second.Out, second.In, first.Out) &&
           first.In != second.In && first.In != first.Out && second.Out != second.In &&
           second.Out != first.Out;
}

// Splits `loop` wherever it passes one meeting point twice (`place` names the point of each
// vertex), so that every piece passes it once; the pieces are appended to `loops`. False when
// a split would give loops that cross each other (the walk passed the point twice with
// nested passes, which no split makes simple).
bool SplitAtRepeats(const Point2DArray& c, const std::vector<int>& partner, std::vector<int> loop,
                    const std::vector<int>& place, std::vector<std::vector<int>>& loops) {
    std::vector<std::vector<int>> pending{std::move(loop)};
    while (!pending.empty()) {
        std::vector<int> current = std::move(pending.back());
        pending.pop_back();
        std::unordered_map<int, std::size_t> seen;
        bool split = false;
        for (std::size_t k = 0; k < current.size() && !split; ++k) {
            const auto [it, added] = seen.try_emplace(place[static_cast<std::size_t>(current[k])], k);
            if (!added) {
                if (SplitCrosses(VisitAt(c, partner, current[it->second]), VisitAt(c, partner, current[k]))) {
                    return false;
                }
                const auto first = current.begin() + static_cast<std::ptrdiff_t>(it->second);
                const auto repeat = current.begin() + static_cast<std::ptrdiff_t>(k);
                std::vector<int> inner(first, repeat);
                std::vector<int> outer(repeat, current.end());
                outer.insert(outer.end(), current.begin(), first);
                pending.push_back(std::move(outer));
                pending.push_back(std::move(inner));
                split = true;
            }
        }
        if (!split) {
            loops.push_back(std::move(current));
        }
    }
    return true;
}

} // namespace

std::optional<std::vector<std::vector<int>>> WalkTwistLoops(const Point2DArray& c) {
    const int n = c.Count();
    // The pair table: where the walk arriving at a vertex jumps to, in insertion order.
    std::vector<int> partner(static_cast<std::size_t>(n), -1);
    std::vector<int> place(static_cast<std::size_t>(n));
    std::iota(place.begin(), place.end(), 0);
    std::vector<int> entries;
    const std::vector<std::vector<int>> groups = CoincidentGroups(c);
    for (const std::vector<int>& group : groups) {
        for (const int v : group) {
            place[static_cast<std::size_t>(v)] = group.front();
        }
    }
    const std::vector<bool> dead = CancellingEdges(c, place);
    const bool cancelled = std::find(dead.begin(), dead.end(), true) != dead.end();
    // A walk arriving at a pass jumps to the end of the pass it continues on; the vertices
    // inside a pass are never arrived at.
    std::vector<bool> reached(static_cast<std::size_t>(n), false);
    for (const std::vector<int>& group : groups) {
        const std::vector<Pass> passes = PassesThrough(group, n);
        const std::vector<int> next = ChooseContinuations(c, passes, dead);
        for (std::size_t k = 0; k < passes.size(); ++k) {
            for (int v = passes[k].First; v != passes[k].Last;) {
                v = v + 1 == n ? 0 : v + 1;
                reached[static_cast<std::size_t>(v)] = true;
            }
            // Without a choice the pass runs straight through.
            const std::size_t on = next.empty() || next[k] < 0 ? k : static_cast<std::size_t>(next[k]);
            const int to = passes[on].Last;
            if (to != passes[k].First) {
                partner[static_cast<std::size_t>(passes[k].First)] = to;
                entries.push_back(passes[k].First);
            }
        }
    }
    std::vector<std::vector<int>> loops;
    if (entries.empty() && !cancelled) {
        return loops;
    }
    // Every vertex is reached once over all loops (the jumps form a permutation of each
    // meeting point), so each walk is bounded by the vertex count. A vertex whose arriving
    // edge cancelled is never arrived at.
    for (int v = 0; v < n; ++v) {
        reached[static_cast<std::size_t>(v)] =
            reached[static_cast<std::size_t>(v)] || dead[static_cast<std::size_t>(v == 0 ? n - 1 : v - 1)];
    }
    for (const int v : entries) {
        if (reached[static_cast<std::size_t>(v)]) {
            continue;
        }
        std::vector<int> loop;
        int k = partner[static_cast<std::size_t>(v)];
        for (int steps = 0; steps < n; ++steps) {
            k = k + 1 == n ? 0 : k + 1;
            if (reached[static_cast<std::size_t>(k)]) {
                break;
            }
            reached[static_cast<std::size_t>(k)] = true;
            loop.push_back(k);
            if (k == v) {
                break;
            }
            if (partner[static_cast<std::size_t>(k)] >= 0) {
                k = partner[static_cast<std::size_t>(k)];
            }
        }
        if (!SplitAtRepeats(c, partner, std::move(loop), place, loops)) {
            return std::nullopt;
        }
    }
    // Vertices no walk reached (a branch that never passes a meeting point is reached
    // through one that does, so this is only a guard): walk them as loops of their own.
    for (int v = 0; v < n; ++v) {
        if (reached[static_cast<std::size_t>(v)]) {
            continue;
        }
        std::vector<int> loop;
        int k = v;
        for (int steps = 0; steps < n && !reached[static_cast<std::size_t>(k)]; ++steps) {
            reached[static_cast<std::size_t>(k)] = true;
            loop.push_back(k);
            k = partner[static_cast<std::size_t>(k)] >= 0 ? partner[static_cast<std::size_t>(k)] : k;
            k = k + 1 == n ? 0 : k + 1;
        }
        if (!SplitAtRepeats(c, partner, std::move(loop), place, loops)) {
            return std::nullopt;
        }
    }
    if (loops.empty()) {
        loops.emplace_back(); // the outline only ran back along itself: it bounds nothing
    }
    return loops;
}

} // namespace Ostrel::Math::detail
