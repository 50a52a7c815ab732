// Division of the outline into pieces of a bounded number of corners.
//
// Pieces are fans cut off at the current first point: the piece R[0] … R[k] is cut off along the
// chord R[0]–R[k] when that chord is a true diagonal of the remaining outline R (inside R at both
// ends, meeting no other edge and passing through no other vertex), judged by the exact
// orientation predicate. A chord that only grazes a vertex would let a piece spill outside the
// outline, so touching counts as crossing; a tolerance there would refuse every chord of a
// finely divided arc, whose vertices lie within it of their chords. When no chord from R[0] works, the next
// point of R is tried as the fan's centre: a simple polygon always has a diagonal cutting off an ear, so the
// cutting never stalls on one.
#include "ostrel/math/mesh/Polyface.h"

#include "../collection/ExactOrientation.h"
#include "ostrel/platform/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Math {

namespace {

constexpr double NearEpsilon = 0.001;

int Orient(Point2D a, Point2D b, Point2D c) {
    return detail::ExactOrientation(a, b, c);
}

double Cross(Point2D a, Point2D b) {
    return a.X * b.Y - a.Y * b.X;
}

// Whether `p` lies on the closed segment a–b (exactly).
bool OnSegment(Point2D a, Point2D b, Point2D p) {
    return Orient(a, b, p) == 0 && std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) &&
           std::min(a.Y, b.Y) <= p.Y && p.Y <= std::max(a.Y, b.Y);
}

// Whether the direction from vertex i to `p` starts into the interior of the counter-clockwise
// polygon (strictly inside the corner at i).
bool InCorner(const Point2DArray& ring, int i, Point2D p) {
    const int count = ring.Count();
    const Point2D previous = ring[(i + count - 1) % count];
    const Point2D corner = ring[i];
    const Point2D next = ring[(i + 1) % count];
    if (Orient(corner, next, previous) >= 0) {
        return Orient(corner, p, previous) > 0 && Orient(p, corner, next) > 0;
    }
    return !(Orient(corner, p, next) >= 0 && Orient(p, corner, previous) >= 0);
}

// Whether the segments p–q and r–s cross at a point inside both.
bool CrossProperly(Point2D p, Point2D q, Point2D r, Point2D s) {
    return Orient(p, q, r) * Orient(p, q, s) < 0 && Orient(r, s, p) * Orient(r, s, q) < 0;
}

// Whether R[0]–R[k] is a diagonal of the counter-clockwise ring `ring` (2 ≤ k ≤ count − 2),
// decided exactly: inside the corner at both ends, passing through no other vertex and meeting
// no other edge. Ends nearer than the tolerance (which the piece would merge) are refused.
bool IsDiagonal(const Point2DArray& ring, int k) {
    const int count = ring.Count();
    const Point2D a = ring[0];
    const Point2D b = ring[k];
    if ((std::abs(b.X - a.X) < NearEpsilon && std::abs(b.Y - a.Y) < NearEpsilon) || !InCorner(ring, 0, b) ||
        !InCorner(ring, k, a)) {
        return false;
    }
    const Point2D low(std::min(a.X, b.X), std::min(a.Y, b.Y));
    const Point2D high(std::max(a.X, b.X), std::max(a.Y, b.Y));
    for (int j = 0; j < count; ++j) {
        const int next = (j + 1) % count;
        // An edge whose box misses the chord's meets it nowhere.
        const Point2D p = ring[j];
        const Point2D q = ring[next];
        if (std::max(p.X, q.X) < low.X || std::min(p.X, q.X) > high.X || std::max(p.Y, q.Y) < low.Y ||
            std::min(p.Y, q.Y) > high.Y) {
            continue;
        }
        if (j != 0 && j != k && OnSegment(a, b, ring[j])) {
            return false;
        }
        const bool incident = j == 0 || next == 0 || j == k || next == k;
        if (!incident && (CrossProperly(a, b, ring[j], ring[next]) || OnSegment(ring[j], ring[next], a) ||
                          OnSegment(ring[j], ring[next], b))) {
            return false;
        }
    }
    return true;
}

// Twice the signed area of R[0] … R[k].
double FanArea(const Point2DArray& ring, int k) {
    double sum = 0.0;
    for (int i = 0; i <= k; ++i) {
        sum += Cross(ring[i] - ring[0], ring[i == k ? 0 : i + 1] - ring[0]);
    }
    return sum;
}

