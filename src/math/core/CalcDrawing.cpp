// The planar members of Calc on the platform's drawing types.
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/core/detail/FloatNarrowing.h"

#include "ostrel/platform/Exceptions.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace Ostrel::Math {

using System::Drawing::PointF;
using System::Drawing::RectangleF;

namespace {

using detail::NarrowToFloat;

// The float difference a − b. One float operation is the exact result rounded
// once to float, the same as the difference taken in double and then rounded.
PointF Difference(PointF a, PointF b) {
    return {a.X - b.X, a.Y - b.Y};
}

// The direction tolerance as a float, for the single-precision parallel test.
constexpr float VectorEpsilonF = static_cast<float>(Calc::VectorEpsilon);

// Margin of the infinite-line clip, the float 0.05 widened to double.
constexpr double ClipMargin = static_cast<double>(0.05f);
// Half-width of the band around a corner in which a side crossing and an edge
// crossing are one and the same.
constexpr float CornerBand = 0.05f;

// The rectangle's bounds: x1 and y1 are the float sums X + Width, Y + Height.
struct Bounds {
    double x0;
    double x1;
    double y0;
    double y1;
};

Bounds BoundsOf(RectangleF range) {
    return {range.X, range.Right(), range.Y, range.Bottom()};
}

bool InRange(double value, double lo, double hi) {
    return lo <= value && value <= hi;
}

// Whether lo ≤ c ≤ hi or hi ≤ c ≤ lo.
bool Spans(double a, double b, double c) {
    return (a <= c && c <= b) || (b <= c && c <= a);
}

// Whether a ray at `start` moving with `step` along one axis reaches `c`.
bool Reaches(double start, double step, double c) {
    return (start <= c && step > 0.0) || (start >= c && step < 0.0);
}

// A slanted line y = k·x + b with float slope and intercept.
struct Line {
    float k;
    float b;

    // The line through `p` along `v`; v.X must not be zero.
    static Line Through(PointF p, PointF v) {
        const float k = v.Y / v.X;
        return {k, NarrowToFloat(static_cast<double>(p.Y) - static_cast<double>(p.X) * k)};
    }

