// Point2DArray region operations: the checks a walk's result passes before it
// replaces a piece. They are independent of the walk: areas from the shoelace
// sum, sides from winding numbers, vertices from the containment test.
#include "Point2DArrayRegionInternal.h"

#include "ostrel/math/core/Calc.h"

#include "EdgeGrid.h"
#include "ExactOrientation.h"
#include "PolygonXY.h"
#include "RegionCheckParts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <numeric>
#include <vector>

namespace Ostrel::Math::detail {
namespace {

EdgeGrid GridOf(std::span<const Point2DArray> rings) {
    std::vector<const Point2DArray*> pointers;
    pointers.reserve(rings.size());
    for (const Point2DArray& r : rings) {
        pointers.push_back(&r);
    }
    return EdgeGrid(pointers);
}

double SignedAreaSum(std::span<const Point2DArray> rings) {
    return std::accumulate(rings.begin(), rings.end(), 0.0,
                           [](double sum, const Point2DArray& r) { return sum + SignedArea(r); });
}

// Whether some edge of the rings runs back along part of the edge from `from`
// to `to` (a bridge or a spike walked there and back, whole or in part): beside
// such an edge the two cancel, so its sides say nothing.
bool HasOpposedOverlap(const EdgeGrid& grid, Point2D from, Point2D to) {
    const OpposedStretch stretch(from, to);
    bool found = false;
    grid.ForEdgesNear(stretch.Lo, stretch.Hi,
                      [&](const EdgeGrid::Edge& edge) { found = found || stretch.RunsBack(edge.A, edge.B); });
    return found;
}

// The part of the winding number about `p` that the edge a → b adds, counted on
// the ray up from `p` (an edge moving left above `p` adds 1, one moving right −1);
// `on` is set when `p` lies on the edge, where the count of this ray may differ
// from that of the ray towards +X.
int UpwardWindingStep(Point2D a, Point2D b, Point2D p, bool& on) {
    if (std::max(a.X, b.X) < p.X || std::min(a.X, b.X) > p.X || std::max(a.Y, b.Y) < p.Y ||
        std::min(a.Y, b.Y) > p.Y) {
        // `p` is off the edge's box: at most a crossing above it.
        if (a.X <= p.X && b.X > p.X) {
            return ExactOrientation(a, b, p) < 0 ? -1 : 0;
        }
        if (b.X <= p.X && a.X > p.X) {
            return ExactOrientation(a, b, p) > 0 ? 1 : 0;
        }
        return 0;
    }
    const int orientation = ExactOrientation(a, b, p);
    if (orientation == 0) {
        on = true;
        return 0;
    }
    if (a.X <= p.X && b.X > p.X) {
        return orientation < 0 ? -1 : 0;
    }
    if (b.X <= p.X && a.X > p.X) {
        return orientation > 0 ? 1 : 0;
    }
    return 0;
}

// The summed winding number of the rings in `grid` about `p`. An edge wholly
// left of `p` adds nothing (its exact orientation says `p` is on its right when
// it rises, on its left when it falls), nor does one wholly above or below. Off
// the edges every exact count of crossings gives the same winding number, so
// where the column of `p` holds fewer edges than its row the edges above `p` are
// counted instead; on an edge the count towards +X decides, as everywhere.
int WindingSum(const EdgeGrid& grid, Point2D p) {
    if (grid.FewerAbove(p)) {
        int winding = 0;
        bool on = false;
        grid.ForEdgesAbove(p.Y, p.X, p.X, [&winding, &on, p](const EdgeGrid::Edge& edge) {
            winding += UpwardWindingStep(edge.A, edge.B, p, on);
        });
        if (!on) {
            return winding;
        }
    }
    int winding = 0;
    grid.ForEdgesRightOf(p.X, p.Y, p.Y, [&winding, p](const EdgeGrid::Edge& edge) {
        winding += WindingStep(edge.A, edge.B, p);
    });
    return winding;
}

// The grid of the rings and the box of their coordinates that are not NaN, for
// winding numbers and `Spatial` relations of one polygon.
struct IndexedRing {
    explicit IndexedRing(const Point2DArray& ring)
        : grid(GridOf(std::span<const Point2DArray>(&ring, 1))), empty(ring.Count() == 0) {
        for (const Point2D q : ring) {
            ExtendBoxXY(min, max, q);
        }
    }

