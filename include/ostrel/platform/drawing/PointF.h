#pragma once

#include <type_traits>

namespace System::Drawing {

/// A plan point of the host's drawing surface in single precision.
struct PointF {
    float X = 0.0f; ///< Horizontal coordinate.
    float Y = 0.0f; ///< Vertical coordinate.

    /// The point (0, 0).
    constexpr PointF() = default;
    /// The point (x, y).
    constexpr PointF(float x, float y) : X(x), Y(y) {}

    /// Exact equality of both fields.
    friend constexpr bool operator==(const PointF&, const PointF&) = default;
};

static_assert(std::is_trivially_copyable_v<PointF> && std::is_standard_layout_v<PointF>);

} // namespace System::Drawing