    [[nodiscard]] double YAt(double x) const { return static_cast<double>(k) * x + b; }
    [[nodiscard]] double XAt(double y) const { return (y - b) / static_cast<double>(k); }
};

// Whether the piece of line through `p` along `d` meets the bounds `r`, given
// whether the piece reaches a vertical edge (`reachesX(x)`) or a horizontal edge
// (`reachesY(y)`): a segment spans the edge, a ray heads towards it, an infinite
// line always reaches it.
template <typename ReachesX, typename ReachesY>
bool MeetsBounds(const Bounds& r, PointF p, PointF d, ReachesX reachesX, ReachesY reachesY) {
    if (d.X == 0.0f && d.Y == 0.0f) {
        return false;
    }
    if (d.X == 0.0f) {
        return (reachesY(r.y1) || reachesY(r.y0)) && InRange(p.X, r.x0, r.x1);
    }
    if (d.Y == 0.0f) {
        return (reachesX(r.x0) || reachesX(r.x1)) && InRange(p.Y, r.y0, r.y1);
    }
    const Line line = Line::Through(p, d);
    return (reachesX(r.x0) && InRange(line.YAt(r.x0), r.y0, r.y1)) ||
           (reachesX(r.x1) && InRange(line.YAt(r.x1), r.y0, r.y1)) ||
           (reachesY(r.y1) && InRange(line.XAt(r.y1), r.x0, r.x1)) ||
           (reachesY(r.y0) && InRange(line.XAt(r.y0), r.x0, r.x1));
}

// Whether the float values lie within `band` of each other.
bool WithinBand(float a, float b, float band) {
    return std::abs(a - b) <= band;
}

// The clip of a slanted line (v.X ≠ 0, v.Y ≠ 0) to the rectangle widened by the
// margin, in the order the sides are tried: x0, x1, y1, y0.
//
// A line that passes within the corner band crosses a vertical side and a
// horizontal edge at nearly the same point; the edge crossing is then skipped so
// that the corner is not counted twice. It is skipped only when it lies in that
// band itself, that is within 0.05 of the same corner: a shallow line can cross
// the side near a corner and still leave through the edge far away from it.
bool ClipSlantedLine(const Bounds& r, PointF p, PointF v, PointF& sp, PointF& ep) {
    const Line line = Line::Through(p, v);
    const double m = ClipMargin;
    bool hasS = false;
    bool hasE = false;
    bool nearY1 = false;
    bool nearY0 = false;
    float cornerX = 0.0f; // X of the side crossing that lies in a corner band

    const auto side = [&](float x) {
        const float y = NarrowToFloat(line.YAt(x));
        if (!InRange(y, r.y0 - m, r.y1 + m)) {
            return;
        }
        if (!hasS) {
            sp = {x, y};
            hasS = true;
        } else {
            ep = {x, y};
            hasE = true;
        }
        if (WithinBand(y, static_cast<float>(r.y1), CornerBand)) {
            nearY1 = true;
            cornerX = x;
        }
        if (WithinBand(y, static_cast<float>(r.y0), CornerBand)) {
            nearY0 = true;
            cornerX = x;
        }
    };
    // Returns true when the crossing completed the clip.
    const auto edge = [&](float y, bool nearEdge) {
        const float x = NarrowToFloat(line.XAt(y));
        if (nearEdge && WithinBand(x, cornerX, CornerBand)) {
            return false;
        }
        if (!InRange(x, r.x0 - m, r.x1 + m)) {
            return false;
        }
        if (!hasS) {
            sp = {x, y};
            hasS = true;
            return false;
        }
        ep = {x, y};
        hasE = true;
        return true;
    };

    side(static_cast<float>(r.x0));
    side(static_cast<float>(r.x1));
    if (!hasE && !edge(static_cast<float>(r.y1), nearY1)) {
        (void)edge(static_cast<float>(r.y0), nearY0);
    }

    if (!hasS) {
        return false;
    }
    if (!hasE && (nearY0 || nearY1)) {
        ep = sp; // the line only touches a corner
        hasE = true;
    }
    return hasE;
}

// The clip of a horizontal ray (v.Y == 0): it meets the rectangle only inside
// the band of its rows.
bool ClipHorizontalRay(const Bounds& r, PointF p, PointF v, PointF& sp, PointF& ep) {
    const auto x0 = static_cast<float>(r.x0);
    const auto x1 = static_cast<float>(r.x1);
    const bool inBand = InRange(p.Y, r.y0, r.y1);
    if (p.X <= x0 && v.X > 0.0f && inBand) {
        sp = {x0, p.Y};
    } else if (p.X >= x1 && v.X < 0.0f && inBand) {
        sp = {x1, p.Y};
    }
    float exitX = 0.0f;
    if (p.X >= x0 && v.X < 0.0f) {
        exitX = x0;
    } else if (p.X <= x1 && v.X > 0.0f) {
        exitX = x1;
    } else {
        return false;
    }
    if (!inBand) {
        return false;
    }
    ep = {exitX, p.Y};
    return true;
}

// The clip of a vertical ray (v.X == 0): it meets the rectangle only inside the
// band of its columns.
bool ClipVerticalRay(const Bounds& r, PointF p, PointF v, PointF& sp, PointF& ep) {
    const auto y0 = static_cast<float>(r.y0);
    const auto y1 = static_cast<float>(r.y1);
    const bool inBand = InRange(p.X, r.x0, r.x1);
    if (p.Y >= y1 && v.Y < 0.0f && inBand) {
        sp = {p.X, y1};
    } else if (p.Y <= y0 && v.Y > 0.0f && inBand) {
        sp = {p.X, y0};
    }
    float exitY = 0.0f;
    if (p.Y <= y1 && v.Y > 0.0f) {
        exitY = y1;
    } else if (p.Y >= y0 && v.Y < 0.0f) {
        exitY = y0;
    } else {
        return false;
    }
    if (!inBand) {
        return false;
    }
    ep = {p.X, exitY};
    return true;
}

// The clip of a slanted ray through the float slope and intercept of its line:
// the entry on a side or else an edge, the exit likewise.
bool ClipSlantedRay(const Bounds& r, PointF p, PointF v, PointF& sp, PointF& ep) {
    const auto x0 = static_cast<float>(r.x0);
    const auto x1 = static_cast<float>(r.x1);
    const auto y0 = static_cast<float>(r.y0);
    const auto y1 = static_cast<float>(r.y1);
    const Line line = Line::Through(p, v);
    // The crossing with a vertical side, written to `out` when it lies on the side.
    const auto sideCrossing = [&](float x, PointF& out) {
        const float y = NarrowToFloat(line.YAt(x));
        if (!InRange(y, r.y0, r.y1)) {
            return false;
        }
        out = {x, y};
        return true;
    };
    // The crossing with a horizontal edge, written to `out` when it lies on the edge.
    const auto edgeCrossing = [&](float y, PointF& out) {
        const float x = NarrowToFloat(line.XAt(y));
        if (!InRange(x, r.x0, r.x1)) {
            return false;
        }
        out = {x, y};
        return true;
    };

    // Entry. When none is found the ray starts inside (or misses) and `sp` stays `p`.
    bool entered = false;
    if (p.X <= x0 && v.X > 0.0f) {
        entered = sideCrossing(x0, sp);
    } else if (p.X >= x1 && v.X < 0.0f) {
        entered = sideCrossing(x1, sp);
    }
    if (!entered) {
        if (p.Y >= y1 && v.Y < 0.0f) {
            (void)edgeCrossing(y1, sp);
        } else if (p.Y <= y0 && v.Y > 0.0f) {
            (void)edgeCrossing(y0, sp);
        }
    }

    // Exit.
    bool sideApplies = false;
    bool left = false;
    if (p.X >= x0 && v.X < 0.0f) {
        sideApplies = true;
        left = sideCrossing(x0, ep);
    } else if (p.X <= x1 && v.X > 0.0f) {
        sideApplies = true;
        left = sideCrossing(x1, ep);
    }
    if (sideApplies && left) {
        return true;
    }
    if (p.Y <= y1 && v.Y > 0.0f) {
        return edgeCrossing(y1, ep);
    }
    if (p.Y >= y0 && v.Y < 0.0f) {
        return edgeCrossing(y0, ep);
    }
    return false;
}

} // namespace

