#include "ostrel/math/core/Angle.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Matrix.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace Ostrel::Math {
namespace {

bool IsFinite(Point p) {
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
}

bool IsFinite(const Arc& arc) {
    return IsFinite(arc.Center) && IsFinite(arc.Normal) && IsFinite(arc.Vector) &&
           std::isfinite(arc.Radius) && std::isfinite(arc.StartAngle) && std::isfinite(arc.SweepAngle);
}

// The perpendicular bisector of a–b in plan: through the middle, along a − b turned a quarter turn.
Line PlanBisector(Point a, Point b) {
    const Point middle = (a + b) * 0.5;
    const Point d = a - b;
    return {middle, middle + Point(-d.Y, d.X, 0.0)};
}

// Whether sp, tp and ep lie on one plan line up to the rounding of their coordinates: the turn at tp
// is then below a few units in the last place of the chord lengths, and the bisectors would meet
// (if at all) at a centre made of rounding noise.
bool IsStraightXY(Point sp, Point tp, Point ep) {
    const Point a = sp - tp;
    const Point b = ep - tp;
    const double turn = a.X * b.Y - a.Y * b.X;
    return std::abs(turn) <= 8.0 * std::numeric_limits<double>::epsilon() * a.LengthXY() * b.LengthXY();
}

} // namespace

Arc Arc::GetArc(Point sp, Point ep, Point rp) {
    const Point f = Line::Project(sp, ep, rp);
    const Point u = (sp - ep).UnitVector();
    const Point b = (rp - f).UnitVector();
    const double h = (rp - f).Length();
    const double c = (sp - ep).Length() * 0.5;
    const double phi = std::numbers::pi - 2.0 * std::atan2(c, h);
    const double r = c / std::sin(phi);
    Arc arc;
    arc.Center = (sp + ep) * 0.5 - b * (r - h);
    arc.Normal = Point::Cross(u, b).UnitVector();
    arc.Vector = (sp - arc.Center).UnitVector();
    arc.Radius = r;
    arc.StartAngle = 0.0;
    arc.SweepAngle = Angle::ToDegree(2.0 * phi);
    return arc;
}

Arc Arc::GetArc(Point point, Point vector1, Point vector2, double length) {
    Arc arc;
    arc.StartAngle = 0.0;
    arc.SweepAngle = 180.0 - Point::Angle(vector1, vector2);
    arc.Normal = Point::Cross(vector2, vector1).UnitVector();
    arc.Vector = Point::Cross(arc.Normal, vector1).UnitVector();
    arc.Radius = length / std::tan(Angle::ToRadian(arc.SweepAngle / 2.0));
    arc.Center = point + vector1 * length - arc.Vector * arc.Radius;
    return arc;
}

Arc Arc::GetArc(Arc arc, double length) {
    Arc copy = arc;
    const double w = arc.SweepAngle;
    const double h = 90.0 - w * 0.5;
    if (h < 0.001) {
        return copy;
    }
    copy.Radius = std::tan(Angle::ToRadian(h)) * length;
    // The fillet slides along the corner's bisector, from the centre through the arc's middle.
    Point m = arc.Middle() - arc.Center;
    if (m.IsNear()) {
        m = Matrix::RotationV(arc.Normal, w * 0.5).MultiplyTo(arc.Vector);
    }
    copy.Center = arc.Center + m.UnitVector() * (arc.GetHalfAngleCosLength() - copy.GetHalfAngleCosLength());
    return copy;
}

bool Arc::SetArcXY(Point sp, Point ep, Point tp) {
    if (IsStraightXY(sp, tp, ep)) {
        return false;
    }
    const Line first = PlanBisector(sp, tp);
    const Line second = PlanBisector(ep, tp);
    Point c(0.0, 0.0, 0.0);
    if (!Line::GetCrossPointXY(first.S, first.E, second.S, second.E, c)) {
        return false;
    }
    c.Z = sp.Z;
    const double aS = (sp - c).AngleXY();
    double aE = (ep - c).AngleXY();
    double aT = (tp - c).AngleXY();
    if (aE < aS) {
        aE += 360.0;
    }
    if (aT < aS) {
        aT += 360.0;
    }
    Arc arc(c, Point::ZVector, Point::XVector, (c - sp).LengthXY(), aS, aE - aS);
    if (aT > aE) {
        arc.Normal = -Point::ZVector;
        arc.StartAngle = -aS;
        arc.SweepAngle = 360.0 - arc.SweepAngle;
    }
    // Non-finite or huge input can still give a centre or radius beyond the double range.
    if (!IsFinite(arc)) {
        return false;
    }
    *this = arc;
    return true;
}

void Arc::SetArc(Point s, Point e, double sweepAngle) {
    const Point d = (e - s).UnitVector();
    Vector = d.Vertical();
    if (sweepAngle < 0.0) {
        sweepAngle = -sweepAngle;
        Vector = -Vector;
    }
    Normal = Point::Cross(Vector, d).UnitVector();
    const double h = Angle::ToRadian(sweepAngle / 2.0);
    Radius = ((s - e).Length() * 0.5) / std::sin(h);
    StartAngle = -sweepAngle / 2.0;
    SweepAngle = sweepAngle;
    Center = (s + e) * 0.5 - Vector * (Radius * std::cos(h));
}

bool Arc::SetArc(Point p1, Point p2, Point p3, double radius) {
    const Point a = (p1 - p2).UnitVector();
    const Point b = (p3 - p2).UnitVector();
    const Point m = -(a + b).UnitVector();
    const double theta = Point::Angle(p1 - p2, p3 - p2);
    const double g = 180.0 - (theta / 2.0 + 90.0);
    // Legs in line (g = 0) leave no corner; legs folded back onto each other (θ = 0, which a
    // zero-length leg also gives) put the centre at infinity.
    if (Calc::IsNearZero(g) || Calc::IsNearZero(theta) || Calc::IsNearZero(radius)) {
        return false;
    }
    Arc arc;
    arc.Center = p2 - m * (radius / std::sin(Angle::ToRadian(theta / 2.0)));
    arc.Normal = Point::Cross(a, b).UnitVector();
    arc.Vector = (Line::Project(p1, p2, arc.Center) - arc.Center).UnitVector();
    arc.Radius = radius;
    arc.StartAngle = 0.0;
    arc.SweepAngle = -2.0 * g;
    if (!IsFinite(arc)) {
        return false;
    }
    *this = arc;
    return true;
}

} // namespace Ostrel::Math
