// Point2DArray self-crossing division: the loops of a twisted outline sorted into
// outlines and the holes they enclose.
#include "Point2DArrayTwistInternal.h"

#include "Point2DArrayRegionInternal.h"

#include "ostrel/math/collection/Point2DArrayArray.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Ostrel::Math {
namespace {

using detail::TwistEpsilon;

bool AllFinite(const Point2DArray& ring) {
    for (const Point2D p : ring) {
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
            return false;
        }
    }
    return true;
}

// The loop alone, counter-clockwise when `revise` asks for it.
Point2DArrayArray Alone(Point2DArray loop, bool revise) {
    if (revise && loop.IsClockwise()) {
        loop.Reverse();
    }
    Point2DArrayArray result;
    result.Add(std::move(loop));
    return result;
}

// A loop with what the nesting needs of it.
struct Loop {
    Point2DArray Points;
    Point2D Lo;
    Point2D Hi;
    int Sense = 1;               ///< +1 counter-clockwise, −1 clockwise.
    std::vector<int> Containers; ///< The loops it lies in, in index order.
    int Outside = 0;             ///< The winding of the outline just outside it.
    bool Hole = false;           ///< Whether the winding just inside it is 0.
    bool Dropped = false;        ///< Whether it leaves the result.
    std::vector<int> Holes;      ///< The loops that are its holes, in index order.
};

// Where `p` lies for `loop`: −1 outside, +1 inside, 0 within the tolerance of its boundary.
// Counted with half-open edges, so that a point level with a vertex or a horizontal edge is
// judged as any other.
int Side(const Loop& loop, Point2D p) {
    int winding = 0;
    const int n = loop.Points.Count();
    for (int i = 0; i < n; ++i) {
        const Point2D a = loop.Points[i];
        const Point2D b = loop.Points[i + 1 == n ? 0 : i + 1];
        const Point2D d = b - a;
        if (p.X > std::min(a.X, b.X) - TwistEpsilon && p.X < std::max(a.X, b.X) + TwistEpsilon &&
            p.Y > std::min(a.Y, b.Y) - TwistEpsilon && p.Y < std::max(a.Y, b.Y) + TwistEpsilon) {
            const double lengthSq = d.LengthSq();
            const double t = lengthSq > 0.0 ? std::clamp(Point2D::Dot(p - a, d) / lengthSq, 0.0, 1.0) : 0.0;
            if ((a + d * t).IsNear(p, TwistEpsilon)) {
                return 0;
            }
        }
        winding += detail::WindingStep(a, b, p);
    }
    return winding != 0 ? 1 : -1;
}

// The winding number of `loop` about `p`, without tolerance.
int Winding(const Loop& loop, Point2D p) {
    int winding = 0;
    const int n = loop.Points.Count();
    for (int i = 0; i < n; ++i) {
        winding += detail::WindingStep(loop.Points[i], loop.Points[i + 1 == n ? 0 : i + 1], p);
    }
    return winding;
}

// The middle of edge `e` of `loop`.
Point2D Middle(const Loop& loop, int e) {
    const int n = loop.Points.Count();
    return (loop.Points[e] + loop.Points[e + 1 == n ? 0 : e + 1]) * 0.5;
}

// A point beside the middle of edge `e` of `loop`, inside it (`side` +1) or outside (−1): the
// offset is far above the rounding by which two walks of one edge differ, and far below the
// tolerance.
Point2D Beside(const Loop& loop, int e, double side) {
    const int n = loop.Points.Count();
    const Point2D d = loop.Points[e + 1 == n ? 0 : e + 1] - loop.Points[e];
    // The interior lies left of a counter-clockwise loop's edges.
    const Point2D left = Point2D{-d.Y, d.X} * (loop.Sense * side);
    return Middle(loop, e) + left * std::min(1e-6, 1e-4 / d.Length());
}

