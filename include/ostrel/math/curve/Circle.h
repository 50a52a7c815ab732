#pragma once

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/DivideSetting.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/math/vector/SpatialResult.h"
#include "ostrel/platform/drawing/RectangleF.h"

#include <array>
#include <optional>
#include <type_traits>
#include <vector>

namespace Ostrel::Math {

class Matrix;

/// A full circle in an arbitrary plane.
///
/// Angles are degrees in the circle's plane, measured from `Vector` towards `YVector()` =
/// `Normal` × `Vector` (counter-clockwise seen from the tip of `Normal`); the point at angle a is
/// Center + Vector·(R·cos a) + YVector·(R·sin a). `Normal` and `Vector` are expected to be unit
/// length and perpendicular; nothing checks or normalises them, and a zero radius gives coincident
/// points. Members ending in XY work in plan view.
struct Circle {
    Point Center;        ///< Centre.
    Point Normal;        ///< Unit normal of the circle's plane.
    Point Vector;        ///< Unit in-plane direction of angle 0 (the local X axis).
    double Radius = 0.0; ///< Radius.

    /// The largest point count `Divide` accepts.
    static constexpr int MaximumDivideCount = Arc::MaximumDivideCount;

    /// The all-zero circle.
    constexpr Circle() = default;
    /// The circle with the given fields.
    constexpr Circle(Point center, Point normal, Point vector, double radius)
        : Center(center), Normal(normal), Vector(vector), Radius(radius) {}

    // Properties and measures.

    /// `Normal` × `Vector`: the direction of angle 90°.
    [[nodiscard]] Point YVector() const;
    /// Center + d·Radius with d = `YVector()` for 1, −`Vector` for 2, `Vector` × `Normal` for 3 and
    /// `Vector` for any other index.
    [[nodiscard]] Point Edge(int index) const;
    /// `Edge(0)` to `Edge(3)`: the points at 0°, 90°, 180° and 270°.
    [[nodiscard]] std::array<Point, 4> Edges() const;
    /// The point at `angle` degrees.
    [[nodiscard]] Point GetPointInCircumference(double angle) const;
    /// The angle of `point` about the centre in (−180, 180] (`Plane::GetAngle`); the point need not
    /// lie on the circle or its plane.
    [[nodiscard]] double GetAngle(Point point) const;
    /// The circle point in the direction of `point`.
    [[nodiscard]] Point Project(Point point) const;
    /// `point` moved along `vector` onto the circle's plane (unchanged for a direction along the
    /// plane), then `Project(point)`.
    [[nodiscard]] Point Project(Point point, Point vector) const;
    /// The circumference 2πR.
    [[nodiscard]] double Length() const;

    // Division. A literal 0 calls Divide(int), nullptr calls Divide(const DivideSetting*).

    /// `count` points from angle 0 in the direction of increasing angle, one rotation about `Normal`
    /// by 360 / count applied step by step; the last point is one step short of the first. A count
    /// of 1 or less gives the single point at angle 0. Throws `System::ArgumentOutOfRangeException`
    /// for `count` above `MaximumDivideCount`.
    [[nodiscard]] PointArray Divide(int count) const;
    /// `Divide(Calc::GetDivideCount(360, R))` with the default division setting.
    [[nodiscard]] PointArray Divide() const;
    /// `Divide(Calc::GetDivideCount(divideSetting, 360, R))`; null means the default setting.
    [[nodiscard]] PointArray Divide(const DivideSetting* divideSetting) const;
    /// The plan bounding rectangle of `Divide()`.
    [[nodiscard]] System::Drawing::RectangleF GetRangeOnXY() const;

    // Changes in place.

    /// Adds `vector` to the centre.
    void Move(Point vector);
    /// Adds `vector` to the centre.
    Circle& operator+=(Point vector);
    /// Multiplies `Center`, `Normal` and `Vector` by `mat` (about the origin).
    void Rotate(const Matrix& mat);
    /// Multiplies `Center`, `Normal` and `Vector` by `mat` (about the origin).
    Circle& operator*=(const Matrix& mat);
    /// Scales the centre and the radius by `scale` (about the origin).
    void Scale(double scale);
    /// Scales the centre and the radius by `scale` (about the origin).
    Circle& operator*=(double scale);
    /// Negates the flagged coordinates of `Center`, `Normal` and `Vector`.
    void Reverse(bool x, bool y, bool z);

