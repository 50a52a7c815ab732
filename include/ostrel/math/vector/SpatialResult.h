#pragma once

#include "ostrel/platform/EnumNames.h"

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

/// The members of `SpatialResult`.
template <>
struct EnumNames<SpatialResult> {
    static constexpr std::array<EnumName<SpatialResult>, 6> Values = {{
        {u"None", SpatialResult::None},
        {u"InSide", SpatialResult::InSide},
        {u"OutSide", SpatialResult::OutSide},
        {u"OnFace", SpatialResult::OnFace},
        {u"OnLine", SpatialResult::OnLine},
        {u"OnEdge", SpatialResult::OnEdge},
    }};
};

} // namespace Ostrel::Math
