// The members of `Plane` that take point lists. They are declared on `Plane`
// (the vector layer) and defined here, beside the lists, so that vectors do not
// depend on collections.

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/vector/Plane.h"

namespace Ostrel::Math {

PointArray Plane::Project(Math::Point planePoint, Math::Point planeNormal, const PointArray& points) {
    PointArray projected(points.Count());
    for (const Math::Point p : points) {
        projected.Add(Project(planePoint, planeNormal, p));
    }
    return projected;
}

PointArray Plane::Project(const PointArray& points) const {
    return Project(Point, Normal, points);
}

PointArray Plane::Project(Math::Point planePoint, Math::Point planeNormal, const PointArray& points,
                          Math::Point vector) {
    PointArray projected(points.Count());
    for (const Math::Point p : points) {
        projected.Add(Project(planePoint, planeNormal, p, vector));
    }
    return projected;
}

PointArray Plane::Project(const PointArray& points, Math::Point vector) const {
    return Project(Point, Normal, points, vector);
}

} // namespace Ostrel::Math
