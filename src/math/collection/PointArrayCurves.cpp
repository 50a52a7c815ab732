// Curves from control points: Bezier chains and splines drawn as polylines, and outlines with arc
// spans measured or turned into Bezier chains.
#include "ostrel/math/collection/PointArray.h"

#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/curve/Bezier.h"
#include "ostrel/platform/Exceptions.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace Ostrel::Math {
namespace {

/// The largest per-span segment count a chain is drawn with.
constexpr int MaximumSpanCount = 1 << 20;

/// Appends the interior points of `span` at j/n, j = 1 … n − 1.
void AddInterior(PointArray& result, const Bezier& span, int n) {
    for (int j = 1; j < n; ++j) {
        result.Add(span.Lerp(static_cast<double>(j) / n));
    }
}

/// The chain drawn with `count(span)` segments per span.
template <class Count>
PointArray DrawChain(const PointArray& points, bool closed, Count count) {
    PointArray result;
    if (points.Count() == 0) {
        return result;
    }
    result.Add(points[0]);
    for (int k = 3; k - 2 < points.Count(); k += 3) {
        if (k - 1 < points.Count()) {
            const bool hasEnd = k < points.Count();
            const Point end = hasEnd ? points[k] : (closed ? points[0] : points[k - 1]);
            const Bezier span(points[k - 3], end, points[k - 2], points[k - 1]);
            AddInterior(result, span, count(span));
            if (hasEnd || !closed) {
                result.Add(end);
            }
        } else if (closed) {
            const Bezier span(points[k - 3], points[0], points[k - 2], points[0]);
            AddInterior(result, span, count(span));
        } else {
            result.Add(points[k - 2]);
        }
    }
    return result;
}

PointArray DrawChain(const PointArray& points, bool closed, int divideCount) {
    if (divideCount > MaximumSpanCount) {
        throw System::ArgumentOutOfRangeException("divideCount",
                                                  "more segments per span than a chain is drawn with");
    }
    return DrawChain(points, closed, [divideCount](const Bezier&) { return divideCount; });
}

/// The three points of an arc span starting at i, when `isArc` flags its middle and end point.
bool IsArcSpan(const PointArray& points, const std::vector<bool>& isArc, int i) {
    const auto flagged = [&isArc](int at) {
        return static_cast<std::size_t>(at) < isArc.size() && isArc[static_cast<std::size_t>(at)];
    };
    return i + 2 < points.Count() && flagged(i + 1) && flagged(i + 2);
}

/// Walks the closed outline's spans: `arcSpan(s, m, e, arc)` for three points flagged as an arc
/// (`arc` null where they make none), `edge(a, b)` for a straight edge (point 0 after the last).
template <class ArcSpan, class Edge>
void ForEachSpan(const PointArray& points, const std::vector<bool>& isArc, ArcSpan arcSpan, Edge edge) {
    for (int i = 0; i < points.Count();) {
        if (IsArcSpan(points, isArc, i)) {
            Arc arc;
            const bool exists = arc.SetArcXY(points[i], points[i + 2], points[i + 1]);
            arcSpan(points[i], points[i + 1], points[i + 2], exists ? &arc : nullptr);
            i += 2;
        } else {
            edge(points[i], points[(i + 1) % points.Count()]);
            ++i;
        }
    }
}

/// Twice the signed area term of the straight edge from a to b.
double EdgeTerm(Point a, Point b) {
    return (b.Y + a.Y) * (a.X - b.X);
}

} // namespace

PointArray PointArray::BezierToPolyline(bool closed, int divideCount) const {
    if (divideCount == 0) {
        return BezierToPolyline(closed, static_cast<const DivideSetting*>(nullptr));
    }
    return DrawChain(*this, closed, divideCount);
}

PointArray PointArray::BezierToPolyline(bool closed, const DivideSetting* divideSetting) const {
    return DrawChain(*this, closed,
                     [divideSetting](const Bezier& span) { return span.GetDivideCount(divideSetting); });
}

PointArray PointArray::BezierToPolyline(bool closed) const {
    return BezierToPolyline(closed, static_cast<const DivideSetting*>(nullptr));
}

PointArray PointArray::BezierToMaxPolyline(bool closed) const {
    return DrawChain(*this, closed, Bezier::DivideMaxCount);
}

PointArray PointArray::BezierToMinPolyline(bool closed) const {
    return DrawChain(*this, closed, Bezier::DivideMinCount);
}

PointArray PointArray::SplineToBezier(bool closed) const {
    const int n = Count();
    if (n <= 2) {
        return *this;
    }
    const auto at = [this, n](int i) { return (*this)[(i % n + n) % n]; };
    PointArray result;
    result.Add(at(0));
    const int spans = closed ? n : n - 1;
    for (int i = 0; i < spans; ++i) {
        const Point a = at(i);
        const Point b = at(i + 1);
        const Point before = closed || i > 0 ? at(i - 1) : a;
        const Point after = closed || i + 2 < n ? at(i + 2) : b;
        result.Add(a + (b - before) / 6.0);
        result.Add(b - (after - a) / 6.0);
        if (!closed || i + 1 < n) {
            result.Add(b);
        }
    }
    return result;
}

PointArray PointArray::SplineToPolyline(bool closed, const DivideSetting* divideSetting) const {
    return SplineToBezier(closed).BezierToPolyline(closed, divideSetting);
}

PointArray PointArray::SplineToMaxPolyline(bool closed) const {
    return SplineToBezier(closed).BezierToMaxPolyline(closed);
}

PointArray PointArray::SplineToMinPolyline(bool closed) const {
    return SplineToBezier(closed).BezierToMinPolyline(closed);
}

double PointArray::AreaXY(const std::vector<bool>& isArc) const {
    if (Count() < 3) {
        return 0.0;
    }
    double sum = 0;
    std::vector<Arc> arcs;
    ForEachSpan(
        *this, isArc,
        [&](Point s, Point m, Point e, const Arc* arc) {
            if (arc != nullptr) {
                sum += EdgeTerm(s, e);
                arcs.push_back(*arc);
            } else {
                sum += EdgeTerm(s, m) + EdgeTerm(m, e);
            }
        },
        [&](Point a, Point b) { sum += EdgeTerm(a, b); });
    double area = std::abs(sum * 0.5);
    const bool clockwise = IsClockwiseXY();
    for (const Arc& arc : arcs) {
        const bool bulgesOut = (arc.Normal.Z > 0) != clockwise;
        area += bulgesOut ? arc.AreaOfChord() : -arc.AreaOfChord();
    }
    return area;
}

PointArray PointArray::AreaXYToBezier(const std::vector<bool>& isArc) const {
    PointArray result;
    const auto add = [&result](std::initializer_list<Point> points) {
        for (const Point p : points) {
            result.Add(p);
        }
    };
    ForEachSpan(
        *this, isArc,
        [&](Point s, Point m, Point e, const Arc* arc) {
            if (arc == nullptr) {
                add({s, s, m, m, m, e});
                return;
            }
            // The arc's spans without its final end point, which the next span writes.
            const PointArray controls = arc->GetBezierPoint();
            for (int j = 0; j + 1 < controls.Count(); ++j) {
                result.Add(controls[j]);
            }
        },
        [&](Point a, Point b) {
            add({a, a, b});
        });
    return result;
}

} // namespace Ostrel::Math
