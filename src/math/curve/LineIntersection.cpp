#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/detail/PlanOf.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Ostrel::Math {
namespace {

constexpr double DefaultEpsilon = Calc::Epsilon;
// Squared lengths below this have lost their precision to underflow.
constexpr double SmallestSquare = std::numeric_limits<double>::min();

bool IsFinite(Point p) {
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
}

// Bounds of the parameter shortcut of `GetCrossPointOnSegmentXY`: plan coordinates
// below 1e9, a determinant far from underflow, and lines not so nearly parallel that
// the determinant's rounding moves the crossing by more than about 1e-5.
constexpr double ModerateMagnitude = 1e9;
constexpr double SmallestDeterminant = 1e-200;
constexpr double ConditionFactor = 1e-10;

// The crossing of two infinite plan lines: the point and its parameters t on line 1
// and u on line 2, the largest plan coordinate involved, and whether the
// determinant is large enough for the parameters to place the point to well within
// 0.001 (see `Classify`).
struct PlanCrossing {
    bool found;
    double x;
    double y;
    double t;
    double u;
    double magnitude;
    bool wellConditioned;
};

PlanCrossing CrossInPlan(Point s1, Point e1, Point s2, Point e2) {
    PlanCrossing crossing{false, 0.0, 0.0, 0.0, 0.0, 0.0, false};
    const double dx1 = e1.X - s1.X;
    const double dy1 = e1.Y - s1.Y;
    const double dx2 = e2.X - s2.X;
    const double dy2 = e2.Y - s2.Y;
    const double den = dx1 * dy2 - dy1 * dx2;
    // Only exactly parallel lines (a line without plan extent among them) have no crossing.
    if (!(den != 0.0)) {
        return crossing;
    }
    const double wx = s2.X - s1.X;
    const double wy = s2.Y - s1.Y;
    crossing.t = (wx * dy2 - wy * dx2) / den;
    crossing.u = (wx * dy1 - wy * dx1) / den;
    crossing.x = s1.X + dx1 * crossing.t;
    crossing.y = s1.Y + dy1 * crossing.t;
    // An axis-parallel line gives its constant coordinate exactly.
    if (dx2 == 0.0) {
        crossing.x = s2.X;
    }
    if (dy2 == 0.0) {
        crossing.y = s2.Y;
    }
    if (dx1 == 0.0) {
        crossing.x = s1.X;
    }
    if (dy1 == 0.0) {
        crossing.y = s1.Y;
    }
    crossing.found = std::isfinite(crossing.x) && std::isfinite(crossing.y);
    crossing.magnitude = std::max(
        std::max(std::max(std::abs(s1.X), std::abs(s1.Y)), std::max(std::abs(e1.X), std::abs(e1.Y))),
        std::max(std::max(std::abs(s2.X), std::abs(s2.Y)), std::max(std::abs(e2.X), std::abs(e2.Y))));
    // Rounding moves the crossing along the lines by about 2⁻⁵²·M·(|dx1·dy2| + |dy1·dx2|)/|den|.
    crossing.wellConditioned =
        std::abs(den) > SmallestDeterminant &&
        std::abs(den) >= ConditionFactor * crossing.magnitude * (std::abs(dx1 * dy2) + std::abs(dy1 * dx2));
    return crossing;
}

enum class OnSegment { Yes, No, Unsure };

// Where a crossing at parameter t of a segment with plan direction (dx, dy) falls,
// at a moderate magnitude: inside [0, 1] it is on the segment; clearly beyond an end,
// out of the 0.001 reach of that end, it is not; near an end `IsOnLineXY` decides.
OnSegment Classify(double t, double dx, double dy) {
    if (t >= 0.0 && t <= 1.0) {
        return OnSegment::Yes;
    }
    const double beyond = t < 0.0 ? -t : t - 1.0;
    if (beyond * std::abs(dx) >= 2.0 * DefaultEpsilon || beyond * std::abs(dy) >= 2.0 * DefaultEpsilon) {
        return OnSegment::No;
    }
    return OnSegment::Unsure;
}

// The sides of a clip rectangle in the order the clipped ends are reported in.
enum class Side { Left, Right, Top, Bottom, None };

struct Bounds {
    double left;
    double right;
    double bottom;
    double top;
};

// The first side, in reporting order, that `p` lies on exactly. A part without
// width (a vertical segment) has no left or right side, one without height no top
// or bottom.
Side SideOf(Point p, const Bounds& r) {
    const bool hasWidth = r.left != r.right;
    const bool hasHeight = r.bottom != r.top;
    if (hasWidth && p.X == r.left) {
        return Side::Left;
    }
    if (hasWidth && p.X == r.right) {
        return Side::Right;
    }
    if (hasHeight && p.Y == r.top) {
        return Side::Top;
    }
    if (hasHeight && p.Y == r.bottom) {
        return Side::Bottom;
    }
    return Side::None;
}

// Whether [lo, hi] lies within [edgeLo, edgeHi] up to the edges' own single-precision
// resolution, so that a range taken from the segment's extent and rounded to float
// still holds the segment.
bool IsWithin(double lo, double hi, double edgeLo, double edgeHi) {
    const double slack =
        4.0 * std::numeric_limits<float>::epsilon() * std::max(std::abs(edgeLo), std::abs(edgeHi));
    return lo >= edgeLo - slack && hi <= edgeHi + slack;
}

// A clip parameter and the range side that set it; `Side::None` when it is the
// segment's own end.
struct ClipEnd {
    double t;
    Side side;
};

// Narrows [start, end] by the slab lo ≤ origin + delta·t ≤ hi of one axis.
void ClipAxis(double origin, double delta, double lo, double hi, Side loSide, Side hiSide, ClipEnd& start,
              ClipEnd& end) {
    if (delta == 0.0) {
        if (origin < lo || origin > hi) {
            start.t = 1.0;
            end.t = 0.0;
        }
        return;
    }
    ClipEnd atLo{(lo - origin) / delta, loSide};
    ClipEnd atHi{(hi - origin) / delta, hiSide};
    if (delta < 0.0) {
        std::swap(atLo, atHi);
    }
    // On a tie a range side beats the segment's own end: that end may lie a rounding
    // error outside the side, the side's point never does.
    if (atLo.t > start.t || (atLo.t == start.t && start.side == Side::None)) {
        start = atLo;
    }
    if (atHi.t < end.t || (atHi.t == end.t && end.side == Side::None)) {
        end = atHi;
    }
}

// The plan point of the clip at `end`: the segment's own end exactly, or the side's
// coordinate exactly with the other coordinate kept inside `range`, the covered part.
Point ClipPoint(Point s, Point e, const ClipEnd& end, const Bounds& range) {
    if (end.side == Side::None) {
        return detail::PlanOf(end.t <= 0.0 ? s : e);
    }
    Point p{s.X + (e.X - s.X) * end.t, s.Y + (e.Y - s.Y) * end.t, 0.0};
    p.X = std::clamp(p.X, range.left, range.right);
    p.Y = std::clamp(p.Y, range.bottom, range.top);
    switch (end.side) {
    case Side::Left:
        p.X = range.left;
        break;
    case Side::Right:
        p.X = range.right;
        break;
    case Side::Top:
        p.Y = range.top;
        break;
    case Side::Bottom:
        p.Y = range.bottom;
        break;
    case Side::None:
        break;
    }
    return p;
}

} // namespace

