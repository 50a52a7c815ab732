/*
 * Derives point layouts, rounded-corner pieces, view-dependent lines and a joint bounding
 * rectangle from a rectangle's own axes, so the results turn with it. The even layout first
 * decides how many points go in each row and then steps from the upper left corner in half and
 * whole cells. The view methods turn a direction into an angle about Normal, measured from Vector,
 * and pick corners by its quadrant.
 */
#include "../curve/CircleInternal.h"
#include "ostrel/math/core/Angle.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/shape/Box.h"
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Plane.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Ostrel::Math {

PointArray Rectangle::GetCenterPointArray(int n) const {
    PointArray result;
    if (n <= 0) {
        result.Add(Center);
        return result;
    }
    // The n points cut the centre line into n + 1 equal parts, so none sits on an end: Width 12
    // and n = 3 give offsets -3, 0 and 3.
    const double step = Width / (n + 1);
    Point p = Center - Vector * (Width / 2.0);
    for (int i = 0; i < n; ++i) {
        p += Vector * step;
        result.Add(p);
    }
    return result;
}

namespace {

// The row lengths of an even layout of n points (Algorithms of the layout): one row, the 2-2 and
// 2-1-2 patterns for four and five points, or a near-square grid from the aspect ratio.
std::vector<int> EvenRows(int n, double width, double height) {
    if (n < 6) {
        if (n >= 4 && width <= height * 3.0) {
            return n == 4 ? std::vector<int>{2, 2} : std::vector<int>{2, 1, 2};
        }
        return {n};
    }
    if (height <= Calc::Epsilon) {
        return {n};
    }
    // Counts from the aspect ratio, kept between 1 and n: a zero or non-finite ratio would give no
    // columns or a row count beyond any integer.
    const auto count = [n](double value) {
        const double rounded = Calc::RoundUp(value, 0);
        return std::isnan(rounded) ? 1 : static_cast<int>(std::clamp(rounded, 1.0, static_cast<double>(n)));
    };
    const int cols = count(std::sqrt(width / height * n));
    // Rounding both counts up leaves room for all n points: a square with n = 7 has sqrt(7) =
    // 2.65, so 3 columns and up to 3 rows, filled as 3, 3, 1.
    const int rowCount = count(std::sqrt(height / width * n));
    std::vector<int> rows;
    int rest = n;
    for (int i = 0; i < rowCount && rest > 0; ++i) {
        rows.push_back(std::min(cols, rest));
        rest -= cols;
    }
    return rows;
}

} // namespace

PointArray Rectangle::GetEvenlySpacePointArray(int n) const {
    PointArray result;
    if (n <= 0) {
        return result;
    }
    detail::CheckDivideCount(n, "n");
    const std::vector<int> rows = EvenRows(n, Width, Height);
    const double pitch = Height / static_cast<double>(rows.size());
    const Point y = YVector();
    Point rowStart = Edge(1) - y * (pitch / 2.0);
    for (const int inRow : rows) {
        // Up to five points, each row spreads over the full width by itself, which centres the
        // lone point of 2-1-2. In a larger grid the first row sets the columns, so a short last
        // row fills them from the left.
        const double q = Width / (n <= 5 ? inRow : rows.front());
        Point p = rowStart + Vector * (q / 2.0);
        for (int i = 0; i < inRow; ++i) {
            result.Add(p);
            p += Vector * q;
        }
        rowStart -= y * pitch;
    }
    return result;
}

Point Rectangle::GetVector(Point point) const {
    const Point d = point - Center;
    const Point y = YVector();
    const double lx = Point::Dot(d, Vector) / Vector.Length();
    const double ly = Point::Dot(d, y) / y.Length();
    // Offsets are compared as shares of the half sizes, so the diagonals separate the regions: at
    // 8 by 2, the point (2, 0.8) gives 0.5 against 0.8, and the y axis wins.
    if (std::abs(lx) / (Width / 2.0) < std::abs(ly) / (Height / 2.0)) {
        return ly > 0.0 ? y : -y;
    }
    return lx > 0.0 ? Vector : -Vector;
}

Arc Rectangle::GetEdgeArc(int index, double radius) const {
    const double sx = (index == 1 || index == 2) ? -1.0 : 1.0;
    const double sy = (index == 2 || index == 3) ? -1.0 : 1.0;
    const double start = (index >= 1 && index <= 3) ? index * 90.0 : 0.0;
    const Point center =
        Center + Vector * ((Width / 2.0 - radius) * sx) + YVector() * ((Height / 2.0 - radius) * sy);
    return Arc(center, Normal, Vector, radius, start, 90.0);
}

Line Rectangle::GetEdgeLine(int index, double radius) const {
    const Point x = Vector * (Width / 2.0);
    const Point y = YVector() * (Height / 2.0);
    const Point xr = Vector * (Width / 2.0 - radius);
    const Point yr = YVector() * (Height / 2.0 - radius);
    switch (index) {
    case 1:
        return Line(Center - x + yr, Center - x - yr);
    case 2:
        return Line(Center - xr - y, Center + xr - y);
    case 3:
        return Line(Center + x - yr, Center + x + yr);
    default:
        return Line(Center + xr + y, Center - xr + y);
    }
}

Line Rectangle::GetOnCenterMaximalLine(Point vecotr) const {
    const Point u = Point::Cross(vecotr, Normal).UnitVector();
    double m = 0.0;
    for (const Point corner : Edges()) {
        m = std::max(m, Line::Project(Center, Center + u, corner).Distance(Center));
    }
    return Line(Center + u * m, Center - u * m);
}

Line Rectangle::GetSeemingLine(double angle) const {
    const double a = Angle::Revise360(angle);
    // A direction between Vector and YVector points at corner 0, so the diagonal between its
    // neighbours 3 and 1 spans the view.
    if (a < 90.0) {
        return Line(Edge(3), Edge(1));
    }
    if (a < 180.0) {
        return Line(Edge(0), Edge(2));
    }
    if (a < 270.0) {
        return Line(Edge(1), Edge(3));
    }
    return Line(Edge(2), Edge(0));
}

Line Rectangle::GetSeemingLine(Point vecotr) const {
    return GetSeemingLine(Plane::GetAngle(Center, Normal, Vector, Center + vecotr));
}

Line Rectangle::GetSeemingLineXY() const {
    return GetSeemingLine(Point::ZVector);
}

PointArray Rectangle::GetSeemingPolylineXY() const {
    const double a = Angle::Revise360(Plane::GetAngle(Center, Normal, Vector, Center + Point::ZVector));
    const int quadrant = a < 90.0 ? 0 : a < 180.0 ? 1 : a < 270.0 ? 2 : 3;
    const int first = (quadrant + 3) % 4;
    PointArray result;
    result.Add(Edge(first));
    result.Add(Edge((first + 1) % 4));
    // At an exact multiple of 90 the view is square to one side and two corners describe it.
    // Otherwise two sides are in view with their shared corner in the middle, such as 0, 1, 2 for
    // 120.
    if (a > quadrant * 90.0) {
        result.Add(Edge((first + 2) % 4));
    }
    return result;
}

bool Rectangle::UnionXY(const Rectangle& rect) {
    if (!Point::IsParallel(Normal, Point::ZVector) && !Point::IsParallel(rect.Normal, Point::ZVector) &&
        !Calc::IsNearValue(Center.Z, rect.Center.Z, Calc::Epsilon)) {
        return false;
    }
    // The box is taken about Center with Vector turned onto the X axis, so it follows this
    // rectangle's direction. Afterwards the rotation is undone before the move, and the old Center
    // must still be there for it, so *this is assigned last.
    const double a = Vector.AngleXY();
    const bool turned = !Calc::IsNearZero(a, Calc::Epsilon);
    PointArray corners(8);
    for (const Rectangle* r : std::array<const Rectangle*, 2>{this, &rect}) {
        for (Point corner : r->Edges()) {
            corner -= Center;
            if (turned) {
                corner = Matrix::RotationZ(-a).MultiplyTo(corner);
            }
            corners.Add(corner);
        }
    }
    Rectangle result = corners.GetBoundingBox().GetRectangle(Point::ZVector);
    if (turned) {
        result.Rotate(Matrix::RotationZ(a));
    }
    result.Move(Center);
    *this = result;
    return true;
}

} // namespace Ostrel::Math
