#pragma once

#include "ostrel/platform/drawing/PointF.h"

#include <type_traits>

namespace System::Drawing {

/// An axis-aligned rectangle of the host's drawing surface in single precision:
/// origin (X, Y) and a size.
///
/// All arithmetic is in float: `Right()` is X + Width and `Bottom()` is Y + Height,
/// each rounded once to float. Containment of a point is half-open (the left and
/// top edges belong to the rectangle, the right and bottom edges do not);
/// containment of a rectangle is closed on both sides.
struct RectangleF {
    float X = 0.0f;      ///< Left (smallest) X.
    float Y = 0.0f;      ///< Smallest Y.
    float Width = 0.0f;  ///< Extent along X.
    float Height = 0.0f; ///< Extent along Y.

    /// The all-zero rectangle.
    constexpr RectangleF() = default;
    /// The rectangle with origin (x, y) and size width × height.
    constexpr RectangleF(float x, float y, float width, float height)
        : X(x), Y(y), Width(width), Height(height) {}

    static const RectangleF Empty; ///< The all-zero rectangle.

    /// X.
    [[nodiscard]] constexpr float Left() const { return X; }
    /// Y.
    [[nodiscard]] constexpr float Top() const { return Y; }
    /// X + Width.
    [[nodiscard]] constexpr float Right() const { return X + Width; }
    /// Y + Height.
    [[nodiscard]] constexpr float Bottom() const { return Y + Height; }

    /// Whether X ≤ x < Right() and Y ≤ y < Bottom().
    [[nodiscard]] bool Contains(float x, float y) const;
    /// Whether X ≤ pt.X < Right() and Y ≤ pt.Y < Bottom().
    [[nodiscard]] bool Contains(PointF pt) const;
    /// Whether `rect` lies within this rectangle, edges included on both sides.
    [[nodiscard]] bool Contains(RectangleF rect) const;
    /// Whether the interiors overlap: rectangles that only share an edge do not.
    [[nodiscard]] bool IntersectsWith(RectangleF rect) const;

    /// Moves X and Y down by x and y and grows Width and Height by 2x and 2y.
    void Inflate(float x, float y);
    /// Replaces this rectangle by its overlap with `rect` (`Intersect(*this, rect)`).
    void Intersect(RectangleF rect);

    /// The overlap of `a` and `b`, touching edges giving a zero-size overlap;
    /// `Empty` when they do not meet or a coordinate is NaN.
    [[nodiscard]] static RectangleF Intersect(RectangleF a, RectangleF b);
    /// The rectangle spanning the minima and maxima of both, also when one has
    /// zero size. NaN coordinates make the matching fields NaN.
    [[nodiscard]] static RectangleF Union(RectangleF a, RectangleF b);

    /// Exact equality of the four fields.
    friend constexpr bool operator==(const RectangleF&, const RectangleF&) = default;
};

inline constexpr RectangleF RectangleF::Empty{};

static_assert(std::is_trivially_copyable_v<RectangleF> && std::is_standard_layout_v<RectangleF>);

} // namespace System::Drawing
