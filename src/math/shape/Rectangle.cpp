/*
 * Describes a rectangle in space by its Center, two directions and two sizes, and works out
 * corners, sides and midpoints from these on each call, so nothing derived has to be kept in step
 * when the rectangle moves or changes size. The second axis is the cross product of Normal and
 * Vector, so reversing either one reverses it. Corners are numbered from the positive end of both
 * axes, counterclockwise as seen from the tip of Normal, and the side and midpoint methods rely on
 * that order.
 */
#include "ostrel/math/shape/Rectangle.h"

#include "../curve/CircleInternal.h"
#include "ShapeOutline.h"
#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Plane.h"

#include <cmath>

namespace Ostrel::Math {

// Y is taken over without a flip: a RectangleF at (0, 0) of size 4 by 2 gets Center (2, 1), and
// Top() then gives (2, 2), the level of the RectangleF's Bottom().
Rectangle::Rectangle(System::Drawing::RectangleF rectangleF)
    : Center((static_cast<double>(rectangleF.Left()) + rectangleF.Right()) * 0.5,
             (static_cast<double>(rectangleF.Top()) + rectangleF.Bottom()) * 0.5, 0.0),
      Normal(Point::ZVector), Vector(Point::XVector), Width(rectangleF.Width), Height(rectangleF.Height) {}

Point Rectangle::YVector() const {
    return Point::Cross(Normal, Vector);
}

// For a 4 by 2 rectangle, indices 0 to 3 give the offsets (2, 1), (-2, 1), (-2, -1) and (2, -1)
// along Vector and YVector. Any other index gets the signs of corner 0.
Point Rectangle::Edge(int index) const {
    return Center + Vector * GetEdgeWidth(index) + YVector() * GetEdgeHeight(index);
}

std::array<Point, 4> Rectangle::Edges() const {
    return {Edge(0), Edge(1), Edge(2), Edge(3)};
}

// Side i runs from corner i to the next, and side 3 closes the outline at corner 0.
Line Rectangle::EdgeLine(int index) const {
    const int start = index > 3 ? 0 : index;
    return Line(Edge(start), Edge(start + 1 > 3 ? 0 : start + 1));
}

Line Rectangle::WidthLine() const {
    return Line(Center + Vector * (Width / 2.0), Center - Vector * (Width / 2.0));
}

Line Rectangle::HeightLine() const {
    const Point y = YVector();
    return Line(Center + y * (Height / 2.0), Center - y * (Height / 2.0));
}

Point Rectangle::Top() const {
    return (Edge(0) + Edge(1)) * 0.5;
}

Point Rectangle::Left() const {
    return (Edge(1) + Edge(2)) * 0.5;
}

Point Rectangle::Bottom() const {
    return (Edge(2) + Edge(3)) * 0.5;
}

Point Rectangle::Right() const {
    return (Edge(3) + Edge(0)) * 0.5;
}

double Rectangle::AreaSize() const {
    return Height * Width;
}

double Rectangle::GetEdgeWidth(int index) const {
    return (index == 1 || index == 2) ? -Width / 2.0 : Width / 2.0;
}

double Rectangle::GetEdgeHeight(int index) const {
    return (index == 2 || index == 3) ? -Height / 2.0 : Height / 2.0;
}

PointArray Rectangle::GetEdgePointArray() const {
    const std::array<Point, 4> corners = Edges();
    return PointArray(std::span<const Point>(corners));
}

Point2DArray Rectangle::GetEdgePoint2DArray() const {
    return Point2DArray(GetEdgePointArray());
}

System::Drawing::RectangleF Rectangle::GetRangeOnXY() const {
    return GetEdgePointArray().GetRangeOnXY();
}

Point Rectangle::Project(Point point) const {
    return detail::NearestOnSides(
        4, [this](int side) { return EdgeLine(side); }, point);
}

Point Rectangle::Project(Point point, Point vector) const {
    return Project(Plane::Project(Center, Normal, point, vector));
}

Point Rectangle::PlaneProject(Point point) const {
    return Plane::Project(Center, Normal, point);
}

void Rectangle::Move(Point vector) {
    Center += vector;
}

Rectangle& Rectangle::operator+=(Point vector) {
    Move(vector);
    return *this;
}

void Rectangle::Rotate(const Matrix& mat) {
    detail::RotateFrame(Center, Normal, Vector, mat);
}

Rectangle& Rectangle::operator*=(const Matrix& mat) {
    Rotate(mat);
    return *this;
}

void Rectangle::Scale(double scale) {
    Center *= scale;
    Width *= scale;
    Height *= scale;
}

Rectangle& Rectangle::operator*=(double scale) {
    Scale(scale);
    return *this;
}

void Rectangle::Reverse(bool x, bool y, bool z) {
    detail::ReverseFrame(Center, Normal, Vector, x, y, z);
}

// Describes the same outline with its axes exchanged. The y axis has to be read before Vector is
// overwritten; with Vector = -y the new YVector is the old Vector, and old corner 3 becomes corner
// 0.
void Rectangle::ReverseSize() {
    const Point y = YVector();
    std::swap(Width, Height);
    Vector = -y;
}

// A positive value pushes the side outward while the opposite side stays put, which is why Center
// moves by half of it.
void Rectangle::MoveEdgeLine(int edgeLineIndex, double value) {
    const int side = edgeLineIndex > 3 ? 0 : edgeLineIndex;
    if (side == 1 || side == 3) {
        const double s = side == 1 ? -1.0 : 1.0;
        Center += Vector * (value * s / 2.0);
        if (Width >= -value) {
            Width += value;
        } else {
            // The side has passed the opposite one. With Width 4 and side 3 moved by -6, Center
            // shifts by -3 and the new width is 6 - 4 = 2; turning Vector round lets the moved
            // side keep its number.
            Vector = -Vector;
            Width = -value - Width;
        }
        return;
    }
    const double s = side == 2 ? -1.0 : 1.0;
    Center += YVector() * (value * s / 2.0);
    if (Height >= -value) {
        Height += value;
    } else {
        Vector = -Vector;
        Height = -value - Height;
    }
}

SpatialResult Rectangle::SpatialXY(Point p, double epsilon) const {
    const Point d = p - Center;
    const double x = std::abs(Point::Dot(d, Vector));
    const double y = std::abs(Point::Dot(d, YVector()));
    const bool nx = Calc::IsNearValue(x, Width / 2.0, epsilon);
    const bool ny = Calc::IsNearValue(y, Height / 2.0, epsilon);
    std::uint16_t flags = 0;
    if (nx && ny) {
        flags = static_cast<std::uint16_t>(SpatialResult::OnLine) |
                static_cast<std::uint16_t>(SpatialResult::OnEdge);
    } else if (nx && y < Height / 2.0) {
        flags = static_cast<std::uint16_t>(SpatialResult::OnLine);
    } else if (ny && x < Width / 2.0) {
        flags = static_cast<std::uint16_t>(SpatialResult::OnLine);
    }
    // Tested strictly, without the tolerance, so OnLine can come with either flag: at Width 4 and
    // epsilon 0.001, a point on the x axis at 1.9995 is OnLine and InSide, one at 2.0005 OnLine
    // and OutSide.
    const bool inside = x < Width / 2.0 && y < Height / 2.0;
    flags |= static_cast<std::uint16_t>(inside ? SpatialResult::InSide : SpatialResult::OutSide);
    return static_cast<SpatialResult>(flags);
}

SpatialResult Rectangle::SpatialXY(const Rectangle& /*rc*/) const {
    return SpatialResult::None;
}

bool Rectangle::IsZeroSize(double epsilon) const {
    return Calc::IsNearZero(Width, epsilon) && Calc::IsNearZero(Height, epsilon);
}

bool Rectangle::IsEqualSize(const Rectangle& baserect) const {
    return Calc::IsNearValue(Width, baserect.Width, Calc::Epsilon) &&
           Calc::IsNearValue(Height, baserect.Height, Calc::Epsilon);
}

// Width decides first and Height only breaks a tie, so 5 by 1 counts as larger than 4 by 10.
bool Rectangle::IsLargeSize(const Rectangle& baserect) const {
    if (!Calc::IsNearValue(Width, baserect.Width, Calc::Epsilon)) {
        return Width > baserect.Width;
    }
    if (!Calc::IsNearValue(Height, baserect.Height, Calc::Epsilon)) {
        return Height > baserect.Height;
    }
    return false;
}

bool Rectangle::IsNear(const Rectangle& baserect, double epsilon) const {
    return Center.IsNear(baserect.Center, epsilon) && Normal.IsNear(baserect.Normal, epsilon) &&
           Vector.IsNear(baserect.Vector, epsilon) && std::abs(Width - baserect.Width) < epsilon &&
           std::abs(Height - baserect.Height) < epsilon;
}

} // namespace Ostrel::Math