System::Drawing::RectangleF Calc::Range(PointF point1, PointF point2) {
    const float x = point1.X < point2.X ? point1.X : point2.X;
    const float y = point1.Y < point2.Y ? point1.Y : point2.Y;
    return {x, y, std::abs(point1.X - point2.X), std::abs(point1.Y - point2.Y)};
}

System::Drawing::Rectangle Calc::Range(System::Drawing::Point point1, System::Drawing::Point point2) {
    // The span is taken modulo 2^32 so that extreme coordinates cannot overflow.
    const auto span = [](std::int32_t a, std::int32_t b) {
        const std::uint32_t larger = static_cast<std::uint32_t>(a < b ? b : a);
        const std::uint32_t smaller = static_cast<std::uint32_t>(a < b ? a : b);
        return static_cast<std::int32_t>(larger - smaller);
    };
    const std::int32_t x = point1.X < point2.X ? point1.X : point2.X;
    const std::int32_t y = point1.Y < point2.Y ? point1.Y : point2.Y;
    return {x, y, span(point1.X, point2.X), span(point1.Y, point2.Y)};
}

float Calc::Dot(PointF v1, PointF v2) {
    return NarrowToFloat(static_cast<double>(v1.Y) * v2.Y + static_cast<double>(v1.X) * v2.X);
}