    // `Point2DArray::Spatial(p)` of the ring, from the edges near `p` only: the
    // edges beyond the tolerance band in Y are passed over by the scan anyway,
    // and the others lie in the grid's rows of that band (at any X, since a
    // nearly flat edge can cross the ray far from its own box).
    [[nodiscard]] SpatialResult Spatial(Point2D p) const {
        if (empty) {
            return SpatialResult::None;
        }
        constexpr double epsilon = 0.001;
        constexpr double infinity = std::numeric_limits<double>::infinity();
        const double pad = 4.0 * epsilon + Slack(p, p);
        SpatialEdgeTests tests(p, epsilon);
        grid.ForEdgesRightOf(-infinity, p.Y - pad, p.Y + pad,
                             [&tests](const EdgeGrid::Edge& edge) { tests.Add(edge.A, edge.B); });
        return tests.Result(min, max);
    }

    // The relation is on the boundary as soon as one edge near `p` says so (and
    // `p` is not outside the box, which says `OutSide` first): most vertices of a
    // result lie on the piece's or the cutter's boundary, and then the edges along
    // the whole band need no scan.
    [[nodiscard]] bool InsideOrOn(Point2D p) const {
        if (empty || OutsideBoxXY(p, min, max, Epsilon)) {
            return false;
        }
        return OnLineNear(p) || IsInsideOrOn(Spatial(p));
    }

    [[nodiscard]] bool StrictlyInside(Point2D p) const {
        if (empty || OutsideBoxXY(p, min, max, Epsilon) || OnLineNear(p)) {
            return false;
        }
        return IsStrictlyInside(Spatial(p));
    }

    // Whether an edge near `p` has it on its line, as the `Spatial` tests find.
    [[nodiscard]] bool OnLineNear(Point2D p) const {
        constexpr double margin = 2.0 * Epsilon;
        const double pad = margin + Slack(p, p);
        bool onLine = false;
        grid.ForEdgesNear(Point2D(p.X - pad, p.Y - pad), Point2D(p.X + pad, p.Y + pad),
                          [&onLine, p](const EdgeGrid::Edge& edge) {
                              onLine = onLine || (!BeyondEdgeBoxXY(p, edge.A, edge.B, margin) &&
                                                  Line::IsOnLineXY(edge.A, edge.B, p, Epsilon));
                          });
        return onLine;
    }

    static constexpr double Epsilon = 0.001;

    EdgeGrid grid;
    bool empty;
    Point min{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), 0.0};
    Point max{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), 0.0};
};

bool NearAnyEdge(const EdgeGrid& grid, Point2D p, double clearance) {
    // `NearSegment` is false for an edge whose box lies `clearance` or more away.
    const double pad = 2.0 * clearance + Slack(p, p);
    bool near = false;
    grid.ForEdgesNear(
        Point2D(p.X - pad, p.Y - pad), Point2D(p.X + pad, p.Y + pad),
        [&](const EdgeGrid::Edge& edge) { near = near || NearSegment(edge.A, edge.B, p, clearance); });
    return near;
}

// Whether the region the results bound agrees with `expected` at points beside
// the edges of every ring involved (inputs and results), on both sides. Points
// closer than two tolerances to any edge are passed over: there the result's
// boundary may lie anywhere within the tolerance of the true one. Elsewhere the
// summed winding number of the results must be 1 where `expected` holds, else 0.
// `near` holds the grids of all those rings together.
template <typename Expected>
bool AgreesBesideEdges(const std::vector<const Point2DArray*>& rings, const EdgeGrid& results,
                       std::initializer_list<const EdgeGrid*> near, Expected expected) {
    constexpr double clearance = 2.0 * Calc::Epsilon;
    const auto nearAnyEdge = [&near](Point2D p) {
        return std::any_of(near.begin(), near.end(),
                           [p](const EdgeGrid* grid) { return NearAnyEdge(*grid, p, clearance); });
    };
    return AllEdges(rings, [&](Point2D a, Point2D b) {
        Point2D first;
        Point2D second;
        if (!BesidePoints(a, b, clearance, first, second)) {
            return true;
        }
        // The winding numbers first: they agree almost everywhere, and only where
        // they do not is the nearness to an edge (three grid queries) asked.
        for (const Point2D p : {first, second}) {
            if (WindingSum(results, p) != (expected(p) ? 1 : 0) && !nearAnyEdge(p)) {
                return false;
            }
        }
        return true;
    });
}

