/*
 * Finds where lines meet a rectangle and whether points or other rectangles lie in it or touch it.
 * The XY methods work in plan and share one routine that meets a line with the four sides, while
 * the others work in space or in the rectangle's plane. Containment builds up from triangles to
 * points to whole rectangles, and the overlap test falls back on it when no sides are found to
 * cross.
 */
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/shape/Triangle.h"
#include "ostrel/math/vector/Plane.h"

#include <cmath>

namespace Ostrel::Math {
namespace {

constexpr double DefaultEpsilon = Calc::Epsilon;

enum class Prolong { None, Line, Both };

// Whether `x` is at most `half` or within the tolerance of it.
bool WithinHalf(double x, double half) {
    return x <= half || Calc::IsNearValue(x, half, DefaultEpsilon);
}

// Whether the parameter `t` along a line of plan length `length` lies in [0, 1], ends within 0.001.
bool WithinUnit(double t, double length) {
    const double slack = length > 0.0 ? DefaultEpsilon / length : 0.0;
    return t >= -slack && t <= 1.0 + slack;
}

PointArray OutlineCrossingsXY(const Rectangle& rect, Point s, Point e, Prolong prolong) {
    PointArray found;
    for (int side = 0; side < 4; ++side) {
        const Line edge = rect.EdgeLine(side);
        Point crossPoint;
        if (!Line::GetCrossPointXY(edge.S, edge.E, s, e, crossPoint)) {
            continue;
        }
        const double t = Line::GetProjectInterpolaterXY(s, e, crossPoint);
        const double u = Line::GetProjectInterpolaterXY(edge.S, edge.E, crossPoint);
        // The parameters carry rounding: a line through a corner can land a hair past the end of both
        // sides there. Ends are taken with the library's 0.001 of slack, measured along each line.
        const bool onSide = WithinUnit(u, (edge.E - edge.S).LengthXY());
        const bool onSegment = WithinUnit(t, (e - s).LengthXY());
        // None needs the crossing on both the side and the segment, Line only on the side, and
        // Both takes it wherever the two endless lines meet.
        const bool keep = prolong == Prolong::Both || (onSide && (prolong == Prolong::Line || onSegment));
        if (keep) {
            found.Add(s + (e - s) * t);
        }
    }
    PointArray result;
    for (const Point p : found) {
        bool duplicate = false;
        for (const Point earlier : result) {
            // A line through a corner meets two sides there, but the point is reported once. The
            // first one found stays, so results follow the order of the sides, not the direction
            // of the line.
            duplicate = duplicate || (p - earlier).IsNearXY(DefaultEpsilon);
        }
        if (!duplicate) {
            result.Add(p);
        }
    }
    return result;
}

} // namespace

bool Rectangle::GetCrossPoint(Point point, Point vector, Point& crossPoint) const {
    // A direction parallel to the plane gives no single crossing, and crossPoint is left as it
    // was. When the method fails later on, crossPoint already holds the point outside the
    // rectangle.
    if (Point::IsVertical(vector, Normal)) {
        return false;
    }
    crossPoint = Plane::Project(Center, Normal, point, vector);
    const Point d = crossPoint - Center;
    const double x = std::abs(Point::ComponentsOfVector(d, Vector));
    const double y = std::abs(Point::ComponentsOfVector(d, YVector()));
    return WithinHalf(x, Width / 2.0) && WithinHalf(y, Height / 2.0);
}

bool Rectangle::GetCrossPointOnSegment(Point s, Point e, Point& crossPoint) const {
    if (!GetCrossPoint(s, e - s, crossPoint)) {
        return false;
    }
    const double t = Line::GetProjectInterpolater(s, e, crossPoint);
    return t >= 0.0 && t <= 1.0;
}

PointArray Rectangle::GetCrossPointOnSegmentXY(Point s, Point e) const {
    return OutlineCrossingsXY(*this, s, e, Prolong::None);
}

PointArray Rectangle::GetCrossPointOnEdgeLineProlongationSegmentXY(Point s, Point e) const {
    return OutlineCrossingsXY(*this, s, e, Prolong::Line);
}

PointArray Rectangle::GetCrossPointOnProlongationSegmentXY(Point s, Point e) const {
    return OutlineCrossingsXY(*this, s, e, Prolong::Both);
}

// Corners 0, 1, 3 and 2, 3, 1 make two triangles that share a diagonal and together cover the
// rectangle.
bool Rectangle::Contains(const Rectangle& rect, Point pt) {
    return Triangle::Contains(rect.Edge(0), rect.Edge(1), rect.Edge(3), pt) ||
           Triangle::Contains(rect.Edge(2), rect.Edge(3), rect.Edge(1), pt);
}

bool Rectangle::Contains(Point pt) const {
    return Contains(*this, pt);
}

bool Rectangle::Contains(const Rectangle& rectMain, const Rectangle& rect) {
    for (int corner = 0; corner < 4; ++corner) {
        if (!Contains(rectMain, rect.Edge(corner))) {
            return false;
        }
    }
    return true;
}

bool Rectangle::Contains(const Rectangle& rect) const {
    return Contains(*this, rect);
}

bool Rectangle::IntersectsWith(const Rectangle& rectA, const Rectangle& rectB) {
    if (!Point::IsParallel(rectA.Normal, rectB.Normal) ||
        !Plane::Contains(rectA.Center, rectA.Normal, rectB.Center)) {
        return false;
    }
    for (int a = 0; a < 4; ++a) {
        const Line sideA = rectA.EdgeLine(a);
        for (int b = 0; b < 4; ++b) {
            const Line sideB = rectB.EdgeLine(b);
            Line closest;
            // The endless lines through two sides may pass at a distance or meet beyond the ends,
            // so the two closest points must coincide and lie on both sides.
            if (Line::GetCrossPoint(sideA.S, sideA.E, sideB.S, sideB.E, closest) &&
                closest.S.IsNear(closest.E, DefaultEpsilon) && sideA.IsOnLine(closest.S, DefaultEpsilon) &&
                sideB.IsOnLine(closest.S, DefaultEpsilon)) {
                return true;
            }
        }
    }
    // No sides cross when one rectangle lies wholly within the other, so that case is tested
    // separately, in both directions.
    return Contains(rectA, rectB) || Contains(rectB, rectA);
}

bool Rectangle::IntersectsWith(const Rectangle& rect) const {
    return IntersectsWith(*this, rect);
}

} // namespace Ostrel::Math
