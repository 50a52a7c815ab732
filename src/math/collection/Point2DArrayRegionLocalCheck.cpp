// Point2DArray region operations: the checks of a result that changed a piece
// known to be sound in one place only, made where the change can have changed
// their answer.
#include "Point2DArrayRegionInternal.h"
#include "RegionCheckParts.h"

#include "PolygonXY.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace Ostrel::Math::detail {

namespace {

struct Edge {
    Point2D A;
    Point2D B;
};

// An oriented edge by the bits of its coordinates (a zero of either sign read as 0).
struct EdgeKey {
    std::array<std::uint64_t, 4> Bits;
    bool operator==(const EdgeKey&) const = default;
};

std::uint64_t BitsOf(double v) {
    return std::bit_cast<std::uint64_t>(v == 0.0 ? 0.0 : v);
}

EdgeKey KeyOf(Point2D a, Point2D b) {
    return {{BitsOf(a.X), BitsOf(a.Y), BitsOf(b.X), BitsOf(b.Y)}};
}

// A count for every edge key, in one flat table with linear probing (sized to
// stay at most half full, so that every probe sequence ends at an empty slot).
class EdgeCounts {
public:
    explicit EdgeCounts(std::size_t capacity) {
        std::size_t size = 16;
        while (size < 2 * capacity + 2) {
            size *= 2;
        }
        slots.resize(size);
        mask = size - 1;
    }

    void Add(const EdgeKey& key) { ++Find(key).Count; }

    // Takes one off the count of `key`; false when it is 0 (or `key` absent).
    bool Take(const EdgeKey& key) {
        Slot& slot = Find(key);
        if (slot.Count == 0) {
            return false;
        }
        --slot.Count;
        return true;
    }

private:
    struct Slot {
        EdgeKey Key{};
        int Count = 0;
        bool Used = false;
    };

    Slot& Find(const EdgeKey& key) {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (const std::uint64_t b : key.Bits) {
            h = (h ^ b) * 0xBF58476D1CE4E5B9ull;
            h ^= h >> 31;
        }
        for (std::size_t i = static_cast<std::size_t>(h) & mask;; i = (i + 1) & mask) {
            Slot& slot = slots[i];
            if (!slot.Used) {
                slot.Used = true;
                slot.Key = key;
                return slot;
            }
            if (slot.Key == key) {
                return slot;
            }
        }
    }

    std::vector<Slot> slots;
    std::size_t mask = 0;
};

// Calls `visit(edge)` for every edge of the list, or an even sample of about
// `samples` of them; false at the first visit that gives false.
template <typename Visit>
bool AllSampled(const std::vector<Edge>& edges, std::size_t samples, Visit visit) {
    const std::size_t stride = std::max<std::size_t>(1, edges.size() / samples);
    for (std::size_t i = 0; i < edges.size(); i += stride) {
        if (!visit(edges[i].A, edges[i].B)) {
            return false;
        }
    }
    return true;
}

// The edges of a ring, as a list.
std::vector<Edge> EdgesOf(const Point2DArray& ring) {
    std::vector<Edge> edges;
    edges.reserve(static_cast<std::size_t>(ring.Count()));
    const int n = ring.Count();
    for (int i = 0; i < n; ++i) {
        edges.push_back({ring[i], ring[i + 1 == n ? 0 : i + 1]});
    }
    return edges;
}

// The box of the edges' ends.
void ExtendBox(Point2D& lo, Point2D& hi, const std::vector<Edge>& edges) {
    for (const Edge& e : edges) {
        for (const Point2D q : {e.A, e.B}) {
            lo = Point2D(std::min(lo.X, q.X), std::min(lo.Y, q.Y));
            hi = Point2D(std::max(hi.X, q.X), std::max(hi.Y, q.Y));
        }
    }
}

// Whether `p` lies at least `margin` outside the box [lo, hi].
bool OutsideBox(Point2D p, Point2D lo, Point2D hi, double margin) {
    return OutsideBoxXY(Point(p), Point(lo), Point(hi), margin);
}

} // namespace