std::vector<const Point2DArray*> AllRings(std::initializer_list<const Point2DArray*> inputs,
                                          std::span<const Point2DArray> results) {
    std::vector<const Point2DArray*> rings(inputs);
    for (const Point2DArray& r : results) {
        rings.push_back(&r);
    }
    return rings;
}

} // namespace

bool IsInsideOrOn(SpatialResult r) {
    return HasFlag(r, SpatialResult::InSide) || HasFlag(r, SpatialResult::OnLine);
}

bool IsStrictlyInside(SpatialResult r) {
    return HasFlag(r, SpatialResult::InSide) && !HasFlag(r, SpatialResult::OnLine);
}

double SignedArea(const Point2DArray& ring) {
    const int n = ring.Count();
    if (n < 3) {
        return 0.0;
    }
    // Relative to the first vertex, which keeps far-off coordinates from cancelling.
    const Point2D o = ring[0];
    double sum = 0.0;
    double magnitude = 0.0;
    for (int i = 1; i + 1 < n; ++i) {
        const Point2D a = ring[i] - o;
        const Point2D b = ring[i + 1] - o;
        sum += a.X * b.Y - a.Y * b.X;
        magnitude += std::abs(a.X * b.Y) + std::abs(a.Y * b.X);
    }
    // A sum within its own rounding error has no sign: read it as no area, so
    // that an orientation decided on it cannot flip when the ring is reversed.
    if (!(std::abs(sum) > 4.0 * n * std::numeric_limits<double>::epsilon() * magnitude)) {
        return 0.0;
    }
    return sum / 2.0;
}

double Perimeter(const Point2DArray& ring) {
    double sum = 0.0;
    ForEachEdge(ring, [&sum](Point2D a, Point2D b) { sum += (b - a).Length(); });
    return sum;
}

int WindingNumber(const Point2DArray& ring, Point2D p) {
    int winding = 0;
    ForEachEdge(ring, [&winding, p](Point2D a, Point2D b) { winding += WindingStep(a, b, p); });
    return winding;
}

bool IsDegenerate(const Point2DArray& ring) {
    return ring.Count() < 3 || HasNonFinite(ring) ||
           !(std::abs(SignedArea(ring)) >= 0.5 * Calc::Epsilon * Perimeter(ring));
}

bool IsInsideOrOn(const Point2DArray& polygon, Point2D p) {
    return IsInsideOrOn(polygon.Spatial(p));
}

bool IsStrictlyInside(const Point2DArray& polygon, Point2D p) {
    return IsStrictlyInside(polygon.Spatial(p));
}

bool FindInteriorPoint(const Point2DArray& ring, Point2D& p) {
    const int n = ring.Count();
    const double area = SignedArea(ring);
    if (n < 3 || area == 0.0 || !std::isfinite(area)) {
        return false;
    }
    // Just off the middle of the longest edges, on the ring's inner side.
    std::vector<int> edges(static_cast<std::size_t>(n));
    std::iota(edges.begin(), edges.end(), 0);
    // A length that is not a number sorts last, keeping the order strict.
    const auto length = [&ring, n](int i) {
        const double l = (ring[(i + 1) % n] - ring[i]).Length();
        return std::isnan(l) ? -1.0 : l;
    };
    constexpr std::size_t tries = 16;
    const std::size_t count = std::min(tries, edges.size());
    std::partial_sort(edges.begin(), edges.begin() + static_cast<std::ptrdiff_t>(count), edges.end(),
                      [&length](int a, int b) { return length(a) > length(b); });
    const double side = area > 0.0 ? 1.0 : -1.0;
    for (std::size_t t = 0; t < count; ++t) {
        const int i = edges[t];
        const Point2D a = ring[i];
        const Point2D d = ring[(i + 1) % n] - a;
        const double l = d.Length();
        if (!(l > 0.0)) {
            continue;
        }
        const double offset = std::min(0.1 * l, 1e-4);
        const Point2D candidate = a + d * 0.5 + Point2D(-d.Y, d.X) * (side * offset / l);
        if (WindingNumber(ring, candidate) != 0) {
            p = candidate;
            return true;
        }
    }
    return false;
}

