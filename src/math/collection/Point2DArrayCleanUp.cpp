// Point2DArray: removal of duplicate, straight-run and spike vertices, in place.
#include "ostrel/math/collection/Point2DArray.h"

#include "ostrel/math/core/Calc.h"
#include "ostrel/math/vector/Point.h"

#include "PointArrayInternal.h"

#include <cstddef>
#include <vector>

namespace Ostrel::Math {
namespace {

// Keeps the first point of every run of points that `same` pairs with the run's
// first point; with `loop` (and more than one point left) also drops a last point
// that `same` pairs with the first.
template <typename Same>
void RemoveRuns(std::vector<Point2D>& points, bool loop, Same same) {
    detail::RemoveConsecutive(points, same);
    if (loop && points.size() > 1 && same(points.front(), points.back())) {
        points.pop_back();
    }
}

// Walks the triples A, B, C of consecutive points and removes B wherever
// `remove(A, B, C)` holds, as a scan by position does: the open walk starts at
// the triple ending at point 2; the closed walk first tests the triples that wrap
// around the first point (B the last point, then B the first point). After a
// removal the walk goes on with A, C and the point after C, without returning to
// A. It stops once fewer than 3 points are left. One pass in linear time; whether
// anything was removed.
template <typename Remove>
bool RemoveTriples(std::vector<Point2D>& points, bool loop, Remove remove) {
    bool removed = false;
    if (loop) {
        while (points.size() >= 3 && remove(points[points.size() - 2], points.back(), points.front())) {
            points.pop_back();
            removed = true;
        }
        std::size_t first = 0;
        while (points.size() - first >= 3 && remove(points.back(), points[first], points[first + 1])) {
            ++first;
        }
        if (first > 0) {
            points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(first));
            removed = true;
        }
    }
    if (points.size() < 3) {
        return removed;
    }
    std::size_t kept = 2;
    std::size_t read = 2;
    for (; read < points.size() && kept + (points.size() - read) >= 3; ++read) {
        if (remove(points[kept - 2], points[kept - 1], points[read])) {
            points[kept - 1] = points[read];
            removed = true;
        } else {
            points[kept++] = points[read];
        }
    }
    for (; read < points.size(); ++read) {
        points[kept++] = points[read];
    }
    points.resize(kept);
    return removed;
}

} // namespace

void Point2DArray::RemoveContinueSamePoint(bool loop) {
    RemoveRuns(points, loop, [](Point2D a, Point2D b) { return a == b; });
}

void Point2DArray::RemoveContinueNearPoint(bool loop, double epsilon) {
    RemoveRuns(points, loop, [epsilon](Point2D a, Point2D b) { return (a - b).IsNear(epsilon); });
}

void Point2DArray::RemoveOnLinePoint(bool loop, double vectorEpsilon, double nearEpsilon) {
    RemoveTriples(points, loop, [vectorEpsilon, nearEpsilon](Point2D a, Point2D b, Point2D c) {
        if ((a - b).IsNear(nearEpsilon) || (c - b).IsNear(nearEpsilon)) {
            return true;
        }
        const double d = Point2D::Dot((a - b).UnitVector(), (b - c).UnitVector());
        return Calc::IsNearValue(d, 1.0, vectorEpsilon);
    });
}

void Point2DArray::RemovePricklePoint(bool loop) {
    // Each repetition removes at least one point, so there are fewer
    // repetitions than points.
    for (;;) {
        RemoveOnLinePoint(loop, 0.0, 0.001);
        if (points.size() < 3) {
            return;
        }
        const bool removed = RemoveTriples(points, loop, [](Point2D a, Point2D b, Point2D c) {
            bool inverted = false;
            return Point::IsParallelXY(b - a, c - b, inverted) && inverted;
        });
        if (!removed) {
            return;
        }
    }
}

} // namespace Ostrel::Math
