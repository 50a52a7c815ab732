// Curves from control points: Bezier chains and splines drawn as polylines, and outlines with arc
// spans measured or turned into Bezier chains.
#include "ostrel/math/collection/PointArray.h"

#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/curve/Bezier.h"
#include "ostrel/platform/Exceptions.h"

#include <cmath>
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
    for (int i = 0; i < Count();) {
        if (IsArcSpan(*this, isArc, i)) {
            const Point s = (*this)[i];
            const Point m = (*this)[i + 1];
            const Point e = (*this)[i + 2];
            Arc arc;
            if (arc.SetArcXY(s, e, m)) {
                sum += EdgeTerm(s, e);
                arcs.push_back(arc);
            } else {
                sum += EdgeTerm(s, m) + EdgeTerm(m, e);
            }
            i += 2;
            continue;
        }
        sum += EdgeTerm((*this)[i], (*this)[(i + 1) % Count()]);
        ++i;
    }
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
    for (int i = 0; i < Count();) {
        if (IsArcSpan(*this, isArc, i)) {
            const Point s = (*this)[i];
            const Point m = (*this)[i + 1];
            const Point e = (*this)[i + 2];
            Arc arc;
            if (arc.SetArcXY(s, e, m)) {
                const PointArray controls = arc.GetBezierPoint();
                for (int j = 0; j + 1 < controls.Count(); ++j) {
                    result.Add(controls[j]);
                }
            } else {
                for (const Point p : {s, s, m, m, m, e}) {
                    result.Add(p);
                }
            }
            i += 2;
            continue;
        }
        const Point a = (*this)[i];
        const Point b = (*this)[(i + 1) % Count()];
        for (const Point p : {a, a, b}) {
            result.Add(p);
        }
        ++i;
    }
    return result;
}

} // namespace Ostrel::Math
