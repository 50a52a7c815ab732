#pragma once

// Independent references for the region fuzz target: polygons on an integer
// grid, an exact simplicity test, the area of a region of grid rectangles by
// counting unit cells, and a plain point-in-polygon test with a tolerance.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace Ostrel::Fuzz {

/// A vertex on the integer grid.
struct GridPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

using GridRing = std::vector<GridPoint>;

/// The grid rectangle [x0, x1) × [y0, y1) in cells.
struct GridRectangle {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    [[nodiscard]] bool Covers(int x, int y) const { return x0 <= x && x < x1 && y0 <= y && y < y1; }
};

/// Grid coordinates run from 0 to this value.
inline constexpr int GridSize = 15;

/// Twice the signed area of the triangle a, b, c (exact).
inline std::int64_t Cross(GridPoint a, GridPoint b, GridPoint c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether c lies on the closed segment a–b (exact).
inline bool OnSegment(GridPoint a, GridPoint b, GridPoint c) {
    return Cross(a, b, c) == 0 && std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= c.y && c.y <= std::max(a.y, b.y);
}

/// Whether the closed segments a–b and c–d share a point (exact).
inline bool SegmentsMeet(GridPoint a, GridPoint b, GridPoint c, GridPoint d) {
    const std::int64_t d1 = Cross(c, d, a);
    const std::int64_t d2 = Cross(c, d, b);
    const std::int64_t d3 = Cross(a, b, c);
    const std::int64_t d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
        return true;
    }
    return OnSegment(c, d, a) || OnSegment(c, d, b) || OnSegment(a, b, c) || OnSegment(a, b, d);
}

/// Whether the ring is a simple polygon of non-zero area: no repeated vertex, no
/// straight or backward turn, and no two edges meeting except neighbours at their
/// shared vertex.
inline bool IsSimple(const GridRing& ring) {
    const std::size_t n = ring.size();
    if (n < 3) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const GridPoint a = ring[i];
        const GridPoint b = ring[(i + 1) % n];
        if (a == b || Cross(a, b, ring[(i + 2) % n]) == 0) {
            return false;
        }
        for (std::size_t j = i + 2; j < n; ++j) {
            if ((j + 1) % n == i) {
                continue;
            }
            if (SegmentsMeet(a, b, ring[j], ring[(j + 1) % n])) {
                return false;
            }
        }
    }
    return true;
}

/// The convex hull of the points, counter-clockwise, without collinear vertices.
inline GridRing ConvexHull(GridRing points) {
    std::sort(points.begin(), points.end(),
              [](GridPoint a, GridPoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) {
        return {};
    }
    GridRing hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) {
            --k;
        }
        hull[k++] = points[i];
    }
    const std::size_t lower = k + 1;
    for (std::size_t i = points.size() - 1; i > 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) {
            --k;
        }
        hull[k++] = points[i - 1];
    }
    hull.resize(k - 1);
    return hull.size() >= 3 ? hull : GridRing{};
}

/// The number of unit cells covered by the region that `inside(x, y)` tells for cell (x, y).
template <typename Inside>
int CountCells(Inside inside) {
    int cells = 0;
    for (int x = 0; x < GridSize; ++x) {
        for (int y = 0; y < GridSize; ++y) {
            cells += inside(x, y) ? 1 : 0;
        }
    }
    return cells;
}

/// Whether any rectangle of the list covers cell (x, y).
inline bool AnyCovers(const std::vector<GridRectangle>& rectangles, int x, int y) {
    return std::any_of(rectangles.begin(), rectangles.end(),
                       [&](const GridRectangle& r) { return r.Covers(x, y); });
}

/// A plan point.
struct Vertex {
    double x = 0.0;
    double y = 0.0;
};

/// A closed ring of plan points (the first not repeated).
using Ring = std::vector<Vertex>;

/// The signed area of the ring by the shoelace sum (counter-clockwise positive).
inline double ShoelaceArea(const Ring& ring) {
    double twice = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vertex a = ring[i];
        const Vertex b = ring[(i + 1) % ring.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return 0.5 * twice;
}

/// The centre of mass of the ring's area (the vertex average for a ring of no area).
inline Vertex Centroid(const Ring& ring) {
    double twice = 0.0;
    double x = 0.0;
    double y = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vertex a = ring[i];
        const Vertex b = ring[(i + 1) % ring.size()];
        const double cross = a.x * b.y - a.y * b.x;
        twice += cross;
        x += (a.x + b.x) * cross;
        y += (a.y + b.y) * cross;
    }
    if (twice == 0.0) {
        for (const Vertex v : ring) {
            x += v.x;
            y += v.y;
        }
        const auto n = static_cast<double>(std::max<std::size_t>(ring.size(), 1));
        return {x / n, y / n};
    }
    return {x / (3.0 * twice), y / (3.0 * twice)};
}

/// The distance from `p` to the nearest point of the ring's boundary.
inline double BoundaryDistance(const Ring& ring, Vertex p) {
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vertex a = ring[i];
        const Vertex b = ring[(i + 1) % ring.size()];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        const double t =
            length2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
    }
    return nearest;
}

/// Whether a ray from `p` towards +X crosses the ring's boundary an odd number of times.
inline bool OddCrossings(const Ring& ring, Vertex p) {
    bool odd = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vertex a = ring[i];
        const Vertex b = ring[(i + 1) % ring.size()];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            odd = !odd;
        }
    }
    return odd;
}

/// Whether `p` lies inside the ring or within `tolerance` of its boundary.
inline bool InsideOrOn(const Ring& ring, Vertex p, double tolerance) {
    return BoundaryDistance(ring, p) <= tolerance || OddCrossings(ring, p);
}

/// Whether `p` lies inside the ring farther than `tolerance` from its boundary.
inline bool StrictlyInside(const Ring& ring, Vertex p, double tolerance) {
    return BoundaryDistance(ring, p) > tolerance && OddCrossings(ring, p);
}

} // namespace Ostrel::Fuzz
