#pragma once

#include "ostrel/math/vector/Point.h"

#include <array>
#include <type_traits>

namespace Ostrel::Math {

class Matrix;

/// A trapezoid whose two parallel sides run along `Vector`: the bottom side (`WidthOfBottom`) at
/// −`Height`/2 along `YVector()`, the top side (`WidthOfTop`) at +`Height`/2, its centre shifted by
/// `OffsetOfXVector` along `Vector` from the bottom's. `BasePoint` is the point at mid-height above
/// the bottom side's centre. No member normalises the axes.
struct Trapezoid {
    Point BasePoint;              ///< Mid-height point above the centre of the bottom side.
    Point Normal;                 ///< Unit normal.
    Point Vector;                 ///< Unit direction of the parallel sides.
    double WidthOfBottom = 0.0;   ///< Length of the bottom side.
    double WidthOfTop = 0.0;      ///< Length of the top side.
    double Height = 0.0;          ///< Distance between the parallel sides.
    double OffsetOfXVector = 0.0; ///< Shift of the top side's centre along `Vector`.

    /// The all-zero trapezoid.
    constexpr Trapezoid() = default;
    /// The trapezoid with the given fields.
    constexpr Trapezoid(Point basePoint, Point normal, Point vector, double widthOfBottom, double widthOfTop,
                        double height, double offsetOfXVector)
        : BasePoint(basePoint), Normal(normal), Vector(vector), WidthOfBottom(widthOfBottom),
          WidthOfTop(widthOfTop), Height(height), OffsetOfXVector(offsetOfXVector) {}

    /// `Normal` × `Vector`.
    [[nodiscard]] Point YVector() const;
    /// The corners: top right, top left, bottom left, bottom right.
    [[nodiscard]] std::array<Point, 4> Edges() const;

    /// Adds `vector` to `BasePoint`.
    void Move(Point vector);
    /// Adds `vector` to `BasePoint`.
    Trapezoid& operator+=(Point vector);
    /// Multiplies `BasePoint`, `Normal` and `Vector` by `mat` (about the origin).
    void Rotate(const Matrix& mat);
    /// Multiplies `BasePoint`, `Normal` and `Vector` by `mat` (about the origin).
    Trapezoid& operator*=(const Matrix& mat);
    /// Scales `BasePoint` and the four dimensions by `scale` (about the origin).
    void Scale(double scale);
    /// Scales `BasePoint` and the four dimensions by `scale` (about the origin).
    Trapezoid& operator*=(double scale);
    /// Mirrors the flagged coordinates of `BasePoint`, `Normal` and `Vector`. A mirror (an odd number of
    /// flags) turns `YVector()` over, so the sides are relabelled (top and bottom exchanged, the base
    /// point and offset moved) to keep every corner at its mirrored position.
    void Reverse(bool x, bool y, bool z);
};

static_assert(std::is_trivially_copyable_v<Trapezoid> && std::is_standard_layout_v<Trapezoid>);

} // namespace Ostrel::Math