float Calc::Dot(PointF sp1, PointF ep1, PointF sp2, PointF ep2) {
    return Dot(Difference(ep1, sp1), Difference(ep2, sp2));
}

float Calc::Cross(PointF v1, PointF v2) {
    return NarrowToFloat(static_cast<double>(v1.X) * v2.Y - static_cast<double>(v1.Y) * v2.X);
}

float Calc::Cross(PointF sp1, PointF ep1, PointF sp2, PointF ep2) {
    return Cross(Difference(ep1, sp1), Difference(ep2, sp2));
}

double Calc::Distance(PointF p1, PointF p2) {
    const PointF d = Difference(p2, p1);
    const double dx = d.X;
    const double dy = d.Y;
    return std::sqrt(dx * dx + dy * dy);
}

bool Calc::IsParallel(PointF sp1, PointF ep1, PointF sp2, PointF ep2, bool& isInversion) {
    const float d = Dot(sp1, ep1, sp2, ep2);
    const float length = NarrowToFloat(Distance(sp1, ep1) * Distance(sp2, ep2));
    if (IsNearValue(d, length, VectorEpsilonF)) {
        isInversion = false;
        return true;
    }
    if (IsNearValue(d, -length, VectorEpsilonF)) {
        isInversion = true;
        return true;
    }
    return false;
}

bool Calc::GetCrossPoint(PointF sp1, PointF ep1, PointF sp2, PointF ep2, PointF& point) {
    const PointF d1 = Difference(ep1, sp1);
    const PointF d2 = Difference(ep2, sp2);
    if (d1.X == 0.0f) {
        if (d2.X == 0.0f || d1.Y == 0.0f) {
            return false;
        }
        const Line line2 = Line::Through(sp2, d2);
        point = {sp1.X, NarrowToFloat(line2.YAt(sp1.X))};
        return true;
    }
    if (d2.X == 0.0f) {
        if (d2.Y == 0.0f) {
            return false;
        }
        const Line line1 = Line::Through(sp1, d1);
        point = {sp2.X, NarrowToFloat(line1.YAt(sp2.X))};
        return true;
    }
    const Line line1 = Line::Through(sp1, d1);
    const Line line2 = Line::Through(sp2, d2);
    if (line1.k == line2.k) {
        return false;
    }
    const float x =
        NarrowToFloat((static_cast<double>(line2.b) - line1.b) / (static_cast<double>(line1.k) - line2.k));
    point = {x, NarrowToFloat(line1.YAt(x))};
    return true;
}

PointF Calc::GetNearPoint(PointF sp, PointF ep, PointF p) {
    return NarrowToFloat(Distance(ep, p)) < NarrowToFloat(Distance(sp, p)) ? ep : sp;
}

PointF Calc::GetFarPoint(PointF sp, PointF ep, PointF p) {
    return NarrowToFloat(Distance(ep, p)) > NarrowToFloat(Distance(sp, p)) ? ep : sp;
}

System::Drawing::Point Calc::LParamToPoint(std::intptr_t lParam) {
    if (lParam < std::numeric_limits<std::int32_t>::min() ||
        lParam > std::numeric_limits<std::int32_t>::max()) {
        throw System::OverflowException();
    }
    const auto bits = static_cast<std::uint32_t>(lParam);
    const auto x = static_cast<std::int16_t>(static_cast<std::uint16_t>(bits & 0xFFFFu));
    const auto y = static_cast<std::int16_t>(static_cast<std::uint16_t>(bits >> 16));
    return {x, y};
}

bool Calc::OnLineSegment(PointF sp, PointF ep, PointF p) {
    if (p == sp || p == ep) {
        return true;
    }
    const double length = Distance(sp, ep);
    const double d = Distance(sp, p);
    if (length < Epsilon) {
        return false;
    }
    // Nearness is measured as the distance from the line, |cross| / length; a test
    // on the dot product alone accepts points well off the line once the
    // coordinates are large enough for float rounding to swallow the offset.
    if (Dot(sp, ep, sp, p) < 0.0f) {
        return false; // behind sp
    }
    if (!(std::abs(static_cast<double>(Cross(sp, ep, sp, p))) / length < Epsilon)) {
        return false;
    }
    return IsNearValue(d, length) || d < length;
}

