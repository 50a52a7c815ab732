#pragma once

#include "ostrel/math/core/detail/FloatNarrowing.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/platform/drawing/PointF.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Ostrel::Math {

/// A plan (2D) double-precision point, also used as a direction vector.
///
/// Near tests are strict (`|d| < epsilon`), absolute and per component; the
/// default tolerance is 0.001. Angles are in degrees.
struct Point2D {
    double X = 0.0; ///< X coordinate.
    double Y = 0.0; ///< Y coordinate.

    /// The point (0, 0).
    constexpr Point2D() = default;
    /// The point (x, y).
    constexpr Point2D(double x, double y) : X(x), Y(y) {}
    /// The plan part (X, Y) of `p`; Z is dropped.
    constexpr explicit Point2D(Point p) : X(p.X), Y(p.Y) {}
    /// The platform point widened to double.
    constexpr explicit Point2D(System::Drawing::PointF p) : X(p.X), Y(p.Y) {}

    static const Point2D Empty;   ///< (0, 0).
    static const Point2D XVector; ///< (1, 0).
    static const Point2D YVector; ///< (0, 1).

    /// (X, Y) narrowed to float (an implicit conversion).
    constexpr operator System::Drawing::PointF() const { // NOLINT(google-explicit-constructor)
        return {detail::NarrowToFloat(X), detail::NarrowToFloat(Y)};
    }
    /// (X, Y, 0) (an implicit conversion).
    constexpr operator Point() const { return {X, Y, 0.0}; } // NOLINT(google-explicit-constructor)

    // Arithmetic: component-wise, no checks.

    /// Component-wise sum.
    friend constexpr Point2D operator+(Point2D a, Point2D b) { return {a.X + b.X, a.Y + b.Y}; }
    /// Component-wise difference.
    friend constexpr Point2D operator-(Point2D a, Point2D b) { return {a.X - b.X, a.Y - b.Y}; }
    /// Negation.
    friend constexpr Point2D operator-(Point2D p) { return {-p.X, -p.Y}; }
    /// The point scaled by `s`.
    friend constexpr Point2D operator*(Point2D p, double s) { return {p.X * s, p.Y * s}; }
    /// The point divided by `d`.
    friend constexpr Point2D operator/(Point2D p, double d) { return {p.X / d, p.Y / d}; }
    /// Exact equality of both components.
    friend constexpr bool operator==(Point2D a, Point2D b) { return a.X == b.X && a.Y == b.Y; }

    /// Adds `p` to this point.
    constexpr Point2D& operator+=(Point2D p) { return *this = *this + p; }
    /// Subtracts `p` from this point.
    constexpr Point2D& operator-=(Point2D p) { return *this = *this - p; }
    /// Scales this point by `s`.
    constexpr Point2D& operator*=(double s) { return *this = *this * s; }
    /// Divides this point by `d`.
    constexpr Point2D& operator/=(double d) { return *this = *this / d; }

    /// s + (e − s) × `interpolater`: 0 gives `s`, 1 gives `e`, values outside [0, 1] extrapolate.
    [[nodiscard]] static Point2D Lerp(Point2D s, Point2D e, double interpolater);
    /// The dot product, summed as Y·Y + X·X.
    [[nodiscard]] static double Dot(Point2D v1, Point2D v2);
    /// The component-wise maximum.
    [[nodiscard]] static Point2D Maximize(Point2D p1, Point2D p2);
    /// The component-wise minimum.
    [[nodiscard]] static Point2D Minimize(Point2D p1, Point2D p2);
    /// Stores the component-wise maximum with `p` into this point.
    void Maximize(Point2D p);
    /// Stores the component-wise minimum with `p` into this point.
    void Minimize(Point2D p);

    // Angles, in degrees.

