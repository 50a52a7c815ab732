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
struct Plane;
struct Rectangle;

/// A circular arc in an arbitrary plane: a circle (`Center`, `Normal`, `Vector`, `Radius`) with a
/// start angle and a signed sweep.
///
/// Angles are degrees in the arc's plane, measured from `Vector` towards `YVector()` =
/// `Normal` × `Vector` (counter-clockwise seen from the tip of `Normal`); the point at angle a is
/// Center + Vector·(R·cos a) + YVector·(R·sin a). The arc runs from `StartAngle` to
/// `StartAngle` + `SweepAngle`: a positive sweep counter-clockwise, a negative one clockwise.
/// Angles are stored as given, outside 0–360 and beyond a full turn included. `Normal` and
/// `Vector` are expected to be unit length and perpendicular; nothing checks them.
///
/// A clockwise arc (negative sweep) is accepted as it stands by every angle test: `Project`,
/// `IsInAngleRange`, `IsOnLineXY` and the crossing members bring an angle onto the arc's own turn
/// in its direction of travel, so they accept the points the arc covers whichever way it runs.
struct Arc {
    Point Center;            ///< Centre.
    Point Normal;            ///< Unit normal of the arc's plane.
    Point Vector;            ///< Unit in-plane direction of angle 0 (the local X axis).
    double Radius = 0.0;     ///< Radius.
    double StartAngle = 0.0; ///< Angle of the start point, degrees.
    double SweepAngle = 0.0; ///< Signed angular extent, degrees.

    /// The largest segment count `Divide` accepts, and the largest number of Bezier spans.
    static constexpr int MaximumDivideCount = 1 << 20;

    /// The all-zero arc.
    constexpr Arc() = default;
    /// The arc with the given fields.
    constexpr Arc(Point center, Point normal, Point vector, double radius, double startAngle,
                  double sweepAngle)
        : Center(center), Normal(normal), Vector(vector), Radius(radius), StartAngle(startAngle),
          SweepAngle(sweepAngle) {}

    // Properties and measures.

    /// `Normal` × `Vector`: the direction of angle 90°.
    [[nodiscard]] Point YVector() const;
    /// The start point, at `StartAngle`.
    [[nodiscard]] Point S() const;
    /// The end point, at `StartAngle` + `SweepAngle`.
    [[nodiscard]] Point E() const;
    /// The middle point, at `StartAngle` + `SweepAngle`·0.5.
    [[nodiscard]] Point Middle() const;
    /// The full circle's quadrant point: Center + d·Radius with d = `YVector()` for 1, −`Vector` for 2,
    /// `Vector` × `Normal` for 3 and `Vector` for any other index.
    [[nodiscard]] Point Edge(int index) const;
    /// The point at `angle` degrees.
    [[nodiscard]] Point GetPointInCircumference(double angle) const;
    /// The angle of `point` about the centre in (−180, 180] (`Plane::GetAngle`).
    [[nodiscard]] double GetAngle(Point point) const;
    /// The arc length, signed like `SweepAngle`.
    [[nodiscard]] double Length() const;
    /// The sector area, signed like `SweepAngle`.
    [[nodiscard]] double Area() const;
    /// The area between the chord and the arc: `Area()` − sin(w)·R²·0.5.
    [[nodiscard]] double AreaOfChord() const;
    /// tan(w/2)·R: the distance from an end point to where the end tangents meet.
    [[nodiscard]] double GetHalfAngleTanLength() const;
    /// R / cos(w/2), the distance from the centre to where the end tangents meet; 0 when |R| < 0.001.
    [[nodiscard]] double GetHalfAngleCosLength() const;

    // Changes in place.

    /// Adds `vector` to the centre.
    void Move(Point vector);
    /// Adds `vector` to the centre.
    Arc& operator+=(Point vector);
    /// Multiplies `Center`, `Normal` and `Vector` by `mat` (about the origin).
    void Rotate(const Matrix& mat);
    /// Multiplies `Center`, `Normal` and `Vector` by `mat` (about the origin).
    Arc& operator*=(const Matrix& mat);
    /// Scales the centre and the radius by `scale` (about the origin).
    void Scale(double scale);
    /// Scales the centre and the radius by `scale` (about the origin).
    Arc& operator*=(double scale);
    /// Negates the flagged coordinates of `Center`, `Normal` and `Vector`; for a mirror image (an odd
    /// number of flags) the start becomes `Angle::Revise(−w − a0)` so the same points stay covered.
    void Reverse(bool x, bool y, bool z);

    // Angles on the existing circle.

    /// Starts at the angle of `sp` and sweeps the shorter way to that of `ep` (−180 < w ≤ 180).
    void SetAngle(Point sp, Point ep);
    /// Starts at the angle of `sp` and sweeps to that of `ep` the way that passes `tp`; equal start and
    /// end angles with `tp` elsewhere give a full turn.
    void SetAngle(Point sp, Point tp, Point ep);

