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

// Calls `visit(a, b)` for every edge a → b of the list; false at the first visit
// that gives false.
template <typename Visit>
bool AllOf(const std::vector<Edge>& edges, Visit visit) {
    return std::all_of(edges.begin(), edges.end(), [&visit](const Edge& e) { return visit(e.A, e.B); });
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
class LocalChangeCheck {
public:
    LocalChangeCheck(const Point2DArray& piece, const Point2DArray& region,
                     std::span<const Point2DArray> results, const RingChange& change)
        : piece_(piece), region_(region), results_(results), change_(change), regionMin_(region.Minimum()),
          regionMax_(region.Maximum()) {
        SetQueryBox();
        CollectNearEdges();
    }

    // Sides, as `HasSoundSides` tests them on the rings: beside the added edges
    // and the kept ones in the box of the change, outside which the winding
    // numbers are the piece's.
    [[nodiscard]] bool SidesAreSound() const {
        std::vector<Edge> keptInChange;
        ForEachKept([&](const Edge& e) {
            if (!OutsideBox(e.A + (e.B - e.A) * 0.5, changeMin_, changeMax_,
                            1e-3 + Slack(changeMin_, changeMax_))) {
                keptInChange.push_back(e);
            }
        });
        const auto sound = [this](Point2D a, Point2D b) { return SideIsSound(a, b); };
        return AllOf(change_.Added, sound) && AllOf(keptInChange, sound);
    }

    // New vertices lie in the piece and outside the opening (or in the piece or
    // the input); kept ones lie on the piece's boundary, and for an opening not
    // inside it either, which they cannot be beyond the tolerance outside its box.
    [[nodiscard]] bool VerticesInPlace(bool opening) const {
        std::vector<Edge> vertices;
        for (const Point2D q : change_.NewVertices) {
            vertices.push_back({q, q});
        }
        const auto inPlace = [&](Point2D q, Point2D) {
            const bool inPiece = IsInsideOrOn(PieceSpatial(q));
            return opening ? inPiece && !IsStrictlyInside(region_, q) : inPiece || IsInsideOrOn(region_, q);
        };
        return AllOf(vertices, inPlace) && (!opening || KeptVerticesOutsideOpening());
    }

    // The region beside the changed edges, the polygon's edges and the kept edges
    // near it, as `AgreesBesideEdges` tests it (a joined hole's edges are among the
    // added ones).
    template <typename Expected>
    [[nodiscard]] bool RegionAgrees(Expected expected) const {
        const auto agrees = [&](Point2D a, Point2D b) { return AgreesBeside(a, b, expected); };
        std::vector<Edge> keptNearRegion;
        const double reach = 0.01 + Clearance + Slack(regionMin_, regionMax_);
        ForEachKept([&](const Edge& e) {
            if (!OutsideBox(e.A + (e.B - e.A) * 0.5, regionMin_, regionMax_, reach)) {
                keptNearRegion.push_back(e);
            }
        });
        return AllOf(change_.Added, agrees) && AllOf(change_.Removed, agrees) &&
               (change_.KeptIsPiece || AllOf(EdgesOf(region_), agrees)) && AllOf(keptNearRegion, agrees);
    }

private:
    static constexpr double Clearance = 2.0 * Calc::Epsilon;

    // Every point tested lies within 0.01 of an edge whose middle lies near the
    // change or the polygon, so within the query box; only the edges that can touch
    // it or a ray from it towards +X need looking at (an edge wholly below, above or
    // left of a point adds nothing to its winding number and is not near it).
    void SetQueryBox() {
        constexpr double infinity = std::numeric_limits<double>::infinity();
        changeMin_ = Point2D(infinity, infinity);
        changeMax_ = Point2D(-infinity, -infinity);
        ExtendBox(changeMin_, changeMax_, change_.Added);
        ExtendBox(changeMin_, changeMax_, change_.Removed);
        const Point2D lo(std::min(changeMin_.X, regionMin_.X), std::min(changeMin_.Y, regionMin_.Y));
        const Point2D hi(std::max(changeMax_.X, regionMax_.X), std::max(changeMax_.Y, regionMax_.Y));
        const double pad = 0.05 + Slack(lo, hi);
        queryMin_ = Point2D(lo.X - pad, lo.Y - pad);
        queryMax_ = Point2D(hi.X + pad, hi.Y + pad);
        pieceMin_ = Point(infinity, infinity, 0.0);
        pieceMax_ = Point(-infinity, -infinity, 0.0);
        for (const Point2D q : piece_) {
            ExtendBoxXY(pieceMin_, pieceMax_, Point(q));
        }
    }

    void CollectNearEdges() {
        // The `Spatial` tests pass over edges beyond their band in Y, at any X.
        const double band = 0.003 + Slack(queryMin_, queryMax_);
        const auto collect = [&](const Point2DArray& ring, bool rays, bool result) {
            ForEachEdge(ring, [&](Point2D a, Point2D b) {
                if (rays && std::max(a.Y, b.Y) >= queryMin_.Y && std::min(a.Y, b.Y) <= queryMax_.Y &&
                    std::max(a.X, b.X) >= queryMin_.X) {
                    pieceRays_.push_back({a, b});
                }
                if (rays && std::max(a.Y, b.Y) >= queryMin_.Y - band &&
                    std::min(a.Y, b.Y) <= queryMax_.Y + band) {
                    pieceBand_.push_back({a, b});
                }
                if (!BoxesApart(a, b, queryMin_, queryMax_)) {
                    nearEdges_.push_back({a, b});
                    if (result) {
                        resultNear_.push_back({a, b});
                    }
                }
            });
        };
        collect(piece_, true, false);
        collect(region_, false, false);
        for (const Point2DArray& ring : results_) {
            collect(ring, false, true);
        }
    }

    [[nodiscard]] bool InQuery(Point2D q) const {
        return q.X >= queryMin_.X && q.X <= queryMax_.X && q.Y >= queryMin_.Y && q.Y <= queryMax_.Y;
    }

    template <typename Visit>
    void ForEachKept(Visit visit) const {
        if (change_.KeptIsPiece) {
            ForEachEdge(piece_, [&visit](Point2D a, Point2D b) { visit(Edge{a, b}); });
        } else {
            for (const Edge& e : change_.Kept) {
                visit(e);
            }
        }
    }

    template <typename Visit>
    void ForEachResultEdge(Visit visit) const {
        for (const Point2DArray& ring : results_) {
            ForEachEdge(ring, visit);
        }
    }

    // The result's edges a test about the box lo–hi needs: the near ones where the
    // box lies in the query box, else all.
    template <typename Visit>
    void ForEachResultEdgeNear(Point2D lo, Point2D hi, Visit visit) const {
        if (InQuery(lo) && InQuery(hi)) {
            for (const Edge& e : resultNear_) {
                visit(e.A, e.B);
            }
        } else {
            ForEachResultEdge(visit);
        }
    }

    [[nodiscard]] int PieceWinding(Point2D q) const {
        if (!InQuery(q)) {
            return WindingNumber(piece_, q);
        }
        int w = 0;
        for (const Edge& e : pieceRays_) {
            w += WindingStep(e.A, e.B, q);
        }
        return w;
    }

    // `piece.Spatial(q)`.
    [[nodiscard]] SpatialResult PieceSpatial(Point2D q) const {
        if (!InQuery(q)) {
            return piece_.Spatial(q);
        }
        SpatialEdgeTests tests(Point(q), 0.001);
        for (const Edge& e : pieceBand_) {
            tests.Add(Point(e.A), Point(e.B));
        }
        return tests.Result(pieceMin_, pieceMax_);
    }

    // What the change adds to the piece's winding number about `q`.
    [[nodiscard]] int ChangeWinding(Point2D q) const {
        int w = 0;
        for (const Edge& e : change_.Added) {
            w += WindingStep(e.A, e.B, q);
        }
        for (const Edge& e : change_.Removed) {
            w -= WindingStep(e.A, e.B, q);
        }
        return w;
    }

    [[nodiscard]] int Winding(Point2D q) const { return PieceWinding(q) + ChangeWinding(q); }

    [[nodiscard]] bool SideIsSound(Point2D a, Point2D b) const {
        Point2D left;
        Point2D right;
        const auto vertexNear = [&](Point2D p, double radius) {
            bool near = false;
            ForEachResultEdgeNear(p - Point2D(radius, radius), p + Point2D(radius, radius),
                                  [&](Point2D u, Point2D v) {
                                      near = near || (u - p).LengthSq() < radius * radius ||
                                             (v - p).LengthSq() < radius * radius;
                                  });
            return near;
        };
        if (!SidePoints(a, b, vertexNear, left, right)) {
            return true;
        }
        const OpposedStretch stretch(a, b);
        bool opposed = false;
        ForEachResultEdgeNear(stretch.Lo, stretch.Hi, [&](Point2D p, Point2D q) {
            opposed = opposed || (!BoxesApart(p, q, stretch.Lo, stretch.Hi) && stretch.RunsBack(p, q));
        });
        return opposed || (Winding(left) == 1 && Winding(right) == 0);
    }

    [[nodiscard]] bool KeptVerticesOutsideOpening() const {
        std::vector<Edge> near;
        const auto nearRegion = [&](Point2D q) {
            if (!OutsideBox(q, regionMin_, regionMax_, 0.001)) {
                near.push_back({q, q});
            }
        };
        if (change_.KeptIsPiece) {
            std::for_each(piece_.begin(), piece_.end(), nearRegion);
        } else {
            std::for_each(change_.KeptVertices.begin(), change_.KeptVertices.end(), nearRegion);
        }
        return AllOf(near, [&](Point2D q, Point2D) { return !IsStrictlyInside(region_, q); });
    }

    // Whether a point just beside a–b on either side that no edge comes near has the
    // winding number the expected region gives it.
    template <typename Expected>
    [[nodiscard]] bool AgreesBeside(Point2D a, Point2D b, Expected expected) const {
        Point2D first;
        Point2D second;
        if (!BesidePoints(a, b, Clearance, first, second)) {
            return true;
        }
        for (const Point2D q : {first, second}) {
            if (NearAnyEdge(q)) {
                continue;
            }
            const int inPiece = PieceWinding(q);
            if (inPiece + ChangeWinding(q) !=
                (expected(inPiece != 0, WindingNumber(region_, q) != 0) ? 1 : 0)) {
                return false;
            }
        }
        return true;
    }

    [[nodiscard]] bool NearAnyEdge(Point2D q) const {
        bool near = false;
        const auto test = [&](Point2D p, Point2D r) { near = near || NearSegment(p, r, q, Clearance); };
        // Edges outside the box lie farther than the clearance from a point this far
        // inside it.
        const double margin = 2.0 * Clearance + Slack(q, q);
        if (InQuery(q - Point2D(margin, margin)) && InQuery(q + Point2D(margin, margin))) {
            for (const Edge& e : nearEdges_) {
                test(e.A, e.B);
            }
        } else {
            ForEachEdge(piece_, test);
            ForEachEdge(region_, test);
            ForEachResultEdge(test);
        }
        return near;
    }

    const Point2DArray& piece_;
    const Point2DArray& region_;
    std::span<const Point2DArray> results_;
    const RingChange& change_;
    Point2D regionMin_;
    Point2D regionMax_;
    Point2D changeMin_;
    Point2D changeMax_;
    Point2D queryMin_;
    Point2D queryMax_;
    Point pieceMin_;
    Point pieceMax_;
    std::vector<Edge> pieceRays_;
    std::vector<Edge> pieceBand_;
    std::vector<Edge> nearEdges_;
    std::vector<Edge> resultNear_;
};

template <typename Expected>
bool IsSoundLocalChange(const Point2DArray& piece, const Point2DArray& region,
                        std::span<const Point2DArray> results, const RingChange& change, bool opening,
                        Expected expected) {
    if (piece.Count() < 3 || region.Count() < 3) {
        return false;
    }
    const LocalChangeCheck check(piece, region, results, change);
    return check.SidesAreSound() && check.VerticesInPlace(opening) && check.RegionAgrees(expected);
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
