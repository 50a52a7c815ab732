#pragma once

#include "ostrel/platform/EnumNames.h"

namespace System {

/// How a rounding operation treats the digits it drops, with the .NET values.
enum class MidpointRounding : int {
    ToEven = 0,             ///< Nearest; a midpoint goes to the even neighbour (banker's rounding).
    AwayFromZero = 1,       ///< Nearest; a midpoint goes away from zero.
    ToZero = 2,             ///< Towards zero (truncation).
    ToNegativeInfinity = 3, ///< Downwards (floor).
    ToPositiveInfinity = 4, ///< Upwards (ceiling).
};

} // namespace System

namespace Ostrel::Math {

/// The members of `System::MidpointRounding`.
template <>
struct EnumNames<System::MidpointRounding> {
    using M = System::MidpointRounding;
    static constexpr std::array<EnumName<M>, 5> Values = {{
        {u"ToEven", M::ToEven},
        {u"AwayFromZero", M::AwayFromZero},
        {u"ToZero", M::ToZero},
        {u"ToNegativeInfinity", M::ToNegativeInfinity},
        {u"ToPositiveInfinity", M::ToPositiveInfinity},
    }};
};

} // namespace Ostrel::Math
