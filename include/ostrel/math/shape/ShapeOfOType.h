#pragma once

#include "ostrel/math/vector/Point.h"

#include <type_traits>

namespace Ostrel::Math {

class Matrix;

/// The placement and dimensions of an O-type (hollow) section; it defines no outline of its own.
struct ShapeOfOType {
    Point BasePoint;              ///< Placement point.
    Point Normal;                 ///< Unit normal.
    Point Vector;                 ///< Unit in-plane direction.
    double Width = 0.0;           ///< Overall width along `Vector`.
    double Height = 0.0;          ///< Overall height along `YVector()`.
    double FlangeThickness = 0.0; ///< Wall thickness.

    /// The all-zero section.
    constexpr ShapeOfOType() = default;
    /// The section with the given fields.
    constexpr ShapeOfOType(Point basePoint, Point normal, Point vector, double width, double height,
                           double flangeThickness)
        : BasePoint(basePoint), Normal(normal), Vector(vector), Width(width), Height(height),
          FlangeThickness(flangeThickness) {}

    /// `Normal` × `Vector`.
    [[nodiscard]] Point YVector() const;

    /// Adds `vector` to `BasePoint`.
    void Move(Point vector);
    /// Adds `vector` to `BasePoint`.
    ShapeOfOType& operator+=(Point vector);
    /// Multiplies `BasePoint`, `Normal` and `Vector` by `mat` (about the origin).
    void Rotate(const Matrix& mat);
    /// Multiplies `BasePoint`, `Normal` and `Vector` by `mat` (about the origin).
    ShapeOfOType& operator*=(const Matrix& mat);
    /// Scales `BasePoint`, the sizes and the wall thickness by `scale`, so the section stays similar.
    void Scale(double scale);
    /// As `Scale(scale)`.
    ShapeOfOType& operator*=(double scale);
    /// Negates the flagged coordinates of `BasePoint`, `Normal` and `Vector`.
    void Reverse(bool x, bool y, bool z);
};

static_assert(std::is_trivially_copyable_v<ShapeOfOType> && std::is_standard_layout_v<ShapeOfOType>);

} // namespace Ostrel::Math
