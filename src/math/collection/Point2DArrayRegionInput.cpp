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

namespace {

// Whether some vertex turns back nearly along its incoming edge (within some
// 0.06°, far wider than what the spike clean-up removes): the only rings worth
// the two clean-up copies.
bool MayHaveSpike(const Point2DArray& ring) {
    const int n = ring.Count();
    for (int i = 0; i < n && n >= 3; ++i) {
        const Point2D u = ring[i] - ring[i == 0 ? n - 1 : i - 1];
        const Point2D v = ring[i + 1 == n ? 0 : i + 1] - ring[i];
        const double dot = u.X * v.X + u.Y * v.Y;
        const double cross = u.X * v.Y - u.Y * v.X;
        if (!(dot >= 0.0) && !(std::abs(cross) > -1e-3 * dot)) {
            return true;
        }
    }
    return false;
}

} // namespace

void RemoveSpikes(Point2DArray& ring) {
    if (!MayHaveSpike(ring)) {
        return;
    }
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
