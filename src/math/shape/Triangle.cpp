#include "ostrel/math/shape/Triangle.h"

#include "../curve/CircleInternal.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/shape/Box.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Plane.h"

#include <cmath>

namespace Ostrel::Math {
namespace {

constexpr double DefaultEpsilon = Calc::Epsilon;

// The signed distance of `pt` from the line a → b within the plane of unit normal `unitNormal`,
// positive to the left seen from the normal's tip. Dividing the cross product by the side's length
// turns an area into a distance, so the sign test works at every scale.
double SideDistance(Point a, Point b, Point pt, Point unitNormal) {
    const Point side = b - a;
    return Point::Dot(Point::Cross(side, pt - a), unitNormal) / side.Length();
}

std::int32_t RoundToInt(float value) {
    return static_cast<std::int32_t>(std::lround(static_cast<double>(value)));
}

} // namespace

Point Triangle::YVector() const {
    return Point::Cross(Normal, Vector);
}

Point Triangle::Edge(int index) const {
    if (index == 1) {
        return BasePoint + Vector * OffsetX2 + YVector() * OffsetY2;
    }
    if (index == 2) {
        return BasePoint + Vector * OffsetX3 + YVector() * OffsetY3;
    }
    return BasePoint;
}

Point Triangle::Item(int index) const {
    return Edge(index);
}

Line Triangle::EdgeLine(int index) const {
    return Line(Edge(index), Edge(index + 1));
}

bool Triangle::Clockwise() const {
    return OffsetX3 * OffsetY2 - OffsetY3 * OffsetX2 > 0.0;
}

bool Triangle::SetPoint(Point point1, Point point2, Point point3) {
    // The cross product of the unit legs is the sine of the corner's angle: tested before it is
    // normalised, so collinear or coincident corners are refused at any scale.
    const Point turn = Point::Cross((point1 - point2).UnitVector(), (point2 - point3).UnitVector());
    if (turn.IsNear(DefaultEpsilon) || turn.IsNaN()) {
        return false;
    }
    Normal = turn.UnitVector();
    Vector = Normal.Vertical();
    // A normal within 0.001 of vertical gets the X axis, which is not quite perpendicular to it: take
    // its part across the normal, so the frame is orthonormal and the offsets give the corners back.
    const double across = Point::Dot(Vector, Normal);
    if (across != 0.0) {
        Vector = (Vector - Normal * across).UnitVector();
    }
    BasePoint = point1;
    const Point y = YVector();
    OffsetX2 = Point::ComponentsOfVector(point2 - point1, Vector);
    OffsetY2 = Point::ComponentsOfVector(point2 - point1, y);
    OffsetX3 = Point::ComponentsOfVector(point3 - point1, Vector);
    OffsetY3 = Point::ComponentsOfVector(point3 - point1, y);
    return true;
}

bool Triangle::SetPoint(const PointArray& points) {
    if (points.Count() != 3) {
        return false;
    }
    return SetPoint(points[0], points[1], points[2]);
}

void Triangle::SetPoint(Point vector, Point normal, Point point1, Point point2, Point point3) {
    Normal = normal;
    Vector = vector;
    BasePoint = point1;
    const Point y = YVector();
    const auto offset = [&](Point corner, Point axis) {
        const double distance = std::abs(Plane::GetDistance(point1, axis, corner));
        return Point::Dot(axis, (corner - point1).UnitVector()) < 0.0 ? -distance : distance;
    };
    OffsetX2 = offset(point2, Vector);
    OffsetY2 = offset(point2, y);
    OffsetX3 = offset(point3, Vector);
    OffsetY3 = offset(point3, y);
}

void Triangle::SetPoint(int index, Point setPoint) {
    if (index < 0 || index > 2) {
        return;
    }
    std::array<Point, 3> corners = GetEdges();
    corners[static_cast<std::size_t>(index)] = setPoint;
    SetPoint(Vector, Normal, corners[0], corners[1], corners[2]);
}

void Triangle::MovePoint(int index, double moveX, double moveY) {
    if (index == 1) {
        OffsetX2 += moveX;
        OffsetY2 += moveY;
    } else if (index == 2) {
        OffsetX3 += moveX;
        OffsetY3 += moveY;
    } else if (index == 0) {
        BasePoint += Vector * moveX + YVector() * moveY;
        OffsetX2 -= moveX;
        OffsetY2 -= moveY;
        OffsetX3 -= moveX;
        OffsetY3 -= moveY;
    }
}

std::array<Point, 3> Triangle::GetEdges() const {
    return {Edge(0), Edge(1), Edge(2)};
}

PointArray Triangle::GetEdgePointArray() const {
    const std::array<Point, 3> corners = GetEdges();
    return PointArray(std::span<const Point>(corners));
}

std::array<System::Drawing::Point, 3> Triangle::GetEdgeSystemPointArray() const {
    std::array<System::Drawing::Point, 3> result;
    const std::array<Point, 3> corners = GetEdges();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const System::Drawing::PointF p = corners[i];
        result[i] = System::Drawing::Point(RoundToInt(p.X), RoundToInt(p.Y));
    }
    return result;
}

