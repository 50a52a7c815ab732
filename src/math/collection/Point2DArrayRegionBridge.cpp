// Point2DArray region operations: joining a hole that lies inside a piece to
// its outline by a bridge, which makes one keyhole polygon.
#include "Point2DArrayRegionInternal.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace Ostrel::Math::detail {

bool OpeningInclude_GetDistance(const Point2DArray& outline, const Point2DArray& hole, int& k, int& h,
                                double& length) {
    // The bridge is the shortest admissible pair of vertices, of equal ones the
    // first in the order of outline and then hole vertices. Admissibility does not
    // depend on the other pairs, so the pairs are tried shortest first and the
    // first admissible one is the bridge; the scans along both rings are made
    // for the few pairs tried only. A length that is not a finite number is never
    // the shortest.
    struct Pair {
        double DistanceSq;
        int Outline;
        int Hole;
        bool operator>(const Pair& other) const {
            return std::tie(DistanceSq, Outline, Hole) >
                   std::tie(other.DistanceSq, other.Outline, other.Hole);
        }
    };
    std::vector<Pair> pairs;
    pairs.reserve(static_cast<std::size_t>(outline.Count()) * static_cast<std::size_t>(hole.Count()));
    for (int i = 0; i < outline.Count(); ++i) {
        const Point2D from = outline[i];
        for (int j = 0; j < hole.Count(); ++j) {
            const double distance = (hole[j] - from).LengthSq();
            if (distance < std::numeric_limits<double>::infinity()) {
                pairs.push_back({distance, i, j});
            }
        }
    }
    std::make_heap(pairs.begin(), pairs.end(), std::greater<>());
    while (!pairs.empty()) {
        std::pop_heap(pairs.begin(), pairs.end(), std::greater<>());
        const Pair pair = pairs.back();
        pairs.pop_back();
        const Point2D from = outline[pair.Outline];
        const Point2D to = hole[pair.Hole];
        if (outline.IsLeft(pair.Outline, to) && !hole.IsCross(pair.Hole, from) &&
            !outline.IsCross(pair.Outline, to)) {
            k = pair.Outline;
            h = pair.Hole;
            length = std::sqrt(pair.DistanceSq);
            return true;
        }
    }
    return false;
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

Placement PlacementOf(const Point2DArray& piece, const Point2DArray& cutter) {
    if (cutter.Count() == 0 || !IsInsideOrOn(piece, cutter[0])) {
        return Placement::FirstVertexOutside;
    }
    Point2D inner;
    if (!FindInteriorPoint(cutter, inner) || !IsStrictlyInside(piece, inner)) {
        return Placement::InteriorOutside;
    }
    return Placement::Inside;
}

int OpeningInclude(Point2DArray& piece, const Point2DArray& cutter, RegionMode mode, BridgeEnds bridge,
                   Placement placement, bool pieceSound) {
    if (placement == Placement::FirstVertexOutside) {
        return 0;
    }
    // A cutter lying in a part of the piece that is already cut away (a repeated
    // opening, or one inside a hole joined before) has nothing left to cut.
    if (placement == Placement::InteriorOutside) {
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
    // A join that merged no points away only added edges to a piece known to be
    // sound, and the local tests suffice.
    const bool added = keyhole.Count() == piece.Count() + n + 2;
    if (!(pieceSound && added
              ? IsSoundJoin(piece, cutter, keyhole, bridge)
              : IsSoundCut(mode, piece, cutter, std::span<const Point2DArray>(&keyhole, 1)))) {
        return -1;
    }
    piece = std::move(keyhole);
    return 1;
}

} // namespace Ostrel::Math::detail
