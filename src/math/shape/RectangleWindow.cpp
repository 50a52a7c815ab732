// A rectangle as a selection window: which shapes lie inside it, outside it or across its outline.

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/curve/Ellipse.h"
#include "ostrel/math/curve/EllipseArc.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/shape/Box.h"
#include "ostrel/math/shape/Polygon.h"
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Plane.h"
#include "ostrel/platform/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Ostrel::Math {
namespace {

using ContainsRes = Rectangle::ContainsRes;

constexpr double Eps = Calc::Epsilon;

// Folds the classification of one more piece into a composite shape's result.
void Combine(ContainsRes& result, ContainsRes piece) {
    // None marks that no piece has been seen yet. Once two pieces disagree the result is OnLine,
    // and no later piece can change that.
    if (result == ContainsRes::None) {
        result = piece;
    } else if (result != piece) {
        result = ContainsRes::OnLine;
    }
}

// Whether a composite shape may stop: its answer is settled and no points are wanted.
bool Settled(ContainsRes result, const PointArray* points) {
    // With a list, the remaining pieces must still be visited, since they may add points of their
    // own.
    return result == ContainsRes::OnLine && points == nullptr;
}

// The pieces of a composite shape, classified one by one and combined.
template <typename Pieces>
ContainsRes CombinePieces(const Rectangle& window, int count, Pieces piece, PointArray* points) {
    ContainsRes result = ContainsRes::None;
    for (int i = 0; i < count && !Settled(result, points); ++i) {
        Combine(result, window.IntersectPlane(piece(i), points));
    }
    return result;
}

// Rotates a copy of the window and of the shape into the window's frame, classifies them there,
// and maps the points the shape added back to the world.
template <typename Shape>
ContainsRes InFrame(const Rectangle& window, Shape shape, PointArray* points) {
    // The shape is a copy, so the caller's object is not turned. In the window's frame the sides
    // run along X and Y, as the point test needs, and that test ignores Z, so a point's depth
    // along Normal plays no part.
    const Matrix toPlane = Matrix::ToPlane(window.Normal, window.Vector);
    Rectangle local = window;
    local.Rotate(toPlane);
    if constexpr (std::is_same_v<Shape, Point>) {
        shape = shape * toPlane;
    } else if constexpr (std::is_same_v<Shape, Line>) {
        shape = Line(shape.S * toPlane, shape.E * toPlane);
    } else {
        shape.Rotate(toPlane);
    }
    const int before = points == nullptr ? 0 : points->Count();
    const ContainsRes result = local.IntersectPlane(shape, points);
    if (points != nullptr) {
        const Matrix fromPlane = Matrix::FromPlane(window.Normal, window.Vector);
        // Points that were in the list before the call are already in world coordinates, so the
        // mapping starts after them.
        for (int i = before; i < points->Count(); ++i) {
            (*points)[i] = (*points)[i] * fromPlane;
        }
    }
    return result;
}

} // namespace

Rectangle::ContainsRes Rectangle::IntersectPlane(Point shape, PointArray* points) const {
    // Two opposite corners give the bounds only while the sides are parallel to X and Y. Taking
    // min and max covers a Vector that points the other way.
    const Point a = Edge(0);
    const Point b = Edge(2);
    const double minX = std::min(a.X, b.X);
    const double maxX = std::max(a.X, b.X);
    const double minY = std::min(a.Y, b.Y);
    const double maxY = std::max(a.Y, b.Y);
    // The negated range test makes a NaN coordinate count as OutSide.
    if (!(shape.X >= minX - Eps && shape.X <= maxX + Eps && shape.Y >= minY - Eps && shape.Y <= maxY + Eps)) {
        return ContainsRes::OutSide;
    }
    // The band of the outline reaches 0.001 to either side, up to where `OutSide` begins, so that
    // no point falls between the two (one exactly 0.001 beyond a side was called inside).
    const bool onLine =
        shape.X - minX <= Eps || maxX - shape.X <= Eps || shape.Y - minY <= Eps || maxY - shape.Y <= Eps;
    // With X bounds 0 and 10 and Y well within its own, 9.998 is inside, 10.0005 on the outline
    // and 10.002 outside.
    if (!onLine) {
        return ContainsRes::InSide;
    }
    if (points != nullptr) {
        points->Add(shape);
    }
    return ContainsRes::OnLine;
}