// The index of the longest edge of `loop`.
int LongestEdge(const Loop& loop) {
    const int n = loop.Points.Count();
    int longest = 0;
    double lengthSq = -1.0;
    for (int i = 0; i < n; ++i) {
        if (const double l = (loop.Points[i + 1 == n ? 0 : i + 1] - loop.Points[i]).LengthSq();
            l > lengthSq) {
            longest = i;
            lengthSq = l;
        }
    }
    return longest;
}

// Whether loop a lies in loop b: no point of a is outside b (on b counts as in). The loops
// never cross, so the first point of a off b decides. The middles of a's edges are tried
// as well as its vertices (before them): loops touch wherever the outline crossed itself, and a loop may
// touch another at every vertex from outside. When all of a lies on b's boundary (a face
// closed off by b's edges, inside b or in a notch of it), a point just inside a decides.
bool LiesIn(const Loop& a, const Loop& b) {
    if (a.Lo.X < b.Lo.X - TwistEpsilon || a.Lo.Y < b.Lo.Y - TwistEpsilon || a.Hi.X > b.Hi.X + TwistEpsilon ||
        a.Hi.Y > b.Hi.Y + TwistEpsilon) {
        return false;
    }
    const int n = a.Points.Count();
    for (int i = 0; i < n; ++i) {
        const Point2D p = a.Points[i];
        // The middle first: vertices are where loops touch.
        for (const Point2D q : {(p + a.Points[i + 1 == n ? 0 : i + 1]) * 0.5, p}) {
            if (const int side = Side(b, q); side != 0) {
                return side > 0;
            }
        }
    }
    return Winding(b, Beside(a, LongestEdge(a), 1.0)) != 0;
}

// A point just inside `loop` beside the middle of its longest edge, when no other loop edge
// comes near that middle.
std::optional<Point2D> InsideWitness(const Loop& loop, const detail::TwistLoopBands& bands) {
    const int e = LongestEdge(loop);
    if (bands.EdgesNear(Middle(loop, e), 2) != 1) {
        return std::nullopt;
    }
    return Beside(loop, e, 1.0);
}

// What the edges of a loop show of the winding of the outline just outside it.
struct OutsideWinding {
    std::optional<int> Winding; ///< Empty when no edge was a witness.
    bool Agreed = true;         ///< Whether every witness gave the same winding.
};

// The winding of the divided outline just outside `loop`, read off beside the middles of its
// edges that no other edge comes near (an edge two loops share is no witness: the winding
// beside it jumps by both), the longest such edge giving the value. Loops that neither
// cross nor overlap give every witness the same winding; where two differ, the loops
// overlap (a loop runs into another one's interior), which no nesting can sort out.
OutsideWinding WindingJustOutside(const Loop& loop, const detail::TwistLoopBands& bands) {
    const int n = loop.Points.Count();
    OutsideWinding result;
    double longest = -1.0;
    for (int e = 0; e < n && result.Agreed; ++e) {
        if (bands.EdgesNear(Middle(loop, e), 2) != 1) {
            continue;
        }
        const int winding = bands.Winding(Beside(loop, e, -1.0));
        result.Agreed = !result.Winding || *result.Winding == winding;
        if (const double length = (loop.Points[e + 1 == n ? 0 : e + 1] - loop.Points[e]).LengthSq();
            length > longest) {
            longest = length;
            result.Winding = winding;
        }
    }
    return result;
}

std::vector<Loop> MakeLoops(const Point2DArray& c, const std::vector<std::vector<int>>& walks) {
    std::vector<Loop> loops;
    for (const std::vector<int>& walk : walks) {
        Point2DArray points(static_cast<int>(walk.size()));
        for (const int v : walk) {
            points.Add(c[v]);
        }
        points.RemovePricklePoint(true);
        if (points.Count() < 3) {
            continue;
        }
        Loop loop;
        loop.Lo = points.Minimum();
        loop.Hi = points.Maximum();
        loop.Sense = points.IsClockwise() ? -1 : 1;
        loop.Points = std::move(points);
        loops.push_back(std::move(loop));
    }
    return loops;
}

