#pragma once

#include "ostrel/math/core/HashCode.h"
#include "ostrel/math/core/detail/FloatNarrowing.h"
#include "ostrel/math/vector/PointIndex.h"
#include "ostrel/platform/drawing/PointF.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Ostrel::Math {

class Matrix;
struct Point2D;

/// A 3D double-precision point, also used as a direction vector.
///
/// Near tests are strict (`|d| < epsilon`), absolute and per component (a box,
/// not a sphere); the default tolerance is 0.001. Angles are in degrees.
struct Point {
    double X = 0.0; ///< X coordinate.
    double Y = 0.0; ///< Y coordinate.
    double Z = 0.0; ///< Z coordinate.

    /// The point (0, 0, 0).
    constexpr Point() = default;
    /// The point (x, y, z).
    constexpr Point(double x, double y, double z) : X(x), Y(y), Z(z) {}
    /// The platform point widened, with Z = 0 (an implicit conversion).
    constexpr Point(System::Drawing::PointF point) // NOLINT(google-explicit-constructor)
        : X(point.X), Y(point.Y), Z(0.0) {}

    static const Point Empty;   ///< (0, 0, 0).
    static const Point XVector; ///< (1, 0, 0).
    static const Point YVector; ///< (0, 1, 0).
    static const Point ZVector; ///< (0, 0, 1).

    /// Assigns the three coordinates.
    void Set(double x, double y, double z);
    /// Assigns X and Y from the platform point (widened) and Z = 0.
    void Set(System::Drawing::PointF point);

    /// (X, Y) narrowed to float; Z dropped (an implicit conversion).
    constexpr operator System::Drawing::PointF() const { // NOLINT(google-explicit-constructor)
        return {detail::NarrowToFloat(X), detail::NarrowToFloat(Y)};
    }
    /// The plan point (X, Y); include "ostrel/math/vector/Point2D.h" to use it.
    [[nodiscard]] Point2D ToPoint2D() const;

    // Arithmetic: component-wise, no tolerance.

