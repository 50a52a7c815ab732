#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/detail/PlanOf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ostrel::Math {
namespace {

constexpr double DefaultEpsilon = Calc::Epsilon;
// A segment whose squared length is below the normal range (shorter than about
// 1e-154) has lost its direction to underflow and counts as a point.
constexpr double SmallestSquare = std::numeric_limits<double>::min();

using detail::PlanOf;

// `Calc::IsNearZero`, written here so that the on-line tests inline it: an
// `epsilon` of 0 asks for an exact zero.
bool IsNearZero(double value, double epsilon) {
    return epsilon == 0.0 ? value == 0.0 : std::abs(value) < epsilon;
}

// Component-wise nearness in the same sense.
bool IsNearZero(Point v, double epsilon) {
    return IsNearZero(v.X, epsilon) && IsNearZero(v.Y, epsilon) && IsNearZero(v.Z, epsilon);
}

// Distance of `p` from the segment starting at `s` with direction `d` (`dd` = d·d);
// a zero direction leaves the start point.
double DistanceToSegment(Point p, Point s, Point d, double dd) {
    if (!(dd >= SmallestSquare)) {
        return (p - s).Length();
    }
    const double t = std::clamp(Point::Dot(d, p - s) / dd, 0.0, 1.0);
    return (p - (s + d * t)).Length();
}

// The point at parameter t of the segment, t held to [0, 1] so the ends come
// back exactly.
Point PointAtClamped(Point s, Point e, double t) {
    if (t <= 0.0) {
        return s;
    }
    if (t >= 1.0) {
        return e;
    }
    return Line::Lerp(s, e, t);
}

} // namespace

double Line::Distance(Point s1, Point e1, Point s2, Point e2) {
    const Point d1 = e1 - s1;
    const Point d2 = e2 - s2;
    const double a = Point::Dot(d1, d1);
    const double e = Point::Dot(d2, d2);
    // The four end-to-segment distances cover every closest pair that touches an end,
    // including parallel and zero-length segments.
    double best = std::min(std::min(DistanceToSegment(s1, s2, d2, e), DistanceToSegment(e1, s2, d2, e)),
                           std::min(DistanceToSegment(s2, s1, d1, a), DistanceToSegment(e2, s1, d1, a)));
    // Otherwise the closest pair lies inside both segments, at the parameters of the
    // common perpendicular, and its length is the distance of the two lines. Both come
    // from cross products with n = d1 × d2, which keep their precision on long, nearly
    // parallel segments where a·e − b² and b·f − c·e cancel.
    const Point n = Point::Cross(d1, d2);
    const double nn = n.LengthSq();
    // Squares below the normal range have lost their precision: the segments are then
    // shorter, or more nearly parallel, than about 1e-154, and the ends decide.
    if (a >= SmallestSquare && e >= SmallestSquare && nn >= SmallestSquare) {
        const Point w = s2 - s1;
        const double sc = Point::Dot(Point::Cross(w, d2), n) / nn;
        const double tc = Point::Dot(Point::Cross(w, d1), n) / nn;
        if (sc >= 0.0 && sc <= 1.0 && tc >= 0.0 && tc <= 1.0) {
            best = std::min(best, std::abs(Point::Dot(w, n)) / std::sqrt(nn));
        }
    }
    return best;
}

double Line::Distance(Line line) const {
    return Distance(S, E, line.S, line.E);
}

double Line::Distance(Point s, Point e) const {
    return Distance(S, E, s, e);
}

double Line::Distance(Point s, Point e, Point point) {
    const Point d = e - s;
    const double lengthSq = d.LengthSq();
    Point w = point - s;
    if (!(lengthSq >= SmallestSquare)) {
        return w.Length();
    }
    // The cross product's rounding grows with the lever arm: measure from the nearer end.
    const Point fromEnd = point - e;
    if (fromEnd.LengthSq() < w.LengthSq()) {
        w = fromEnd;
    }
    return std::sqrt(Point::Cross(d, w).LengthSq() / lengthSq);
}

double Line::Distance(Point point) const {
    return Distance(S, E, point);
}

double Line::DistanceXY(Point s, Point e, Point point) {
    return Distance(PlanOf(s), PlanOf(e), PlanOf(point));
}

double Line::DistanceXY(Point point) const {
    return DistanceXY(S, E, point);
}

double Line::GetProjectInterpolater(Point s, Point e, Point point) {
    const Point v = e - s;
    const double lengthSq = v.LengthSq();
    if (!(lengthSq >= SmallestSquare)) {
        return 0.0;
    }
    return Point::Dot(v, point - s) / lengthSq;
}

double Line::GetProjectInterpolater(Point point) const {
    return GetProjectInterpolater(S, E, point);
}

double Line::GetProjectInterpolaterXY(Point s, Point e, Point point) {
    return GetProjectInterpolater(PlanOf(s), PlanOf(e), PlanOf(point));
}

double Line::GetProjectInterpolaterXY(Point point) const {
    return GetProjectInterpolaterXY(S, E, point);
}