bool Line::GetCrossPoint(Point s1, Point e1, Point s2, Point e2, Line& outline) {
    const Point d1 = e1 - s1;
    const Point d2 = e2 - s2;
    const double a = d1.LengthSq();
    const double e = d2.LengthSq();
    // A segment whose squared length is zero or below the normal range (shorter than
    // about 1e-154) has no usable direction.
    if (!(a >= SmallestSquare) || !(e >= SmallestSquare)) {
        return false;
    }
    // Parallel when the unit directions' cross product is shorter than 0.001:
    // |d1 × d2|² < 0.001²·|d1|²·|d2|², free of square roots.
    const Point c = Point::Cross(d1, d2);
    const double cc = c.LengthSq();
    if (!(cc >= DefaultEpsilon * DefaultEpsilon * a * e)) {
        return false;
    }
    // The common perpendicular of s1 + d1·t1 and s2 + d2·t2, solved directly.
    const Point w = s2 - s1;
    const double t1 = Point::Dot(Point::Cross(w, d2), c) / cc;
    const double t2 = Point::Dot(Point::Cross(w, d1), c) / cc;
    const Line result{s1 + d1 * t1, s2 + d2 * t2};
    if (!IsFinite(result.S) || !IsFinite(result.E)) {
        return false;
    }
    outline = result;
    return true;
}

bool Line::GetCrossPoint(Line line, Line& outline) const {
    return GetCrossPoint(S, E, line.S, line.E, outline);
}

bool Line::GetCrossPoint(Point s1, Point e1, Line& outline) const {
    return GetCrossPoint(S, E, s1, e1, outline);
}

bool Line::GetCrossPointXY(Point s1, Point e1, Point s2, Point e2, bool checkParallel, Point& crossPoint) {
    if (checkParallel && Point::IsParallelXY(e1 - s1, e2 - s2)) {
        return false;
    }
    const PlanCrossing crossing = CrossInPlan(s1, e1, s2, e2);
    if (!crossing.found) {
        return false;
    }
    crossPoint.X = crossing.x;
    crossPoint.Y = crossing.y;
    return true;
}

bool Line::GetCrossPointXY(Point s1, Point e1, Point s2, Point e2, Point& crossPoint) {
    return GetCrossPointXY(s1, e1, s2, e2, false, crossPoint);
}

bool Line::GetCrossPointXY(Line line, Point& crossPoint) const {
    return GetCrossPointXY(S, E, line.S, line.E, false, crossPoint);
}

bool Line::GetCrossPointXY(Point s1, Point e1, Point& crossPoint) const {
    return GetCrossPointXY(S, E, s1, e1, false, crossPoint);
}

