#pragma once

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/DivideSetting.h"
#include "ostrel/math/curve/EllipseArc.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/platform/drawing/RectangleF.h"

#include <optional>
#include <type_traits>
#include <vector>

namespace Ostrel::Math {

class Matrix;

/// A full ellipse in an arbitrary plane.
///
/// Two angles name a point of the ellipse. The polar angle is the direction of the point seen from
/// the centre, in degrees from `Vector` towards `YVector()` = `Normal` × `Vector`; the eccentric
/// angle t is the curve parameter of Center + Vector·(XRadius·cos t) + YVector·(YRadius·sin t).
/// Every angle of this type is polar except the argument of `GetPointInCircumferenceInEccentric`;
/// divisions step equally in the eccentric angle. `Normal` and `Vector` are expected to be unit
/// length and perpendicular; nothing checks them. Members ending in XY work in plan view.
struct Ellipse {
    Point Center;         ///< Centre.
    Point Normal;         ///< Unit normal of the plane.
    Point Vector;         ///< Unit in-plane direction of the `XRadius` semi-axis (local X axis).
    double XRadius = 0.0; ///< Semi-axis along `Vector`.
    double YRadius = 0.0; ///< Semi-axis along `YVector()`.

    /// The largest point count `Divide` accepts.
    static constexpr int MaximumDivideCount = Math::EllipseArc::MaximumDivideCount;

    /// The all-zero ellipse.
    constexpr Ellipse() = default;
    /// The ellipse with the given fields.
    constexpr Ellipse(Point center, Point normal, Point vector, double xRadius, double yRadius)
        : Center(center), Normal(normal), Vector(vector), XRadius(xRadius), YRadius(yRadius) {}

    // Properties and points.

    /// `Normal` × `Vector`: the direction of the `YRadius` semi-axis.
    [[nodiscard]] Point YVector() const;
    /// The whole ellipse as an arc: these five fields, start 0°, sweep 360°.
    [[nodiscard]] Math::EllipseArc EllipseArc() const;
    /// The axis end: C + Vector·XRadius for 0 and any index other than 1, 2, 3; C + YVector·YRadius
    /// for 1; C − Vector·XRadius for 2; C − YVector·YRadius for 3.
    [[nodiscard]] Point Edge(int index) const;
    /// The point at eccentric angle `eccentricAngle` degrees.
    [[nodiscard]] Point GetPointInCircumferenceInEccentric(double eccentricAngle) const;
    /// The point at polar angle `angle` degrees.
    [[nodiscard]] Point GetPointInCircumference(double angle) const;
    /// The polar angle of `point` about the centre in (−180, 180] (`Plane::GetAngle`).
    [[nodiscard]] double GetAngle(Point point) const;
    /// The ellipse point in the polar direction of `point`.
    [[nodiscard]] Point Project(Point point) const;
    /// `point` moved along `vector` onto the plane (unchanged for a direction along the plane), then
    /// `Project(point)`.
    [[nodiscard]] Point Project(Point point, Point vector) const;

    // Division. A literal 0 calls Divide(int), nullptr calls Divide(const DivideSetting*).

    /// `count` points at eccentric angles 0, 360/count, 2·360/count, …, not closed; empty for
    /// `count` ≤ 0. Throws `System::ArgumentOutOfRangeException` for `count` above
    /// `MaximumDivideCount`.
    [[nodiscard]] PointArray Divide(int count) const;
    /// `Divide(Calc::GetDivideCount(360, max(XRadius, YRadius)))` with the default division setting.
    [[nodiscard]] PointArray Divide() const;
    /// `Divide(Calc::GetDivideCount(divideSetting, 360, max(XRadius, YRadius)))`; null means the
    /// default setting.
    [[nodiscard]] PointArray Divide(const DivideSetting* divideSetting) const;
    /// The plan bounding rectangle of `Divide()`.
    [[nodiscard]] System::Drawing::RectangleF GetRangeOnXY() const;

    // Changes in place.

    /// Adds `vector` to the centre.
    void Move(Point vector);
    /// Adds `vector` to the centre.
    Ellipse& operator+=(Point vector);
    /// Multiplies `Center`, `Normal` and `Vector` by `mat` (about the origin).
    void Rotate(const Matrix& mat);
    /// Multiplies `Center`, `Normal` and `Vector` by `mat` (about the origin).
    Ellipse& operator*=(const Matrix& mat);
    /// Scales the centre and both radii by `scale` (about the origin).
    void Scale(double scale);
    /// Scales the centre and both radii by `scale` (about the origin).
    Ellipse& operator*=(double scale);
    /// Negates the flagged coordinates of `Center`, `Normal` and `Vector`.
    void Reverse(bool x, bool y, bool z);

    // Intersections.

    /// Where the infinite line through sp and ep, taken along the normal onto the plane, meets the
    /// ellipse: two points, one for a tangent, none when it misses, when sp and ep coincide in the
    /// plane, or for a degenerate ellipse whose crossings would not be finite.
    [[nodiscard]] PointArray GetCrossPoint(Point sp, Point ep) const;
    /// sp and ep moved along world Z onto the plane, then `GetCrossPoint(sp, ep)`.
    [[nodiscard]] PointArray GetCrossPointXY(Point sp, Point ep) const;

    // Seeming lines and arcs, seen edge-on.

    /// The segment between the two points whose tangents run along the viewing direction at polar
    /// `angle`: what the ellipse looks like seen edge-on along that direction.
    [[nodiscard]] Line GetSeemingLine(double angle) const;
    /// `GetSeemingLine(GetAngle(Center + vecotr))`.
    [[nodiscard]] Line GetSeemingLine(Point vecotr) const;
    /// `GetSeemingLine` of the world Z direction: an upright ellipse as seen in plan.
    [[nodiscard]] Line GetSeemingLineXY() const;
    /// The half of the ellipse facing world Z, from one seeming point to the other (sweep 180°).
    [[nodiscard]] Math::EllipseArc GetSeemingEllipseArcXY() const;
    /// The arcs that remain after deleting the plan piece `deleteLine`: for an upright ellipse the
    /// pieces beyond the deleted part of its seeming line (empty when all of it is deleted), for a
    /// level one the larger polar run between the line's ends. Null when the line is off the seeming
    /// line or beyond it (upright), or an end is off the curve in plan (level).
    [[nodiscard]] std::optional<std::vector<Math::EllipseArc>> PartialDeletionXY(Line deleteLine) const;

    // Tests.

    /// Whether centre, normal and vector are near `ellipse`'s (per component) and both radii differ
    /// by less than `epsilon`.
    [[nodiscard]] bool IsNear(Ellipse ellipse, double epsilon) const;
    /// `IsNear(ellipse, 0.001)`.
    [[nodiscard]] bool IsNear(Ellipse ellipse) const;
};

static_assert(std::is_trivially_copyable_v<Ellipse> && std::is_standard_layout_v<Ellipse>);

} // namespace Ostrel::Math