// Containment and the winding it implies. The loops do not cross, so the winding of the
// outline just outside a loop is the sum of the senses of the loops that contain it (or,
// exactly, the winding of `c` beside an edge of the loop no other edge shares): a
// loop with winding 0 just inside is a hole (of the innermost containing loop with winding
// 0 just outside), one with winding on both sides bounds nothing and stays only when no
// hole lies in it.
// False when the loops do not bound the outline's region consistently (see
// `WindingJustOutside`).
bool Nest(std::vector<Loop>& loops) {
    const std::size_t count = loops.size();
    std::vector<const Point2DArray*> rings;
    for (const Loop& loop : loops) {
        rings.push_back(&loop.Points);
    }
    const detail::TwistLoopBands bands(rings);
    for (std::size_t a = 0; a < count; ++a) {
        // A point just inside a beside an edge no other loop comes near lies in every loop
        // that holds a, and in no other: the loops do not cross.
        if (const std::optional<Point2D> inside = InsideWitness(loops[a], bands)) {
            for (const int b : bands.LoopsAround(*inside)) {
                if (static_cast<std::size_t>(b) != a) {
                    loops[a].Containers.push_back(b);
                    loops[a].Outside += loops[static_cast<std::size_t>(b)].Sense;
                }
            }
            continue;
        }
        for (std::size_t b = 0; b < count; ++b) {
            // Of two loops that lie in each other (the same ring twice) the later lies in the
            // earlier only.
            if (a != b && LiesIn(loops[a], loops[b]) && !(b > a && LiesIn(loops[b], loops[a]))) {
                loops[a].Containers.push_back(static_cast<int>(b));
                loops[a].Outside += loops[b].Sense;
            }
        }
    }
    // Where the outline runs along itself, loops share edges and the sum over containers can
    // miss a turn; the winding read off the loops themselves is exact.
    for (Loop& loop : loops) {
        const OutsideWinding outside = WindingJustOutside(loop, bands);
        if (!outside.Agreed) {
            return false;
        }
        loop.Outside = outside.Winding.value_or(loop.Outside);
    }
    for (std::size_t a = 0; a < count; ++a) {
        Loop& loop = loops[a];
        if (loop.Outside + loop.Sense != 0) {
            continue;
        }
        int owner = -1;
        for (const int b : loop.Containers) {
            const Loop& candidate = loops[static_cast<std::size_t>(b)];
            if (candidate.Outside == 0 &&
                (owner < 0 ||
                 candidate.Containers.size() > loops[static_cast<std::size_t>(owner)].Containers.size())) {
                owner = b;
            }
        }
        if (owner < 0) {
            return false; // a hole no outline holds
        }
        loop.Hole = true;
        loops[static_cast<std::size_t>(owner)].Holes.push_back(static_cast<int>(a));
        for (const int b : loop.Containers) {
            Loop& container = loops[static_cast<std::size_t>(b)];
            container.Dropped = container.Dropped || container.Outside != 0;
        }
    }
    return true;
}

// Joins `hole` into `outline` where one of its vertices lies at a vertex of the outline (the
// loops touch there): the hole is walked from that vertex round to it, with no bridge.
// False when they share no vertex.
bool SpliceAtSharedVertex(Point2DArray& outline, const Point2DArray& hole) {
    for (int i = 0; i < outline.Count(); ++i) {
        for (int j = 0; j < hole.Count(); ++j) {
            if (outline[i].IsNear(hole[j], TwistEpsilon)) {
                Point2DArray walk(hole.Count());
                for (int k = 1; k < hole.Count(); ++k) {
                    walk.Add(hole[(j + k) % hole.Count()]);
                }
                // Back at the outline's own vertex: the hole's copy of it may lie a little
                // off, and edges from the two copies could cross.
                walk.Add(outline[i]);
                outline.Insert(i + 1, walk);
                return true;
            }
        }
    }
    return false;
}

