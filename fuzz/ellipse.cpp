// Fuzzes Ellipse, EllipseArc and the projection of a circle onto a plane on random frames, lines,
// settings and counts: nothing may crash, hang or allocate without bound. On moderate finite input,
// line crossings lie on the ellipse (and those of the arc within its range), projections on the
// curve, and divisions have the sizes they promise; only counts above the division limit raise.
#include "ostrel/math/curve/Ellipse.h"
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/DivideSetting.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/curve/EllipseArc.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Plane.h"
#include "ostrel/platform/Exceptions.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

using Ostrel::Math::Arc;
using Ostrel::Math::Circle;
using Ostrel::Math::DivideSetting;
using Ostrel::Math::Ellipse;
using Ostrel::Math::EllipseArc;
using Ostrel::Math::Line;
using Ostrel::Math::Matrix;
using Ostrel::Math::Plane;
using Ostrel::Math::Point;
using Ostrel::Math::PointArray;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A value that is either any double (raw) or a small number of sixteenths, so that tangents, axis
// lines and whole-degree angles are common.
double NextValue(FuzzedDataProvider& in, bool raw) {
    if (raw) {
        return in.ConsumeFloatingPoint<double>();
    }
    return in.ConsumeIntegral<std::int16_t>() / 16.0;
}

Point NextPoint(FuzzedDataProvider& in, bool raw) {
    const double x = NextValue(in, raw);
    const double y = NextValue(in, raw);
    return {x, y, NextValue(in, raw)};
}

bool IsFinite(Point p) {
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
}

// A unit normal from a raw direction (Z when degenerate) and the unit vector across it at the given
// turn about it.
void NextFrame(FuzzedDataProvider& in, bool raw, Point& normal, Point& vector) {
    normal = NextPoint(in, raw).UnitVector();
    if (!IsFinite(normal) || normal.Length() < 0.5) {
        normal = Point::ZVector;
    }
    const Point across =
        Point::Cross(normal, std::abs(normal.X) < 0.9 ? Point::XVector : Point::YVector).UnitVector();
    vector = Matrix::RotationV(normal, NextValue(in, raw)).MultiplyTo(across);
    if (!IsFinite(vector)) {
        vector = across;
    }
}

bool IsModerate(double value, double limit) {
    return std::abs(value) < limit;
}

// (x/XRadius)² + (y/YRadius)² in the ellipse's frame, and the distance from its plane.
void CheckOnEllipse(const EllipseArc& e, Point p, double slack) {
    const Point d = p - e.Center;
    const double x = Point::Dot(d, e.Vector) / e.XRadius;
    const double y = Point::Dot(d, e.YVector()) / e.YRadius;
    Check(std::abs(x * x + y * y - 1.0) < slack);
    Check(std::abs(Point::Dot(d, e.Normal)) < slack * std::max(e.XRadius, e.YRadius));
}

