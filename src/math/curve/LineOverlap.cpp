#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Line.h"

#include <algorithm>

namespace Ostrel::Math {
namespace {

constexpr double DefaultEpsilon = Calc::Epsilon;

// Segment 1's ends ordered along segment 0's direction.
void OrientAlong(Point s0, Point e0, Point s1, Point e1, Point& a, Point& b) {
    const Point u0 = (e0 - s0).UnitVector();
    const Point u1 = (e1 - s1).UnitVector();
    if (Point::Dot(u0, u1) < 0.0) {
        a = e1;
        b = s1;
    } else {
        a = s1;
        b = e1;
    }
}

} // namespace

bool Line::IsCrossOverLine(Point s0, Point e0, Point s1, Point e1) {
    if (!Calc::IsNearZero(Distance(s0, e0, s1)) || !Calc::IsNearZero(Distance(s0, e0, e1))) {
        return false;
    }
    const double limit = (s1 - e1).Length() + (s0 - e0).Length() - DefaultEpsilon;
    for (const double spread :
         {(s0 - s1).Length(), (s0 - e1).Length(), (e0 - s1).Length(), (e0 - e1).Length()}) {
        if (!(spread <= limit)) {
            return false;
        }
    }
    return true;
}

bool Line::IsCrossOverLine(Line line) const {
    return IsCrossOverLine(S, E, line.S, line.E);
}

bool Line::GetOverlapLine(Point s0, Point e0, Point s1, Point e1, Line& retLine) {
    retLine = Empty;
    if (!IsCrossOverLine(s0, e0, s1, e1)) {
        return false;
    }
    Point a;
    Point b;
    OrientAlong(s0, e0, s1, e1, a, b);
    retLine = {IsOnLine(s0, e0, a, DefaultEpsilon) ? a : s0, IsOnLine(s0, e0, b, DefaultEpsilon) ? b : e0};
    return true;
}

bool Line::GetOverlapLine(Line line, Line& retLine) const {
    return GetOverlapLine(S, E, line.S, line.E, retLine);
}

bool Line::GetOverlapLine(Point s, Point e, Line& retLine) const {
    return GetOverlapLine(S, E, s, e, retLine);
}

Line Line::GetLongestLine(Point s0, Point e0, Point s1, Point e1) {
    Point a;
    Point b;
    OrientAlong(s0, e0, s1, e1, a, b);
    const Point u0 = (e0 - s0).UnitVector();
    // Positions along u0 measured from s0, which keeps far-off coordinates precise.
    const auto along = [s0, u0](Point p) { return Point::Dot(p - s0, u0); };
    return {along(s0) < along(a) ? s0 : a, along(e0) <= along(b) ? b : e0};
}

Line Line::GetLongestLine(Line line) const {
    return GetLongestLine(S, E, Project(line.S), Project(line.E));
}

Line Line::GetCrossOverLine(Point s0, Point e0, Point s1, Point e1) {
    if (!Calc::IsNearZero(Distance(s0, e0, s1)) || !Calc::IsNearZero(Distance(s0, e0, e1))) {
        return Empty;
    }
    return GetLongestLine(s0, e0, s1, e1);
}

Line Line::GetCrossOverLine2(Point s0, Point e0, Point s1, Point e1) {
    const Line line = GetCrossOverLine(s0, e0, s1, e1);
    if (!line.IsEmpty()) {
        return line;
    }
    return GetCrossOverLine(s1, e1, s0, e0);
}

double Line::GetCrossOverLength(Point s0, Point e0, Point s1, Point e1) {
    return GetCrossOverLine(s0, e0, s1, e1).Length();
}

std::optional<std::vector<Line>> Line::PartialDeletionXY(Line deleteLine) const {
    if (!IsSameBorderlineXY(deleteLine)) {
        return std::nullopt;
    }
    const double t1 = GetProjectInterpolaterXY(deleteLine.S);
    const double t2 = GetProjectInterpolaterXY(deleteLine.E);
    if ((t1 <= 0.0 && t2 <= 0.0) || (t1 >= 1.0 && t2 >= 1.0)) {
        return std::nullopt;
    }
    const double lo = std::min(t1, t2);
    const double hi = std::max(t1, t2);
    std::vector<Line> pieces;
    if (lo <= 0.0 && hi >= 1.0) {
        return pieces;
    }
    if (lo > 0.0) {
        const Point p = Lerp(lo);
        if (!(S - p).IsNearXY()) {
            pieces.emplace_back(S, p);
        }
    }
    if (hi < 1.0) {
        const Point q = Lerp(hi);
        if (!(E - q).IsNearXY()) {
            pieces.emplace_back(q, E);
        }
    }
    return pieces;
}

} // namespace Ostrel::Math