// Whether the segment a → b crosses an edge of `ring` away from the segment's ends.
bool CrossesRing(Point2D a, Point2D b, const Point2DArray& ring) {
    const auto side = [](Point2D p, Point2D q, Point2D r) {
        return (q.X - p.X) * (r.Y - p.Y) - (q.Y - p.Y) * (r.X - p.X);
    };
    const int n = ring.Count();
    for (int i = 0; i < n; ++i) {
        const Point2D c = ring[i];
        const Point2D d = ring[i + 1 == n ? 0 : i + 1];
        const double s1 = side(a, b, c);
        const double s2 = side(a, b, d);
        const double s3 = side(c, d, a);
        const double s4 = side(c, d, b);
        const bool apart = (s1 > 0.0 && s2 > 0.0) || (s1 < 0.0 && s2 < 0.0) || (s3 > 0.0 && s4 > 0.0) ||
                           (s3 < 0.0 && s4 < 0.0);
        if (!apart && !c.IsNear(a) && !c.IsNear(b) && !d.IsNear(a) && !d.IsNear(b)) {
            return true;
        }
    }
    return false;
}

// Joins `hole` into `outline` by a bridge from one of its vertices to the nearest outline
// vertex the bridge reaches without crossing the outline, the hole or `others`; false when
// there is none.
bool BridgeDirectly(Point2DArray& outline, const Point2DArray& hole, const Point2DArrayArray& others) {
    for (int j = 0; j < hole.Count(); ++j) {
        int best = -1;
        double bestDistance = 0.0;
        for (int i = 0; i < outline.Count(); ++i) {
            const double distance = outline[i].Distance(hole[j]);
            if ((best < 0 || distance < bestDistance) && !CrossesRing(hole[j], outline[i], outline) &&
                !CrossesRing(hole[j], outline[i], hole) &&
                std::none_of(others.begin(), others.end(), [&](const Point2DArray& other) {
                    return CrossesRing(hole[j], outline[i], other);
                })) {
                best = i;
                bestDistance = distance;
            }
        }
        if (best >= 0) {
            Point2DArray walk(hole.Count() + 2);
            for (int k = 0; k <= hole.Count(); ++k) {
                walk.Add(hole[(j + k) % hole.Count()]);
            }
            walk.Add(outline[best]);
            outline.Insert(best + 1, walk);
            return true;
        }
    }
    return false;
}

// Moves every hole vertex that lies within the tolerance of an outline vertex onto it: the
// loops touch there (the outline crossed itself), and a bridge or splice between two copies
// a little apart could cross an edge.
void SnapToOutline(const Point2DArray& outline, Point2DArrayArray& holes) {
    std::vector<Point2D> byX(outline.begin(), outline.end());
    std::sort(byX.begin(), byX.end(), [](Point2D a, Point2D b) { return a.X < b.X; });
    for (Point2DArray& hole : holes) {
        for (int j = 0; j < hole.Count(); ++j) {
            const Point2D v = hole[j];
            auto it = std::lower_bound(byX.begin(), byX.end(), v.X - TwistEpsilon,
                                       [](Point2D a, double x) { return a.X < x; });
            for (; it != byX.end() && it->X < v.X + TwistEpsilon; ++it) {
                if (it->IsNear(v, TwistEpsilon)) {
                    hole[j] = *it;
                    break;
                }
            }
        }
    }
}