namespace {

// What a result changed in a piece: the edges it added and took away (counted
// with their multiplicity), the vertices at the ends of added edges, and what it
// kept of the piece, which is the whole piece when `KeptIsPiece`.
struct RingChange {
    std::vector<Edge> Added;
    std::vector<Edge> Removed;
    std::vector<Point2D> NewVertices;
    std::vector<Edge> Kept;
    std::vector<Point2D> KeptVertices;
    bool KeptIsPiece = false;
};

// The change from `piece` to the rings `results`, every edge of the rings that
// is not one of the piece's being added.
RingChange ChangeOf(const Point2DArray& piece, std::span<const Point2DArray> results) {
    RingChange change;
    std::size_t resultEdges = 0;
    for (const Point2DArray& ring : results) {
        resultEdges += static_cast<std::size_t>(ring.Count());
    }
    // Lookups of the rings' edges add their keys too, so the table holds both.
    EdgeCounts pieceEdges(static_cast<std::size_t>(piece.Count()) + resultEdges);
    ForEachEdge(piece, [&](Point2D a, Point2D b) { pieceEdges.Add(KeyOf(a, b)); });
    for (const Point2DArray& ring : results) {
        const int n = ring.Count();
        std::vector<bool> vertexNew(static_cast<std::size_t>(n), false);
        for (int i = 0; i < n; ++i) {
            const int next = i + 1 == n ? 0 : i + 1;
            if (pieceEdges.Take(KeyOf(ring[i], ring[next]))) {
                change.Kept.push_back({ring[i], ring[next]});
            } else {
                change.Added.push_back({ring[i], ring[next]});
                vertexNew[static_cast<std::size_t>(i)] = true;
                vertexNew[static_cast<std::size_t>(next)] = true;
            }
        }
        for (int i = 0; i < n; ++i) {
            (vertexNew[static_cast<std::size_t>(i)] ? change.NewVertices : change.KeptVertices)
                .push_back(ring[i]);
        }
    }
    ForEachEdge(piece, [&](Point2D a, Point2D b) {
        if (pieceEdges.Take(KeyOf(a, b))) {
            change.Removed.push_back({a, b});
        }
    });
    return change;
}

// The tests of a result that changed a sound piece where the polygon `region`
// (an opening, or an input of a union) lies: the result's rings `results` bound
// the region `Expected(inPiece, inRegion)` says. The winding number of the
// rings is the piece's with the steps of the edges they added and without those
// of the edges they took away, so the sides, the vertices and the region are
// tested beside the changed edges, the region's edges and the kept edges near
// either, at the new vertices and (for openings) at the kept ones near it.
template <typename Expected>
bool IsSoundLocalChange(const Point2DArray& piece, const Point2DArray& region,
                        std::span<const Point2DArray> results, const RingChange& change, bool opening,
                        Expected expected) {
    if (piece.Count() < 3 || region.Count() < 3) {
        return false;
    }
    const std::vector<Edge>& added = change.Added;
    const std::vector<Edge>& removed = change.Removed;
    const auto forEachKept = [&](auto visit) {
        if (change.KeptIsPiece) {
            ForEachEdge(piece, [&visit](Point2D a, Point2D b) { visit(Edge{a, b}); });
        } else {
            for (const Edge& e : change.Kept) {
                visit(e);
            }
        }
    };
    constexpr double infinity = std::numeric_limits<double>::infinity();
    Point2D changeMin(infinity, infinity);
    Point2D changeMax(-infinity, -infinity);
    ExtendBox(changeMin, changeMax, added);
    ExtendBox(changeMin, changeMax, removed);
    const Point2D regionMin = region.Minimum();
    const Point2D regionMax = region.Maximum();
    // Every point tested lies within 0.01 of an edge whose middle lies near the
    // change or the polygon, so within this box; only the edges that can touch it
    // or a ray from it towards +X need looking at (an edge wholly below, above or
    // left of a point adds nothing to its winding number and is not near it).
    const double pad =
        0.05 + Slack(Point2D(std::min(changeMin.X, regionMin.X), std::min(changeMin.Y, regionMin.Y)),
                     Point2D(std::max(changeMax.X, regionMax.X), std::max(changeMax.Y, regionMax.Y)));
    const Point2D queryMin(std::min(changeMin.X, regionMin.X) - pad,
                           std::min(changeMin.Y, regionMin.Y) - pad);
    const Point2D queryMax(std::max(changeMax.X, regionMax.X) + pad,
                           std::max(changeMax.Y, regionMax.Y) + pad);
    const auto inQuery = [&](Point2D q) {
        return q.X >= queryMin.X && q.X <= queryMax.X && q.Y >= queryMin.Y && q.Y <= queryMax.Y;
    };
    std::vector<Edge> pieceRays;
    std::vector<Edge> nearEdges;
    std::vector<Edge> resultNear;
    // The `Spatial` tests pass over edges beyond their band in Y, at any X.
    std::vector<Edge> pieceBand;
    const double band = 0.003 + Slack(queryMin, queryMax);
    Point pieceMin(infinity, infinity, 0.0);
    Point pieceMax(-infinity, -infinity, 0.0);
    for (const Point2D q : piece) {
        ExtendBoxXY(pieceMin, pieceMax, Point(q));
    }
    const auto collect = [&](const Point2DArray& ring, bool rays, bool result) {
        ForEachEdge(ring, [&](Point2D a, Point2D b) {
            if (rays && std::max(a.Y, b.Y) >= queryMin.Y && std::min(a.Y, b.Y) <= queryMax.Y &&
                std::max(a.X, b.X) >= queryMin.X) {
                pieceRays.push_back({a, b});
            }
            if (rays && std::max(a.Y, b.Y) >= queryMin.Y - band && std::min(a.Y, b.Y) <= queryMax.Y + band) {
                pieceBand.push_back({a, b});
            }
            if (!BoxesApart(a, b, queryMin, queryMax)) {
                nearEdges.push_back({a, b});
                if (result) {
                    resultNear.push_back({a, b});
                }
            }
        });
    };
    collect(piece, true, false);
    collect(region, false, false);
    for (const Point2DArray& ring : results) {
        collect(ring, false, true);
    }
    const auto pieceWinding = [&](Point2D q) {
        if (!inQuery(q)) {
            return WindingNumber(piece, q);
        }
        int w = 0;
        for (const Edge& e : pieceRays) {
            w += WindingStep(e.A, e.B, q);
        }
        return w;
    };
    // `piece.Spatial(q)`.
    const auto pieceSpatial = [&](Point2D q) {
        if (!inQuery(q)) {
            return piece.Spatial(q);
        }
        SpatialEdgeTests tests(Point(q), 0.001);
        for (const Edge& e : pieceBand) {
            tests.Add(Point(e.A), Point(e.B));
        }
        return tests.Result(pieceMin, pieceMax);
    };
    // What the change adds to the piece's winding number about `q`.
    const auto changeWinding = [&](Point2D q) {
        int w = 0;
        for (const Edge& e : added) {
            w += WindingStep(e.A, e.B, q);
        }
        for (const Edge& e : removed) {
            w -= WindingStep(e.A, e.B, q);
        }
        return w;
    };
    const auto winding = [&](Point2D q) { return pieceWinding(q) + changeWinding(q); };
    const auto forEachResultEdge = [&](auto visit) {
        for (const Point2DArray& ring : results) {
            ForEachEdge(ring, visit);
        }
    };

    // Sides, as `HasSoundSides` tests them on the rings: beside the added edges
    // and the kept ones in the box of the change, outside which the winding
    // numbers are the piece's.
    const auto soundSides = [&](Point2D a, Point2D b) {
        Point2D left;
        Point2D right;
        const auto vertexNear = [&](Point2D p, double radius) {
            bool near = false;
            const auto test = [&](Point2D u, Point2D v) {
                near = near || (u - p).LengthSq() < radius * radius || (v - p).LengthSq() < radius * radius;
            };
            if (inQuery(p - Point2D(radius, radius)) && inQuery(p + Point2D(radius, radius))) {
                for (const Edge& e : resultNear) {
                    test(e.A, e.B);
                }
            } else {
                forEachResultEdge(test);
            }
            return near;
        };
        if (!SidePoints(a, b, vertexNear, left, right)) {
            return true;
        }
        const OpposedStretch stretch(a, b);
        bool opposed = false;
        const auto test = [&](Point2D p, Point2D q) {
            opposed = opposed || (!BoxesApart(p, q, stretch.Lo, stretch.Hi) && stretch.RunsBack(p, q));
        };
        if (inQuery(stretch.Lo) && inQuery(stretch.Hi)) {
            for (const Edge& e : resultNear) {
                test(e.A, e.B);
            }
        } else {
            forEachResultEdge(test);
        }
        return opposed || (winding(left) == 1 && winding(right) == 0);
    };
    std::vector<Edge> keptInChange;
    forEachKept([&](const Edge& e) {
        if (!OutsideBox(e.A + (e.B - e.A) * 0.5, changeMin, changeMax, 1e-3 + Slack(changeMin, changeMax))) {
            keptInChange.push_back(e);
        }
    });
    if (!AllSampled(added, SideSamples, soundSides) || !AllSampled(keptInChange, SideSamples, soundSides)) {
        return false;
    }

    // New vertices lie in the piece and outside the opening (or in the piece or
    // the input); kept ones lie on the piece's boundary, and for an opening not
    // inside it either, which they cannot be beyond the tolerance outside its box.
    std::vector<Edge> vertices;
    for (const Point2D q : change.NewVertices) {
        vertices.push_back({q, q});
    }
    const auto vertexInPlace = [&](Point2D q, Point2D) {
        const bool inPiece = IsInsideOrOn(pieceSpatial(q));
        return opening ? inPiece && !IsStrictlyInside(region, q) : inPiece || IsInsideOrOn(region, q);
    };
    if (!AllSampled(vertices, VertexSamples, vertexInPlace)) {
        return false;
    }
    if (opening) {
        std::vector<Edge> near;
        const auto nearRegion = [&](Point2D q) {
            if (!OutsideBox(q, regionMin, regionMax, 0.001)) {
                near.push_back({q, q});
            }
        };
        if (change.KeptIsPiece) {
            std::for_each(piece.begin(), piece.end(), nearRegion);
        } else {
            std::for_each(change.KeptVertices.begin(), change.KeptVertices.end(), nearRegion);
        }
        if (!AllSampled(near, VertexSamples,
                        [&](Point2D q, Point2D) { return !IsStrictlyInside(region, q); })) {
            return false;
        }
    }

    // The region beside the changed edges, the polygon's edges and the kept edges
    // near it, as `AgreesBesideEdges` tests it (a joined hole's edges are among the
    // added ones).
    constexpr double clearance = 2.0 * Calc::Epsilon;
    const auto agrees = [&](Point2D a, Point2D b) {
        Point2D first;
        Point2D second;
        if (!BesidePoints(a, b, clearance, first, second)) {
            return true;
        }
        for (const Point2D q : {first, second}) {
            bool near = false;
            const auto test = [&](Point2D p, Point2D r) { near = near || NearSegment(p, r, q, clearance); };
            // Edges outside the box lie farther than the clearance from a point this
            // far inside it.
            const double margin = 2.0 * clearance + Slack(q, q);
            if (inQuery(q - Point2D(margin, margin)) && inQuery(q + Point2D(margin, margin))) {
                for (const Edge& e : nearEdges) {
                    test(e.A, e.B);
                }
            } else {
                ForEachEdge(piece, test);
                ForEachEdge(region, test);
                forEachResultEdge(test);
            }
            if (near) {
                continue;
            }
            const int inPiece = pieceWinding(q);
            if (inPiece + changeWinding(q) !=
                (expected(inPiece != 0, WindingNumber(region, q) != 0) ? 1 : 0)) {
                return false;
            }
        }
        return true;
    };
    std::vector<Edge> keptNearRegion;
    const double reach = 0.01 + clearance + Slack(regionMin, regionMax);
    forEachKept([&](const Edge& e) {
        if (!OutsideBox(e.A + (e.B - e.A) * 0.5, regionMin, regionMax, reach)) {
            keptNearRegion.push_back(e);
        }
    });
    return AllSampled(added, SideSamples, agrees) && AllSampled(removed, SideSamples, agrees) &&
           (change.KeptIsPiece || AllSampled(EdgesOf(region), SideSamples, agrees)) &&
           AllSampled(keptNearRegion, SideSamples, agrees);
}

// The area test of `IsSoundCut` in opening mode for a single result.
bool OpeningAreaFits(const Point2DArray& piece, const Point2DArray& cutter, const Point2DArray& result) {
    const double pieceArea = SignedArea(piece);
    const double tolerance = AreaTolerance(piece, cutter);
    const double area = SignedArea(result);
    return area >= pieceArea - std::abs(SignedArea(cutter)) - tolerance && area <= pieceArea + tolerance &&
           area > 0.0;
}

} // namespace

