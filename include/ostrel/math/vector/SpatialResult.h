#pragma once

#include <cstdint>

namespace Ostrel::Math {

/// The answer of a containment test.
enum class SpatialResult : std::uint16_t {
    None = 0,    ///< No answer.
    InSide = 1,  ///< Strictly inside.
    OutSide = 2, ///< Strictly outside.
    OnFace = 16, ///< On a face of a solid.
    OnLine = 32, ///< On a boundary line.
    OnEdge = 64, ///< On an edge.
};

} // namespace Ostrel::Math
