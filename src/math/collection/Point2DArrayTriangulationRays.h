#pragma once

// The edges at a point of a ring and the gaps between them: the exact tests the
// ear clipper of touching rings makes round a vertex.

#include "ostrel/math/vector/Point2D.h"

#include "ExactOrientation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Ostrel::Math::detail::rays {

// `ExactOrientation`, with its floating-point filter inlined: the corner tests make
// dozens of these per ear, and most are decided by the filter. A determinant that
// overflows has an unbounded filter bound too, so it reaches the exact test (0);
// so do coordinates that are not finite, which the ear clipper never gets.
inline int Orient(Point2D a, Point2D b, Point2D c) {
    constexpr double FilterBound = (3.0 + 16.0 * 0x1p-53) * 0x1p-53;
    const double left = (a.X - c.X) * (b.Y - c.Y);
    const double right = (a.Y - c.Y) * (b.X - c.X);
    const double det = left - right;
    const double bound = FilterBound * (std::abs(left) + std::abs(right));
    if (det > bound) {
        return 1;
    }
    if (-det > bound) {
        return -1;
    }
    // The sorts round a point test rays against themselves: two equal points need
    // no exact sum.
    if (a == b || b == c || a == c) {
        return 0;
    }
    return ExactOrientation(a, b, c);
}

inline int Compare(double a, double b) {
    return (a > b) - (a < b);
}

// Whether q − p and r − p point the same way, for p, q, r on one line.
inline bool SameWay(Point2D p, Point2D q, Point2D r) {
    return Compare(q.X, p.X) == Compare(r.X, p.X) && Compare(q.Y, p.Y) == Compare(r.Y, p.Y);
}

// Whether the direction p → d lies strictly inside the wedge swept counter-clockwise
// from p → s to p → e (s and e distinct from p; a half-plane when they are opposite).
inline bool InOpenWedge(Point2D p, Point2D s, Point2D e, Point2D d) {
    const int turn = Orient(p, s, e);
    if (turn > 0) {
        return Orient(p, s, d) > 0 && Orient(p, d, e) > 0;
    }
    if (turn < 0) {
        return !(Orient(p, e, d) >= 0 && Orient(p, d, s) >= 0);
    }
    if (SameWay(p, s, e)) {
        return d != p && !(Orient(p, s, d) == 0 && SameWay(p, s, d));
    }
    return Orient(p, s, d) > 0;
}

// An edge at a point: the far end of the edge, +1 when it leaves the point and −1
// when it arrives there, and the node it belongs to (−1 for an edge that passes
// through the point).
struct Ray {
    Point2D End;
    int Step;
    std::int32_t Node;
};

// Adds both halves of the edge q → r when it passes through p off its ends.
inline void AddThrough(Point2D q, Point2D r, Point2D p, std::vector<Ray>& rays) {
    if (q == p || r == p || Orient(q, r, p) != 0 || SameWay(p, q, r)) {
        return;
    }
    rays.push_back({r, 1, -1});
    rays.push_back({q, -1, -1});
}

// Sorts `rays` counter-clockwise from the direction p → s (rays along it first).
inline void SortFrom(Point2D p, Point2D s, std::vector<Ray>& rays) {
    const auto half = [&](Point2D d) {
        const int side = Orient(p, s, d);
        return side > 0 || (side == 0 && SameWay(p, s, d)) ? 0 : 1;
    };
    std::sort(rays.begin(), rays.end(), [&](const Ray& l, const Ray& r) {
        const int hl = half(l.End);
        const int hr = half(r.End);
        return hl != hr ? hl < hr : Orient(p, l.End, r.End) > 0;
    });
}

[[nodiscard]] inline bool SameDirection(Point2D p, Point2D q, Point2D r) {
    return Orient(p, q, r) == 0 && SameWay(p, q, r);
}

// The winding in the gap after each direction of the sorted `rays`, relative to
// the gap before the first (the total, 0: every visit leaves the point once and
// arrives once), through `visit(k, winding)` at the last ray k of each direction.
template <typename Visit>
inline void ForEachGap(Point2D p, const std::vector<Ray>& rays, Visit visit) {
    int winding = 0;
    for (std::size_t k = 0; k < rays.size(); ++k) {
        winding += rays[k].Step;
        if (k + 1 == rays.size() || !SameDirection(p, rays[k].End, rays[k + 1].End)) {
            visit(k, winding);
        }
    }
}

// Whether the corner of an ear at p, swept counter-clockwise from the direction
// towards s to the direction towards e, lies in the ring's region: no edge at the
// point enters it, and the winding across the edges at the point (`rays`) is
// highest in the gap it lies in (and not the same in every gap).
[[nodiscard]] inline bool CornerIsInterior(Point2D p, Point2D s, Point2D e, std::vector<Ray>& rays) {
    for (const Ray& ray : rays) {
        if (InOpenWedge(p, s, e, ray.End)) {
            return false;
        }
    }
    SortFrom(p, s, rays);
    int highest = 0;
    int lowest = 0;
    int corner = 0; // the gap after the edges along p → s, else the wrapping one
    ForEachGap(p, rays, [&](std::size_t k, int winding) {
        if (SameDirection(p, s, rays[k].End)) {
            corner = winding;
        }
        highest = std::max(highest, winding);
        lowest = std::min(lowest, winding);
    });
    return corner == highest && highest > lowest;
}

// The node whose outgoing edge starts the gap of the ring's region that the
// direction p → d lies in, at the point p of the sorted `rays`; −1 when no
// edge runs that way, the gap is not in the region, or it starts with an edge
// that passes through p.
[[nodiscard]] inline std::int32_t GapStart(Point2D p, Point2D d, std::vector<Ray>& rays) {
    for (const Ray& ray : rays) {
        if (SameDirection(p, d, ray.End)) {
            return -1;
        }
    }
    if (rays.empty()) {
        return -1;
    }
    SortFrom(p, d, rays);
    int highest = 0;
    int lowest = 0;
    ForEachGap(p, rays, [&](std::size_t, int winding) {
        highest = std::max(highest, winding);
        lowest = std::min(lowest, winding);
    });
    if (highest != 0 || lowest == 0) {
        return -1;
    }
    // The gap wraps round from the last direction to the first.
    const Point2D last = rays.back().End;
    for (auto k = rays.size(); k-- > 0 && SameDirection(p, last, rays[k].End);) {
        if (rays[k].Step > 0 && rays[k].Node >= 0) {
            return rays[k].Node;
        }
    }
    return -1;
}

} // namespace Ostrel::Math::detail::rays
