// Point-list members that return shapes; they live with the shapes, above the point lists.

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/shape/Box.h"
#include "ostrel/math/shape/Rectangle.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Math {

// An empty list gives a zero-size box at Point::Empty, and a single point gives one at that point.
Box PointArray::GetBoundingBox() const {
    Box box(Point::Empty, Point::ZVector, Point::XVector, 0.0, 0.0, 0.0);
    if (Count() == 0) {
        return box;
    }
    Point min = (*this)[0];
    Point max = min;
    for (const Point p : *this) {
        min = Point::Minimize(min, p);
        max = Point::Maximize(max, p);
    }
    box.Width = std::abs(max.X - min.X);
    box.Height = std::abs(max.Y - min.Y);
    box.Depth = std::abs(max.Z - min.Z);
    // The centre is the middle in X and Y but the lowest Z, so Z from 2 to 5 gives Center.Z 2 and
    // Depth 3.
    box.Center = Point((min.X + max.X) / 2.0, (min.Y + max.Y) / 2.0, min.Z);
    return box;
}

Rectangle Point2DArray::GetRectangleIncludeVector(Point2D vector, Point2D yvector) const {
    if (Count() == 0) {
        return Rectangle();
    }
    const Point2D center2D = CenterPoint();
    const Point c(center2D.X, center2D.Y, 0.0);
    const Point v(vector.X, vector.Y, 0.0);
    const Point yv(yvector.X, yvector.Y, 0.0);
    // The ranges start at 0, the position of c itself, so the rectangle includes that point.
    double minA = 0.0;
    double maxA = 0.0;
    double minB = 0.0;
    double maxB = 0.0;
    // `Point::ComponentsOfVector` with the axis lengths taken once: the same quotients, bit for bit.
    const double vLength = v.Length();
    const double yLength = yv.Length();
    for (const Point2D p : *this) {
        const Point d = Point(p.X, p.Y, 0.0) - c;
        const double a = vLength == 0.0 ? 0.0 : Point::Dot(d, v) / vLength;
        const double b = yLength == 0.0 ? 0.0 : Point::Dot(d, yv) / yLength;
        minA = std::min(minA, a);
        maxA = std::max(maxA, a);
        minB = std::min(minB, b);
        maxB = std::max(maxB, b);
    }
    // a and b are distances, multiplied here by v and yv as given, so both must be unit vectors. A
    // range of a from -2 to 6 moves the centre 2 along v.
    const Point center = ((c + v * maxA + yv * maxB) + (c + v * minA + yv * minB)) / 2.0;
    return Rectangle(center, Point::Cross(v, yv), v, maxA - minA, maxB - minB);
}

// Takes the axes from the corner nearest a right angle, stopping at the first that matches within
// the tolerance. With fewer than three vertices the arguments keep their values.
void Point2DArray::GetVectorForMinumumRectangle(Point2D& vector2D, Point2D& yvector2D) const {
    const int count = Count();
    if (count < 3) {
        return;
    }
    const auto at = [this](int i) { return Point((*this)[i].X, (*this)[i].Y, 0.0); };
    Point previous = at(1) - at(0);
    Point x;
    Point w;
    double best = 0.0;
    for (int i = 1; i < count; ++i) {
        const Point e = (i + 1 < count ? at(i + 1) : at(0)) - at(i);
        const double g = Point::Angle(previous, e);
        if (Calc::IsNearValue(g, 90.0, Calc::Epsilon)) {
            x = previous.UnitVector();
            w = e;
            break;
        }
        // Ties keep the earlier corner. Corners of 70 and then 100 degrees are 20 and 10 off, so
        // the second wins.
        if (std::abs(90.0 - g) < std::abs(90.0 - best)) {
            best = g;
            x = previous.UnitVector();
            w = e;
        }
        previous = e;
    }
    Point y = x.Vertical();
    // y is turned to point against w, the second edge of the chosen corner.
    if (Point::ComponentsOfVector((-w).UnitVector(), y) < 0.0) {
        y = -y;
    }
    // A quarter turn of the pair, which keeps its handedness: x (0, 1) with y (1, 0) becomes x
    // (-1, 0) with y (0, 1).
    if (Point::ComponentsOfVector(y, Point::YVector) < Point::ComponentsOfVector(x, Point::YVector)) {
        y = -y;
        std::swap(x, y);
    }
    vector2D = Point2D(x.X, x.Y);
    yvector2D = Point2D(y.X, y.Y);
}

} // namespace Ostrel::Math