Rectangle::ContainsRes Rectangle::IntersectPlane(Line shape, PointArray* points) const {
    const ContainsRes rs = IntersectPlane(shape.S, nullptr);
    const ContainsRes re = IntersectPlane(shape.E, nullptr);
    const int k0 = points == nullptr ? 0 : points->Count();
    ContainsRes result = ContainsRes::OutSide;
    if (rs == ContainsRes::InSide && re == ContainsRes::InSide) {
        result = ContainsRes::InSide;
    } else if (rs != re || rs == ContainsRes::OnLine) {
        // An end on the outline, or one end in and one out: the answer does not depend on the
        // crossings, with or without a points list.
        result = ContainsRes::OnLine;
    }
    std::vector<Point> crossings;
    // Two ends outside settle nothing, as the line may pass right through: from (-10, 0) to (10,
    // 0) it crosses a window reaching from -5 to 5. Otherwise crossings are sought only to fill
    // the list.
    if (result != ContainsRes::InSide && (result == ContainsRes::OutSide || points != nullptr)) {
        for (int i = 0; i < 4; ++i) {
            const Line side = EdgeLine(i);
            Point c;
            if (Line::GetCrossPointXY(side.S, side.E, shape.S, shape.E, c) &&
                Line::IsOnLineXY(side.S, side.E, c) && Line::IsOnLineXY(shape.S, shape.E, c)) {
                result = ContainsRes::OnLine;
                if (points == nullptr) {
                    break;
                }
                crossings.push_back(shape.Lerp(Line::GetProjectInterpolaterXY(shape.S, shape.E, c)));
            }
        }
    }
    if (points != nullptr) {
        if (result == ContainsRes::OnLine) {
            // Crossings were found in the order of the sides, so each is inserted by its distance
            // from S. The search starts at k0 to leave earlier entries in front.
            for (const Point c : crossings) {
                const double d = c.Distance(shape.S);
                int at = k0;
                while (at < points->Count() && (*points)[at].Distance(shape.S) <= d) {
                    ++at;
                }
                points->Insert(at, c);
            }
        }
        // The ends are added even when the line is wholly inside or outside, so the list reads S,
        // crossings, E, and a joint of a polyline appears twice.
        points->Insert(k0, shape.S);
        points->Add(shape.E);
    }
    return result;
}

Rectangle::ContainsRes Rectangle::IntersectPlane(const PointArray& shape, PointArray* points) const {
    // Neighbouring points form the segments, and the last is not joined to the first. Fewer than
    // two points leave no segment, and the result is None.
    return CombinePieces(
        *this, shape.Count() - 1, [&](int i) { return Line(shape[i], shape[i + 1]); }, points);
}

Rectangle::ContainsRes Rectangle::IntersectPlane(const Polygon& shape, PointArray* points) const {
    if (shape.Corners > Polygon::MaximumCorners) {
        throw System::ArgumentOutOfRangeException("Corners");
    }
    return CombinePieces(
        *this, shape.Corners, [&](int i) { return shape.EdgeLine(i); }, points);
}

Rectangle::ContainsRes Rectangle::IntersectPlane(const Rectangle& shape, PointArray* points) const {
    // A rectangle without area is tested as the point or the single side it has shrunk to, so that
    // no zero-length sides are walked.
    if (shape.Width <= 0.0 && shape.Height <= 0.0) {
        return IntersectPlane(shape.Center, points);
    }
    if (shape.Height <= 0.0) {
        return IntersectPlane(shape.EdgeLine(0), points);
    }
    if (shape.Width <= 0.0) {
        return IntersectPlane(shape.EdgeLine(1), points);
    }
    // Only the outline counts: a 10 by 10 shape around a 2 by 2 window at its centre crosses
    // nothing and comes out as OutSide.
    return CombinePieces(
        *this, 4, [&](int i) { return shape.EdgeLine(i); }, points);
}

Rectangle::ContainsRes Rectangle::IntersectPlane(const Box& shape, PointArray* points) const {
    return CombinePieces(
        *this, 6, [&](int i) { return shape.Plane(i); }, points);
}

