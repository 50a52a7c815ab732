// Point2DArray region operations: the cutter order of crossings and the
// classification of a subject against a cutter.
#include "Point2DArrayRegionInternal.h"

#include "ostrel/math/core/Calc.h"

#include "PolygonXY.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace Ostrel::Math::detail {
namespace {

// A NaN ratio sorts last, so that the order stays a strict weak ordering.
double SortKey(double ratio) {
    return std::isnan(ratio) ? std::numeric_limits<double>::infinity() : ratio;
}

// A crossing's place around the cutter: its edge and the position on it, a
// position of exactly 1 read as the start of the next edge.
struct CutterPosition {
    int Index;
    double Ratio;
};

CutterPosition PositionOf(const CrossInfo& c) {
    if (c.Ratio2 == 1.0) {
        return {c.Index2 + 1, 0.0};
    }
    return {c.Index2, c.Ratio2};
}

bool IsBelow(CutterPosition a, CutterPosition b) {
    return a.Index < b.Index || (a.Index == b.Index && a.Ratio < b.Ratio);
}

// Whether the crossings, taken in subject order, keep advancing around the cutter
// (one turn at most): then a single walk traces the whole result.
bool FollowsCutterOrder(const std::vector<CrossInfo>& crosses, int cutterCount) {
    const CutterPosition base = PositionOf(crosses.front());
    CutterPosition previous = base;
    for (std::size_t i = 1; i < crosses.size(); ++i) {
        const CrossInfo& c = crosses[i];
        const CrossInfo& before = crosses[i - 1];
        if (c.Index2 == before.Index2 && c.Point.IsNear(before.Point, Calc::Epsilon)) {
            continue;
        }
        CutterPosition position = PositionOf(c);
        if (IsBelow(position, base) ||
            (position.Index == base.Index && c.Point.IsNear(crosses.front().Point, Calc::Epsilon))) {
            position.Index += cutterCount;
        }
        if (IsBelow(position, previous)) {
            return false;
        }
        previous = position;
    }
    return true;
}

} // namespace

bool IsOutside(SpatialResult r) {
    return HasFlag(r, SpatialResult::OutSide) && !HasFlag(r, SpatialResult::OnLine);
}

bool HasVertexOutside(const Point2DArray& polygon, const Point2DArray& points) {
    return std::any_of(points.begin(), points.end(),
                       [&polygon](Point2D p) { return IsOutside(polygon.Spatial(p)); });
}

int CrossedGeometryType(const std::vector<CrossInfo>& crossInfos, int cutterCount) {
    if (crossInfos.size() % 2 == 1) {
        return -1;
    }
    if (crossInfos.size() == 2) {
        return 1;
    }
    return FollowsCutterOrder(crossInfos, cutterCount) ? 1 : 2;
}

int CrossInfoComparer2(const CrossInfo& a, const CrossInfo& b) {
    if (a.Index2 != b.Index2) {
        return a.Index2 < b.Index2 ? -1 : 1;
    }
    const double ra = SortKey(a.Ratio2);
    const double rb = SortKey(b.Ratio2);
    if (ra < rb) {
        return -1;
    }
    return rb < ra ? 1 : 0;
}

int CheckOpeningGeometryType(const Point2DArray& subject, const Point2DArray& cutter,
                             std::vector<CrossInfo>& crossInfos) {
    crossInfos = subject.GetCrossInfo(cutter);
    if (crossInfos.empty()) {
        if (!HasVertexOutside(cutter, subject)) {
            return 3;
        }
        return HasVertexOutside(subject, cutter) ? 4 : 0;
    }
    return CrossedGeometryType(crossInfos, cutter.Count());
}

} // namespace Ostrel::Math::detail