    // Intersections.

    /// Where the infinite plan line through sp and ep meets the circle of `radius` about the origin
    /// (Z ignored, results at Z = 0): two points, one for a tangent, none when it misses or sp and
    /// ep coincide in plan (0.001).
    [[nodiscard]] static PointArray GetCrossPoint(double radius, Point sp, Point ep);
    /// Where the line through sp and ep, taken along the normal onto the circle's plane, meets the
    /// circle.
    [[nodiscard]] PointArray GetCrossPoint(Point sp, Point ep) const;
    /// sp and ep moved along world Z onto the circle's plane, then `GetCrossPoint(sp, ep)`.
    [[nodiscard]] PointArray GetCrossPointXY(Point sp, Point ep) const;
    /// The points of the static `GetCrossPoint` that lie on the segment sp–ep (`Line::IsOnLine`, 3D,
    /// 0.001), in the same order.
    [[nodiscard]] static PointArray GetCrossPointOnSegment(double radius, Point sp, Point ep);
    /// The plan crossings of two circles, at this circle's centre Z: both points, equal when the circles
    /// touch; none for concentric (0.001), separate or nested circles.
    [[nodiscard]] PointArray GetCrossPointXY(Circle circle) const;
    /// The plan chord joining the tangent points seen from `point` (outside the circle), running along
    /// `Vector`, at the point's Z; a point inside gives NaN coordinates.
    [[nodiscard]] Line GetPolarLineXY(Point point) const;

    // Seeming lines and arcs, seen edge-on.

    /// The diameter perpendicular to `vecotr` and `Normal`: (C + d·R, C − d·R), d = unit(vecotr × Normal).
    [[nodiscard]] Line GetOnCenterMaximalLine(Point vecotr) const;
    /// The diameter perpendicular, in the plane, to the direction at `angle`.
    [[nodiscard]] Line GetSeemingLine(double angle) const;
    /// `GetSeemingLine(GetAngle(Center + vecotr))`.
    [[nodiscard]] Line GetSeemingLine(Point vecotr) const;
    /// `GetSeemingLine` of the world Z direction: an upright circle as seen in plan.
    [[nodiscard]] Line GetSeemingLineXY() const;
    /// The upper half of an upright circle: this circle's fields, start at the angle of world Z
    /// minus 90°, sweep 180°.
    [[nodiscard]] Arc GetSeemingArcXY() const;
    /// The arcs that remain after deleting the plan piece `deleteLine`: for an upright circle the
    /// pieces beyond the deleted part of its seeming diameter (empty when all of it is deleted), for
    /// a level circle the larger arc between the line's ends. Null when the line is off the seeming
    /// diameter or beyond it (upright), or an end is off the rim in plan (level).
    [[nodiscard]] std::optional<std::vector<Arc>> PartialDeletionXY(Line deleteLine) const;
    /// Marking lines inside the circle: 0 a grid of pitch `value` (the two diameters alone unless
    /// 0 < value < R), 1 a diagonal cross, 2 a T mark, 4 a 45°/135° hatch of pitch `value` (value > 0).
    /// Null for another pattern or pattern 4 with value ≤ 0. Throws
    /// `System::ArgumentOutOfRangeException` when the pitch would give more than `MaximumDivideCount`
    /// chords per direction.
    [[nodiscard]] std::optional<std::vector<Line>> GetLines(int pattern, double value) const;

    // Tests.

    /// `OnLine` when the plan distance d of `p` from the centre has |d − R| < epsilon, else `InSide`
    /// for d < R, else `OutSide`.
    [[nodiscard]] SpatialResult SpatialXY(Point p, double epsilon) const;
    /// `SpatialXY(p, 0.001)`.
    [[nodiscard]] SpatialResult SpatialXY(Point p) const;
    /// Whether centre, vector and normal are near `circle`'s (per component) and the radii differ by
    /// less than `epsilon`.
    [[nodiscard]] bool IsNear(Circle circle, double epsilon) const;
    /// `IsNear(circle, 0.001)`.
    [[nodiscard]] bool IsNear(Circle circle) const;
};

static_assert(std::is_trivially_copyable_v<Circle> && std::is_standard_layout_v<Circle>);

} // namespace Ostrel::Math
