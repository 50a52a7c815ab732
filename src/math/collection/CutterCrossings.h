#pragma once

// The crossings of subject edges with one cutter polygon, one subject edge at a
// time: what `Point2DArray::GetCrossInfo` gathers before its clean-up. The
// crossings of an edge depend on that edge and the cutter only, so a caller that
// adds edges to a subject can find the crossings of the new edges alone.

#include "ostrel/math/collection/Point2DArray.h"

#include "SegmentFrame.h"

#include <vector>

namespace Ostrel::Math::detail {

/// Finds the crossings of subject edges with a closed cutter polygon.
class CutterCrossings {
public:
    /// Crossings with the closed polygon `cutter`, which must outlive this object.
    explicit CutterCrossings(const Point2DArray& cutter);

    /// Appends the crossings of the subject edge s → e, numbered `index`, in their order along it.
    void AppendEdge(Point2D s, Point2D e, int index, std::vector<Point2DArray::CrossInfo>& out);
    /// `AppendEdge` for the edge whose frame `frame` is, ending at `e`.
    void AppendEdge(const SegmentFrame& frame, Point2D e, int index,
                    std::vector<Point2DArray::CrossInfo>& out);

private:
    const Point2DArray& cutter;
    bool finite = false;
    Point2D min;
    Point2D max;
    std::vector<Point2D> frameCutter;
    std::vector<Point2DArray::CrossInfo> edgeCrossings;
};

/// The clean-up of `Point2DArray::GetCrossInfo` for the crossings of a subject of
/// `edgeCount` edges: touches and crossings reported twice are taken out.
void ReviseCrossings(std::vector<Point2DArray::CrossInfo>& crossInfos, int edgeCount);

} // namespace Ostrel::Math::detail
