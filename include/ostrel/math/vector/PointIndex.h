#pragma once

#include <cstdint>
#include <type_traits>

namespace Ostrel::Math {

/// The cell of a regular 3D grid, as produced by `Point::ToPointIndex`.
struct PointIndex {
    std::int32_t X = 0; ///< Cell index along X.
    std::int32_t Y = 0; ///< Cell index along Y.
    std::int32_t Z = 0; ///< Cell index along Z.

    /// Exact equality of the three indices.
    friend constexpr bool operator==(const PointIndex&, const PointIndex&) = default;
};

static_assert(std::is_trivially_copyable_v<PointIndex> && std::is_standard_layout_v<PointIndex>);

} // namespace Ostrel::Math
