// Tests of a ring and of a triangle against it, for rings the ear clipper cannot
// finish.
#include "Point2DArrayTriangulationCheck.h"

#include "ExactOrientation.h"
#include "RegionCheckParts.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Ostrel::Math::detail {

bool SegmentsCross(Point2D p, Point2D q, Point2D r, Point2D s) {
    const int pr = ExactOrientation(p, q, r);
    const int ps = ExactOrientation(p, q, s);
    if (pr == 0 || ps == 0 || pr == ps) {
        return false;
    }
    const int rp = ExactOrientation(r, s, p);
    const int rq = ExactOrientation(r, s, q);
    return rp != 0 && rq != 0 && rp != rq;
}

namespace {

bool StrictlyInside(Point2D a, Point2D b, Point2D c, Point2D p) {
    return ExactOrientation(a, b, p) > 0 && ExactOrientation(b, c, p) > 0 && ExactOrientation(c, a, p) > 0;
}

bool OnSegment(Point2D p, Point2D q, Point2D r) {
    return ExactOrientation(p, q, r) == 0 && std::min(p.X, q.X) <= r.X && r.X <= std::max(p.X, q.X) &&
           std::min(p.Y, q.Y) <= r.Y && r.Y <= std::max(p.Y, q.Y);
}

// Whether the segment p–q passes through the inside of the triangle a, b, c: an end
// inside, a side crossed, or a stretch between two points where it meets the
// triangle's boundary (its ends, corners it passes through) running inside.
bool EntersTriangle(Point2D a, Point2D b, Point2D c, Point2D p, Point2D q) {
    if (StrictlyInside(a, b, c, p) || StrictlyInside(a, b, c, q)) {
        return true;
    }
    if (SegmentsCross(p, q, a, b) || SegmentsCross(p, q, b, c) || SegmentsCross(p, q, c, a)) {
        return true;
    }
    Point2D contacts[5];
    int count = 0;
    for (const Point2D corner : {a, b, c}) {
        if (OnSegment(p, q, corner)) {
            contacts[count++] = corner;
        }
    }
    for (const Point2D end : {p, q}) {
        if (ExactOrientation(a, b, end) >= 0 && ExactOrientation(b, c, end) >= 0 &&
            ExactOrientation(c, a, end) >= 0) {
            contacts[count++] = end;
        }
    }
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (StrictlyInside(a, b, c, (contacts[i] + contacts[j]) / 2.0)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool TriangleInRegion(std::span<const Point2D> points, Point2D a, Point2D b, Point2D c) {
    const std::size_t n = points.size();
    const Point2D centroid = (a + b + c) / 3.0;
    int winding = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const Point2D p = points[k];
        const Point2D q = points[k + 1 < n ? k + 1 : 0];
        if (EntersTriangle(a, b, c, p, q)) {
            return false;
        }
        winding += WindingStep(p, q, centroid);
    }
    return winding != 0;
}

} // namespace Ostrel::Math::detail