    // Projection.

    /// The arc point nearest in angle to `point`: its angle on the arc's turn, clamped to the end it
    /// lies beyond (to the end point even when the start is nearer; to the start within 0.001° before
    /// it).
    [[nodiscard]] Point Project(Point point) const;
    /// `point` moved along `vector` onto the arc's plane (unchanged for a direction along the plane),
    /// then `Project(point)`.
    [[nodiscard]] Point Project(Point point, Point vector) const;

    // Division. A literal such as 3 calls Divide(int) and 3.0 calls Divide(double); pass an unsigned
    // or long count as int.

    /// `count` + 1 points from `S()` to `E()`, one rotation about `Normal` by w / count applied step by
    /// step to the start radius; `count` ≤ 0 gives only `S()`. Throws
    /// `System::ArgumentOutOfRangeException` for `count` above `MaximumDivideCount`.
    [[nodiscard]] PointArray Divide(int count) const;
    /// `Divide(Calc::GetDivideCount(w, R))` with the default division setting.
    [[nodiscard]] PointArray Divide() const;
    /// `Divide(Calc::GetDivideCount(divideSetting, w, R))`; null means the default setting.
    [[nodiscard]] PointArray Divide(const DivideSetting* divideSetting) const;
    /// Points `length` apart along the arc from `S()`: n = |arc length| / `length` steps of w / n,
    /// truncated; `E()` is included only when n is whole. Empty for |length| < 0.001; only `S()` for a
    /// negative length or a NaN n. Throws `System::ArgumentOutOfRangeException` when the truncated n
    /// exceeds `MaximumDivideCount`.
    [[nodiscard]] PointArray Divide(double length) const;
    /// The plan bounding rectangle of `Divide()`, with the centre added when `includeCenter` is true.
    [[nodiscard]] System::Drawing::RectangleF GetRangeOnXY(bool includeCenter) const;
    /// The bounding rectangle in the arc's own plane, axes `Vector` and `YVector()` (the centre not
    /// included; a sweep of 0 or 360 gives the full circle's); include shape/Rectangle.h to call.
    [[nodiscard]] Rectangle GetRange() const;

    // Intersections.

    /// The points where the infinite line through sp and ep, taken along the normal onto the arc's
    /// plane, meets the arc (0.001° of slack at the ends); in the order the circle gives them.
    [[nodiscard]] PointArray GetCrossPoint(Point sp, Point ep) const;
    /// The points where the line in which `plane` meets the arc's plane crosses the arc; empty when the
    /// planes are parallel.
    [[nodiscard]] PointArray GetCrossPoint(const Plane& plane) const;
    /// sp and ep moved along world Z onto the arc's plane, then `GetCrossPoint(sp, ep)`.
    [[nodiscard]] PointArray GetCrossPointXY(Point sp, Point ep) const;
    /// The plan crossings of the two full circles that lie on both arcs (0.001° of slack at the ends).
    [[nodiscard]] PointArray GetCrossPointXY(Arc arc) const;
    /// The angles of `GetCrossPoint(sp, ep)`, each on the arc's own turn (between a0 and a0 + w).
    [[nodiscard]] std::vector<double> GetCrossPointAngle(Point sp, Point ep) const;
    /// sp and ep moved along world Z onto the arc's plane, then `GetCrossPointAngle(sp, ep)`.
    [[nodiscard]] std::vector<double> GetCrossPointAngleXY(Point sp, Point ep) const;

    // Constructions returning a new arc (unvalidated: degenerate input gives non-finite fields).

    /// The arc from sp to ep bulging through the rise point rp, counter-clockwise, start angle 0.
    [[nodiscard]] static Arc GetArc(Point sp, Point ep, Point rp);
    /// The fillet of the corner `point` whose legs leave along the unit vectors `vector1` and
    /// `vector2`, touching them `length` from the corner; it starts on the first leg.
    [[nodiscard]] static Arc GetArc(Point point, Point vector1, Point vector2, double length);
    /// The fillet of the same corner as `arc` with tangent length `length`; `arc` unchanged when its
    /// sweep leaves less than 0.001° of corner.
    [[nodiscard]] static Arc GetArc(Arc arc, double length);

    // Constructions that set this arc.

