#pragma once

#include <cstdint>
#include <type_traits>

namespace System::Drawing {

/// An axis-aligned integer rectangle of the host's drawing surface: origin (X, Y)
/// and a size.
struct Rectangle {
    std::int32_t X = 0;      ///< Left (smallest) X.
    std::int32_t Y = 0;      ///< Smallest Y.
    std::int32_t Width = 0;  ///< Extent along X.
    std::int32_t Height = 0; ///< Extent along Y.

    /// The all-zero rectangle.
    constexpr Rectangle() = default;
    /// The rectangle with origin (x, y) and size width × height.
    constexpr Rectangle(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
        : X(x), Y(y), Width(width), Height(height) {}

    /// Exact equality of the four fields.
    friend constexpr bool operator==(const Rectangle&, const Rectangle&) = default;
};

static_assert(std::is_trivially_copyable_v<Rectangle> && std::is_standard_layout_v<Rectangle>);

} // namespace System::Drawing
