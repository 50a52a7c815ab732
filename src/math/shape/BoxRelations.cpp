/*
 * Answers how a box lies against points, lines and other boxes, and rewrites a box in another
 * frame without changing the solid. The crossing tests work face by face on the rectangles from
 * Plane, and Contains covers the cases where one shape lies inside the other and no face is
 * crossed. GetRectangle picks the face that looks most along a direction; GetSameBox makes that
 * face the top, and its variants then choose which side is the width. IsSameBox goes the other way
 * and decides whether two differently framed boxes are one solid.
 */
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/shape/Box.h"
#include "ostrel/math/vector/Matrix.h"

#include <cmath>

namespace Ostrel::Math {
namespace {

constexpr double DefaultEpsilon = Calc::Epsilon;

bool Near(double a, double b) {
    return Calc::IsNearValue(a, b, DefaultEpsilon);
}

// Whether any face of `box` crosses any edge line of `other`.
bool FaceCrossesEdge(const Box& box, const Box& other) {
    for (int face = 0; face < 6; ++face) {
        const Rectangle rect = box.Plane(face);
        for (int edge = 0; edge < 12; ++edge) {
            const Line line = other.EdgeLine(edge);
            Point crossPoint;
            if (rect.GetCrossPointOnSegment(line.S, line.E, crossPoint)) {
                return true;
            }
        }
    }
    return false;
}

// The size of `box` along the axis parallel to `axis`, or NaN when none of its axes is.
double SizeAlong(const Box& box, Point axis) {
    if (Point::IsParallel(box.Normal, axis)) {
        return box.Depth;
    }
    if (Point::IsParallel(box.Vector, axis)) {
        return box.Width;
    }
    if (Point::IsParallel(box.YVector(), axis)) {
        return box.Height;
    }
    // NaN marks the failure because zero is a possible size of a flat box.
    return std::nan("");
}

} // namespace

bool Box::Contains(Point point) const {
    // In this frame the base face is at Z = 0, so Z is tested from 0 to Depth while X and Y are
    // tested against half sizes. The tolerance widens the box outwards on all six faces.
    const Point local = Matrix::ToPlane(Normal, Vector).MultiplyTo(point - Center);
    return std::abs(local.X) <= Width / 2.0 + DefaultEpsilon &&
           std::abs(local.Y) <= Height / 2.0 + DefaultEpsilon && local.Z >= -DefaultEpsilon &&
           local.Z <= Depth + DefaultEpsilon;
}

PointArray Box::GetOutSidePoints(const PointArray& points) const {
    PointArray result;
    for (const Point p : points) {
        if (!Contains(p)) {
            result.Add(p);
        }
    }
    return result;
}

PointArray Box::GetCrossPoints(Point point, Point vector) const {
    PointArray result;
    for (int face = 0; face < 6; ++face) {
        Point crossPoint;
        if (!Plane(face).GetCrossPoint(point, vector, crossPoint)) {
            continue;
        }
        // A line through an edge or corner meets several faces at one point, so a hit that
        // coincides with the first is dropped and the search goes on. A second distinct point ends
        // it, as a line cannot leave a convex solid more than once.
        if (result.Count() == 0) {
            result.Add(crossPoint);
        } else if (!Calc::IsNearZero(crossPoint.Distance(result[0]))) {
            result.Add(crossPoint);
            break;
        }
    }
    return result;
}

bool Box::IsOverlap(Line line) const {
    for (int face = 0; face < 6; ++face) {
        Point crossPoint;
        if (Plane(face).GetCrossPointOnSegment(line.S, line.E, crossPoint)) {
            return true;
        }
    }
    // A segment wholly inside crosses no face, and then any of its points would settle the
    // question.
    return Contains(line.Middle());
}

// Crossings are tried both ways because one box's edges may pierce the other's faces without the
// reverse. The Median tests catch a box lying entirely within the other.
bool Box::IsOverlap(const Box& box) const {
    return FaceCrossesEdge(*this, box) || Contains(box.Median()) || FaceCrossesEdge(box, *this) ||
           box.Contains(Median());
}

Rectangle Box::GetRectangle(Point vector) const {
    int best = 0;
    double bestDot = Point::Dot(PlaneNormal(0), vector);
    for (int face = 1; face < 6; ++face) {
        const double dot = Point::Dot(PlaneNormal(face), vector);
        // The strict comparison keeps the lower face number on a tie, and a zero vector gives face
        // 0. The length of the vector does not affect the choice.
        if (dot > bestDot) {
            best = face;
            bestDot = dot;
        }
    }
    return Plane(best);
}

// For a box of Width 4, Height 2 and Depth 1 and a direction along its Vector, face 5 becomes the
// top: the result has Width 2, Height 1 and Depth 4.
Box Box::GetSameBox(Point normal) const {
    const Rectangle top = GetRectangle(normal);
    Box result;
    result.Normal = top.Normal;
    result.Vector = top.Vector;
    result.Width = top.Width;
    result.Height = top.Height;
    result.Depth = SizeAlong(*this, top.Normal);
    if (std::isnan(result.Depth)) {
        result.Depth = 0.0; // only for axes that are not perpendicular, where no face is parallel
    }
    // Center belongs on the base, so it is found by going back from the top face through the full
    // Depth.
    result.Center = top.Center - top.Normal * result.Depth;
    return result;
}

Box Box::GetSameBox(Point normal, Point vector) const {
    Box result = GetSameBox(normal);
    const double a = Point::Dot(vector, result.Vector);
    const double c = Point::Dot(vector, result.YVector());
    // The in-plane axis closer to the wanted direction becomes Vector, reversed if it points away.
    // A quarter turn exchanges the roles of Width and Height, so they must be swapped with it; a
    // half turn leaves both sizes alone.
    if (std::abs(a) < std::abs(c)) {
        result.Vector = c < 0.0 ? -result.YVector() : result.YVector();
        std::swap(result.Width, result.Height);
    } else if (a < 0.0) {
        result.Vector = -result.Vector;
    }
    return result;
}

Box Box::GetSameBoxforBeamCase(Point normal) const {
    Box result = GetSameBox(normal);
    // Puts the longer side of the chosen face along Vector: 2 by 5 becomes 5 by 2, and equal sides
    // are left as they are.
    if (result.Width < result.Height) {
        result.Vector = result.YVector();
        std::swap(result.Width, result.Height);
    }
    return result;
}

bool Box::IsSameBox(const Box& box) const {
    // Median is compared rather than Center, which depends on the face that serves as base.
    if (!Median().IsNear(box.Median(), DefaultEpsilon)) {
        return false;
    }
    const Point y = YVector();
    // Each outer branch asks which axis of this box carries the other's Vector, each inner one
    // which carries its Normal, with the sizes matching. The third axis is then settled, leaving
    // one size to compare. Since the axes are perpendicular, no later branch could fit once an
    // outer one has, so a failure inside it is final.
    if (Point::IsParallel(Vector, box.Vector) && Near(Width, box.Width)) {
        if (Point::IsParallel(Normal, box.Normal) && Near(Depth, box.Depth)) {
            return Near(Height, box.Height);
        }
        if (Point::IsParallel(y, box.Normal) && Near(Height, box.Depth)) {
            return Near(Depth, box.Height);
        }
        return false;
    }
    if (Point::IsParallel(Normal, box.Vector) && Near(Depth, box.Width)) {
        if (Point::IsParallel(Vector, box.Normal) && Near(Width, box.Depth)) {
            return Near(Height, box.Height);
        }
        if (Point::IsParallel(y, box.Normal) && Near(Height, box.Depth)) {
            return Near(Width, box.Height);
        }
        return false;
    }
    if (Point::IsParallel(y, box.Vector) && Near(Height, box.Width)) {
        // Width 4, Height 2 and Depth 1 against 2, 1 and 4 ends here: 2 matches along y, 4 along
        // the other's Normal, and the remaining 1 equals its Height.
        if (Point::IsParallel(Vector, box.Normal) && Near(Width, box.Depth)) {
            return Near(Depth, box.Height);
        }
        if (Point::IsParallel(Normal, box.Normal) && Near(Depth, box.Depth)) {
            return Near(Width, box.Height);
        }
        return false;
    }
    return false;
}

} // namespace Ostrel::Math
