/*
 * Computes a regular polygon in space from its centre, two axes, circumradius and corner count.
 * Corners come from Edge, which works them out from the current fields on each call, so a moved,
 * rotated or scaled polygon has no stored points to refresh. Angles in the outline methods are in
 * degrees, measured from Vector about Normal. The methods that loop over the corners check the
 * count first.
 */
#include "ostrel/math/shape/Polygon.h"

#include "../curve/CircleInternal.h"
#include "ShapeOutline.h"
#include "ostrel/math/core/Angle.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Plane.h"
#include "ostrel/platform/Exceptions.h"

#include <cmath>
#include <numbers>

namespace Ostrel::Math {
namespace {

// The corner index nearest to the angle `degree` for corners `step` degrees apart (midpoints away
// from zero); 0 for a non-finite quotient, so no conversion is undefined.
int NearestCorner(double degree, double step) {
    // The result can equal the corner count: 350 degrees with a step of 90 gives 3.89, rounded to
    // 4. Edge accepts that as corner 0.
    const double index = Calc::Round(Angle::Revise360(degree) / step, 0);
    return std::isfinite(index) && std::abs(index) < 2147483647.0 ? static_cast<int>(index) : 0;
}

// Only an upper bound, to keep the loops finite in practice; zero and negative counts pass and are
// left to the callers.
void CheckCornerCount(int corners) {
    if (corners > Polygon::MaximumCorners) {
        throw System::ArgumentOutOfRangeException("Corners");
    }
}

} // namespace

Point Polygon::YVector() const {
    return Point::Cross(Normal, Vector);
}

// Corner 0 lies on Vector, and the index needs no wrapping because sine and cosine repeat:
// Edge(Corners) is corner 0 again, up to rounding. With four corners, index 1 lies on YVector.
Point Polygon::Edge(int index) const {
    const double theta = 2.0 * std::numbers::pi / Corners * index;
    return Center + Vector * (Radius * std::cos(theta)) + YVector() * (Radius * std::sin(theta));
}

Line Polygon::EdgeLine(int index) const {
    // Not a modulo: with four corners, index 6 gives side 0, not side 2.
    const int start = index >= Corners ? 0 : index;
    return Line(Edge(start), Edge(start + 1));
}

double Polygon::SideLength() const {
    return 2.0 * Radius * std::sin(std::numbers::pi / Corners);
}

double Polygon::IncircleDiameter() const {
    if (Corners == 0) {
        return 0.0;
    }
    return 2.0 * Radius * std::cos(std::numbers::pi / Corners);
}

void Polygon::SetIncircleDiameter(double value) {
    // Below three corners there is no incircle: cos(π/1) and cos(π/2) would give a negative radius
    // or one of 10¹⁶.
    if (Corners < 3) {
        return;
    }
    // The inverse of IncircleDiameter: four corners and a value of 10 give a radius of about 7.07.
    Radius = value / std::cos(std::numbers::pi / Corners) / 2.0;
}

PointArray Polygon::GetEdgePointArray() const {
    CheckCornerCount(Corners);
    PointArray result;
    for (int i = 0; i < Corners; ++i) {
        result.Add(Edge(i));
    }
    return result;
}

Point Polygon::Project(Point point) const {
    if (Corners <= 0) {
        return Point::Empty;
    }
    CheckCornerCount(Corners);
    return detail::NearestOnSides(
        Corners, [this](int i) { return Line(Edge(i), Edge(i + 1)); }, point);
}

Point Polygon::Project(Point point, Point vector) const {
    // The point first moves along `vector` onto the polygon's plane, and the nearest place on the
    // sides is sought from there.
    return Project(Plane::Project(Center, Normal, point, vector));
}

System::Drawing::RectangleF Polygon::GetRangeOnXY() const {
    PointArray corners = GetEdgePointArray();
    if (corners.Count() == 0) {
        corners.Add(Edge(0));
    }
    return corners.GetRangeOnXY();
}

// Joins the corners nearest to 90 degrees either side of `angle`. For a hexagon at 30 degrees
// these are corners 5 and 2.
Line Polygon::GetSeemingLine(double angle) const {
    const double step = 360.0 / Corners;
    const int i = NearestCorner(angle - 90.0, step);
    const int j = NearestCorner(angle + 90.0, step);
    return Line(Edge(i), Edge(j));
}

Line Polygon::GetSeemingLine(Point vecotr) const {
    return GetSeemingLine(Plane::GetAngle(Center, Normal, Vector, Center + vecotr));
}

Line Polygon::GetSeemingLineXY() const {
    return GetSeemingLine(Point::ZVector);
}

PointArray Polygon::GetSeemingPolylineXY() const {
    PointArray result;
    if (Corners <= 0) {
        return result;
    }
    const double angle = Plane::GetAngle(Center, Normal, Vector, Center + Point::ZVector);
    CheckCornerCount(Corners);
    const double step = 360.0 / Corners;
    const int i = NearestCorner(angle - 90.0, step);
    int j = NearestCorner(angle + 90.0, step);
    // Without the added turn the loop would not run when the range passes corner 0. For a hexagon
    // at 30 degrees, 5 to 2 becomes 5 to 8, giving corners 5, 0, 1 and 2.
    if (j < i) {
        j += Corners;
    }
    for (int k = i; k <= j; ++k) {
        result.Add(Edge(k));
    }
    return result;
}

// Compares the fields, not the outline: a square turned by 90 degrees has the same corners but
// does not match.
bool Polygon::IsNear(const Polygon& polygon, double epsilon) const {
    return Center.IsNear(polygon.Center, epsilon) && Vector.IsNear(polygon.Vector, epsilon) &&
           Normal.IsNear(polygon.Normal, epsilon) && Calc::IsNearValue(Radius, polygon.Radius, epsilon) &&
           Corners == polygon.Corners;
}

double Polygon::GetCircumradius(int corners, double inradius) {
    if (corners < 3) {
        return 0.0;
    }
    return inradius / std::cos(std::numbers::pi / corners);
}

double Polygon::GetInradius(int corners, double circumradius) {
    if (corners < 3) {
        return 0.0;
    }
    return std::cos(std::numbers::pi / corners) * circumradius;
}

void Polygon::Move(Point vector) {
    Center += vector;
}

Polygon& Polygon::operator+=(Point vector) {
    Move(vector);
    return *this;
}

void Polygon::Rotate(const Matrix& mat) {
    detail::RotateFrame(Center, Normal, Vector, mat);
}

Polygon& Polygon::operator*=(const Matrix& mat) {
    Rotate(mat);
    return *this;
}

void Polygon::Scale(double scale) {
    // Scaling is about the origin, so the centre moves too.
    Center *= scale;
    Radius *= scale;
}

Polygon& Polygon::operator*=(double scale) {
    Scale(scale);
    return *this;
}

void Polygon::Reverse(bool x, bool y, bool z) {
    detail::ReverseFrame(Center, Normal, Vector, x, y, z);
}

} // namespace Ostrel::Math
