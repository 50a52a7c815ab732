#pragma once

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"

#include <array>
#include <vector>

namespace Ostrel::Math::detail {

/// A line of the plane as the signed distance s(p) = A·x + B·y + C (A, B not both 0).
struct SideLine {
    double A = 0.0;
    double B = 0.0;
    double C = 0.0;

    [[nodiscard]] double Distance(Point2D p) const { return A * p.X + B * p.Y + C; }
};

/// The parts of a simple counter-clockwise ring with s ≥ 0 and the segments the line cuts it
/// along.
struct LineSplit {
    Point2DArrayArray Pieces;                     ///< Counter-clockwise pieces.
    std::vector<std::array<Point2D, 2>> Segments; ///< The cut segments, end to end.
};

/// Splits the simple counter-clockwise `ring` by `line`, keeping the side s ≥ 0 (a vertex on
/// the line counts as kept). False when the crossings are not those of a simple ring, or the
/// pieces do not have the kept part's area; `split` is then not written.
[[nodiscard]] bool SplitByLine(const Point2DArray& ring, const SideLine& line, LineSplit& split);

} // namespace Ostrel::Math::detail
