#pragma once

#include "ostrel/math/core/HashCode.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace Ostrel::Math {

/// The cell of a regular 3D grid, as produced by `Point::ToPointIndex`.
struct PointIndex {
    std::int32_t X = 0; ///< Cell index along X.
    std::int32_t Y = 0; ///< Cell index along Y.
    std::int32_t Z = 0; ///< Cell index along Z.

    /// Exact equality of the three indices.
    friend constexpr bool operator==(const PointIndex&, const PointIndex&) = default;
    /// A hash of X, Y and Z (`HashCode::Combine`); stable within one process only.
    [[nodiscard]] int GetHashCode() const { return HashCode::Combine(X, Y, Z); }
};

static_assert(std::is_trivially_copyable_v<PointIndex> && std::is_standard_layout_v<PointIndex>);

} // namespace Ostrel::Math

/// Hashes a `PointIndex` by its `GetHashCode`.
template <>
struct std::hash<Ostrel::Math::PointIndex> {
    std::size_t operator()(const Ostrel::Math::PointIndex& index) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(index.GetHashCode()));
    }
};
