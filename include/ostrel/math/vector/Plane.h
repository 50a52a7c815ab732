#pragma once

#include "ostrel/math/vector/Point.h"
#include "ostrel/math/vector/PointF.h"

#include <type_traits>

namespace Ostrel::Math {

class Matrix;
class PointArray;
struct Circle;
struct Ellipse;
struct Line;

/// An infinite plane: a point on it and its normal.
///
/// Distances, projections and containment are measured in units of the
/// normal's length, so callers give a unit normal. Each static member taking
/// `planePoint` and `planeNormal` has an instance twin that uses the fields.
/// Angles are in degrees.
struct Plane {
    Math::Point Point;  ///< A point on the plane.
    Math::Point Normal; ///< The normal direction (a unit vector).

    /// The plane through the origin with a zero normal.
    constexpr Plane() = default;
    /// The plane through `point` with normal `normal`.
    constexpr Plane(Math::Point point, Math::Point normal) : Point(point), Normal(normal) {}

    // Projection.

    /// The perpendicular foot of `point` on the plane.
    [[nodiscard]] static Math::Point Project(Math::Point planePoint, Math::Point planeNormal,
                                             Math::Point point);
    /// The perpendicular foot of `point` on this plane.
    [[nodiscard]] Math::Point Project(Math::Point point) const;
    /// Where the line through `point` along `vector` meets the plane; `point` itself
    /// when `vector` runs along the plane (its unit vector's dot product with the normal below 0.001).
    [[nodiscard]] static Math::Point Project(Math::Point planePoint, Math::Point planeNormal,
                                             Math::Point point, Math::Point vector);
    /// Where the line through `point` along `vector` meets this plane.
    [[nodiscard]] Math::Point Project(Math::Point point, Math::Point vector) const;
    /// A new list of the perpendicular feet of `points`, in order (include PointArray.h to call).
    [[nodiscard]] static PointArray Project(Math::Point planePoint, Math::Point planeNormal,
                                            const PointArray& points);
    /// A new list of the perpendicular feet of `points` on this plane.
    [[nodiscard]] PointArray Project(const PointArray& points) const;
    /// A new list of `points` each projected along `vector`.
    [[nodiscard]] static PointArray Project(Math::Point planePoint, Math::Point planeNormal,
                                            const PointArray& points, Math::Point vector);
    /// A new list of `points` each projected along `vector` onto this plane.
    [[nodiscard]] PointArray Project(const PointArray& points, Math::Point vector) const;
    /// The segment whose ends are `line`'s ends projected along `vector` (include Line.h to call).
    [[nodiscard]] static Line Project(Math::Point planePoint, Math::Point planeNormal, Line line,
                                      Math::Point vector);
    /// The segment whose ends are `line`'s ends projected along `vector` onto this plane.
    [[nodiscard]] Line Project(Line line, Math::Point vector) const;
    /// The ellipse that `circle` becomes when projected along `vector` onto the plane: centre
    /// projected, normal `planeNormal`, `YRadius` the circle's radius along the hinge of the two
    /// planes, `XRadius` half the projected diameter across it (include Circle.h and Ellipse.h to call).
    /// Exact for a direction across the hinge, such as either normal.
    [[nodiscard]] static Ellipse Project(Math::Point planePoint, Math::Point planeNormal, Circle circle,
                                         Math::Point vector);
    /// The ellipse that `circle` becomes when projected along `vector` onto this plane.
    [[nodiscard]] Ellipse Project(Circle circle, Math::Point vector) const;

    // Measures.

    /// The angle of `point` about the normal measured from `planeVector`, in (−180, 180].
    [[nodiscard]] static double GetAngle(Math::Point planePoint, Math::Point planeNormal,
                                         Math::Point planeVector, Math::Point point);
    /// The angle of `point` about this plane's normal measured from `planeVector`.
    [[nodiscard]] double GetAngle(Math::Point planeVector, Math::Point point) const;
    /// The plane through `point1` with the unit normal of the three points; a zero normal for collinear
    /// points.
    [[nodiscard]] static Plane MakePlaneBy3Point(Math::Point point1, Math::Point point2, Math::Point point3);
    /// The distance of `point` from the plane, `|Dot(planeNormal, planePoint − point)|`.
    [[nodiscard]] static double GetDistance(Math::Point planePoint, Math::Point planeNormal,
                                            Math::Point point);
    /// The distance of `point` from this plane.
    [[nodiscard]] double GetDistance(Math::Point point) const;
    /// The distance of `point` from the plane in single precision.
    [[nodiscard]] static float GetDistanceF(PointF planePoint, PointF planeNormal, PointF point);
    /// The signed angle that turns `vector1` onto `vector2` about the unit axis `normal`, in [−180, 180].
    [[nodiscard]] static double GetRotateAngle(Math::Point normal, Math::Point vector1, Math::Point vector2);

    // Intersection and containment.

    /// The line where two planes meet: a point on it and its unit direction. False for
    /// parallel planes; `crossPoint` is then not written and `crossVector` holds the small cross product.
    [[nodiscard]] static bool GetCrossLine(Math::Point planePoint1, Math::Point planeNormal1,
                                           Math::Point planePoint2, Math::Point planeNormal2,
                                           Math::Point& crossPoint, Math::Point& crossVector);
    /// The line where this plane meets the other one.
    [[nodiscard]] bool GetCrossLine(Math::Point planePoint, Math::Point planeNormal, Math::Point& crossPoint,
                                    Math::Point& crossVector) const;
    /// Whether the planes coincide; opposite normals count only with `ignoreNormalInverse`.
    [[nodiscard]] static bool Contains(Plane p1, Plane p2, bool ignoreNormalInverse);
    /// Whether `p` coincides with this plane; opposite normals count only with `ignoreNormalInverse`.
    [[nodiscard]] bool Contains(Plane p, bool ignoreNormalInverse) const;
    /// Whether `point` lies on the plane (distance below 0.001).
    [[nodiscard]] static bool Contains(Math::Point planePoint, Math::Point planeNormal, Math::Point point);
    /// Whether `point` lies on this plane.
    [[nodiscard]] bool Contains(Math::Point point) const;
    /// Whether `point` lies on the plane in single precision (distance below `EpsilonF`).
    [[nodiscard]] static bool ContainsF(PointF planePoint, PointF planeNormal, PointF point);
    /// Whether `vector` runs along the plane (perpendicular to the normal); a zero vector does.
    [[nodiscard]] static bool IsParallel(Math::Point planeNormal, Math::Point vector);
    /// Whether `vector` runs along this plane.
    [[nodiscard]] bool IsParallel(Math::Point vector) const;

    /// Exact equality of both fields.
    friend constexpr bool operator==(Plane a, Plane b) { return a.Point == b.Point && a.Normal == b.Normal; }

    // Changes in place.

    /// Moves the plane by `vector`.
    void Move(Math::Point vector);
    /// Applies `mat` to the point and the normal (a linear map about the world origin).
    void Rotate(const Matrix& mat);
    /// Scales the point about the origin; the normal is unchanged.
    void Scale(double scale);
    /// Mirrors the point and the normal in the flagged world axes.
    void Reverse(bool x, bool y, bool z);
};

static_assert(std::is_trivially_copyable_v<Plane> && std::is_standard_layout_v<Plane>);

} // namespace Ostrel::Math