bool IsSoundJoin(const Point2DArray& piece, const Point2DArray& cutter, const Point2DArray& keyhole,
                 BridgeEnds bridge) {
    if (!OpeningAreaFits(piece, cutter, keyhole)) {
        return false;
    }
    // The keyhole's edges are the piece's, the hole's and the bridge there and
    // back, whose two edges cancel in every winding number.
    const Point2D from = piece[bridge.Outline];
    const Point2D to = cutter[bridge.Hole];
    RingChange change;
    change.KeptIsPiece = true;
    change.Added.push_back({from, to});
    ForEachEdge(cutter, [&change](Point2D a, Point2D b) { change.Added.push_back({a, b}); });
    change.Added.push_back({to, from});
    change.NewVertices.assign(cutter.begin(), cutter.end());
    change.NewVertices.push_back(from);
    return IsSoundLocalChange(piece, cutter, std::span<const Point2DArray>(&keyhole, 1), change, true,
                              [](bool inPiece, bool inCutter) { return inPiece && !inCutter; });
}

bool IsSoundLocalCut(const Point2DArray& piece, const Point2DArray& cutter, const Point2DArray& result) {
    if (!OpeningAreaFits(piece, cutter, result)) {
        return false;
    }
    const std::span<const Point2DArray> results(&result, 1);
    return IsSoundLocalChange(piece, cutter, results, ChangeOf(piece, results), true,
                              [](bool inPiece, bool inCutter) { return inPiece && !inCutter; });
}

bool IsSoundLocalUnion(const Point2DArray& a, const Point2DArray& b, const Point2DArray& outline,
                       std::span<const Point2DArray> holes) {
    std::vector<Point2DArray> rings{outline};
    rings.insert(rings.end(), holes.begin(), holes.end());
    if (!UnionAreasFit(a, b, rings)) {
        return false;
    }
    return IsSoundLocalChange(a, b, rings, ChangeOf(a, rings), false,
                              [](bool inA, bool inB) { return inA || inB; });
}

} // namespace Ostrel::Math::detail
