#pragma once

#include "ostrel/math/vector/Point.h"

namespace Ostrel::Math {

/// Orders points by their position along a direction: the signed length of
/// each point's projection on `vector` (`Point::ComponentsOfVector`).
class PointComparer {
public:
    /// A comparer along `vector` (any non-zero length; a zero vector puts every point at 0).
    explicit PointComparer(Point vector) : vector(vector) {}

    /// 0 when both positions are exactly equal, −1 when `pointX` comes first, 1 otherwise
    /// (also when either position is NaN).
    [[nodiscard]] int Compare(Point pointX, Point pointY) const;

private:
    Point vector;
};

} // namespace Ostrel::Math