System::Drawing::RectangleF Triangle::GetBoundingRectangleF() const {
    return GetEdgePointArray().GetBoundingBox().GetRangeOnXY();
}

bool Triangle::Contains(Point p1, Point p2, Point p3, Point pt) {
    if (p1.IsNear(p2, DefaultEpsilon) || p2.IsNear(p3, DefaultEpsilon) || p3.IsNear(p1, DefaultEpsilon)) {
        return false;
    }
    if (Line::IsOnLine(p1, p2, pt, DefaultEpsilon) || Line::IsOnLine(p2, p3, pt, DefaultEpsilon) ||
        Line::IsOnLine(p3, p1, pt, DefaultEpsilon)) {
        return true;
    }
    const Point normal = Point::Cross(p2 - p1, p3 - p1);
    const double normalLength = normal.Length();
    if (!(normalLength > 0.0) || !std::isfinite(normalLength)) {
        return false; // collinear corners: only their sides, tested above
    }
    const Point unitNormal = normal / normalLength;
    if (!(std::abs(Point::Dot(pt - p1, unitNormal)) < DefaultEpsilon)) {
        return false;
    }
    return SideDistance(p1, p2, pt, unitNormal) > 0.0 && SideDistance(p2, p3, pt, unitNormal) > 0.0 &&
           SideDistance(p3, p1, pt, unitNormal) > 0.0;
}

bool Triangle::Contains(Point pt) const {
    return Contains(Edge(0), Edge(1), Edge(2), pt);
}

PointArray Triangle::GetCrossPointXY(Point p1, Point p2, Point p3, Point sp, Point ep) {
    PointArray result;
    const std::array<Point, 4> ring = {p1, p2, p3, p1};
    for (std::size_t i = 0; i < 3; ++i) {
        Point crossPoint;
        if (Line::GetCrossPointOnSegmentXY(ring[i], ring[i + 1], sp, ep, crossPoint, true)) {
            result.Add(crossPoint);
        }
    }
    if (result.Count() > 0) {
        result.Sort(ep - sp);
        result.RemoveNearPointXY(false);
    }
    return result;
}

PointArray Triangle::GetCrossPointXY(Point sp, Point ep) const {
    return GetCrossPointXY(Edge(0), Edge(1), Edge(2), sp, ep);
}

bool Triangle::IsNear(const Triangle& triangle, double epsilon) const {
    return BasePoint.IsNear(triangle.BasePoint, epsilon) && Vector.IsNear(triangle.Vector, epsilon) &&
           Normal.IsNear(triangle.Normal, epsilon) &&
           Calc::IsNearValue(OffsetX2, triangle.OffsetX2, epsilon) &&
           Calc::IsNearValue(OffsetY2, triangle.OffsetY2, epsilon) &&
           Calc::IsNearValue(OffsetX3, triangle.OffsetX3, epsilon) &&
           Calc::IsNearValue(OffsetY3, triangle.OffsetY3, epsilon);
}

void Triangle::Move(Point vector) {
    BasePoint += vector;
}

Triangle& Triangle::operator+=(Point vector) {
    Move(vector);
    return *this;
}

void Triangle::Rotate(const Matrix& mat) {
    detail::RotateFrame(BasePoint, Normal, Vector, mat);
}

Triangle& Triangle::operator*=(const Matrix& mat) {
    Rotate(mat);
    return *this;
}

void Triangle::Scale(double scale) {
    BasePoint *= scale;
    OffsetX2 *= scale;
    OffsetY2 *= scale;
    OffsetX3 *= scale;
    OffsetY3 *= scale;
}

Triangle& Triangle::operator*=(double scale) {
    Scale(scale);
    return *this;
}

void Triangle::Reverse(bool x, bool y, bool z) {
    detail::ReverseFrame(BasePoint, Normal, Vector, x, y, z);
    if ((static_cast<int>(x) + static_cast<int>(y) + static_cast<int>(z)) % 2 == 1) {
        OffsetY2 = -OffsetY2;
        OffsetY3 = -OffsetY3;
    }
}

} // namespace Ostrel::Math