Point Line::Project(Point s, Point e, Point point) {
    return Lerp(s, e, GetProjectInterpolater(s, e, point));
}

Point Line::Project(Point point) const {
    return Project(S, E, point);
}

Point Line::Project(const Matrix& mat, Point s, Point e, Point point) {
    const Point ms = mat.MultiplyTo(s);
    const Point me = mat.MultiplyTo(e);
    const double t = (ms - me).IsNearXY(DefaultEpsilon)
                         ? GetProjectInterpolater(s, e, point)
                         : GetProjectInterpolaterXY(ms, me, mat.MultiplyTo(point));
    return Lerp(s, e, t);
}

Point Line::ProjectXY(Point s, Point e, Point point) {
    return Lerp(s, e, GetProjectInterpolaterXY(s, e, point));
}

Point Line::ProjectXY(Point point) const {
    return ProjectXY(S, E, point);
}

Point Line::ProjectXY(Point s, Point e, Point point, const Matrix& toPlane) {
    const double t =
        GetProjectInterpolaterXY(toPlane.MultiplyTo(s), toPlane.MultiplyTo(e), toPlane.MultiplyTo(point));
    return Lerp(s, e, t);
}

Point Line::ProjectXY(Point point, const Matrix& toPlane) const {
    return ProjectXY(S, E, point, toPlane);
}

PointArray Line::ProjectXY(Point s, Point e, const PointArray* points) {
    if (points == nullptr) {
        return {};
    }
    PointArray result(points->Count());
    for (const Point& point : *points) {
        result.Add(ProjectXY(s, e, point));
    }
    return result;
}

PointArray Line::ProjectXY(const PointArray* points) const {
    return ProjectXY(S, E, points);
}

Point Line::ProjectOnSegment(Point s, Point e, Point point) {
    return PointAtClamped(s, e, GetProjectInterpolater(s, e, point));
}

Point Line::ProjectOnSegment(Point point) const {
    return ProjectOnSegment(S, E, point);
}

Point Line::ProjectXYOnSegment(Point s, Point e, Point point) {
    return PointAtClamped(s, e, GetProjectInterpolaterXY(s, e, point));
}

Point Line::ProjectXYOnSegment(Point point) const {
    return ProjectXYOnSegment(S, E, point);
}

bool Line::IsOnLine(Point s, Point e, Point p, double epsilon, double& interpolater) {
    interpolater = -1.0;
    if (!IsNearZero(Distance(s, e, p), epsilon)) {
        return false;
    }
    if (IsNearZero(s - p, epsilon)) {
        interpolater = 0.0;
        return true;
    }
    if (IsNearZero(e - p, epsilon)) {
        interpolater = 1.0;
        return true;
    }
    interpolater = GetProjectInterpolater(s, e, p);
    return interpolater >= 0.0 && interpolater <= 1.0;
}

bool Line::IsOnLine(Point s, Point e, Point p, double epsilon) {
    double interpolater = 0.0;
    return IsOnLine(s, e, p, epsilon, interpolater);
}

bool Line::IsOnLine(Point s, Point e, Point p) {
    return IsOnLine(s, e, p, DefaultEpsilon);
}

bool Line::IsOnLine(Point p, double epsilon) const {
    return IsOnLine(S, E, p, epsilon);
}

bool Line::IsOnLine(Point p) const {
    return IsOnLine(S, E, p, DefaultEpsilon);
}

bool Line::IsOnLineXY(Point s, Point e, Point p, double epsilon) {
    return IsOnLine(PlanOf(s), PlanOf(e), PlanOf(p), epsilon);
}

bool Line::IsOnLineXY(Point s, Point e, Point p) {
    return IsOnLineXY(s, e, p, DefaultEpsilon);
}

bool Line::IsOnLineXY(Point p, double epsilon) const {
    return IsOnLineXY(S, E, p, epsilon);
}

bool Line::IsOnLineXY(Point p) const {
    return IsOnLineXY(S, E, p, DefaultEpsilon);
}

bool Line::IsOnLineExclusionEdge(Point s, Point e, Point p) {
    if ((p - s).IsNear() || (p - e).IsNear()) {
        return false;
    }
    return IsOnLine(s, e, p, DefaultEpsilon);
}

bool Line::IsOnLineExclusionEdge(Point p) const {
    return IsOnLineExclusionEdge(S, E, p);
}

bool Line::IsOnLineXYExclusionEdge(Point s, Point e, Point p) {
    if ((p - s).IsNearXY() || (p - e).IsNearXY()) {
        return false;
    }
    return IsOnLineXY(s, e, p, DefaultEpsilon);
}

bool Line::IsOnLineXYExclusionEdge(Point p) const {
    return IsOnLineXYExclusionEdge(S, E, p);
}

bool Line::IsSameBorderlineXY(Line line) const {
    return Calc::IsNearZero(DistanceXY(line.S), DefaultEpsilon) &&
           Calc::IsNearZero(DistanceXY(line.E), DefaultEpsilon);
}

} // namespace Ostrel::Math