bool Calc::Contains(PointF trip1, PointF trip2, PointF trip3, PointF p) {
    if (OnLineSegment(trip1, trip2, p) || OnLineSegment(trip2, trip3, p) || OnLineSegment(trip3, trip1, p)) {
        return true;
    }
    if (trip1 == trip2 || trip2 == trip3 || trip3 == trip1) {
        return false;
    }
    const float c1 = Cross(trip1, trip2, trip1, p);
    const float c2 = Cross(trip2, trip3, trip2, p);
    const float c3 = Cross(trip3, trip1, trip3, p);
    return (c1 > 0.0f && c2 > 0.0f && c3 > 0.0f) || (c1 < 0.0f && c2 < 0.0f && c3 < 0.0f);
}

bool Calc::Contains(std::span<const PointF> range, PointF p) {
    switch (range.size()) {
    case 0:
        return false;
    case 1:
        return range[0] == p;
    case 2:
        return OnLineSegment(range[0], range[1], p);
    case 3:
        return Contains(range[0], range[1], range[2], p);
    default:
        break;
    }
    if (IsExistsSamePoint(range) || !IsClockwise(range, false, false)) {
        return false;
    }
    for (std::size_t i = 1; i + 1 < range.size(); ++i) {
        if (Contains(range[0], range[i], range[i + 1], p)) {
            return true;
        }
    }
    return false;
}

bool Calc::Contains(RectangleF range, PointF sp, PointF ep) {
    return range.Contains(sp) && range.Contains(ep);
}

bool Calc::IsRectBContainedRectA(RectangleF rectA, RectangleF rectB) {
    rectA.Inflate(EpsilonF, EpsilonF);
    return rectA.Contains(rectB);
}

bool Calc::IsExistsSamePoint(std::span<const PointF> points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            if (points[i] == points[j]) {
                return true;
            }
        }
    }
    return false;
}

bool Calc::IsClockwise(std::span<const PointF> points, bool strict, bool anti) {
    const std::size_t n = points.size();
    if (n < 2) {
        return false;
    }
    bool positive = false;
    for (std::size_t i = 2; i <= n; ++i) {
        const PointF a = points[i - 2];
        const PointF b = points[i - 1];
        const PointF c = i == n ? points[0] : points[i];
        const bool turn = Cross(a, b, b, c) > 0.0f;
        if (i == 2) {
            positive = turn;
        } else if (turn != positive) {
            return false;
        }
    }
    if (!strict) {
        return true;
    }
    return anti ? !positive : positive;
}

int Calc::IsClockwiseSquareTwisted(PointF point1, PointF point2, PointF point3, PointF point4) {
    const PointF edges[] = {Difference(point2, point1), Difference(point3, point2),
                            Difference(point4, point3), Difference(point1, point4)};
    int positives = 0;
    int code = 0;
    for (int corner = 1; corner <= 4; ++corner) {
        const PointF e = edges[corner - 1];
        const PointF f = edges[corner % 4];
        if (static_cast<double>(e.X) * f.Y - static_cast<double>(e.Y) * f.X > 0.0) {
            ++positives;
            if (positives == 1) {
                code = corner;
            } else if (corner == 4 && positives == 2 && code == 1) {
                code = 4; // the pair of turns 4 and 1
            }
        }
    }
    if (positives == 2) {
        return code;
    }
    return positives >= 3 ? -1 : 0;
}

bool Calc::IsIntersectsBWithA(std::span<const PointF> rangeA, std::span<const PointF> rangeB) {
    if (IsExistsSamePoint(rangeA) || !IsClockwise(rangeA, false, false)) {
        return false;
    }
    for (const PointF p : rangeB) {
        if (Contains(rangeA, p)) {
            return true;
        }
    }
    return false;
}

