#pragma once

#include "ostrel/math/vector/PointF.h"
#include "ostrel/math/vector/RangeF2D.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace Ostrel::Math {

/// An axis-aligned 3D box in single precision, from `Min` to `Max`.
///
/// A box is built by `Reset` with its first point followed by `Include` of the
/// others, or by a constructor. `SetDisabled` marks it unusable (`Min` (0, 0, 0),
/// `Max` (−1, −1, −1)); any box with `Min` above `Max` in a component is
/// disabled and holds no point: including a point into it starts the box
/// afresh at that point, including a range makes it that range, and a disabled
/// range included into another leaves that one unchanged. NaN components are
/// never included. The default box is the
/// single point at the origin. Comparisons widen the floats to double; the margin
/// ε of the "ExcludeEpsilon" tests is `Calc::EpsilonF` widened to double.
struct RangeF {
    PointF Min; ///< The smallest corner.
    PointF Max; ///< The largest corner.

    /// The box of the single point at the origin.
    constexpr RangeF() = default;
    /// The box spanned by two corners, each component sorted.
    RangeF(PointF point1, PointF point2);
    /// The box of `point1` and `point2` with `point3` and `point4` included.
    RangeF(PointF point1, PointF point2, PointF point3, PointF point4);

    /// Whether `Min` equals `Max` exactly (a single point).
    [[nodiscard]] bool IsEmpty() const;
    /// Whether `Min` is above `Max` in at least one component.
    [[nodiscard]] bool Disabled() const {
        // The three tests are taken before they are combined: `Include` then
        // needs one branch per point and keeps the box in registers.
        const bool x = Min.X > Max.X;
        const bool y = Min.Y > Max.Y;
        const bool z = Min.Z > Max.Z;
        return x || y || z;
    }
    /// The centre (`Min` + `Max`) × 0.5.
    [[nodiscard]] PointF Center() const;
    /// Half the diagonal.
    [[nodiscard]] float Radius() const;

    /// Makes the box the single point `point`: the start of an accumulation.
    void Reset(PointF point) {
        Min = point;
        Max = point;
    }
    /// Marks the box unusable: `Min` (0, 0, 0), `Max` (−1, −1, −1).
    void SetDisabled();
    /// Grows the box to cover `point`; a disabled box becomes exactly `point`.
    void Include(PointF point);
    /// Grows the box to cover `range`; a disabled box becomes `range`, a disabled `range` (or one with
    /// a NaN corner) changes nothing.
    void Include(RangeF range);
    /// Moves both corners by `vector`.
    void Move(PointF vector);

    // Closed tests: touching counts.

    /// Whether `point` lies in the box, faces included.
    [[nodiscard]] bool Intersects(PointF point) const;
    /// Whether the boxes overlap or touch in all three axes.
    [[nodiscard]] bool Intersects(RangeF range) const;
    /// Whether the boxes overlap or touch in X and Y.
    [[nodiscard]] bool IntersectsXY(RangeF range) const;
    /// With `onlyIn2D` as `IntersectsXY`; otherwise X and Y as `Intersects` and only `Min.Z` ≤ `range.Max.Z`,
    /// so a box wholly below `range` still overlaps it.
    [[nodiscard]] bool Overlap(RangeF range, bool onlyIn2D) const;
    /// Whether `point` lies within the plan bounds and not above `Max.Z` (no lower Z bound).
    [[nodiscard]] bool OverlapTo(PointF point) const;

    // Tests with the margin ε: touching does not count.

    /// Whether `point` lies inside the box shrunk by ε on every side.
    [[nodiscard]] bool IntersectsExcludeEpsilon(PointF point) const;
    /// Whether the boxes overlap by more than ε in all three axes.
    [[nodiscard]] bool IntersectsExcludeEpsilon(RangeF range) const;
    /// Whether the boxes overlap by more than ε in X and Y.
    [[nodiscard]] bool IntersectsXYExcludeEpsilon(RangeF range) const;
    /// X and Y as `IntersectsExcludeEpsilon`, and only `Min.Z` + ε < `range.Max.Z`.
    [[nodiscard]] bool OverlapExcludeEpsilon(RangeF range) const;
    /// Whether `point` lies inside the plan bounds shrunk by ε and below `Max.Z` − ε.
    [[nodiscard]] bool OverlapToExcludeEpsilon(PointF point) const;

    /// The plan bounds (`Min.X`, `Min.Y`) to (`Max.X`, `Max.Y`).
    [[nodiscard]] RangeF2D GetRange2D() const;
    /// The plan bounds of the eight corners mapped into the frame with X axis `vector` and Z axis `normal`.
    [[nodiscard]] RangeF2D GetRange2D(PointF normal, PointF vector) const;
};

// Defined here (with `Reset` and `Disabled`) so that accumulating a mesh's
// extent, one call per vertex, inlines and keeps the box in registers.
inline void RangeF::Include(PointF point) {
    // A disabled box holds no point; growing its marker corners would claim the
    // space between them and the first point. A NaN component is never included
    // (no comparison passes), so such a point does not start the box either.
    if (Disabled()) {
        if (!std::isnan(point.X) && !std::isnan(point.Y) && !std::isnan(point.Z)) {
            Reset(point);
        }
        return;
    }
    // In an ordinary box "above Max raises Max, else below Min lowers Min" is the
    // component-wise maximum and minimum, NaN components left out.
    Max.X = std::max(Max.X, point.X);
    Max.Y = std::max(Max.Y, point.Y);
    Max.Z = std::max(Max.Z, point.Z);
    Min.X = std::min(Min.X, point.X);
    Min.Y = std::min(Min.Y, point.Y);
    Min.Z = std::min(Min.Z, point.Z);
}

static_assert(std::is_trivially_copyable_v<RangeF> && std::is_standard_layout_v<RangeF>);

} // namespace Ostrel::Math
