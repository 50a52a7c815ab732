// Point2DArray: crossings of the edges with a cutter polygon or line, and their clean-up.
#include "ostrel/math/collection/Point2DArray.h"

#include "CutterCrossings.h"
#include "SegmentFrame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace Ostrel::Math {
namespace {

constexpr double CrossEpsilon = 0.001;

using CrossInfo = Point2DArray::CrossInfo;

// A crossing of the subject edge `index1` (in the frame `frame`) with the cutter
// piece from the frame point p to q, at x along the edge.
CrossInfo MakeCrossInfo(const detail::SegmentFrame& frame, Point2D e, int index1, int index2, Point2D p,
                        Point2D q, double x) {
    CrossInfo info;
    info.Ratio1 = x / frame.L;
    info.Ratio2 = p.Y / (p.Y - q.Y);
    info.Point = frame.O + (e - frame.O) * info.Ratio1;
    info.Index1 = index1;
    info.Index2 = index2;
    info.Clockwise = p.Y > q.Y;
    return info;
}

// Where the line through the frame points p and q meets the frame's x axis.
double CrossX(Point2D p, Point2D q) {
    return p.X - (q.X - p.X) * p.Y / (q.Y - p.Y);
}

// Whether x lies on the subject edge of length `length`, with the tolerance at
// both ends; NaN lies nowhere.
bool OnEdge(double x, double length) {
    return x > -CrossEpsilon && x < length + CrossEpsilon;
}

// Whether the cutter edge p → q, whose neighbouring cutter vertices are `before`
// and `after` (frame points), passes through the subject edge's line: its ends
// lie on both sides of it or within the tolerance, and where it has an end on
// the line the cutter goes on to the other side there instead of turning back.
bool PassesThroughLine(Point2D before, Point2D p, Point2D q, Point2D after) {
    constexpr double e = CrossEpsilon;
    const double yP = p.Y;
    const double yQ = q.Y;
    if (std::abs(yP) < e && std::abs(yQ) < e) {
        return false; // runs along the line
    }
    if (!((yP > -e && yQ < e) || (yP < e && yQ > -e))) {
        return false;
    }
    if (std::abs(yP) < e) {
        return (yQ > 0.0 && before.Y < e) || (yQ < 0.0 && before.Y > -e);
    }
    if (std::abs(yQ) < e) {
        return (yP > 0.0 && after.Y < e) || (yP < 0.0 && after.Y > -e);
    }
    return true;
}

// Inserts `info` after the crossings of its edge at the same or an earlier position.
void InsertInEdgeOrder(std::vector<CrossInfo>& edgeCrossings, const CrossInfo& info) {
    const auto at =
        std::upper_bound(edgeCrossings.begin(), edgeCrossings.end(), info,
                         [](const CrossInfo& a, const CrossInfo& b) { return a.Ratio1 < b.Ratio1; });
    edgeCrossings.insert(at, info);
}

// Puts the crossings of one edge, in the order they were found, in the order
// `InsertInEdgeOrder` gives them one by one. Without a position that is not a
// number that is a stable sort by position, which an edge crossed many times
// (a comb's base) needs instead of one insertion per crossing.
void OrderAlongEdge(std::vector<CrossInfo>& edgeCrossings) {
    const auto before = [](const CrossInfo& a, const CrossInfo& b) { return a.Ratio1 < b.Ratio1; };
    if (std::none_of(edgeCrossings.begin(), edgeCrossings.end(),
                     [](const CrossInfo& c) { return std::isnan(c.Ratio1); })) {
        std::stable_sort(edgeCrossings.begin(), edgeCrossings.end(), before);
        return;
    }
    const std::vector<CrossInfo> found = std::move(edgeCrossings);
    edgeCrossings.clear();
    for (const CrossInfo& info : found) {
        InsertInEdgeOrder(edgeCrossings, info);
    }
}

// Whether every point of the box [min, max] lies at least the tolerance off the
// line of `frame`, all on the same side; then no cutter edge passes through the
// line and the subject edge has no crossings. The distance is linear in the
// point, so the corners bound it; the slack covers the rounding of the mapped
// vertices. Coordinates so large that the differences could overflow, or not
// finite, give false, as does NaN (the frame of a zero-length edge).
bool BoxOffLine(const detail::SegmentFrame& frame, Point2D end, Point2D min, Point2D max) {
    constexpr double largest = 1e150;
    const double magnitude =
        std::max({std::abs(min.X), std::abs(min.Y), std::abs(max.X), std::abs(max.Y), std::abs(frame.O.X),
                  std::abs(frame.O.Y), std::abs(end.X), std::abs(end.Y)});
    if (!(magnitude < largest)) {
        return false;
    }
    const double slack = 1e-9 * (1.0 + magnitude);
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const Point2D corner : {min, max, Point2D(min.X, max.Y), Point2D(max.X, min.Y)}) {
        const double y = frame.Map(corner).Y;
        if (std::isnan(y)) {
            return false;
        }
        low = std::min(low, y);
        high = std::max(high, y);
    }
    return low - slack >= CrossEpsilon || high + slack <= -CrossEpsilon;
}

} // namespace