    /// The plan arc from sp through tp to ep (level, Z of sp). False, the arc unchanged, when the three
    /// points give no centre: collinear in plan (up to the rounding of their coordinates), coincident,
    /// or giving non-finite fields.
    [[nodiscard]] bool SetArcXY(Point sp, Point ep, Point tp);
    /// The arc from s to e with the given sweep, symmetric about `Vector`; a positive sweep bulges to
    /// the right of s → e seen from above, a negative one to the left (stored as a positive sweep with
    /// the normal reversed).
    void SetArc(Point s, Point e, double sweepAngle);
    /// The fillet of radius `radius` at the corner p2 between the legs towards p1 and p3, from the
    /// first leg clockwise about `Normal` to the second. False, the arc unchanged, when the legs are in
    /// line or folded back onto each other, a leg has no length, the radius is below 0.001, or the
    /// result is not finite.
    [[nodiscard]] bool SetArc(Point p1, Point p2, Point p3, double radius);

    // Seeming lines, seen edge-on.

    /// The part of the diameter perpendicular to the viewing direction `angle` that the arc covers
    /// when seen edge-on along that direction.
    [[nodiscard]] Line GetSeemingLine(double angle) const;
    /// `GetSeemingLine(GetAngle(Center + vecotr))`.
    [[nodiscard]] Line GetSeemingLine(Point vecotr) const;
    /// `GetSeemingLine` of the world Z direction: an upright arc as seen in plan.
    [[nodiscard]] Line GetSeemingLineXY() const;

    // Angular sets.

    /// The arcs that remain after deleting the plan piece `deleteLine`, each clipped to this arc; null
    /// when the line misses the arc's seeming diameter (upright arc) or an end is off the rim (level
    /// arc).
    [[nodiscard]] std::optional<std::vector<Arc>> PartialDeletionXY(Line deleteLine) const;
    /// The parts (0, 1 or 2, positive sweeps) of this arc inside the range from `startAngle` sweeping
    /// `sweepAngle`; ranges that only touch give none.
    [[nodiscard]] std::vector<Arc> GetIntersect(double startAngle, double sweepAngle) const;

    // Tests.

    /// Whether `angle` lies on the arc within `epsilon` (degrees); with `noRevice` the angle and the
    /// start are compared as given, else `angle` is first brought onto the arc's turn. Non-finite
    /// angles are not in range.
    [[nodiscard]] bool IsInAngleRange(double angle, double epsilon, bool noRevice) const;
    /// `IsInAngleRange(angle, epsilon, false)`.
    [[nodiscard]] bool IsInAngleRange(double angle, double epsilon) const;
    /// `IsInAngleRange(angle, 0.001, false)`.
    [[nodiscard]] bool IsInAngleRange(double angle) const;
    /// Whether the plan distance of `p` from the centre is within `epsilon` of R and its angle is in
    /// range (`IsInAngleRange(GetAngle(p), epsilon, noRevice)`).
    [[nodiscard]] bool IsOnLineXY(Point p, double epsilon, bool noRevice) const;
    /// `IsOnLineXY(p, epsilon, false)`.
    [[nodiscard]] bool IsOnLineXY(Point p, double epsilon) const;
    /// `IsOnLineXY(p, 0.001, false)`.
    [[nodiscard]] bool IsOnLineXY(Point p) const;
    /// Whether the arcs lie on one circle and an end of one lies strictly inside the other (ends that
    /// meet do not count; identical arcs are not crossing over).
    [[nodiscard]] bool IsCrossOverLine(Arc arc, double epsilon) const;
    /// `IsCrossOverLine(arc, 0.001)`.
    [[nodiscard]] bool IsCrossOverLine(Arc arc) const;
    /// Cubic Bezier spans of at most 90° approximating the arc: start, two control points, next span
    /// point, …, ending with `E()` (3n + 1 points); empty for a zero or non-finite sweep. Throws
    /// `System::ArgumentOutOfRangeException` for more than `MaximumDivideCount` spans.
    [[nodiscard]] PointArray GetBezierPoint() const;
    /// The unit tangent at `S()` pointing away from the arc, backwards along the direction of travel.
    [[nodiscard]] Point GetStartTangentLineVector() const;
    /// The unit tangent at `E()` pointing away from the arc, onwards along the direction of travel.
    [[nodiscard]] Point GetEndTangentLineVector() const;
    /// Whether centre, vector and normal are near `arc`'s (per component) and radius, start and sweep
    /// each differ by less than `epsilon`.
    [[nodiscard]] bool IsNear(Arc arc, double epsilon) const;
    /// `IsNear(arc, 0.001)`.
    [[nodiscard]] bool IsNear(Arc arc) const;
    /// Whether the chord's middle is within `epsilon` of `Middle()` per component: practically straight.
    [[nodiscard]] bool IsNearLine(double epsilon) const;
    /// `IsNearLine(0.001)`.
    [[nodiscard]] bool IsNearLine() const;
};

static_assert(std::is_trivially_copyable_v<Arc> && std::is_standard_layout_v<Arc>);

} // namespace Ostrel::Math
