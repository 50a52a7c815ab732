#pragma once

#include "ostrel/math/vector/Point.h"

#include <array>
#include <type_traits>

namespace Ostrel::Math {

class Matrix;

/// An H-section outline: two flange plates along `Vector` joined by a web along `YVector()`, centred
/// on `BasePoint`. `FlangeWidth` is the web's thickness (along `Vector`) and `FlangeHeight` the
/// flanges' thickness (along `YVector()`). No member normalises the axes.
struct ShapeOfHType {
    Point BasePoint;           ///< Centre of the section.
    Point Normal;              ///< Unit normal.
    Point Vector;              ///< Unit direction along the flanges.
    double Width = 0.0;        ///< Flange length (overall width along `Vector`).
    double Height = 0.0;       ///< Overall height along `YVector()`.
    double FlangeWidth = 0.0;  ///< Web thickness, along `Vector`.
    double FlangeHeight = 0.0; ///< Flange thickness, along `YVector()`.

    /// The all-zero section.
    constexpr ShapeOfHType() = default;
    /// The section with the given fields.
    constexpr ShapeOfHType(Point basePoint, Point normal, Point vector, double width, double height,
                           double flangeWidth, double flangeHeight)
        : BasePoint(basePoint), Normal(normal), Vector(vector), Width(width), Height(height),
          FlangeWidth(flangeWidth), FlangeHeight(flangeHeight) {}

    /// `Normal` × `Vector`.
    [[nodiscard]] Point YVector() const;
    /// The twelve outline points, counter-clockwise about `Normal` from the top right.
    [[nodiscard]] std::array<Point, 12> Edges() const;

    /// Adds `vector` to `BasePoint`.
    void Move(Point vector);
    /// Adds `vector` to `BasePoint`.
    ShapeOfHType& operator+=(Point vector);
    /// Multiplies `BasePoint`, `Normal` and `Vector` by `mat` (about the origin).
    void Rotate(const Matrix& mat);
    /// Multiplies `BasePoint`, `Normal` and `Vector` by `mat` (about the origin).
    ShapeOfHType& operator*=(const Matrix& mat);
    /// Scales `BasePoint`, the overall sizes and the plate thicknesses by `scale`, so the section
    /// stays similar.
    void Scale(double scale);
    /// As `Scale(scale)`.
    ShapeOfHType& operator*=(double scale);
    /// Negates the flagged coordinates of `BasePoint`, `Normal` and `Vector` (the outline is symmetric,
    /// so a mirror keeps it).
    void Reverse(bool x, bool y, bool z);
};

static_assert(std::is_trivially_copyable_v<ShapeOfHType> && std::is_standard_layout_v<ShapeOfHType>);

} // namespace Ostrel::Math
