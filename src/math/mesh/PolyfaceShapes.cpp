// Shape recognition on the outline, the shape found carried into the world through the frame.
#include "ostrel/math/mesh/Polyface.h"

#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/shape/ShapeOfHType.h"
#include "ostrel/math/shape/Trapezoid.h"
#include "ostrel/math/vector/Matrix.h"

namespace Ostrel::Math {

namespace {

// The outline with the points of straight runs taken out, as the recognisers read it.
Point2DArray Corners(const Point2DArray& outline) {
    Point2DArray corners = outline.Clone();
    corners.RemoveOnLinePoint(true, Calc::VectorEpsilon);
    return corners;
}

// Recognises `Shape` on the corners and carries its base point and axes into the world.
template <typename Shape, typename Recognise, typename BasePoint>
bool Recognise3D(const Polyface& face, Shape& shape, Recognise recognise, BasePoint basePoint) {
    Shape local;
    if (!recognise(Corners(face.Vertexs()), local)) {
        return false;
    }
    const Matrix toWorld = Matrix::FromPlane(face.Normal, face.Vector);
    Point& base = basePoint(local);
    base = face.Point + face.Vector * base.X + face.YVector() * base.Y;
    local.Normal = toWorld.MultiplyTo(local.Normal);
    local.Vector = toWorld.MultiplyTo(local.Vector);
    shape = local;
    return true;
}

} // namespace

bool Polyface::TryGetRectangle(Rectangle& shape) const {
    return Recognise3D(
        *this, shape, [](const Point2DArray& c, Rectangle& s) { return c.TryGetRectangle(s); },
        [](Rectangle& s) -> Math::Point& { return s.Center; });
}

bool Polyface::TryGetCircle(Circle& shape) const {
    return Recognise3D(
        *this, shape, [](const Point2DArray& c, Circle& s) { return c.TryGetCircle(s); },
        [](Circle& s) -> Math::Point& { return s.Center; });
}

bool Polyface::TryGetTrapezoid(Trapezoid& trapezoid) const {
    return Recognise3D(
        *this, trapezoid, [](const Point2DArray& c, Trapezoid& s) { return c.TryGetTrapezoid(s); },
        [](Trapezoid& s) -> Math::Point& { return s.BasePoint; });
}

bool Polyface::TryGetShapeOfHType(ShapeOfHType& shape) const {
    return Recognise3D(
        *this, shape, [](const Point2DArray& c, ShapeOfHType& s) { return c.TryGetShapeOfHType(s); },
        [](ShapeOfHType& s) -> Math::Point& { return s.BasePoint; });
}

} // namespace Ostrel::Math
