#pragma once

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