// Runs a division that may refuse a count above the limit; checks the size when it does not.
template <typename Divide>
void CheckDivision(Divide divide, int expectedCount) {
    try {
        const PointArray points = divide();
        Check(points.Count() <= EllipseArc::MaximumDivideCount + 1);
        if (expectedCount >= 0) {
            Check(points.Count() == expectedCount);
        }
    } catch (const System::ArgumentOutOfRangeException&) {
        Check(expectedCount < 0 || expectedCount > EllipseArc::MaximumDivideCount);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::uint8_t flags = in.ConsumeIntegral<std::uint8_t>();
    const bool raw = (flags & 1u) != 0;
    EllipseArc arc;
    arc.Center = NextPoint(in, raw);
    NextFrame(in, raw, arc.Normal, arc.Vector);
    arc.XRadius = NextValue(in, raw);
    arc.YRadius = NextValue(in, raw);
    arc.StartAngle = NextValue(in, raw);
    arc.SweepAngle = NextValue(in, raw);
    const Point sp = NextPoint(in, raw);
    const Point ep = NextPoint(in, raw);
    const Point direction = NextPoint(in, raw);
    const int count = in.ConsumeIntegral<std::int32_t>();
    DivideSetting setting;
    setting.Epsilon = NextValue(in, raw);
    setting.AnglePitchMaximum = NextValue(in, raw);
    // Mostly small maxima (fast runs); a set bit asks for the largest one, which must be refused.
    setting.Maximum = (flags & 2u) != 0 ? 0x7fffffff : in.ConsumeIntegral<std::uint8_t>() * 40;
    setting.Minimum = in.ConsumeIntegral<std::uint8_t>();

    const Ellipse ellipse{arc.Center, arc.Normal, arc.Vector, arc.XRadius, arc.YRadius};
    bool moderate = IsFinite(sp) && IsFinite(ep) && arc.XRadius > 0.01 && arc.YRadius > 0.01 &&
                    IsModerate(arc.XRadius, 1e4) && IsModerate(arc.YRadius, 1e4) &&
                    IsModerate(arc.StartAngle, 1e5) && IsModerate(arc.SweepAngle, 1e5);
    for (const double v : {arc.Center.X, arc.Center.Y, arc.Center.Z, sp.X, sp.Y, sp.Z, ep.X, ep.Y, ep.Z}) {
        moderate = moderate && IsModerate(v, 1e4);
    }
    // Thin ellipses lose relative precision along their short axis.
    const double ratio =
        moderate ? std::max(arc.XRadius, arc.YRadius) / std::min(arc.XRadius, arc.YRadius) : 1;
    const double slack =
        1e-7 * ratio *
        (1.0 + (arc.Center.Length() + sp.Length() + ep.Length()) / std::min(arc.XRadius, arc.YRadius));

    // Line crossings lie on the ellipse, and those of the arc in its range.
    const PointArray crossings = ellipse.GetCrossPoint(sp, ep);
    Check(crossings.Count() <= 2);
    for (const Point p : crossings) {
        Check(IsFinite(p));
        if (moderate) {
            CheckOnEllipse(arc, p, slack);
        }
    }
    for (const Point p : arc.GetCrossPoint(sp, ep)) {
        Check(IsFinite(p));
        if (moderate) {
            CheckOnEllipse(arc, p, slack);
            // The crossings keep 0.001° of slack at the ends, wrapped as a circular arc does.
            Check(Arc(arc.Center, arc.Normal, arc.Vector, 1.0, arc.StartAngle, arc.SweepAngle)
                      .IsInAngleRange(arc.GetAngle(p), 0.01));
        }
    }
    (void)ellipse.GetCrossPointXY(sp, ep);

    // Projections land on the curve.
    if (moderate) {
        CheckOnEllipse(arc, ellipse.Project(sp), slack);
        CheckOnEllipse(arc, arc.Project(sp), slack);
    }
    (void)arc.Project(sp, direction);
    (void)arc.IsInAngleRange(NextValue(in, raw));

    // Divisions have the promised sizes and stay within the limit.
    const int small = count % 5000;
    CheckDivision([&] { return ellipse.Divide(small); }, std::max(small, 0));
    CheckDivision([&] { return arc.Divide(small); }, small < 0 ? 0 : small + 1);
    CheckDivision([&] { return ellipse.Divide(count); }, std::max(count, 0));
    CheckDivision([&] { return ellipse.Divide(&setting); }, -1);
    CheckDivision([&] { return arc.Divide(&setting); }, -1);

    // Plan views and angular sets.
    const Line deleteLine(sp, ep);
    if (const auto pieces = ellipse.PartialDeletionXY(deleteLine)) {
        Check(pieces->size() <= 2);
    }
    if (const auto pieces = arc.PartialDeletionXY(deleteLine)) {
        Check(pieces->size() <= 4);
    }
    Check(arc.GetIntersect(NextValue(in, raw), NextValue(in, raw)).size() <= 2);
    (void)ellipse.GetSeemingLine(direction);
    (void)ellipse.GetSeemingEllipseArcXY();
    (void)arc.GetSeemingLineXY();
    (void)arc.GetSeemingLine(direction);

    // A circle projected along a direction across the hinge lands in the plane.
    const Circle circle{arc.Center, arc.Normal, arc.Vector, arc.XRadius};
    Point planeNormal;
    Point planeVector;
    NextFrame(in, raw, planeNormal, planeVector);
    const Plane plane(sp, planeNormal);
    const Ellipse projected = plane.Project(circle, planeNormal);
    if (moderate) {
        // Nearly parallel planes keep the circle's own axis, off the plane by at most that angle.
        const double offPlane = Point::IsParallel(planeNormal, circle.Normal) ? 0.002 : 1e-9;
        Check(std::abs(Point::Dot(projected.Vector, planeNormal)) < offPlane);
        Check(std::abs(projected.YRadius - circle.Radius) < 1e-9 * circle.Radius);
    }
    return 0;
}