namespace detail {

CutterCrossings::CutterCrossings(const Point2DArray& cutter)
    : cutter(cutter), frameCutter(cutter.begin(), cutter.end()) {
    // The cutter's box, when its coordinates are finite, lets most subject edges
    // far from it be passed over.
    finite = std::all_of(cutter.begin(), cutter.end(),
                         [](Point2D q) { return std::isfinite(q.X) && std::isfinite(q.Y); });
    if (finite && cutter.Count() > 0) {
        min = cutter.Minimum();
        max = cutter.Maximum();
    }
}

void CutterCrossings::AppendEdge(Point2D s, Point2D e, int index, std::vector<CrossInfo>& out) {
    if (frameCutter.size() >= 2) {
        AppendEdge(SegmentFrame(s, e), e, index, out);
    }
}

void CutterCrossings::AppendEdge(const SegmentFrame& frame, Point2D e, int index,
                                 std::vector<CrossInfo>& out) {
    const std::size_t cutterCount = frameCutter.size();
    if (cutterCount < 2) {
        return;
    }
    if (finite && BoxOffLine(frame, e, min, max)) {
        return;
    }
    for (std::size_t j = 0; j < cutterCount; ++j) {
        frameCutter[j] = frame.Map(cutter[static_cast<int>(j)]);
    }
    edgeCrossings.clear();
    for (std::size_t j = 0; j < cutterCount; ++j) {
        const Point2D p = frameCutter[j];
        const Point2D q = frameCutter[(j + 1) % cutterCount];
        const Point2D before = frameCutter[(j + cutterCount - 1) % cutterCount];
        const Point2D after = frameCutter[(j + 2) % cutterCount];
        if (!PassesThroughLine(before, p, q, after)) {
            continue;
        }
        const double x = CrossX(p, q);
        if (OnEdge(x, frame.L)) {
            edgeCrossings.push_back(MakeCrossInfo(frame, e, index, static_cast<int>(j), p, q, x));
        }
    }
    OrderAlongEdge(edgeCrossings);
    out.insert(out.end(), edgeCrossings.begin(), edgeCrossings.end());
}

} // namespace detail

std::vector<CrossInfo> Point2DArray::GetCrossInfo(const Point2DArray& pts) const {
    std::vector<CrossInfo> result;
    const std::size_t count = points.size();
    if (count < 2 || pts.points.size() < 2) {
        return result;
    }
    detail::CutterCrossings crossings(pts);
    for (std::size_t i = 0; i < count; ++i) {
        crossings.AppendEdge(points[i], points[(i + 1) % count], static_cast<int>(i), result);
    }
    ReviseCrossInfo(result);
    return result;
}

std::vector<CrossInfo> Point2DArray::GetCrossInfo(Point2D point, Point2D vector) const {
    std::vector<CrossInfo> result;
    const std::size_t count = points.size();
    if (count < 2) {
        return result;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Point2D e = points[(i + 1) % count];
        const detail::SegmentFrame frame(points[i], e);
        const Point2D p = frame.Map(point);
        const Point2D q = frame.Map(point + vector);
        // A line parallel to the edge meets its line nowhere (or everywhere): x is
        // then infinite or NaN and no crossing is made.
        const double x = CrossX(p, q);
        if (OnEdge(x, frame.L)) {
            result.push_back(MakeCrossInfo(frame, e, static_cast<int>(i), 0, p, q, x));
        }
    }
    ReviseCrossInfo(result);
    return result;
}

void Point2DArray::ReviseCrossInfo(std::vector<CrossInfo>& crossInfos) const {
    detail::ReviseCrossings(crossInfos, Count());
}

} // namespace Ostrel::Math

namespace Ostrel::Math::detail {

void ReviseCrossings(std::vector<CrossInfo>& crossInfos, int edgeCount) {
    const auto samePlace = [](const CrossInfo& a, const CrossInfo& b) {
        return a.Index1 == b.Index1 && (a.Point - b.Point).IsNear(CrossEpsilon);
    };
    // Every pass that changes anything removes at least one crossing, so there
    // are at most as many passes as crossings, plus the last one.
    bool changed = true;
    while (changed) {
        changed = false;
        for (std::size_t l = 0; l < crossInfos.size();) {
            const std::size_t size = crossInfos.size();
            const std::size_t pl = (l + size - 1) % size;
            const std::size_t m = (l + 1) % size;
            const std::size_t q = (l + 2) % size;
            const CrossInfo& cl = crossInfos[l];
            const CrossInfo& cm = crossInfos[m];
            if (cl.Clockwise == cm.Clockwise) {
                // Two entries or two exits in a row: one of them is a touch or a
                // crossing reported twice at the same place.
                std::size_t remove = 0;
                if (samePlace(crossInfos[pl], cl)) {
                    remove = l;
                } else if (samePlace(cm, crossInfos[q])) {
                    remove = m;
                } else {
                    remove = cl.Clockwise ? l : m; // of two exits the first, of two entries the second
                }
                crossInfos.erase(crossInfos.begin() + static_cast<std::ptrdiff_t>(remove));
                if (remove < l) {
                    --l; // the wrapped successor went; l still names the same crossing
                }
                changed = true;
                continue;
            }
            const int nextEdge = cl.Index1 + 1 == edgeCount ? 0 : cl.Index1 + 1;
            if ((cl.Point - cm.Point).IsNear(CrossEpsilon) && cm.Index1 == nextEdge) {
                // An entry and an exit at the vertex between two subject edges:
                // the cutter only touches the subject there.
                if (m > l) {
                    crossInfos.erase(crossInfos.begin() + static_cast<std::ptrdiff_t>(l),
                                     crossInfos.begin() + static_cast<std::ptrdiff_t>(m) + 1);
                } else {
                    crossInfos.erase(crossInfos.begin() + static_cast<std::ptrdiff_t>(l));
                    crossInfos.erase(crossInfos.begin());
                    l = 0; // the crossing that followed them is now the first
                }
                changed = true;
                continue;
            }
            ++l;
        }
    }
}

} // namespace Ostrel::Math::detail
