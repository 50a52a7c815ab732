#pragma once

// What a cutting run knows of every cutter against the piece it works on, kept
// up to date while holes are joined to the piece. A join only adds edges (the
// bridge there and back and the hole's ring) and inserts vertices after the
// bridge vertex, so the classification, the containment tests and the bridge
// search of the other cutters need only look at what the join added: the
// answers are the ones the plain procedures give on the whole keyhole polygon.

#include "Point2DArrayRegionInternal.h"

#include "CutterCrossings.h"
#include "PolygonXY.h"
#include "SegmentFrame.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Ostrel::Math::detail {

/// The classification, placement and bridge of every cutter against one piece.
class RegionCutterCache {
public:
    /// A cache for `cutters`, which must outlive it; nothing is known yet.
    explicit RegionCutterCache(const std::vector<Point2DArray>& cutters);

    /// Forgets what depends on the piece: it changed other than by a joined hole.
    void Reset();

    /// `CheckOpeningGeometryType(piece, cutter k, crossInfos)`.
    [[nodiscard]] int Classify(const Point2DArray& piece, std::size_t k, std::vector<CrossInfo>& crossInfos);

    /// `PlacementOf(piece, cutter k)`.
    [[nodiscard]] Placement PlacementOf(const Point2DArray& piece, std::size_t k);

    /// `NearestVertexDistance(piece, cutter k)`.
    [[nodiscard]] double NearestVertexDistance(const Point2DArray& piece, std::size_t k);

    /// `OpeningInclude_GetDistance(piece, cutter k, …)`: whether there is a bridge, its ends and length.
    [[nodiscard]] bool GetDistance(const Point2DArray& piece, std::size_t k, BridgeEnds& ends,
                                   double& length);

    /// The piece became `keyhole` by joining a hole of `holeCount` vertices at its vertex `at`
    /// (`keyhole` holds the piece up to `at`, the hole's ring closed on its first vertex, the
    /// vertex `at` again, then the rest of the piece). Brings what is known of the cutters
    /// whose `states` are still to apply up to date and forgets the others.
    void Joined(const Point2DArray& keyhole, int at, int holeCount, const std::vector<int>& states);

private:
    struct Entry {
        // The classification, known when no edge of the piece gave the cutter a crossing
        // record (before their clean-up): with the `Spatial` tests of its vertices and of
        // its interior point so far, which further edges only add to.
        bool Classified = false;
        int Type = 0;
        std::vector<SpatialEdgeTests> VertexTests;
        std::optional<SpatialEdgeTests> InnerTests;
        // The square of the distance of the nearest vertices.
        bool Near = false;
        double NearSq = 0.0;
        // The bridge, when known.
        bool Bridged = false;
        bool Found = false;
        BridgeEnds Ends;
        double BestSq = 0.0;
        // The crossing search with the cutter and its range in Y (NaN when a Y is
        // not a number), made when first needed.
        std::optional<CutterCrossings> Crossings;
        double Low = 0.0;
        double High = 0.0;
        // The point just inside the cutter, which does not depend on the piece.
        bool InnerKnown = false;
        bool HasInner = false;
        Point2D Inner;
    };

    void FindInner(Entry& entry, std::size_t k) const;
    void ClassifyNewEdges(Entry& entry, std::size_t k, const Point2DArray& keyhole, int at, int holeCount,
                          const std::vector<SegmentFrame>& frames);
    void BridgeNewVertices(Entry& entry, std::size_t k, const Point2DArray& keyhole, int at,
                           int holeCount) const;

    const std::vector<Point2DArray>& cutters;
    std::vector<Entry> entries;
    // The box of the piece's coordinates that are not NaN, for the `Spatial` results.
    Point boxMin;
    Point boxMax;
    std::vector<CrossInfo> scratch;
    // The Y range of the edges the last join added (NaN when a Y is not a number).
    double addedLow = 0.0;
    double addedHigh = 0.0;
};

} // namespace Ostrel::Math::detail
