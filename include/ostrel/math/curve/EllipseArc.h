#pragma once

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/DivideSetting.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/platform/drawing/RectangleF.h"

#include <optional>
#include <type_traits>
#include <vector>

namespace Ostrel::Math {

class Matrix;

/// An elliptical arc in an arbitrary plane: an ellipse (`Center`, `Normal`, `Vector`, `XRadius`,
/// `YRadius`) with a start angle and a signed sweep.
///
/// Two angles name a point of the ellipse. The polar angle is the direction of the point seen from
/// the centre, in degrees from `Vector` towards `YVector()` = `Normal` × `Vector`; the eccentric
/// angle t is the curve parameter of Center + Vector·(XRadius·cos t) + YVector·(YRadius·sin t).
/// Every angle of this type is polar except the argument of `GetPointInCircumferenceInEccentric`;
/// divisions step equally in the eccentric angle. With equal radii both angles coincide.
///
/// A clockwise arc (negative sweep) is accepted as it stands: `Project`, `IsInAngleRange`,
/// `GetCrossPoint` and `GetSeemingLine` bring an angle onto the arc's own turn in its direction of
/// travel.
struct EllipseArc {
    Point Center;            ///< Centre.
    Point Normal;            ///< Unit normal of the plane.
    Point Vector;            ///< Unit in-plane direction of the `XRadius` semi-axis (local X axis).
    double XRadius = 0.0;    ///< Semi-axis along `Vector`.
    double YRadius = 0.0;    ///< Semi-axis along `YVector()`.
    double StartAngle = 0.0; ///< Polar angle of the start point, degrees.
    double SweepAngle = 0.0; ///< Signed polar sweep, degrees.

    /// The largest segment count `Divide` accepts.
    static constexpr int MaximumDivideCount = 1 << 20;

    /// The all-zero arc.
    constexpr EllipseArc() = default;
    /// The arc with the given fields.
    constexpr EllipseArc(Point center, Point normal, Point vector, double xRadius, double yRadius,
                         double startAngle, double sweepAngle)
        : Center(center), Normal(normal), Vector(vector), XRadius(xRadius), YRadius(yRadius),
          StartAngle(startAngle), SweepAngle(sweepAngle) {}

    // Properties and points.

    /// `Normal` × `Vector`: the direction of the `YRadius` semi-axis.
    [[nodiscard]] Point YVector() const;
    /// The start point, at polar `StartAngle`.
    [[nodiscard]] Point S() const;
    /// The end point, at polar `StartAngle` + `SweepAngle`.
    [[nodiscard]] Point E() const;
    /// The point at the polar middle, `StartAngle` + `SweepAngle`·0.5.
    [[nodiscard]] Point Middle() const;
    /// The full ellipse's axis end: C + Vector·XRadius for 0 and any index other than 1, 2, 3;
    /// C + YVector·YRadius for 1; C − Vector·XRadius for 2; C − YVector·YRadius for 3.
    [[nodiscard]] Point Edge(int index) const;
    /// The point at eccentric angle `eccentricAngle` degrees.
    [[nodiscard]] Point GetPointInCircumferenceInEccentric(double eccentricAngle) const;
    /// The point at polar angle `angle` degrees.
    [[nodiscard]] Point GetPointInCircumference(double angle) const;
    /// The polar angle of `point` about the centre in (−180, 180] (`Plane::GetAngle`).
    [[nodiscard]] double GetAngle(Point point) const;

    // Changes in place.

    /// Adds `vector` to the centre.
    void Move(Point vector);
    /// Adds `vector` to the centre.
    EllipseArc& operator+=(Point vector);
    /// Multiplies `Center`, `Normal` and `Vector` by `mat` (about the origin).
    void Rotate(const Matrix& mat);
    /// Multiplies `Center`, `Normal` and `Vector` by `mat` (about the origin).
    EllipseArc& operator*=(const Matrix& mat);
    /// Scales the centre and both radii by `scale` (about the origin).
    void Scale(double scale);
    /// Scales the centre and both radii by `scale` (about the origin).
    EllipseArc& operator*=(double scale);
    /// Negates the flagged coordinates of `Center`, `Normal` and `Vector`; for a mirror image (an odd
    /// number of flags) the start becomes `Angle::Revise(−w − a0)` so the same points stay covered.
    void Reverse(bool x, bool y, bool z);