// Gives the vertices of the keyhole `ring` that lie within the tolerance of each other
// (chained) one position, the first of them in ring order, and drops the repeats this
// leaves in a row: where a bridge ends a little off a vertex the ring passes twice, edges
// from the two copies could cross; at one position they only touch.
void MergeNearVertices(Point2DArray& ring) {
    const int n = ring.Count();
    const std::vector<int> place = detail::NearestPlaces(ring);
    const auto find = [&place](int v) { return place[static_cast<std::size_t>(v)]; };
    Point2DArray merged(n);
    for (int v = 0; v < n; ++v) {
        const Point2D p = ring[find(v)];
        if (merged.Count() == 0 || !(merged[merged.Count() - 1] == p)) {
            merged.Add(p);
        }
    }
    while (merged.Count() > 1 && merged[0] == merged[merged.Count() - 1]) {
        merged.RemoveAt(merged.Count() - 1);
    }
    ring = std::move(merged);
}

// Bridges the holes of `loop` into it; false when one could not be joined.
bool BridgeHoles(Loop& loop, const std::vector<Loop>& loops) {
    Point2DArrayArray holes;
    for (const int h : loop.Holes) {
        holes.Add(loops[static_cast<std::size_t>(h)].Points);
    }
    SnapToOutline(loop.Points, holes);
    const bool clockwise = loop.Sense < 0;
    if (clockwise) {
        loop.Points.Reverse();
        for (Point2DArray& hole : holes) {
            hole.Reverse();
        }
    }
    // A hole that touches the outline (at a crossing of the twisted outline) is joined where
    // they touch, first, so that the bridges the opening then makes for the holes clear of
    // the outline are tested against it; a hole the opening refuses is bridged directly. The
    // opening takes the keyhole as it is.
    Point2DArrayArray clear;
    for (const Point2DArray& hole : holes) {
        if (!SpliceAtSharedVertex(loop.Points, hole)) {
            clear.Add(hole);
        }
    }
    const detail::PlainRegionScope plain;
    bool joined = true;
    for (const int unjoined : loop.Points.Opening(clear)) {
        joined = joined && BridgeDirectly(loop.Points, clear[unjoined], holes);
    }
    MergeNearVertices(loop.Points);
    if (clockwise) {
        loop.Points.Reverse();
    }
    return joined;
}

} // namespace

Point2DArrayArray Point2DArray::DivideTwist(bool revise, std::map<int, Point2DArrayArray>* openings) const {
    Point2DArray c = *this;
    c.RemovePricklePoint(true);
    if (c.Count() <= 2 || !AllFinite(c)) {
        return {};
    }
    if (c.Count() == 3) {
        return Alone(std::move(c), revise);
    }
    c = detail::InsertSelfContacts(c);
    const std::optional<std::vector<std::vector<int>>> walks = detail::WalkTwistLoops(c);
    if (!walks) {
        return {}; // no sound division
    }
    if (walks->empty()) {
        return Alone(std::move(c), revise);
    }
    std::vector<Loop> loops = MakeLoops(c, *walks);
    // Loops that do not bound the region consistently: no sound result.
    if (!Nest(loops)) {
        return {};
    }
    Point2DArrayArray result;
    std::map<int, Point2DArrayArray> holesOf;
    for (Loop& loop : loops) {
        if (loop.Hole || loop.Dropped) {
            continue;
        }
        // A hole the opening cannot join would be lost from the region: no sound result.
        if (!loop.Holes.empty() && openings == nullptr && !BridgeHoles(loop, loops)) {
            return {};
        }
        // The sense of the loop itself: a bridged loop's turning also counts its holes.
        const bool reverse = revise && loop.Sense < 0;
        if (reverse) {
            loop.Points.Reverse();
        }
        if (!loop.Holes.empty()) {
            Point2DArrayArray& holes = holesOf[result.Count()];
            for (const int h : loop.Holes) {
                Point2DArray hole = loops[static_cast<std::size_t>(h)].Points;
                if (reverse) {
                    hole.Reverse();
                }
                holes.Add(std::move(hole));
            }
        }
        result.Add(std::move(loop.Points));
    }
    if (openings != nullptr) {
        for (auto& [index, holes] : holesOf) {
            (*openings)[index] = std::move(holes);
        }
    }
    return result;
}

} // namespace Ostrel::Math