    /// The direction atan2(Y, X), in (−180, 180].
    [[nodiscard]] double Angle() const;
    /// The unsigned angle between two vectors, in [0, 180]; 0 when either is zero.
    [[nodiscard]] static double Angle(Point2D v1, Point2D v2);
    /// The unsigned angle between this vector and `p`.
    [[nodiscard]] double Angle(Point2D p) const;

    // Comparisons.

    /// Whether X and Y are exactly 0.
    [[nodiscard]] bool IsEmpty() const;
    /// Whether both components equal those of `p` exactly.
    [[nodiscard]] bool IsEqual(Point2D p) const;
    /// Whether X and Y are below `epsilon` in magnitude.
    [[nodiscard]] bool IsNear(double epsilon) const;
    /// Whether X and Y are below 0.001 in magnitude.
    [[nodiscard]] bool IsNear() const;
    /// Whether X and Y differ from `p`'s by less than `epsilon`.
    [[nodiscard]] bool IsNear(Point2D p, double epsilon) const;
    /// Whether X and Y differ from `p`'s by less than 0.001.
    [[nodiscard]] bool IsNear(Point2D p) const;

    // Lengths and derived vectors.

    /// The length sqrt(X² + Y²).
    [[nodiscard]] double Length() const;
    /// The squared length X² + Y².
    [[nodiscard]] double LengthSq() const;
    /// The distance to `p`.
    [[nodiscard]] double Distance(Point2D p) const;
    /// Divides this point by its length; a zero point stays zero.
    void Normalize();
    /// A normalised copy; (0, 0) for a zero point.
    [[nodiscard]] Point2D UnitVector() const;
    /// The perpendicular (Y, −X) turned clockwise, normalised; (1, 0) for a vector near zero.
    [[nodiscard]] Point2D Vertical() const;
    /// The signed length of the projection of `vector` on `axisVector`; 0 for a zero axis.
    [[nodiscard]] static double ComponentsOfVector(Point2D vector, Point2D axisVector);
    /// The signed length of the projection of this vector on `axisVector`.
    [[nodiscard]] double ComponentsOfVector(Point2D axisVector) const;

    // In-place changes.

    /// Rounds each component to `digits` decimals (0 to 15), midpoints away from zero.
    void Round(int digits);
    /// Rounds each component to 3 decimals.
    void Round();
    /// Rotates counter-clockwise about the origin by `angle` degrees.
    void Rotate(double angle);
    /// Multiplies each component by its factor.
    void Scale(double xscale, double yscale);
    /// Negates both components.
    void Reverse();
    /// Negates the components whose flag is true.
    void Reverse(bool x, bool y);

    // Direction tests, as `Point::IsParallel` in the plan.

    /// Whether the vectors are parallel (either sense) within `VectorEpsilon` on the dot product.
    [[nodiscard]] static bool IsParallel(Point2D v1, Point2D v2);
    /// Whether parallel; `IsInversion` tells opposite senses and is written only when parallel.
    [[nodiscard]] static bool IsParallel(Point2D v1, Point2D v2, bool& IsInversion);
    /// Whether this vector is parallel to `vector`.
    [[nodiscard]] bool IsParallel(Point2D vector) const;
    /// Whether this vector is parallel to `vector`, telling opposite senses.
    [[nodiscard]] bool IsParallel(Point2D vector, bool& IsInversion) const;

    // Text forms, in the current culture.

    /// X and Y in the general numeric format joined by " , ".
    [[nodiscard]] std::u16string ToString() const;
    /// Reads up to two comma-separated numbers into X and Y; unreadable or missing ones stay 0.
    [[nodiscard]] static Point2D Parse(std::u16string_view str);
};

inline constexpr Point2D Point2D::Empty{0.0, 0.0};
inline constexpr Point2D Point2D::XVector{1.0, 0.0};
inline constexpr Point2D Point2D::YVector{0.0, 1.0};

static_assert(std::is_trivially_copyable_v<Point2D> && std::is_standard_layout_v<Point2D>);

} // namespace Ostrel::Math