    /// Component-wise sum.
    friend constexpr Point operator+(Point a, Point b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    /// Component-wise difference.
    friend constexpr Point operator-(Point a, Point b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    /// Negation.
    friend constexpr Point operator-(Point p) { return {-p.X, -p.Y, -p.Z}; }
    /// The point scaled by `s`.
    friend constexpr Point operator*(Point p, double s) { return {p.X * s, p.Y * s, p.Z * s}; }
    /// The point divided by `d`.
    friend constexpr Point operator/(Point p, double d) { return {p.X / d, p.Y / d, p.Z / d}; }
    /// The matrix applied to the point as a column vector: `mat.MultiplyTo(p)`.
    friend Point operator*(Point p, const Matrix& mat);
    /// Exact equality of all three components.
    friend constexpr bool operator==(Point a, Point b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }
    /// A hash of X, Y and Z (`HashCode::Combine`), consistent with `==`; stable within one process only.
    [[nodiscard]] int GetHashCode() const { return HashCode::Combine(X, Y, Z); }

    /// Adds `p` to this point.
    constexpr Point& operator+=(Point p) { return *this = *this + p; }
    /// Subtracts `p` from this point.
    constexpr Point& operator-=(Point p) { return *this = *this - p; }
    /// Scales this point by `s`.
    constexpr Point& operator*=(double s) { return *this = *this * s; }
    /// Divides this point by `d`.
    constexpr Point& operator/=(double d) { return *this = *this / d; }
    /// Replaces this point by `mat.MultiplyTo(*this)`.
    Point& operator*=(const Matrix& mat);

    /// The dot product, summed as (Y·Y + X·X) + Z·Z.
    [[nodiscard]] static double Dot(Point v1, Point v2) { return (v1.Y * v2.Y + v1.X * v2.X) + v1.Z * v2.Z; }
    /// The right-handed cross product xv × yv.
    [[nodiscard]] static Point Cross(Point xv, Point yv) {
        return {xv.Y * yv.Z - yv.Y * xv.Z, yv.X * xv.Z - xv.X * yv.Z, xv.X * yv.Y - yv.X * xv.Y};
    }
    /// The component-wise maximum.
    [[nodiscard]] static Point Maximize(Point p1, Point p2);
    /// The component-wise minimum.
    [[nodiscard]] static Point Minimize(Point p1, Point p2);
    /// Stores the component-wise maximum with `p` into this point.
    void Maximize(Point p);
    /// Stores the component-wise minimum with `p` into this point.
    void Minimize(Point p);

    // Lengths and distances.

    /// The length sqrt((X² + Y²) + Z²).
    [[nodiscard]] double Length() const { return std::sqrt(LengthSq()); }
    /// The plan length sqrt(X² + Y²).
    [[nodiscard]] double LengthXY() const;
    /// The squared length.
    [[nodiscard]] double LengthSq() const { return (X * X + Y * Y) + Z * Z; }
    /// The squared plan length.
    [[nodiscard]] double LengthSqXY() const;
    /// The distance to `p`.
    [[nodiscard]] double Distance(Point p) const;
    /// The plan distance to `p` (Z ignored).
    [[nodiscard]] double DistanceXY(Point p) const;
    /// The plan distance to `p` after mapping both points by `toPlane`.
    [[nodiscard]] double DistanceXY(Point p, const Matrix& toPlane) const;
    /// The signed length of the projection of `vector` on `axisVector`; 0 for a zero axis.
    [[nodiscard]] static double ComponentsOfVector(Point vector, Point axisVector);
    /// The signed length of the projection of this vector on `axisVector`.
    [[nodiscard]] double ComponentsOfVector(Point axisVector) const;

    // Normalisation and derived vectors.

    /// Divides this point by its length; a zero point stays zero.
    void Normalize() {
        const double length = Length();
        if (length != 0.0) {
            X /= length;
            Y /= length;
            Z /= length;
        }
    }
    /// A normalised copy; (0, 0, 0) for a zero point.
    [[nodiscard]] Point UnitVector() const {
        Point unit = *this;
        unit.Normalize();
        return unit;
    }
    /// (X, Y, 0) normalised.
    [[nodiscard]] Point UnitVectorXY() const;
    /// Whether (x, y, z) has length 1 within 0.01.
    [[nodiscard]] static bool IsUnitVector(double x, double y, double z);
    /// The plan perpendicular turned clockwise seen from +Z, normalised; `XVector` for a vertical vector.
    [[nodiscard]] Point Vertical() const;

    // Rounding and snapping, in place.

    /// Rounds each component to `digits` decimals, midpoints away from zero.
    void Round(int digits);
    /// Rounds each component to 3 decimals.
    void Round();
    /// Rounds each component as entity coordinates (3 decimals).
    void RoundEntity();
    /// Rounds each component as a base point (4 decimals).
    void BasePointRound();
    /// A copy of `value` rounded as a base point.
    [[nodiscard]] static Point BasePointRound(Point value);
    /// Snaps each component to the nearest multiple of its pitch (pitch 0 leaves it).
    void Revise(double xPitch, double yPitch, double zPitch);
    /// Snaps each component to the nearest multiple of `pitch`.
    void Revise(double pitch);

    // Transformations, in place, about the origin.

    /// Rotates by `angle` degrees about the world X axis.
    void RotateX(double angle);
    /// Rotates by `angle` degrees about the world Y axis.
    void RotateY(double angle);
    /// Rotates by `angle` degrees about the world Z axis.
    void RotateZ(double angle);
    /// Rotates by `angle` degrees about the unit axis `vector` (not normalised here).
    void RotateV(Point vector, double angle);
    /// Replaces this point by `mat.MultiplyTo(*this)`.
    void Transform(const Matrix& mat);
    /// Multiplies each component by its factor.
    void Scale(double xscale, double yscale, double zscale);
    /// Negates all three components.
    void Reverse();
    /// Negates the components whose flag is true.
    void Reverse(bool x, bool y, bool z);

    // Comparisons.

    /// Whether X, Y and Z are exactly 0.
    [[nodiscard]] bool IsEmpty() const;
    /// Whether X and Y are exactly 0.
    [[nodiscard]] bool IsEmptyXY() const;
    /// Whether all three components equal those of `p` exactly.
    [[nodiscard]] bool IsEqual(Point p) const;
    /// Whether X and Y equal those of `p` exactly.
    [[nodiscard]] bool IsEqualXY(Point p) const;
    /// Whether every component is below `epsilon` in magnitude.
    [[nodiscard]] bool IsNear(double epsilon) const;
    /// Whether every component is below 0.001 in magnitude.
    [[nodiscard]] bool IsNear() const;
    /// Whether every component differs from `p`'s by less than `epsilon`.
    [[nodiscard]] bool IsNear(Point p, double epsilon) const;
    /// Whether every component differs from `p`'s by less than 0.001.
    [[nodiscard]] bool IsNear(Point p) const;
    /// Whether X and Y are below `epsilon` in magnitude.
    [[nodiscard]] bool IsNearXY(double epsilon) const;
    /// Whether X and Y are below 0.001 in magnitude.
    [[nodiscard]] bool IsNearXY() const;
    /// Whether X and Y differ from `p`'s by less than `epsilon`.
    [[nodiscard]] bool IsNearXY(Point p, double epsilon) const;
    /// Whether X and Y differ from `p`'s by less than 0.001.
    [[nodiscard]] bool IsNearXY(Point p) const;
    /// Whether exactly one component is not near zero.
    [[nodiscard]] bool IsAxisVector() const;
    /// Whether any component is NaN.
    [[nodiscard]] bool IsNaN() const;

    // Angles, in degrees.

    /// The unsigned angle between two vectors, in [0, 180]; 0 when either is zero.
    [[nodiscard]] static double Angle(Point v1, Point v2);
    /// The unsigned angle between this vector and `p`.
    [[nodiscard]] double Angle(Point p) const;
    /// The plan direction atan2(Y, X), in (−180, 180].
    [[nodiscard]] double AngleXY() const;
    /// The unsigned angle between the plan projections of two vectors.
    [[nodiscard]] static double AngleXY(Point v1, Point v2);
    /// The unsigned angle between the plan projections of this vector and `p`.
    [[nodiscard]] double AngleXY(Point p) const;
    /// The plan angle from `v1` to `v2` turning about `normal`, in [0, 360).
    [[nodiscard]] static double AngleXY360(Point v1, Point v2, Point normal);
    /// The plan bearing from −Y, positive toward +X, in (−180, 180].
    [[nodiscard]] double Direction() const;
    /// The angle from +Z, in [0, 180].
    [[nodiscard]] double Elevation() const;
    /// The unsigned angle to the plan projection, in [0, 90].
    [[nodiscard]] double Tilt() const;

    // Direction tests.

    /// Whether the vectors are parallel (either sense) within `VectorEpsilon` on the dot product.
    [[nodiscard]] static bool IsParallel(Point v1, Point v2);
    /// Whether parallel; `IsInversion` tells opposite senses and is written only when parallel.
    [[nodiscard]] static bool IsParallel(Point v1, Point v2, bool& IsInversion);
    /// Whether parallel within the angle `epsilonAngle` in degrees (0 demands exactness).
    [[nodiscard]] static bool IsParallel(Point v1, Point v2, double epsilonAngle);
    /// Whether parallel within `epsilonAngle`; `IsInversion` is always written.
    [[nodiscard]] static bool IsParallel(Point v1, Point v2, double epsilonAngle, bool& IsInversion);
    /// Whether this vector is parallel to `vector`.
    [[nodiscard]] bool IsParallel(Point vector) const;
    /// Whether this vector is parallel to `vector`, telling opposite senses.
    [[nodiscard]] bool IsParallel(Point vector, bool& IsInversion) const;
    /// `IsParallel` on the plan projections.
    [[nodiscard]] static bool IsParallelXY(Point v1, Point v2);
    /// `IsParallel` with `IsInversion` on the plan projections.
    [[nodiscard]] static bool IsParallelXY(Point v1, Point v2, bool& IsInversion);
    /// `IsParallel` within `epsilonAngle` on the plan projections.
    [[nodiscard]] static bool IsParallelXY(Point v1, Point v2, double epsilonAngle);
    /// `IsParallelXY` with this vector as `v1`.
    [[nodiscard]] bool IsParallelXY(Point vector) const;
    /// `IsParallelXY` with `IsInversion`, this vector as `v1`.
    [[nodiscard]] bool IsParallelXY(Point vector, bool& IsInversion) const;
    /// Whether parallel and not opposite.
    [[nodiscard]] static bool IsSameDirection(Point v1, Point v2);
    /// Whether this vector is parallel to `vector` and not opposite.
    [[nodiscard]] bool IsSameDirection(Point vector) const;
    /// `IsSameDirection` on the plan projections.
    [[nodiscard]] static bool IsSameDirectionXY(Point v1, Point v2);
    /// `IsSameDirectionXY` with this vector as `v1`.
    [[nodiscard]] bool IsSameDirectionXY(Point vector) const;
    /// Whether the vectors are perpendicular (|cos| < 0.001); a zero vector is perpendicular to all.
    [[nodiscard]] static bool IsVertical(Point v1, Point v2);
    /// Whether this vector is perpendicular to `vector`.
    [[nodiscard]] bool IsVertical(Point vector) const;
    /// Whether the plan projections are perpendicular.
    [[nodiscard]] bool IsVerticalXY(Point vector) const;
    /// Whether `vector` points to the left of this direction in plan, seen from +Z.
    [[nodiscard]] bool IsLeftVectorXY(Point vector) const;
    /// Whether `vector` does not point to the left (collinear and zero count as right).
    [[nodiscard]] bool IsRightVectorXY(Point vector) const;

    // Selection, grids and classification.

    /// The element of `points` nearest to this point (earliest on ties); (0, 0, 0) when empty.
    [[nodiscard]] Point Near(std::span<const Point> points) const;
    /// Of `p1` and `p2`, the one farther from this point along `vector` (`p1` on a tie).
    [[nodiscard]] Point GetFarPointOnAxis(Point vector, Point p1, Point p2) const;
    /// Whether the plan direction runs mainly along Y (in (44.999, 134.999] or (−135.001, −45.001]).
    [[nodiscard]] bool IsArchiBaseLineXType() const;
    /// The grid cell of size `pitch` (positive) that holds the point.
    [[nodiscard]] PointIndex ToPointIndex(double pitch) const;

    // Text forms, in the current culture.

    /// X, Y and Z in the general numeric format joined by " , ".
    [[nodiscard]] std::u16string ToString() const;
    /// X, Y and Z with `round` fixed decimals joined by ","; `round` must not be negative.
    [[nodiscard]] std::u16string ToRoundString(int round) const;
    /// The BE-Bridge (.ceq) coordinate text: six fixed decimals.
    [[nodiscard]] std::u16string ToCEQString() const;
    /// Reads up to three comma-separated numbers; each flag tells whether its axis was read.
    [[nodiscard]] static Point Parse(std::u16string_view str, bool& validX, bool& validY, bool& validZ);
    /// Reads up to three comma-separated numbers; unreadable axes stay 0.
    [[nodiscard]] static Point Parse(std::u16string_view str);
    /// Reads exactly three readable numbers (more pieces are ignored); `p` is written only on success.
    [[nodiscard]] static bool TryParse(std::u16string_view str, Point& p);
};

inline constexpr Point Point::Empty{0.0, 0.0, 0.0};
inline constexpr Point Point::XVector{1.0, 0.0, 0.0};
inline constexpr Point Point::YVector{0.0, 1.0, 0.0};
inline constexpr Point Point::ZVector{0.0, 0.0, 1.0};

static_assert(std::is_trivially_copyable_v<Point> && std::is_standard_layout_v<Point>);

} // namespace Ostrel::Math

/// Hashes a `Point` by its `GetHashCode`.
template <>
struct std::hash<Ostrel::Math::Point> {
    std::size_t operator()(const Ostrel::Math::Point& point) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(point.GetHashCode()));
    }
};
