#pragma once

#include <type_traits>

namespace System::Drawing {

/// An axis-aligned rectangle of the host's drawing surface in single precision:
/// origin (X, Y) and a size.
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

    /// Exact equality of the four fields.
    friend constexpr bool operator==(const RectangleF&, const RectangleF&) = default;
};

static_assert(std::is_trivially_copyable_v<RectangleF> && std::is_standard_layout_v<RectangleF>);

} // namespace System::Drawing
