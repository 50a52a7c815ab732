#pragma once

#include <cstdint>
#include <type_traits>

namespace System::Drawing {

/// An integer point of the host's drawing surface.
struct Point {
    std::int32_t X = 0; ///< Horizontal coordinate.
    std::int32_t Y = 0; ///< Vertical coordinate.

    /// The point (0, 0).
    constexpr Point() = default;
    /// The point (x, y).
    constexpr Point(std::int32_t x, std::int32_t y) : X(x), Y(y) {}

    /// Exact equality of both fields.
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

static_assert(std::is_trivially_copyable_v<Point> && std::is_standard_layout_v<Point>);

} // namespace System::Drawing
