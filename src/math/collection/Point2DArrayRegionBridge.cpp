// Point2DArray region operations: joining a hole that lies inside a piece to
// its outline by a bridge, which makes one keyhole polygon.
#include "Point2DArrayRegionInternal.h"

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
            // length test (on squares) may come first.
            const double distance = (to - from).LengthSq();
            if (!(distance < best) || !outline.IsLeft(i, to) || outline.IsCross(i, to) ||
                hole.IsCross(j, from)) {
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

int OpeningInclude(Point2DArray& piece, const Point2DArray& cutter, RegionMode mode) {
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
    int k = 0;
    int h = 0;
    double length = 0.0;
    if (!OpeningInclude_GetDistance(piece, cutter, k, h, length)) {
        return 0;
    }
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
