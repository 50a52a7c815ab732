#pragma once

#include "ostrel/math/core/detail/FloatNarrowing.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/platform/drawing/PointF.h"
#include "ostrel/platform/drawing/RectangleF.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Ostrel::Math {

class Matrix;

/// A 3D single-precision point, also used as a direction vector (the library's
/// own, not the platform's 2D `System::Drawing::PointF`).
///
/// Every arithmetic result (sums, products, dot and cross products, lengths) is
/// computed in double from the widened floats and rounded to float once per
/// component; comparisons widen both sides to double. Near tests are strict and
/// per component with the default tolerance `Calc::EpsilonF`. Angles are in degrees.
struct PointF {
    float X = 0.0f; ///< X coordinate.
    float Y = 0.0f; ///< Y coordinate.
    float Z = 0.0f; ///< Z coordinate.

    /// The point (0, 0, 0).
    constexpr PointF() = default;
    /// The point (x, y, z).
    constexpr PointF(float x, float y, float z) : X(x), Y(y), Z(z) {}
    /// `point` narrowed to float (an implicit conversion).
    constexpr PointF(Point point) // NOLINT(google-explicit-constructor)
        : X(detail::NarrowToFloat(point.X)), Y(detail::NarrowToFloat(point.Y)),
          Z(detail::NarrowToFloat(point.Z)) {}
    /// The platform point with Z = 0 (an implicit conversion).
    constexpr PointF(System::Drawing::PointF point) // NOLINT(google-explicit-constructor)
        : X(point.X), Y(point.Y), Z(0.0f) {}

    static const PointF Empty;   ///< (0, 0, 0).
    static const PointF XVector; ///< (1, 0, 0).
    static const PointF YVector; ///< (0, 1, 0).
    static const PointF ZVector; ///< (0, 0, 1).

    /// Assigns the three coordinates.
    void Set(float x, float y, float z);
    /// Assigns X and Y from the platform point and Z = 0.
    void Set(System::Drawing::PointF point);

    /// (X, Y); Z dropped (an implicit conversion).
    constexpr operator System::Drawing::PointF() const {
        return {X, Y};
    } // NOLINT(google-explicit-constructor)
    /// The point widened to double (an implicit conversion).
    constexpr operator Point() const { return {X, Y, Z}; } // NOLINT(google-explicit-constructor)

    // Arithmetic, component-wise. A float sum, difference, product or quotient
    // equals the double result rounded once to float (a double holds more than
    // twice a float's digits), so these are written in float directly.

