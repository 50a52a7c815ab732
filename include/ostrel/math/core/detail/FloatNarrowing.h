#pragma once

#include <limits>

namespace Ostrel::Math::detail {

/// Rounds a double to float as IEEE round-to-nearest does, with values that round
/// beyond the float range written as infinities explicitly: narrowing them by a
/// plain cast is undefined behaviour in C++. NaN stays NaN.
constexpr float NarrowToFloat(double value) {
    constexpr double floatOverflow = 0x1.ffffffp127; // halfway from FLT_MAX to the next power of two
    if (value >= floatOverflow) {
        return std::numeric_limits<float>::infinity();
    }
    if (value <= -floatOverflow) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

} // namespace Ostrel::Math::detail