// Twice the signed area of a closed ring.
double RingArea(const Point2DArray& ring) {
    return ring.Count() < 3 ? 0.0 : FanArea(ring, ring.Count() - 1);
}

// The largest k (at most `limit`) whose fan R[0] … R[k] can be cut off; 0 when none.
// Every chord examined is counted in `chords`.
int FindFan(const Point2DArray& ring, int limit, long long& chords) {
    const int count = ring.Count();
    if (limit >= count - 1) {
        return count - 1;
    }
    for (int k = limit; k >= 2; --k) {
        ++chords;
        if (FanArea(ring, k) > 0.0 && IsDiagonal(ring, k)) {
            return k;
        }
    }
    return 0;
}

// R[k], R[k − 1], …, R[0] with consecutive near-duplicates removed.
Point2DArray FanPiece(const Point2DArray& ring, int k) {
    Point2DArray piece(k + 1);
    for (int i = k; i >= 0; --i) {
        piece.Add(ring[i]);
    }
    piece.RemoveContinueNearPoint(true);
    return piece;
}

// The triangles of a ring no fan could be cut from, when they cover it: listed clockwise like the
// fan pieces.
bool AddTriangles(const Point2DArray& ring, std::vector<Point2DArray>& pieces) {
    const std::vector<std::int32_t> indices = ring.DivideTriangle32();
    double covered = 0.0;
    std::vector<Point2DArray> triangles;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        Point2DArray triangle{ring[indices[t + 2]], ring[indices[t + 1]], ring[indices[t]]};
        covered -= RingArea(triangle);
        triangles.push_back(std::move(triangle));
    }
    const double area = RingArea(ring);
    if (triangles.empty() || std::abs(covered - area) > 1e-9 * std::abs(area) + 1e-6) {
        return false;
    }
    pieces.insert(pieces.end(), triangles.begin(), triangles.end());
    return true;
}

// The pieces of the counter-clockwise outline `ring`; empty when it cannot be tiled.
std::vector<Point2DArray> DividePieces(Point2DArray ring, int devideCnt) {
    const double area = RingArea(ring);
    std::vector<Point2DArray> pieces;
    // Each chord examined costs a scan of the ring. Outlines with few ears need many turns of
    // the fan's centre between cuts; past a budget of chords linear in the outline (a spiral
    // band needs some 18 searches per point) the rest is triangulated instead, so the work
    // stays quadratic whatever the input.
    const long long budget = 256LL * ring.Count() + 4096;
    long long chords = 0;
    int failures = 0;
    while (ring.Count() >= 3) {
        if (chords > budget) {
            if (!AddTriangles(ring, pieces)) {
                return {};
            }
            break;
        }
        const int k = FindFan(ring, std::min(ring.Count(), devideCnt) - 1, chords);
        if (k == 0) {
            if (++failures < ring.Count()) {
                const Point2D first = ring[0];
                ring.RemoveAt(0);
                ring.Add(first);
                continue;
            }
            if (!AddTriangles(ring, pieces)) {
                return {};
            }
            break;
        }
        failures = 0;
        Point2DArray piece = FanPiece(ring, k);
        if (piece.Count() >= 3 && RingArea(piece) != 0.0) {
            pieces.push_back(std::move(piece));
        }
        ring.RemoveRange(1, k - 1);
    }
    // The pieces must cover the outline's area exactly; anything else is no division.
    double covered = 0.0;
    for (const Point2DArray& piece : pieces) {
        covered -= RingArea(piece);
    }
    if (std::abs(covered - area) > 1e-9 * std::abs(area) + 1e-6) {
        return {};
    }
    return pieces;
}

} // namespace

std::vector<PointArray> Polyface::DivideFace(int devideCnt, const Plane& plane) const {
    if (devideCnt < 3) {
        throw System::ArgumentOutOfRangeException("devideCnt", "A piece needs at least 3 corners.");
    }
    if (vertexs.Count() == 0) {
        return {};
    }
    Point2DArray base = vertexs.Clone();
    base.RemoveContinueNearPoint(true);
    if (base.IsClockwise()) {
        base.Reverse();
    }
    std::vector<PointArray> result;
    for (const Point2DArray& piece : DividePieces(std::move(base), devideCnt)) {
        result.push_back(GetPoints(piece, plane));
    }
    return result;
}

} // namespace Ostrel::Math