bool Line::GetCrossPointOnSegmentXY(Point s1, Point e1, Point s2, Point e2, Point& crossPoint,
                                    bool edgeIncluded) {
    const PlanCrossing crossing = CrossInPlan(s1, e1, s2, e2);
    if (!crossing.found) {
        return false;
    }
    crossPoint.X = crossing.x;
    crossPoint.Y = crossing.y;
    // The crossing's parameters settle most pairs without the on-line tests.
    const OnSegment onFirst = Classify(crossing.t, e1.X - s1.X, e1.Y - s1.Y);
    const OnSegment onSecond = Classify(crossing.u, e2.X - s2.X, e2.Y - s2.Y);
    const bool moderate = crossing.magnitude < ModerateMagnitude && crossing.wellConditioned;
    if (moderate && (onFirst == OnSegment::No || onSecond == OnSegment::No)) {
        return false;
    }
    if ((!moderate || onFirst == OnSegment::Unsure) && !IsOnLineXY(s1, e1, crossPoint)) {
        return false;
    }
    if ((!moderate || onSecond == OnSegment::Unsure) && !IsOnLineXY(s2, e2, crossPoint)) {
        return false;
    }
    if (edgeIncluded) {
        return true;
    }
    return !crossPoint.IsNearXY(s1) && !crossPoint.IsNearXY(e1) && !crossPoint.IsNearXY(s2) &&
           !crossPoint.IsNearXY(e2);
}

bool Line::GetProjectPointOnSegmentInXY(Point s, Point e, Point p, Point v, Point& point) {
    // Worked relative to s, so that far-off coordinates keep their precision.
    const double dx = e.X - s.X;
    const double dy = e.Y - s.Y;
    const double px = p.X - s.X;
    const double py = p.Y - s.Y;
    double x = 0.0;
    double y = 0.0;
    double t = 0.0;
    if (!Calc::IsNearZero(dx) && !Calc::IsNearZero(v.X)) {
        const double m = dy / dx;
        const double mv = v.Y / v.X;
        if (m == mv) {
            return false;
        }
        x = (py - px * mv) / (m - mv);
        y = x * m;
        t = x / dx;
    } else if (!Calc::IsNearZero(dx) && !Calc::IsNearZero(v.Y)) {
        const double m = dy / dx;
        x = px;
        y = m * x;
        t = x / dx;
    } else if (!Calc::IsNearZero(v.X) && !Calc::IsNearZero(dy)) {
        const double mv = v.Y / v.X;
        x = 0.0;
        y = py - px * mv;
        t = y / dy;
    } else {
        return false;
    }
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(t)) {
        return false;
    }
    if (t <= 0.0 && !(Calc::IsNearZero(x) && Calc::IsNearZero(y))) {
        return false;
    }
    if (t >= 1.0 && !(Calc::IsNearZero(x - dx) && Calc::IsNearZero(y - dy))) {
        return false;
    }
    point = {s.X + x, s.Y + y, s.Z + (e.Z - s.Z) * t};
    return true;
}

bool Line::GetClipLineXY(System::Drawing::RectangleF range, Line& outline) const {
    if (!std::isfinite(S.X) || !std::isfinite(S.Y) || !std::isfinite(E.X) || !std::isfinite(E.Y)) {
        return false;
    }
    const Bounds area{range.X, static_cast<double>(range.X) + range.Width, range.Y,
                      static_cast<double>(range.Y) + range.Height};
    const double minX = std::min(S.X, E.X);
    const double maxX = std::max(S.X, E.X);
    const double minY = std::min(S.Y, E.Y);
    const double maxY = std::max(S.Y, E.Y);
    // The part of the range the segment's extent covers; touching counts, a single
    // point of contact does not.
    const Bounds cut{std::max(area.left, minX), std::min(area.right, maxX), std::max(area.bottom, minY),
                     std::min(area.top, maxY)};
    if (!(cut.right >= cut.left && cut.top >= cut.bottom)) {
        return false;
    }
    if (cut.right == cut.left && cut.top == cut.bottom) {
        return false;
    }
    if (IsWithin(minX, maxX, area.left, area.right) && IsWithin(minY, maxY, area.bottom, area.top)) {
        outline = *this;
        return true;
    }
    const double dx = E.X - S.X;
    const double dy = E.Y - S.Y;
    if (Calc::IsNearZero(dx) && Calc::IsNearZero(dy)) {
        return false;
    }
    // Liang–Barsky on the segment; each end remembers the range side that cut it.
    ClipEnd start{0.0, Side::None};
    ClipEnd end{1.0, Side::None};
    ClipAxis(S.X, dx, area.left, area.right, Side::Left, Side::Right, start, end);
    ClipAxis(S.Y, dy, area.bottom, area.top, Side::Bottom, Side::Top, start, end);
    if (!(start.t <= end.t)) {
        return false;
    }
    Point first = ClipPoint(S, E, start, cut);
    Point second = start.t == end.t ? first : ClipPoint(S, E, end, cut);
    // The ends are reported by the side of the covered part they lie on (left,
    // right, top, bottom), not along the segment.
    if (SideOf(second, cut) < SideOf(first, cut)) {
        std::swap(first, second);
    }
    outline = {first, second};
    return true;
}

} // namespace Ostrel::Math
