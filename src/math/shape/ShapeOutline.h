#pragma once

#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Point.h"

namespace Ostrel::Math::detail {

/// The nearest point to `point` on the sides `side(0)` … `side(count − 1)` (each a `Line`), the
/// earlier side on a tie; `count` ≥ 1.
template <typename Side>
Point NearestOnSides(int count, Side side, Point point) {
    Point best = side(0).ProjectOnSegment(point);
    double bestDistance = best.Distance(point);
    for (int i = 1; i < count; ++i) {
        const Point candidate = side(i).ProjectOnSegment(point);
        const double distance = candidate.Distance(point);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace Ostrel::Math::detail
