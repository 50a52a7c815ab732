#pragma once

#include "PolygonShape.h"

#include "ostrel/math/collection/Point2DArray.h"

#include <optional>
#include <string>

namespace Ostrel::App {

/// The most edge pairs whose extents overlap that `FindRingFault` tests; a ring that needs more
/// is refused rather than left unchecked.
inline constexpr long long EdgePairLimit = 100000000;

/// What is wrong with `ring` as a closed polygon, in a few words, or nothing when it is sound:
/// two consecutive points the same within 0.001 (an edge without length), or two edges that
/// cross each other away from their ends (a self-crossing ring such as a bow tie). Edges are
/// numbered from 0, edge i running from point i to point i + 1. Edges that only touch, or run
/// along each other (the bridge of a keyhole polygon, walked there and back), are accepted.
[[nodiscard]] std::optional<std::string> FindRingFault(const Math::Point2DArray& ring);

/// `FindRingFault` of the outline and of every hole, then whether every hole lies inside the
/// outline and apart from the other holes.
[[nodiscard]] std::optional<std::string> FindShapeFault(const PolygonShape& shape);

} // namespace Ostrel::App
