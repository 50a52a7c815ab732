#pragma once

#include "ostrel/math/vector/PointF.h"
#include "ostrel/platform/drawing/Point.h"
#include "ostrel/platform/drawing/PointF.h"

#include <type_traits>

namespace Ostrel::Math {

/// An axis-aligned plan box in single precision, from `Min` to `Max`.
///
/// Comparisons are closed (touching counts) and widen the floats to double.
struct RangeF2D {
    System::Drawing::PointF Min; ///< The smallest corner.
    System::Drawing::PointF Max; ///< The largest corner.

    /// The box of the single point (0, 0).
    constexpr RangeF2D() = default;
    /// The box with these corners.
    constexpr RangeF2D(float minX, float minY, float maxX, float maxY) : Min(minX, minY), Max(maxX, maxY) {}

    /// Whether `Min` equals `Max` exactly (a single point).
    [[nodiscard]] bool IsEmpty() const;

    /// Grows the box to cover the plan position (X, Y) of `point`.
    void Include(PointF point);
    /// Grows the box to cover `range`.
    void Include(RangeF2D range);
    /// Whether (X, Y) of `point` lies in the box, edges included.
    [[nodiscard]] bool Intersects(PointF point) const;
    /// Whether the boxes overlap or touch in X and Y.
    [[nodiscard]] bool Intersects(RangeF2D range) const;

    /// For X and Y, the grid cell of size `pitch` below `Min`: the ceiling of `Min / pitch` minus 1,
    /// so a minimum on a grid line also claims the cell below it.
    ///
    /// `pitch` must be positive. A cell beyond the `int` range saturates to its nearest end;
    /// a NaN coordinate or quotient gives 0.
    [[nodiscard]] System::Drawing::Point GetMinIndex(float pitch) const;
    /// For X and Y, the grid cell of size `pitch` that holds `Max`: the floor of `Max / pitch`.
    ///
    /// `pitch` must be positive. A cell beyond the `int` range saturates to its nearest end;
    /// a NaN coordinate or quotient gives 0.
    [[nodiscard]] System::Drawing::Point GetMaxIndex(float pitch) const;
};

static_assert(std::is_trivially_copyable_v<RangeF2D> && std::is_standard_layout_v<RangeF2D>);

} // namespace Ostrel::Math
