// PointArray: clean-up of near duplicates, straight runs and shallow curves, in place.
#include "ostrel/math/collection/PointArray.h"

#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Matrix.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace Ostrel::Math {
namespace {

constexpr double DefaultEpsilon = Calc::Epsilon;

// Removes each point that `isNear` finds near the point kept before it, so of
// every run of near points the first stays; calls `removed` with the position
// each removed point has at the moment of its removal. Afterwards, with `loop`
// and more than one point left, removes a last point near the first.
template <typename IsNear, typename Removed>
void RemoveRuns(std::vector<Point>& points, bool loop, IsNear isNear, Removed removed) {
    if (points.empty()) {
        return;
    }
    std::size_t kept = 1;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (isNear(points[kept - 1], points[i])) {
            removed(kept);
        } else {
            points[kept++] = points[i];
        }
    }
    points.resize(kept);
    if (loop && points.size() > 1 && isNear(points.back(), points.front())) {
        removed(points.size() - 1);
        points.pop_back();
    }
}

} // namespace

void PointArray::RemoveNearPoint(bool loop) {
    RemoveRuns(
        points, loop, [](Point a, Point b) { return (a - b).IsNear(DefaultEpsilon); }, [](std::size_t) {});
}

bool PointArray::RemoveNearPoint(bool loop, std::vector<int>& indexList) {
    bool any = false;
    RemoveRuns(
        points, loop, [](Point a, Point b) { return (a - b).IsNear(DefaultEpsilon); },
        [&](std::size_t position) {
            indexList.push_back(static_cast<int>(position));
            any = true;
        });
    return any;
}

void PointArray::RemoveNearPointXY(bool loop, double epsilon) {
    RemoveRuns(
        points, loop, [epsilon](Point a, Point b) { return (a - b).IsNearXY(epsilon); }, [](std::size_t) {});
}

namespace {

// Whether the middle point B of A, B, C goes: a near duplicate of a neighbour,
// or a continuation in the same direction (dot product of the unit directions
// within `epsilon` of 1).
bool IsOnLineMiddle(Point A, Point B, Point C, double epsilon) {
    if ((A - B).IsNear(DefaultEpsilon) || (C - B).IsNear(DefaultEpsilon)) {
        return true;
    }
    const double d = Point::Dot((A - B).UnitVector(), (B - C).UnitVector());
    return Calc::IsNearValue(d, 1.0, epsilon);
}

} // namespace

void PointArray::RemoveOnLinePoint(bool closed, double epsilon) {
    if (points.size() < 3) {
        return;
    }
    if (!closed) {
        // The triple walk from position 2: after a removal the same position is
        // tested again, so A is always the last point kept, B the candidate and
        // C the next point of the input. One pass; the ends always stay.
        std::size_t kept = 1;
        Point candidate = points[1];
        for (std::size_t k = 2; k < points.size(); ++k) {
            const Point C = points[k];
            if (!IsOnLineMiddle(points[kept - 1], candidate, C, epsilon)) {
                points[kept++] = candidate;
            }
            candidate = C;
        }
        points[kept++] = candidate;
        points.resize(kept);
        return;
    }
    // Closed: the triple A, B, C sits at positions i − 2, i − 1, i, wrapping
    // below 0. After a removal the same i is tested again, so A becomes the
    // predecessor of C; every step removes a point or advances, so the walk ends.
    const auto wrap = [this](std::ptrdiff_t position) {
        const auto count = static_cast<std::ptrdiff_t>(points.size());
        return static_cast<std::size_t>(position < 0 ? position + count : position);
    };
    std::ptrdiff_t i = 0;
    while (i < static_cast<std::ptrdiff_t>(points.size()) && points.size() >= 3) {
        const std::size_t b = wrap(i - 1);
        if (IsOnLineMiddle(points[wrap(i - 2)], points[b], points[static_cast<std::size_t>(i)], epsilon)) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(b));
        } else {
            ++i;
        }
    }
}