bool HasSoundSides(std::span<const Point2DArray> rings) {
    return SidesSound(rings, GridOf(rings));
}

bool SidesSound(std::span<const Point2DArray> rings, const EdgeGrid& grid) {
    return AllEdges(rings, [&grid](Point2D a, Point2D b) {
        Point2D left;
        Point2D right;
        const auto vertexNear = [&grid](Point2D p, double radius) {
            bool near = false;
            grid.ForEdgesNear(Point2D(p.X - radius, p.Y - radius), Point2D(p.X + radius, p.Y + radius),
                              [&](const EdgeGrid::Edge& edge) {
                                  near = near || (edge.A - p).LengthSq() < radius * radius ||
                                         (edge.B - p).LengthSq() < radius * radius;
                              });
            return near;
        };
        if (!SidePoints(a, b, vertexNear, left, right) || HasOpposedOverlap(grid, a, b)) {
            return true;
        }
        return WindingSum(grid, left) == 1 && WindingSum(grid, right) == 0;
    });
}

bool IsSoundCut(RegionMode mode, const Point2DArray& piece, const Point2DArray& cutter,
                std::span<const Point2DArray> results) {
    const double pieceArea = SignedArea(piece);
    const double cutterArea = std::abs(SignedArea(cutter));
    const double tolerance = AreaTolerance(piece, cutter);
    const double area = SignedAreaSum(results);
    const bool opening = mode == RegionMode::Opening;
    const double low = opening ? pieceArea - cutterArea : 0.0;
    const double high = opening ? pieceArea : std::min(pieceArea, cutterArea);
    if (!(area >= low - tolerance && area <= high + tolerance)) {
        return false;
    }
    if (std::any_of(results.begin(), results.end(),
                    [](const Point2DArray& r) { return !(SignedArea(r) > 0.0); })) {
        return false;
    }
    // Every ring on its own; the grid of a single one serves the later tests too.
    const EdgeGrid resultGrid = GridOf(results);
    if (results.size() == 1 ? !SidesSound(results, resultGrid)
                            : std::any_of(results.begin(), results.end(), [](const Point2DArray& r) {
                                  return !HasSoundSides(std::span<const Point2DArray>(&r, 1));
                              })) {
        return false;
    }
    const IndexedRing indexedPiece(piece);
    const IndexedRing indexedCutter(cutter);
    const bool verticesInPlace = AllVertices(results, [&](Point2D p) {
        return indexedPiece.InsideOrOn(p) &&
               (opening ? !indexedCutter.StrictlyInside(p) : indexedCutter.InsideOrOn(p));
    });
    return verticesInPlace &&
           AgreesBesideEdges(AllRings({&piece, &cutter}, results), resultGrid,
                             {&indexedPiece.grid, &indexedCutter.grid, &resultGrid}, [&](Point2D p) {
                                 const bool inPiece = WindingSum(indexedPiece.grid, p) != 0;
                                 const bool inCutter = WindingSum(indexedCutter.grid, p) != 0;
                                 return inPiece && (opening ? !inCutter : inCutter);
                             });
}

bool IsSoundUnion(const Point2DArray& a, const Point2DArray& b, const Point2DArray& outline,
                  std::span<const Point2DArray> holes) {
    std::vector<Point2DArray> rings{outline};
    rings.insert(rings.end(), holes.begin(), holes.end());
    if (!UnionAreasFit(a, b, rings)) {
        return false;
    }
    const EdgeGrid ringGrid = GridOf(rings);
    if (!SidesSound(rings, ringGrid)) {
        return false;
    }
    const IndexedRing indexedA(a);
    const IndexedRing indexedB(b);
    const bool verticesInPlace =
        AllVertices(rings, [&](Point2D p) { return indexedA.InsideOrOn(p) || indexedB.InsideOrOn(p); });
    return verticesInPlace && AgreesBesideEdges(AllRings({&a, &b}, rings), ringGrid,
                                                {&indexedA.grid, &indexedB.grid, &ringGrid}, [&](Point2D p) {
                                                    return WindingSum(indexedA.grid, p) != 0 ||
                                                           WindingSum(indexedB.grid, p) != 0;
                                                });
}

} // namespace Ostrel::Math::detail