    /// Component-wise sum.
    friend constexpr PointF operator+(PointF a, PointF b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    /// Component-wise sum in double, not rounded.
    friend constexpr Point operator+(PointF a, Point b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    /// Component-wise sum in double, not rounded.
    friend constexpr Point operator+(Point a, PointF b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    /// Component-wise difference.
    friend constexpr PointF operator-(PointF a, PointF b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    /// Negation.
    friend constexpr PointF operator-(PointF p) { return {-p.X, -p.Y, -p.Z}; }
    /// The point scaled by `s`.
    friend constexpr PointF operator*(PointF p, float s) { return {p.X * s, p.Y * s, p.Z * s}; }
    /// The point divided by `d`.
    friend constexpr PointF operator/(PointF p, float d) { return {p.X / d, p.Y / d, p.Z / d}; }
    /// The matrix applied to the point in single precision: `mat.MultiplyTo(p)`.
    friend PointF operator*(PointF p, const Matrix& mat);
    /// Exact equality of all three components.
    friend constexpr bool operator==(PointF a, PointF b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }

    /// Adds `p` to this point.
    PointF& operator+=(PointF p);
    /// Subtracts `p` from this point.
    PointF& operator-=(PointF p);
    /// Scales this point by `s`.
    PointF& operator*=(float s);
    /// Divides this point by `d`.
    PointF& operator/=(float d);
    /// Replaces this point by `mat.MultiplyTo(*this)` in single precision.
    PointF& operator*=(const Matrix& mat);

    /// The dot product (Y·Y + X·X) + Z·Z in double, rounded to float.
    [[nodiscard]] static float Dot(PointF v1, PointF v2);
    /// The right-handed cross product xv × yv, each component in double rounded to float.
    [[nodiscard]] static PointF Cross(PointF xv, PointF yv);
    /// s + (e − s) × `interpolater`.
    [[nodiscard]] static PointF Lerp(PointF s, PointF e, float interpolater);
    /// The component-wise maximum, as a double-precision point.
    [[nodiscard]] static Point Maximize(PointF p1, PointF p2);
    /// The component-wise minimum, as a double-precision point.
    [[nodiscard]] static Point Minimize(PointF p1, PointF p2);
    /// Stores the component-wise maximum with `p` into this point.
    void Maximize(PointF p);
    /// Stores the component-wise minimum with `p` into this point.
    void Minimize(PointF p);

    // Comparisons.

    /// Whether X, Y and Z are exactly 0.
    [[nodiscard]] bool IsEmpty() const;
    /// Whether all three components equal those of `p` exactly.
    [[nodiscard]] bool IsEqual(PointF p) const;
    /// Whether X and Y equal those of `p` exactly.
    [[nodiscard]] bool IsEqualXY(PointF p) const;
    /// Whether every component is below `epsilon` in magnitude.
    [[nodiscard]] bool IsNear(float epsilon) const;
    /// Whether every component is below `EpsilonF` in magnitude.
    [[nodiscard]] bool IsNear() const;
    /// Whether every component of `this − p` is below `epsilon` in magnitude.
    [[nodiscard]] bool IsNear(PointF p, float epsilon) const;
    /// Whether every component of `this − p` is below `EpsilonF` in magnitude.
    [[nodiscard]] bool IsNear(PointF p) const;
    /// Whether X and Y are below `epsilon` in magnitude.
    [[nodiscard]] bool IsNearXY(float epsilon) const;
    /// Whether X and Y are below `EpsilonF` in magnitude.
    [[nodiscard]] bool IsNearXY() const;
    /// Whether X and Y of `this − p` are below `epsilon` in magnitude.
    [[nodiscard]] bool IsNearXY(PointF p, float epsilon) const;
    /// Whether X and Y of `this − p` are below `EpsilonF` in magnitude.
    [[nodiscard]] bool IsNearXY(PointF p) const;
    /// Whether any component is NaN.
    [[nodiscard]] bool IsNaN() const;

    // Lengths, distances and derived vectors.

    /// The length sqrt((X² + Y²) + Z²).
    [[nodiscard]] float Length() const;
    /// The plan length sqrt(X² + Y²).
    [[nodiscard]] float LengthXY() const;
    /// The squared length.
    [[nodiscard]] float LengthSq() const;
    /// The squared plan length.
    [[nodiscard]] float LengthSqXY() const;
    /// The distance to `p`.
    [[nodiscard]] float Distance(PointF p) const;
    /// The plan distance to `p` (Z ignored).
    [[nodiscard]] float DistanceXY(PointF p) const;
    /// The distance to the infinite line through `s` and `e`; NaN when `s` equals `e`.
    [[nodiscard]] float Distance(PointF s, PointF e) const;
    /// The plan direction atan2(Y, X), in (−180, 180].
    [[nodiscard]] float AngleXY() const;
    /// A copy divided by its length; a zero vector gives NaN components.
    [[nodiscard]] PointF UnitVector() const;
    /// Divides this point by its length; a zero vector becomes NaN.
    void Normalize();
    /// The plan perpendicular (Y, −X, 0) turned clockwise, normalised; `XVector` for a vertical vector.
    [[nodiscard]] PointF Vertical() const;
    /// The signed length of the projection of `vector` on `axisVector`; 0 for a zero axis.
    [[nodiscard]] static float ComponentsOfVector(PointF vector, PointF axisVector);
    /// The signed length of the projection of this vector on `axisVector`.
    [[nodiscard]] float ComponentsOfVector(PointF axisVector) const;

    // Transformations, in place, about the origin.

    /// Negates all three components.
    void Reverse();
    /// Negates the components whose flag is true.
    void Reverse(bool x, bool y, bool z);
    /// Rotates by `angle` degrees about the world X axis.
    void RotateX(double angle);
    /// Rotates by `angle` degrees about the world Y axis.
    void RotateY(double angle);
    /// Rotates by `angle` degrees about the world Z axis.
    void RotateZ(double angle);
    /// Rotates by `angle` degrees about the unit axis `vector` (not normalised here).
    void RotateV(PointF vector, double angle);
    /// Multiplies each component by its factor.
    void Scale(float xscale, float yscale, float zscale);

    // Direction tests.

    /// Whether the vectors are parallel (either sense): |dot| within 0.001 of the product of lengths.
    ///
    /// Dot product and lengths are taken in double from the float components: rounded
    /// to float they would already differ by more than 0.001 for vectors longer than
    /// about 300, and such a vector would not be parallel to itself.
    [[nodiscard]] static bool IsParallel(PointF v1, PointF v2);
    /// Whether parallel; `IsInversion` tells opposite senses and is written only when parallel.
    [[nodiscard]] static bool IsParallel(PointF v1, PointF v2, bool& IsInversion);
    /// Whether this vector is parallel to `vector`.
    [[nodiscard]] bool IsParallel(PointF vector) const;
    /// Whether this vector is parallel to `vector`, telling opposite senses.
    [[nodiscard]] bool IsParallel(PointF vector, bool& IsInversion) const;
    /// Whether the unit vectors' dot product is below `EpsilonF`; false when either vector is zero.
    [[nodiscard]] static bool IsVertical(PointF v1, PointF v2);
    /// Whether this vector is perpendicular to `vector`.
    [[nodiscard]] bool IsVertical(PointF vector) const;

    // Plan crossings and projection.

    /// Where the line through `point` along `vector` meets the plane; `point` itself when they run parallel.
    [[nodiscard]] static PointF ProjectToPlane(PointF planePoint, PointF planeNormal, PointF point,
                                               PointF vector);
    /// The plan crossing of the infinite lines s1–e1 and s2–e2, the height taken along the first.
    /// False for parallel or both vertical lines and for a line without plan extent;
    /// `crossPoint` is written only on success.
    [[nodiscard]] static bool GetCrossPointXY(PointF s1, PointF e1, PointF s2, PointF e2, PointF& crossPoint);
    /// The plan crossing of the segment s1–e1 with the infinite line through s2 and e2.
    /// A crossing beyond an end counts when it lies within `EpsilonF` of that end.
    /// `crossPoint` is written whenever the lines cross, also when the result is false.
    [[nodiscard]] static bool GetCrossPointXYOnSegment(PointF s1, PointF e1, PointF s2, PointF e2,
                                                       PointF& crossPoint);
    /// Whether the infinite line through `point` along `vector` crosses the segment s–e in plan.
    [[nodiscard]] static bool IsCross(PointF s, PointF e, PointF point, PointF vector);
    /// Whether the line through `point` along `vector` touches the rectangle `range` in plan.
    [[nodiscard]] static bool IsCross(System::Drawing::RectangleF range, PointF point, PointF vector);

    // Text forms, in the current culture.

    /// X, Y and Z in the float general numeric format (7 digits) joined by " , ".
    [[nodiscard]] std::u16string ToString() const;
    /// Reads up to three comma-separated float numbers; unreadable or missing ones stay 0.
    [[nodiscard]] static PointF Parse(std::u16string_view str);
};

inline constexpr PointF PointF::Empty{0.0f, 0.0f, 0.0f};
inline constexpr PointF PointF::XVector{1.0f, 0.0f, 0.0f};
inline constexpr PointF PointF::YVector{0.0f, 1.0f, 0.0f};
inline constexpr PointF PointF::ZVector{0.0f, 0.0f, 1.0f};

static_assert(std::is_trivially_copyable_v<PointF> && std::is_standard_layout_v<PointF>);

} // namespace Ostrel::Math