void PointArray::RemoveCurvePoint(double near) {
    RemoveOnLinePoint(false);
    // A pass tests B = points[i] between its neighbours and, after removing it,
    // skips the old C (it becomes the next A untested). Each repeated pass
    // removes at least one point, so at most Count passes run.
    bool removed = true;
    while (removed && points.size() >= 3) {
        removed = false;
        std::vector<Point> kept;
        kept.reserve(points.size());
        kept.push_back(points[0]);
        std::size_t k = 1;
        while (k + 1 < points.size()) {
            const Point A = kept.back();
            const Point B = points[k];
            const Point C = points[k + 1];
            const Point chord = C - A;
            if (Line::Distance(A, C, B) < near && Point::Dot(chord, B - A) >= 0.0 &&
                Point::Dot(chord, C - B) >= 0.0) {
                kept.push_back(C);
                k += 2;
                removed = true;
            } else {
                kept.push_back(B);
                k += 1;
            }
        }
        kept.insert(kept.end(), points.begin() + static_cast<std::ptrdiff_t>(k), points.end());
        points = std::move(kept);
    }
}

void PointArray::RemoveSamePoint() {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point p = points[i];
        const auto rest = points.begin() + static_cast<std::ptrdiff_t>(i + 1);
        points.erase(std::remove_if(rest, points.end(), [p](Point q) { return q.IsNear(p, DefaultEpsilon); }),
                     points.end());
    }
}

void PointArray::RemovePoint(Point p) {
    std::erase_if(points, [p](Point q) { return q.IsNear(p, DefaultEpsilon); });
}

void PointArray::RemovePoint(Point s, Point e) {
    std::erase_if(points, [s, e](Point q) { return Line::IsOnLine(s, e, q, DefaultEpsilon); });
}

void PointArray::RemovePointXY(Point p, const Matrix& mat) {
    const Point mapped = p * mat;
    std::erase_if(points, [&](Point q) { return (q * mat - mapped).IsNearXY(DefaultEpsilon); });
}

void PointArray::RemovePointTail(Point p) {
    const auto last =
        std::find_if(points.rbegin(), points.rend(), [p](Point q) { return q.IsNear(p, DefaultEpsilon); });
    if (last != points.rend()) {
        points.erase(std::prev(last.base()), points.end());
    }
}

namespace {

// Removes interior points for which `remove(kept predecessor, point, next)`
// holds, testing the same position again after a removal; the first and the
// last point stay.
template <typename Remove>
void RemoveInterior(std::vector<Point>& points, Remove remove) {
    if (points.size() < 3) {
        return;
    }
    std::size_t kept = 1;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        if (!remove(points[kept - 1], points[i], points[i + 1])) {
            points[kept++] = points[i];
        }
    }
    points[kept++] = points.back();
    points.resize(kept);
}

} // namespace

void PointArray::Simplification(double epsilon) {
    RemoveInterior(points, [epsilon](Point prev, Point p, Point next) {
        return p.IsNear(next, epsilon) && p.IsNear(prev, epsilon);
    });
    RemoveInterior(points,
                   [](Point prev, Point p, Point next) { return Point::Angle(next - p, p - prev) < 0.001; });
}

void PointArray::RoundAndUnionPoints(int digits, double epsilon, bool edge) {
    for (Point& p : points) {
        p.Round(digits);
    }
    // Walking down from the end, a point goes when it is near its predecessor,
    // which is still in place then: each decision reads the rounded originals.
    if (!points.empty()) {
        Point previous = points.front();
        std::size_t kept = 1;
        for (std::size_t k = 1; k < points.size(); ++k) {
            const Point current = points[k];
            if (!current.IsNear(previous, epsilon)) {
                points[kept++] = current;
            }
            previous = current;
        }
        points.resize(kept);
    }
    if (edge && points.size() > 2 && points.front().IsNear(points.back(), epsilon)) {
        points.erase(points.begin());
    }
}

} // namespace Ostrel::Math