bool Calc::Intersects(std::span<const PointF> rangeA, std::span<const PointF> rangeB) {
    return IsIntersectsBWithA(rangeA, rangeB) || IsIntersectsBWithA(rangeB, rangeA);
}

bool Calc::Intersects(RectangleF range, PointF sp, PointF ep) {
    if (range.Contains(sp) || range.Contains(ep)) {
        return true;
    }
    return MeetsBounds(
        BoundsOf(range), sp, Difference(ep, sp), [&](double x) { return Spans(sp.X, ep.X, x); },
        [&](double y) { return Spans(sp.Y, ep.Y, y); });
}

bool Calc::IntersectsRay(RectangleF range, PointF p, PointF v) {
    if (range.Contains(p)) {
        return true;
    }
    return MeetsBounds(
        BoundsOf(range), p, v, [&](double x) { return Reaches(p.X, v.X, x); },
        [&](double y) { return Reaches(p.Y, v.Y, y); });
}

bool Calc::IntersectsXline(RectangleF range, PointF p, PointF v) {
    if (range.Contains(p)) {
        return true;
    }
    const auto always = [](double) { return true; };
    return MeetsBounds(BoundsOf(range), p, v, always, always);
}

bool Calc::GetClipRayLine(RectangleF range, PointF p, PointF v, PointF& sp, PointF& ep) {
    sp = p;
    ep = p;
    if (v.X == 0.0f && v.Y == 0.0f) {
        return false;
    }
    const Bounds r = BoundsOf(range);
    if (v.Y == 0.0f) {
        return ClipHorizontalRay(r, p, v, sp, ep);
    }
    if (v.X == 0.0f) {
        return ClipVerticalRay(r, p, v, sp, ep);
    }
    return ClipSlantedRay(r, p, v, sp, ep);
}

bool Calc::GetClipXLine(RectangleF range, PointF p, PointF v, PointF& sp, PointF& ep) {
    sp = p;
    ep = p;
    const Bounds r = BoundsOf(range);
    const double m = ClipMargin;
    if (v.X == 0.0f) {
        if (v.Y == 0.0f || !InRange(p.X, r.x0 - m, r.x1 + m)) {
            return false;
        }
        sp = {p.X, static_cast<float>(r.y1)};
        ep = {p.X, static_cast<float>(r.y0)};
    } else if (v.Y == 0.0f) {
        if (!InRange(p.Y, r.y0 - m, r.y1 + m)) {
            return false;
        }
        sp = {static_cast<float>(r.x0), p.Y};
        ep = {static_cast<float>(r.x1), p.Y};
    } else if (!ClipSlantedLine(r, p, v, sp, ep)) {
        return false;
    }

    // Orders the clip along v by the sign of v · (ep − sp), taken in double so that
    // it neither overflows nor underflows. Both points lie on the line, so the sign
    // alone tells the sense; a parallel test with an absolute tolerance fails from
    // float rounding once coordinates reach thousands and would leave the clip
    // unordered.
    const double along = static_cast<double>(v.X) * (static_cast<double>(ep.X) - sp.X) +
                         static_cast<double>(v.Y) * (static_cast<double>(ep.Y) - sp.Y);
    if (along < 0.0) {
        std::swap(sp, ep);
    }
    return true;
}

bool Calc::GetClipLine(RectangleF range, PointF pointS, PointF pointE, PointF& outputS, PointF& outputE) {
    const RectangleF box = Range(pointS, pointE);
    range.Intersect(box);
    if (range.Width == 0.0f && range.Height == 0.0f) {
        outputS = pointS;
        outputE = pointE;
        return false;
    }
    if (box == range) {
        outputS = pointS;
        outputE = pointE;
        return true;
    }
    return GetClipXLine(range, pointS, Difference(pointE, pointS), outputS, outputE);
}

} // namespace Ostrel::Math
