#pragma once

#include "ostrel/math/vector/SpatialResult.h"

#include <cstdint>

namespace Ostrel::Math::Testing {

/// The containment answer with the given flag bits.
inline SpatialResult Flags(std::uint16_t bits) {
    return static_cast<SpatialResult>(bits);
}

inline constexpr std::uint16_t In = 1;      ///< `SpatialResult::InSide`.
inline constexpr std::uint16_t Out = 2;     ///< `SpatialResult::OutSide`.
inline constexpr std::uint16_t OnLine = 32; ///< `SpatialResult::OnLine`.
inline constexpr std::uint16_t OnEdge = 64; ///< `SpatialResult::OnEdge`.

} // namespace Ostrel::Math::Testing
