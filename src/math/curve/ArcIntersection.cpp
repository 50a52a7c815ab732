#include "CircleInternal.h"
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/Angle.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/vector/Plane.h"

#include <utility>
#include <vector>

namespace Ostrel::Math {
namespace {

// The tolerance, in degrees, by which a crossing may lie beyond an end of the arc.
constexpr double EndTolerance = 0.001;

struct Crossing {
    Point point;
    double angle;
};

// The crossings of the line sp–ep with the arc's circle that lie on the arc, each with its angle on
// the arc's own turn, in the order the circle gives them.
std::vector<Crossing> ArcCrossings(const Arc& arc, Point sp, Point ep) {
    std::vector<Crossing> crossings;
    for (const Point local :
         detail::LocalCrossPoints(arc.Center, arc.Normal, arc.Vector, arc.Radius, sp, ep)) {
        const double a = detail::OntoTurn(local.AngleXY(), arc.StartAngle, arc.SweepAngle, EndTolerance);
        if (Angle::IsInRange(arc.StartAngle, arc.SweepAngle, a, EndTolerance)) {
            crossings.push_back({detail::FromLocal(arc.Center, arc.Normal, arc.Vector, local), a});
        }
    }
    return crossings;
}

Circle FullCircle(const Arc& arc) {
    return {arc.Center, arc.Normal, arc.Vector, arc.Radius};
}

} // namespace

PointArray Arc::GetCrossPoint(Point sp, Point ep) const {
    PointArray points;
    for (const Crossing& c : ArcCrossings(*this, sp, ep)) {
        points.Add(c.point);
    }
    return points;
}

PointArray Arc::GetCrossPoint(const Plane& plane) const {
    Point p;
    Point v;
    if (!plane.GetCrossLine(Center, Normal, p, v)) {
        return {};
    }
    return GetCrossPoint(p, p + v);
}

PointArray Arc::GetCrossPointXY(Point sp, Point ep) const {
    return GetCrossPoint(Plane::Project(Center, Normal, sp, Point::ZVector),
                         Plane::Project(Center, Normal, ep, Point::ZVector));
}

PointArray Arc::GetCrossPointXY(Arc arc) const {
    PointArray points;
    for (const Point p : FullCircle(*this).GetCrossPointXY(FullCircle(arc))) {
        if (IsInAngleRange(GetAngle(p), EndTolerance) && arc.IsInAngleRange(arc.GetAngle(p), EndTolerance)) {
            points.Add(p);
        }
    }
    return points;
}

std::vector<double> Arc::GetCrossPointAngle(Point sp, Point ep) const {
    std::vector<double> angles;
    for (const Crossing& c : ArcCrossings(*this, sp, ep)) {
        angles.push_back(c.angle);
    }
    return angles;
}

std::vector<double> Arc::GetCrossPointAngleXY(Point sp, Point ep) const {
    return GetCrossPointAngle(Plane::Project(Center, Normal, sp, Point::ZVector),
                              Plane::Project(Center, Normal, ep, Point::ZVector));
}

} // namespace Ostrel::Math
