#pragma once

#include "ostrel/math/core/Calc.h"
#include "ostrel/math/core/detail/FloatNarrowing.h"

namespace Ostrel::Math::detail {

/// The library's default tolerance, as the point-list members use it.
inline constexpr double PointArrayEpsilon = Calc::Epsilon;

} // namespace Ostrel::Math::detail
