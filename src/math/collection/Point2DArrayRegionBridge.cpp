// Point2DArray region operations: joining a hole that lies inside a piece to
// its outline by a bridge, which makes one keyhole polygon.
#include "Point2DArrayRegionInternal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace Ostrel::Math::detail {

bool OpeningInclude_GetDistance(const Point2DArray& outline, const Point2DArray& hole, int& k, int& h,
                                double& length) {
    double best = std::numeric_limits<double>::infinity();
    bool found = false;
    for (int i = 0; i < outline.Count(); ++i) {
        const Point2D from = outline[i];
        for (int j = 0; j < hole.Count(); ++j) {
            const Point2D to = hole[j];
            // Only a strictly shorter bridge replaces the best one, so the cheap
            // length test (on squares) may come first; the scan of the hole is
            // cheaper than that of the outline, which usually has more edges.
            const double distance = (to - from).LengthSq();
            if (!(distance < best) || !outline.IsLeft(i, to) || hole.IsCross(j, from) ||
                outline.IsCross(i, to)) {
                continue;
            }
            best = distance;
            k = i;
            h = j;
            found = true;
        }
    }
    if (found) {
        length = std::sqrt(best);
    }
    return found;
}

double NearestVertexDistance(const Point2DArray& outline, const Point2DArray& hole) {
    double best = std::numeric_limits<double>::infinity();
    for (const Point2D from : outline) {
        for (const Point2D to : hole) {
            best = std::min(best, (to - from).LengthSq());
        }
    }
    return std::sqrt(best);
}

int OpeningInclude(Point2DArray& piece, const Point2DArray& cutter, RegionMode mode, BridgeEnds bridge) {
    if (cutter.Count() == 0 || !IsInsideOrOn(piece, cutter[0])) {
        return 0;
    }
    // A cutter lying in a part of the piece that is already cut away (a repeated
    // opening, or one inside a hole joined before) has nothing left to cut.
    Point2D inner;
    if (!FindInteriorPoint(cutter, inner) || !IsStrictlyInside(piece, inner)) {
        return -1;
    }
    if (mode == RegionMode::Cliping) {
        if (!IsSoundCut(mode, piece, cutter, std::span<const Point2DArray>(&cutter, 1))) {
            return -1;
        }
        piece = cutter;
        return 1;
    }
    const int k = bridge.Outline;
    const int h = bridge.Hole;
    const int n = cutter.Count();
    Point2DArray keyhole(piece.Count() + n + 2);
    for (int i = 0; i <= k; ++i) {
        keyhole.Add(piece[i]);
    }
    AppendRun(keyhole, cutter, h, h - 1);
    keyhole.Add(cutter[h]);
    keyhole.Add(piece[k]);
    for (int i = k + 1; i < piece.Count(); ++i) {
        keyhole.Add(piece[i]);
    }
    keyhole.RemoveContinueNearPoint(true);
    if (keyhole.Count() == 0) {
        return 0;
    }
    if (!IsSoundCut(mode, piece, cutter, std::span<const Point2DArray>(&keyhole, 1))) {
        return -1;
    }
    piece = std::move(keyhole);
    return 1;
}

} // namespace Ostrel::Math::detail
