// The members of `Plane` that take segments and circles. They are declared on
// `Plane` (the vector layer) and defined here, beside the curves, so that
// vectors do not depend on curves.

#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/curve/Ellipse.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Plane.h"

namespace Ostrel::Math {

Line Plane::Project(Math::Point planePoint, Math::Point planeNormal, Line line, Math::Point vector) {
    return {Project(planePoint, planeNormal, line.S, vector),
            Project(planePoint, planeNormal, line.E, vector)};
}

Line Plane::Project(Line line, Math::Point vector) const {
    return Project(Point, Normal, line, vector);
}

Ellipse Plane::Project(Math::Point planePoint, Math::Point planeNormal, Circle circle, Math::Point vector) {
    const double r = circle.Radius;
    const Math::Point center = Project(planePoint, planeNormal, circle.Center, vector);
    if (Math::Point::IsParallel(planeNormal, circle.Normal)) {
        return {center, planeNormal, circle.Vector, r, r};
    }
    const double phi = Math::Point::Angle(circle.Normal, planeNormal);
    const Math::Point k = Math::Point::Cross(circle.Normal, planeNormal).UnitVector();
    // The diameter across the hinge k must lie in the circle's own plane; the plan perpendicular of k
    // does so only for a level circle. Its sense follows that perpendicular, which it equals exactly
    // for a circle facing up or down.
    Math::Point w = Math::Point::Cross(k, circle.Normal).UnitVector();
    if (Math::Point::Dot(w, k.Vertical()) < 0.0) {
        w = -w;
    }
    const Math::Point p1 = Project(planePoint, planeNormal, circle.Center + w * r, vector);
    const Math::Point p2 = Project(planePoint, planeNormal, circle.Center - w * r, vector);
    return {center, planeNormal, Matrix::RotationV(k, phi).MultiplyTo(w), p1.Distance(p2) / 2.0, r};
}

Ellipse Plane::Project(Circle circle, Math::Point vector) const {
    return Project(Point, Normal, circle, vector);
}

} // namespace Ostrel::Math