    // Angles on the existing ellipse.

    /// Starts at the polar angle of `sp` and sweeps the shorter way to that of `ep` (−180 < w ≤ 180).
    void SetAngle(Point sp, Point ep);
    /// Starts at the polar angle of `sp` and sweeps to that of `ep` the way that passes `tp`; equal
    /// start and end angles with `tp` elsewhere give a full turn.
    void SetAngle(Point sp, Point tp, Point ep);

    // Projection.

    /// The arc point in the polar direction of `point`, its angle brought onto the arc's turn and
    /// clamped to the end it lies beyond (to the start within 0.001° before it).
    [[nodiscard]] Point Project(Point point) const;
    /// `point` moved along `vector` onto the plane (unchanged for a direction along the plane), then
    /// `Project(point)`.
    [[nodiscard]] Point Project(Point point, Point vector) const;

    // Division. A literal 0 calls Divide(int), nullptr calls Divide(const DivideSetting*).

    /// `count` + 1 points from `S()` to `E()` in equal eccentric steps, accumulated by repeated
    /// addition; empty for a negative count, only `S()` for 0. Throws
    /// `System::ArgumentOutOfRangeException` for `count` above `MaximumDivideCount`.
    [[nodiscard]] PointArray Divide(int count) const;
    /// `Divide(Calc::GetDivideCount(w, max(XRadius, YRadius)))`, w the eccentric sweep, with the
    /// default division setting.
    [[nodiscard]] PointArray Divide() const;
    /// As `Divide()` with `divideSetting`; null means the default setting.
    [[nodiscard]] PointArray Divide(const DivideSetting* divideSetting) const;
    /// The plan bounding rectangle of `Divide()`, with the centre added when `includeCenter` is true.
    [[nodiscard]] System::Drawing::RectangleF GetRangeOnXY(bool includeCenter) const;

    // Intersections.

    /// The points where the infinite line through sp and ep, taken along the normal onto the plane,
    /// meets the arc (0.001° of slack at the ends), in order; none for a degenerate ellipse whose
    /// crossings would not be finite.
    [[nodiscard]] PointArray GetCrossPoint(Point sp, Point ep) const;
    /// sp and ep moved along world Z onto the plane, then `GetCrossPoint(sp, ep)`.
    [[nodiscard]] PointArray GetCrossPointXY(Point sp, Point ep) const;

    // Seeming lines, seen edge-on.

    /// The part of the segment between the two points whose tangents run along the viewing direction
    /// at polar `angle` that the arc covers when seen edge-on along that direction.
    [[nodiscard]] Line GetSeemingLine(double angle) const;
    /// `GetSeemingLine(GetAngle(Center + vecotr))`.
    [[nodiscard]] Line GetSeemingLine(Point vecotr) const;
    /// `GetSeemingLine` of the world Z direction: an upright arc as seen in plan.
    [[nodiscard]] Line GetSeemingLineXY() const;

    // Angular sets.

    /// The arcs that remain after deleting the plan piece `deleteLine`, each clipped to this arc; null
    /// when the line misses the seeming line (upright ellipse) or an end is off the curve in plan
    /// (level ellipse).
    [[nodiscard]] std::optional<std::vector<EllipseArc>> PartialDeletionXY(Line deleteLine) const;
    /// The parts (0, 1 or 2, positive sweeps) of this arc inside the polar range from `startAngle`
    /// sweeping `sweepAngle`; ranges that only touch give none.
    [[nodiscard]] std::vector<EllipseArc> GetIntersect(double startAngle, double sweepAngle) const;

    // Tests.

    /// Whether the polar `angle` lies on the arc within `epsilon`: the angle is first brought onto
    /// the arc's turn without tolerance, so an angle just before the start counts only when the sweep
    /// reaches all the way round to it. Non-finite angles are not in range.
    [[nodiscard]] bool IsInAngleRange(double angle, double epsilon) const;
    /// `IsInAngleRange(angle, 0.001)`.
    [[nodiscard]] bool IsInAngleRange(double angle) const;
};

static_assert(std::is_trivially_copyable_v<EllipseArc> && std::is_standard_layout_v<EllipseArc>);

} // namespace Ostrel::Math