Rectangle::ContainsRes Rectangle::IntersectPlane(const EllipseArc& shape, PointArray* points) const {
    ContainsRes result = ContainsRes::None;
    // Larger than either radius, so points set this far above and below the arc's centre level lie
    // beyond the arc, and they stay apart even at zero radii.
    const double r = std::max(shape.XRadius, shape.YRadius) + 1.0;
    const double between = Point::Angle(Normal, shape.Normal);
    // Projecting along Normal has no answer when Normal lies in the arc's plane and loses
    // precision near that. At these angles, two points above and below the side are projected
    // along the side's direction instead.
    const bool steep = between > 45.0 && between < 135.0;
    for (int i = 0; i < 4 && !Settled(result, points); ++i) {
        const Line side = EdgeLine(i);
        const Line e(Plane::Project(shape.Center, Normal, side.S),
                     Plane::Project(shape.Center, Normal, side.E));
        Line l;
        if (steep) {
            const Point direction = e.E - e.S;
            l = Line(Plane::Project(shape.Center, shape.Normal, e.S - Normal * r, direction),
                     Plane::Project(shape.Center, shape.Normal, e.S + Normal * r, direction));
        } else {
            l = Line(Plane::Project(shape.Center, shape.Normal, e.S, Normal),
                     Plane::Project(shape.Center, shape.Normal, e.E, Normal));
        }
        const PointArray crossings = shape.GetCrossPoint(l.S, l.E);
        for (const Point p : crossings) {
            // The line in the arc's plane can meet the arc beyond the side, so each crossing is
            // projected back and kept only if it falls between the side's ends.
            if (Line::IsOnLine(e.S, e.E, Plane::Project(shape.Center, Normal, p), Eps)) {
                result = ContainsRes::OnLine;
                if (points == nullptr) {
                    break;
                }
                points->Add(p);
            }
        }
    }
    if (result == ContainsRes::None) {
        // Without a crossing the whole arc lies to one side of the outline, so its start point
        // decides for all of it. A window well inside a full circle therefore gives OutSide.
        result = IntersectPlane(shape.GetPointInCircumference(shape.StartAngle), nullptr);
    }
    return result;
}

Rectangle::ContainsRes Rectangle::IntersectPlane(const Ellipse& shape, PointArray* points) const {
    // A sweep from 0 to 360 turns the ellipse into an arc, so one routine serves all the round
    // shapes.
    return IntersectPlane(
        EllipseArc(shape.Center, shape.Normal, shape.Vector, shape.XRadius, shape.YRadius, 0, 360), points);
}

Rectangle::ContainsRes Rectangle::IntersectPlane(const Circle& shape, PointArray* points) const {
    return IntersectPlane(
        EllipseArc(shape.Center, shape.Normal, shape.Vector, shape.Radius, shape.Radius, 0, 360), points);
}

Rectangle::ContainsRes Rectangle::IntersectPlane(const Arc& shape, PointArray* points) const {
    return IntersectPlane(EllipseArc(shape.Center, shape.Normal, shape.Vector, shape.Radius, shape.Radius,
                                     shape.StartAngle, shape.SweepAngle),
                          points);
}

// Gives a shape type its three further forms. ContainsPlane classifies in the coordinates as they
// are, which suits a window already parallel to X and Y, while the 3D forms first turn window and
// shape into the window's frame.
#define OSTREL_WINDOW_FORMS(Type)                                                                            \
    Rectangle::ContainsRes Rectangle::ContainsPlane(Type shape) const {                                      \
        return IntersectPlane(shape, nullptr);                                                               \
    }                                                                                                        \
    Rectangle::ContainsRes Rectangle::Intersect3D(Type shape, PointArray* points) const {                    \
        return InFrame(*this, shape, points);                                                                \
    }                                                                                                        \
    Rectangle::ContainsRes Rectangle::Contains3D(Type shape) const {                                         \
        return Intersect3D(shape, nullptr);                                                                  \
    }

// A type listed here needs its own IntersectPlane overload and, apart from Point and Line, a
// Rotate that accepts a Matrix, because InFrame calls both.
OSTREL_WINDOW_FORMS(Point)
OSTREL_WINDOW_FORMS(Line)
OSTREL_WINDOW_FORMS(const PointArray&)
OSTREL_WINDOW_FORMS(const Polygon&)
OSTREL_WINDOW_FORMS(const Rectangle&)
OSTREL_WINDOW_FORMS(const Box&)
OSTREL_WINDOW_FORMS(const EllipseArc&)
OSTREL_WINDOW_FORMS(const Ellipse&)
OSTREL_WINDOW_FORMS(const Circle&)
OSTREL_WINDOW_FORMS(const Arc&)

#undef OSTREL_WINDOW_FORMS

} // namespace Ostrel::Math
