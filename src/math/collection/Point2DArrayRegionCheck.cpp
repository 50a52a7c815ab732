// Point2DArray region operations: the checks a walk's result passes before it
// replaces a piece. They are independent of the walk: areas from the shoelace
// sum, sides from winding numbers, vertices from the containment test.
#include "Point2DArrayRegionInternal.h"

#include "ostrel/math/core/Calc.h"

#include "ExactOrientation.h"
#include "PolygonXY.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <numeric>
#include <vector>

namespace Ostrel::Math::detail {
namespace {

// Calls `visit(a, b)` for every edge a → b of the closed ring, the closing edge first.
template <typename Visit>
void ForEachEdge(const Point2DArray& ring, Visit visit) {
    if (ring.Count() == 0) {
        return;
    }
    Point2D a = *(ring.end() - 1);
    for (const Point2D b : ring) {
        visit(a, b);
        a = b;
    }
}

// Rings with more edges than this have their sides checked on an even sample.
constexpr std::size_t SideSamples = 256;
// Vertices beyond this count are checked on an even sample.
constexpr std::size_t VertexSamples = 256;

// Room for the tolerance of the crossings along both boundaries.
double AreaTolerance(const Point2DArray& a, const Point2DArray& b) {
    return 2.0 * Calc::Epsilon * (Perimeter(a) + Perimeter(b)) + 1e-9;
}

double SignedAreaSum(std::span<const Point2DArray> rings) {
    return std::accumulate(rings.begin(), rings.end(), 0.0,
                           [](double sum, const Point2DArray& r) { return sum + SignedArea(r); });
}

// Whether some edge of the rings runs back along part of the edge from `from`
// to `to` (a bridge or a spike walked there and back, whole or in part): beside
// such an edge the two cancel, so its sides say nothing.
bool HasOpposedOverlap(std::span<const Point2DArray> rings, Point2D from, Point2D to) {
    const Point2D d = to - from;
    const double l = d.Length();
    const Point2D u = d / l;
    for (const Point2DArray& ring : rings) {
        bool found = false;
        ForEachEdge(ring, [&](Point2D start, Point2D end) {
            const Point2D c = start - from;
            const Point2D e = end - from;
            const double along0 = Point2D::Dot(c, u);
            const double along1 = Point2D::Dot(e, u);
            const bool opposed = along1 < along0;
            const bool onLine = std::abs(c.X * u.Y - c.Y * u.X) < Calc::Epsilon &&
                                std::abs(e.X * u.Y - e.Y * u.X) < Calc::Epsilon;
            const bool overlaps = std::min(along0, l) - std::max(along1, 0.0) > Calc::Epsilon;
            found = found || (opposed && onLine && overlaps);
        });
        if (found) {
            return true;
        }
    }
    return false;
}

int WindingSum(std::span<const Point2DArray> rings, Point2D p) {
    int sum = 0;
    for (const Point2DArray& ring : rings) {
        sum += WindingNumber(ring, p);
    }
    return sum;
}

const Point2DArray& RingOf(const Point2DArray& ring) {
    return ring;
}

const Point2DArray& RingOf(const Point2DArray* ring) {
    return *ring;
}

// Calls `visit(a, b)` for every edge a → b of the rings, or for an even sample
// of about `samples` of them; false at the first visit that gives false.
template <typename Rings, typename Visit>
bool AllSampledEdges(const Rings& rings, std::size_t samples, Visit visit) {
    std::size_t total = 0;
    for (const auto& r : rings) {
        total += static_cast<std::size_t>(RingOf(r).Count());
    }
    const std::size_t stride = std::max<std::size_t>(1, total / samples);
    std::size_t index = 0;
    for (const auto& r : rings) {
        const Point2DArray& ring = RingOf(r);
        const int n = ring.Count();
        for (int i = 0; i < n; ++i) {
            if (index++ % stride == 0 && !visit(ring[i], ring[(i + 1) % n])) {
                return false;
            }
        }
    }
    return true;
}

// Calls `test` for every vertex of the rings, or an even sample of them.
template <typename Test>
bool AllVertices(std::span<const Point2DArray> rings, Test test) {
    return AllSampledEdges(rings, VertexSamples, [&test](Point2D a, Point2D) { return test(a); });
}

// Whether `p` lies closer than `clearance` to the segment a–b.
bool NearSegment(Point2D a, Point2D b, Point2D p, double clearance) {
    if (std::min(a.X, b.X) - p.X >= clearance || p.X - std::max(a.X, b.X) >= clearance ||
        std::min(a.Y, b.Y) - p.Y >= clearance || p.Y - std::max(a.Y, b.Y) >= clearance) {
        return false;
    }
    const Point2D d = b - a;
    const double l2 = d.LengthSq();
    const double t = l2 > 0.0 ? std::clamp(Point2D::Dot(p - a, d) / l2, 0.0, 1.0) : 0.0;
    return (a + d * t - p).LengthSq() < clearance * clearance;
}

bool NearAnyEdge(const std::vector<const Point2DArray*>& rings, Point2D p, double clearance) {
    for (const Point2DArray* ring : rings) {
        bool near = false;
        ForEachEdge(*ring, [&](Point2D a, Point2D b) { near = near || NearSegment(a, b, p, clearance); });
        if (near) {
            return true;
        }
    }
    return false;
}

// Whether the region the results bound agrees with `expected` at points beside
// the edges of every ring involved (inputs and results), on both sides. Points
// closer than two tolerances to any edge are passed over: there the result's
// boundary may lie anywhere within the tolerance of the true one. Elsewhere the
// summed winding number of the results must be 1 where `expected` holds, else 0.
template <typename Expected>
bool AgreesBesideEdges(const std::vector<const Point2DArray*>& rings, std::span<const Point2DArray> results,
                       Expected expected) {
    constexpr double clearance = 2.0 * Calc::Epsilon;
    return AllSampledEdges(rings, SideSamples, [&](Point2D a, Point2D b) {
        const Point2D d = b - a;
        const double l = d.Length();
        if (!(l > 8.0 * clearance)) {
            return true;
        }
        const Point2D beside = Point2D(-d.Y, d.X) * (std::min(0.25 * l, 0.01) / l);
        for (const Point2D p : {a + d * 0.5 + beside, a + d * 0.5 - beside}) {
            if (!NearAnyEdge(rings, p, clearance) && WindingSum(results, p) != (expected(p) ? 1 : 0)) {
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
    ForEachEdge(ring, [&winding, p](Point2D a, Point2D b) {
        if (a.Y <= p.Y) {
            if (b.Y > p.Y && ExactOrientation(a, b, p) > 0) {
                ++winding;
            }
        } else if (b.Y <= p.Y && ExactOrientation(a, b, p) < 0) {
            --winding;
        }
    });
    return winding;
}

bool IsDegenerate(const Point2DArray& ring) {
    return ring.Count() < 3 || !(std::abs(SignedArea(ring)) >= 0.5 * Calc::Epsilon * Perimeter(ring));
}

bool IsInsideOrOn(const Point2DArray& polygon, Point2D p) {
    const SpatialResult r = polygon.Spatial(p);
    return HasFlag(r, SpatialResult::InSide) || HasFlag(r, SpatialResult::OnLine);
}

bool IsStrictlyInside(const Point2DArray& polygon, Point2D p) {
    const SpatialResult r = polygon.Spatial(p);
    return HasFlag(r, SpatialResult::InSide) && !HasFlag(r, SpatialResult::OnLine);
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
    return AllSampledEdges(rings, SideSamples, [rings](Point2D a, Point2D b) {
        const Point2D d = b - a;
        const double l = d.Length();
        if (!(l > 1e-9) || HasOpposedOverlap(rings, a, b)) {
            return true;
        }
        const Point2D middle = a + d * 0.5;
        const Point2D left = Point2D(-d.Y, d.X) * (std::min(0.1 * l, 1e-4) / l);
        return WindingSum(rings, middle + left) == 1 && WindingSum(rings, middle - left) == 0;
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
    for (const Point2DArray& ring : results) {
        if (!(SignedArea(ring) > 0.0)) {
            return false;
        }
        if (!HasSoundSides(std::span<const Point2DArray>(&ring, 1))) {
            return false;
        }
    }
    const bool verticesInPlace = AllVertices(results, [&](Point2D p) {
        return IsInsideOrOn(piece, p) && (opening ? !IsStrictlyInside(cutter, p) : IsInsideOrOn(cutter, p));
    });
    return verticesInPlace &&
           AgreesBesideEdges(AllRings({&piece, &cutter}, results), results, [&](Point2D p) {
               const bool inPiece = WindingNumber(piece, p) != 0;
               const bool inCutter = WindingNumber(cutter, p) != 0;
               return inPiece && (opening ? !inCutter : inCutter);
           });
}

bool IsSoundUnion(const Point2DArray& a, const Point2DArray& b, const Point2DArray& outline,
                  std::span<const Point2DArray> holes) {
    std::vector<Point2DArray> rings{outline};
    rings.insert(rings.end(), holes.begin(), holes.end());
    const double areaA = SignedArea(a);
    const double areaB = SignedArea(b);
    const double tolerance = AreaTolerance(a, b);
    const double area = SignedAreaSum(rings);
    if (!(area >= std::max(areaA, areaB) - tolerance && area <= areaA + areaB + tolerance)) {
        return false;
    }
    if (!(SignedArea(outline) > 0.0) || std::any_of(holes.begin(), holes.end(), [](const Point2DArray& h) {
            return !(SignedArea(h) < 0.0);
        })) {
        return false;
    }
    if (!HasSoundSides(rings)) {
        return false;
    }
    const bool verticesInPlace =
        AllVertices(rings, [&](Point2D p) { return IsInsideOrOn(a, p) || IsInsideOrOn(b, p); });
    return verticesInPlace && AgreesBesideEdges(AllRings({&a, &b}, rings), rings, [&](Point2D p) {
               return WindingNumber(a, p) != 0 || WindingNumber(b, p) != 0;
           });
}

} // namespace Ostrel::Math::detail
