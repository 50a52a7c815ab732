/*
 * Describes a box by a frame and three sizes, and derives its corners, edges, faces and centre
 * lines from them on request. Center lies in the middle of the base face, so Width and Height
 * spread evenly about it while Depth runs one way along Normal. Edge turns those fields into
 * corners, and the edge lines, face centres, height limits and corner list are built on it. No
 * derived value is stored, so a change to the frame or sizes shows in the next query. The sizes
 * are true lengths as long as Normal and Vector are perpendicular unit vectors, which the code
 * here does not enforce.
 */
#include "ostrel/math/shape/Box.h"

#include "../curve/CircleInternal.h"
#include "ostrel/math/vector/Matrix.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Math {
namespace {

// The start and end corners of edge lines 0–11.
constexpr std::array<std::array<int, 2>, 12> EdgeLineCorners = {
    {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};

// The two corners whose midpoint is the centre of faces 0–5.
constexpr std::array<std::array<int, 2>, 6> FaceCenterCorners = {
    {{4, 6}, {0, 2}, {0, 5}, {1, 6}, {2, 7}, {3, 4}}};

} // namespace

Point Box::YVector() const {
    return Point::Cross(Normal, Vector);
}

Point Box::Median() const {
    return Center + Normal * (Depth / 2.0);
}

double Box::UpperHeight() const {
    // Starting from a real corner rather than zero keeps the result right for a box that lies
    // wholly below zero.
    double z = Edge(0).Z;
    for (int i = 1; i < 8; ++i) {
        z = std::max(z, Edge(i).Z);
    }
    return z;
}

double Box::LowerHeight() const {
    double z = Edge(0).Z;
    for (int i = 1; i < 8; ++i) {
        z = std::min(z, Edge(i).Z);
    }
    return z;
}

// Corners 0 to 3 go round the base from (+x, +y) through (-x, +y) and (-x, -y) to (+x, -y), and 4
// to 7 lie above them in the same order. The corner tables rely on this numbering. An index
// outside 0 to 7 sets no flag and gives corner 0.
Point Box::Edge(int index) const {
    const bool minusX = index == 1 || index == 2 || index == 5 || index == 6;
    const bool minusY = index == 2 || index == 3 || index == 6 || index == 7;
    const bool top = index >= 4 && index <= 7;
    const double x = minusX ? -Width / 2.0 : Width / 2.0;
    const double y = minusY ? -Height / 2.0 : Height / 2.0;
    Point corner = Center + Vector * x + YVector() * y;
    if (top) {
        corner += Normal * Depth;
    }
    return corner;
}

Line Box::EdgeLine(int index) const {
    if (index < 0 || index > 11) {
        return Line::Empty;
    }
    const auto& corners = EdgeLineCorners[static_cast<std::size_t>(index)];
    return Line(Edge(corners[0]), Edge(corners[1]));
}

Point Box::PlaneCenter(int index) const {
    if (index < 0 || index > 5) {
        return Point::Empty;
    }
    const auto& corners = FaceCenterCorners[static_cast<std::size_t>(index)];
    return (Edge(corners[0]) + Edge(corners[1])) / 2.0;
}

// The numbering must stay in step with FaceCenterCorners: 0 is the far end of Depth, 1 the base, 2
// and 4 the +y and -y sides, 3 and 5 the -x and +x ends.
Point Box::PlaneNormal(int index) const {
    switch (index) {
    case 0:
        return Normal;
    case 1:
        return -Normal;
    case 2:
        return YVector();
    case 3:
        return -Vector;
    case 4:
        return -YVector();
    case 5:
        return Vector;
    default:
        return Point::Empty;
    }
}

Rectangle Box::Plane(int index) const {
    if (index < 0 || index > 5) {
        return Rectangle();
    }
    // The end faces are spanned by YVector and Normal, the side faces by Vector and Normal. With
    // Width 4, Height 2 and Depth 1, face 5 is 2 by 1, face 2 is 4 by 1 and face 0 is 4 by 2.
    const bool end = index == 3 || index == 5;
    const bool side = index == 2 || index == 4;
    const Point vector = end ? YVector() : Vector;
    const double width = end ? Height : Width;
    const double height = (end || side) ? Depth : Height;
    return Rectangle(PlaneCenter(index), PlaneNormal(index), vector, width, height);
}

Line Box::CenterLineOfVector() const {
    return Line(PlaneCenter(3), PlaneCenter(5));
}

Line Box::CenterLineOfUpperVector() const {
    // The centres of the end faces already sit at half Depth, so another half reaches the top
    // face, or the base when subtracted.
    const Point up = Normal * (Depth / 2.0);
    return Line(PlaneCenter(3) + up, PlaneCenter(5) + up);
}

Line Box::CenterLineOfLowerVector() const {
    const Point up = Normal * (Depth / 2.0);
    return Line(PlaneCenter(3) - up, PlaneCenter(5) - up);
}

Line Box::CenterLineOfYVector() const {
    return Line(PlaneCenter(2), PlaneCenter(4));
}

Line Box::CenterLineOfNormal() const {
    return Line(PlaneCenter(0), PlaneCenter(1));
}

// Face 0 pulled back by half of Depth passes through Median and spans Vector and YVector. The two
// methods below do the same from faces 2 and 5.
Rectangle Box::CentralPlaneByVectorNormal() const {
    Rectangle face = Plane(0);
    face.Move(-Normal * (Depth / 2.0));
    return face;
}

Rectangle Box::CentralPlaneByVectorYVector() const {
    Rectangle face = Plane(2);
    face.Move(-YVector() * (Height / 2.0));
    return face;
}

Rectangle Box::CentralPlaneByYVectorVector() const {
    Rectangle face = Plane(5);
    face.Move(-Vector * (Width / 2.0));
    return face;
}

bool Box::IsInvalid() const {
    return Normal == Point::Empty;
}

bool Box::IsEmpty() const {
    // All three sizes must be exactly zero; a flat box with one zero size does not count as empty.
    return Width == 0.0 && Height == 0.0 && Depth == 0.0;
}

PointArray Box::GetEdges() const {
    PointArray corners(8);
    for (int i = 0; i < 8; ++i) {
        corners.Add(Edge(i));
    }
    return corners;
}

System::Drawing::RectangleF Box::GetRangeOnXY() const {
    return GetEdges().GetRangeOnXY();
}

// SetData reads the same order back, so the two must change together.
std::array<double, 12> Box::GetData() const {
    return {Center.X, Center.Y, Center.Z, Normal.X, Normal.Y, Normal.Z,
            Vector.X, Vector.Y, Vector.Z, Width,    Height,   Depth};
}

bool Box::SetData(std::span<const double> data) {
    // Checked before the first assignment, so a short span leaves the box untouched. Values past
    // the twelfth are ignored.
    if (data.size() < 12) {
        return false;
    }
    Center = Point(data[0], data[1], data[2]);
    Normal = Point(data[3], data[4], data[5]);
    Vector = Point(data[6], data[7], data[8]);
    Width = data[9];
    Height = data[10];
    Depth = data[11];
    return true;
}

void Box::Move(Point vector) {
    Center += vector;
}

Box& Box::operator+=(Point vector) {
    Move(vector);
    return *this;
}

void Box::Rotate(const Matrix& mat) {
    detail::RotateFrame(Center, Normal, Vector, mat);
}

Box& Box::operator*=(const Matrix& mat) {
    Rotate(mat);
    return *this;
}

void Box::Scale(double scale) {
    // Scaling is about the origin of the coordinates, so the position moves too. Normal and Vector
    // stay as they are to keep their length.
    Center *= scale;
    Width *= scale;
    Height *= scale;
    Depth *= scale;
}

Box& Box::operator*=(double scale) {
    Scale(scale);
    return *this;
}

// Center stays put, so the box widens evenly in Width and Height but grows in Depth at the top
// alone. Inflate(2) moves each side and end face out by 1 and the top by 2.
void Box::Inflate(double w, double h, double d) {
    Width += w;
    Height += h;
    Depth += d;
}

void Box::Inflate(double value) {
    Inflate(value, value, value);
}

void Box::Reverse(bool x, bool y, bool z) {
    detail::ReverseFrame(Center, Normal, Vector, x, y, z);
}

void Box::ExpandArea(Point point) {
    // Taken once, before any growth. Each step shifts Center along its own axis, which leaves the
    // other two coordinates valid.
    const Point local = Matrix::ToPlane(Normal, Vector).MultiplyTo(point - Center);
    // Across an axis centred on `Center`: the size grows by the overshoot, the centre by half of it.
    const auto grow = [this](double coordinate, double& size, Point axis) {
        double d = 0.0;
        if (coordinate > size / 2.0) {
            d = coordinate - size / 2.0;
        } else if (coordinate < -size / 2.0) {
            d = coordinate + size / 2.0;
        }
        if (d != 0.0) {
            // With Width 4 and a coordinate of 5, d is 3: the size becomes 7 and the centre moves
            // 1.5, so the range -2 to 2 becomes -2 to 5.
            size += std::abs(d);
            Center += axis * (d / 2.0);
        }
    };
    grow(local.X, Width, Vector);
    grow(local.Y, Height, YVector());
    if (local.Z > Depth) {
        Depth = local.Z;
    } else if (local.Z < 0.0) {
        // A point below the base lowers Center by the same amount that Depth gains, so the top
        // face stays where it was. At local Z -2, Depth grows by 2 and the base drops by 2.
        Depth -= local.Z;
        Center += Normal * local.Z;
    }
}

void Box::ExpandArea(const PointArray& points) {
    // Each point is tested against the box as the earlier ones left it, so the box never shrinks.
    for (int i = 0; i < points.Count(); ++i) {
        ExpandArea(points[i]);
    }
}

void Box::ExpandArea(const Box& box) {
    // A box is convex, so covering its eight corners covers all of it.
    for (int i = 0; i < 8; ++i) {
        ExpandArea(box.Edge(i));
    }
}

} // namespace Ostrel::Math
