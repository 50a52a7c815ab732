// Point2DArray region operations: joining a hole that lies inside a piece to
// its outline by a bridge, which makes one keyhole polygon.
#include "Point2DArrayRegionInternal.h"

#include <algorithm>
#include <cmath>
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
    // for the few pairs tried only. The pairs are taken in bands of length, each
    // sorted in turn: the first band reaches just the shortest pairs, each next
    // one four times as far (squared) and, after a few, every pair left. A length
    // that is not a finite number is never the shortest.
    struct Pair {
        double DistanceSq;
        int Outline;
        int Hole;
        bool operator<(const Pair& other) const {
            return std::tie(DistanceSq, Outline, Hole) <
                   std::tie(other.DistanceSq, other.Outline, other.Hole);
        }
    };
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const std::vector<Point2D> from(outline.begin(), outline.end());
    const std::vector<Point2D> to(hole.begin(), hole.end());
    // The first band, the pairs at the shortest length, comes out of the same pass
    // that finds that length and the next one.
    std::vector<Pair> pairs;
    double shortest = infinity;
    double nextPositive = infinity;
    for (std::size_t i = 0; i < from.size(); ++i) {
        for (std::size_t j = 0; j < to.size(); ++j) {
            const double distance = DistanceSq(from[i], to[j]);
            if (distance < shortest) {
                nextPositive = shortest;
                shortest = distance;
                pairs.clear();
            } else if (distance > shortest && distance < nextPositive) {
                nextPositive = distance;
            }
            if (distance == shortest) {
                pairs.push_back({distance, static_cast<int>(i), static_cast<int>(j)});
            }
        }
    }
    if (!(shortest < infinity)) {
        return false;
    }
    constexpr int bands = 8;
    double lower = -1.0;
    double upper = shortest;
    for (int band = 0; band <= bands; ++band) {
        if (band > 0) {
            pairs.clear();
            nextPositive = infinity;
            for (std::size_t i = 0; i < from.size(); ++i) {
                for (std::size_t j = 0; j < to.size(); ++j) {
                    const double distance = DistanceSq(from[i], to[j]);
                    if (distance > lower && distance <= upper && distance < infinity) {
                        pairs.push_back({distance, static_cast<int>(i), static_cast<int>(j)});
                    } else if (distance > upper && distance < nextPositive) {
                        nextPositive = distance;
                    }
                }
            }
            std::sort(pairs.begin(), pairs.end());
        }
        for (const Pair& pair : pairs) {
            const Point2D a = from[static_cast<std::size_t>(pair.Outline)];
            const Point2D b = to[static_cast<std::size_t>(pair.Hole)];
            if (outline.IsLeft(pair.Outline, b) && !hole.IsCross(pair.Hole, a) &&
                !outline.IsCross(pair.Outline, b)) {
                k = pair.Outline;
                h = pair.Hole;
                length = std::sqrt(pair.DistanceSq);
                return true;
            }
        }
        if (!(nextPositive < infinity)) {
            return false;
        }
        lower = upper;
        upper = band + 1 == bands ? infinity : std::max(4.0 * upper, nextPositive);
    }
    return false;
}

double NearestVertexDistanceSq(const Point2DArray& outline, const Point2DArray& hole) {
    double best = std::numeric_limits<double>::infinity();
    const std::vector<Point2D> to(hole.begin(), hole.end());
    for (const Point2D from : outline) {
        for (const Point2D b : to) {
            best = std::min(best, DistanceSq(from, b));
        }
    }
    return best;
}

double NearestVertexDistance(const Point2DArray& outline, const Point2DArray& hole) {
    return std::sqrt(NearestVertexDistanceSq(outline, hole));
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
