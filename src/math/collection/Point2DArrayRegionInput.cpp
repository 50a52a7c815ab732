// What the region operations do with their inputs before they use them: spikes
// taken out, and rings that are no region refused.
#include "Point2DArrayRegionInternal.h"

#include "Point2DArrayTriangulationCheck.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Ostrel::Math::detail {

bool HasNonFinite(const Point2DArray& ring) {
    return std::any_of(ring.begin(), ring.end(),
                       [](Point2D p) { return !std::isfinite(p.X) || !std::isfinite(p.Y); });
}

bool IsRefused(const Point2DArray& ring) {
    return HasNonFinite(ring) || RingCrossesItself(std::span<const Point2D>(ring.begin(), ring.end()));
}

void RemoveSpikes(Point2DArray& ring) {
    // Only where there is a spike: the clean-up also takes out straight-run
    // vertices, which the results of other rings keep.
    Point2DArray straight = ring;
    straight.RemoveOnLinePoint(true, 0.0, 0.001);
    Point2DArray cleaned = ring;
    cleaned.RemovePricklePoint(true);
    if (cleaned.Count() != straight.Count()) {
        ring = std::move(cleaned);
    }
}

} // namespace Ostrel::Math::detail
