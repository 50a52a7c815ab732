// What a cutting run knows of every cutter against its piece, and how a joined
// hole brings it up to date.
#include "RegionCutterCache.h"

#include "CutterCrossings.h"
#include "SegmentFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ostrel::Math::detail {
namespace {

// The tolerance of `Point2DArray::Spatial` and `Point2DArray::IsCross`, which the
// cached answers stand in for.
constexpr double Epsilon = 0.001;

// The range in Y of the points from `first` to `last`; NaN for both when a Y is
// not a number (every comparison with it then fails).
template <typename Iterator>
void RangeY(Iterator first, Iterator last, double& low, double& high) {
    low = std::numeric_limits<double>::infinity();
    high = -low;
    for (Iterator it = first; it != last; ++it) {
        const double y = it->Y;
        if (std::isnan(y)) {
            low = y;
            high = y;
            return;
        }
        low = std::min(low, y);
        high = std::max(high, y);
    }
}

// Calls `visit(a, b)` for every edge a → b of the closed ring.
template <typename Visit>
void ForEachEdgeOf(const Point2DArray& ring, Visit visit) {
    const int n = ring.Count();
    for (int i = 0; i < n; ++i) {
        visit(ring[i == 0 ? n - 1 : i - 1], ring[i]);
    }
}

} // namespace

RegionCutterCache::RegionCutterCache(const std::vector<Point2DArray>& cutters)
    : cutters(cutters), entries(cutters.size()) {}

void RegionCutterCache::Reset() {
    for (Entry& entry : entries) {
        entry.Classified = false;
        entry.VertexTests.clear();
        entry.InnerTests.reset();
        entry.Near = false;
        entry.Bridged = false;
    }
}

void RegionCutterCache::FindInner(Entry& entry, std::size_t k) const {
    if (!entry.InnerKnown) {
        entry.HasInner = FindInteriorPoint(cutters[k], entry.Inner);
        entry.InnerKnown = true;
    }
}

int RegionCutterCache::Classify(const Point2DArray& piece, std::size_t k,
                                std::vector<CrossInfo>& crossInfos) {
    Entry& entry = entries[k];
    const Point2DArray& cutter = cutters[k];
    crossInfos.clear();
    if (entry.Classified) {
        return entry.Type;
    }
    const int n = piece.Count();
    if (n >= 2 && cutter.Count() >= 2) {
        CutterCrossings crossings(cutter);
        for (int i = 0; i < n; ++i) {
            crossings.AppendEdge(piece[i], piece[i + 1 == n ? 0 : i + 1], i, crossInfos);
        }
    }
    const bool recorded = !crossInfos.empty();
    ReviseCrossings(crossInfos, n);
    if (!crossInfos.empty()) {
        return CrossedGeometryType(crossInfos, cutter.Count());
    }
    if (!HasVertexOutside(cutter, piece)) {
        return 3;
    }
    // The `Spatial` tests of the cutter's vertices, all fed in one pass over the
    // piece's edges; those of its interior point too when every vertex lies in
    // the piece (only such a cutter can be joined).
    entry.VertexTests.clear();
    for (const Point2D q : cutter) {
        entry.VertexTests.emplace_back(q, Epsilon);
    }
    entry.InnerTests.reset();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    boxMin = Point(infinity, infinity, 0.0);
    boxMax = Point(-infinity, -infinity, 0.0);
    Point2D s = n > 0 ? piece[n - 1] : Point2D();
    for (const Point2D e : piece) {
        ExtendBoxXY(boxMin, boxMax, e);
        for (SpatialEdgeTests& tests : entry.VertexTests) {
            tests.Add(s, e);
        }
        s = e;
    }
    const int type =
        std::any_of(entry.VertexTests.begin(), entry.VertexTests.end(),
                    [this](const SpatialEdgeTests& t) { return IsOutside(t.Result(boxMin, boxMax)); })
            ? 4
            : 0;
    if (type == 0) {
        FindInner(entry, k);
        if (entry.HasInner) {
            SpatialEdgeTests& tests = entry.InnerTests.emplace(entry.Inner, Epsilon);
            ForEachEdgeOf(piece, [&tests](Point2D a, Point2D b) { tests.Add(a, b); });
        }
    }
    // Kept only when no edge gave a crossing record at all: then edges added later
    // that give none leave the cleaned crossings empty whatever the clean-up does.
    entry.Classified = !recorded && n > 0;
    entry.Type = type;
    if (!entry.Classified) {
        entry.VertexTests.clear();
        entry.InnerTests.reset();
    }
    return type;
}

Placement RegionCutterCache::PlacementOf(const Point2DArray& piece, std::size_t k) {
    Entry& entry = entries[k];
    const Point2DArray& cutter = cutters[k];
    if (!entry.Classified) {
        return detail::PlacementOf(piece, cutter);
    }
    if (cutter.Count() == 0 || !IsInsideOrOn(entry.VertexTests.front().Result(boxMin, boxMax))) {
        return Placement::FirstVertexOutside;
    }
    FindInner(entry, k);
    if (!entry.HasInner) {
        return Placement::InteriorOutside;
    }
    const SpatialResult inner =
        entry.InnerTests ? entry.InnerTests->Result(boxMin, boxMax) : piece.Spatial(entry.Inner);
    return IsStrictlyInside(inner) ? Placement::Inside : Placement::InteriorOutside;
}

double RegionCutterCache::NearestVertexDistance(const Point2DArray& piece, std::size_t k) {
    Entry& entry = entries[k];
    if (!entry.Near) {
        entry.NearSq = NearestVertexDistanceSq(piece, cutters[k]);
        entry.Near = true;
    }
    return std::sqrt(entry.NearSq);
}

bool RegionCutterCache::GetDistance(const Point2DArray& piece, std::size_t k, BridgeEnds& ends,
                                    double& length) {
    Entry& entry = entries[k];
    const Point2DArray& hole = cutters[k];
    if (!entry.Bridged) {
        double found = 0.0;
        entry.Found = OpeningInclude_GetDistance(piece, hole, entry.Ends.Outline, entry.Ends.Hole, found);
        if (entry.Found) {
            entry.BestSq = DistanceSq(piece[entry.Ends.Outline], hole[entry.Ends.Hole]);
        }
        entry.Bridged = true;
    }
    if (!entry.Found) {
        return false;
    }
    ends = entry.Ends;
    length = std::sqrt(entry.BestSq);
    return true;
}

void RegionCutterCache::Joined(const Point2DArray& keyhole, int at, int holeCount,
                               const std::vector<int>& states) {
    for (int i = at + 1; i <= at + holeCount + 1; ++i) {
        ExtendBoxXY(boxMin, boxMax, keyhole[i]);
    }
    // The new edges run from the vertex `at` to the vertex `at` again after the
    // hole; their frames and their range in Y serve every cutter.
    const int last = at + holeCount + 1;
    std::vector<SegmentFrame> frames;
    frames.reserve(static_cast<std::size_t>(holeCount + 2));
    for (int i = at; i <= last; ++i) {
        frames.emplace_back(keyhole[i], keyhole[i + 1]);
    }
    RangeY(keyhole.begin() + at, keyhole.begin() + last + 2, addedLow, addedHigh);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        Entry& entry = entries[k];
        if (states[k] > StatePending) {
            entry.Classified = false;
            entry.VertexTests.clear();
            entry.InnerTests.reset();
            entry.Near = false;
            entry.Bridged = false;
            continue;
        }
        if (entry.Classified) {
            ClassifyNewEdges(entry, k, keyhole, at, holeCount, frames);
        }
        if (entry.Near) {
            for (int i = at + 1; i <= at + holeCount + 1; ++i) {
                const Point2D v = keyhole[i];
                for (const Point2D q : cutters[k]) {
                    entry.NearSq = std::min(entry.NearSq, DistanceSq(v, q));
                }
            }
        }
        if (entry.Bridged) {
            BridgeNewVertices(entry, k, keyhole, at, holeCount);
        }
    }
}

void RegionCutterCache::ClassifyNewEdges(Entry& entry, std::size_t k, const Point2DArray& keyhole, int at,
                                         int holeCount, const std::vector<SegmentFrame>& frames) {
    const Point2DArray& cutter = cutters[k];
    const int last = at + holeCount + 1;
    if (!entry.Crossings) {
        entry.Crossings.emplace(cutter);
        RangeY(cutter.begin(), cutter.end(), entry.Low, entry.High);
    }
    CutterCrossings& crossings = *entry.Crossings;
    scratch.clear();
    for (int i = at; i <= last && scratch.empty(); ++i) {
        crossings.AppendEdge(frames[static_cast<std::size_t>(i - at)], keyhole[i + 1], i, scratch);
    }
    if (!scratch.empty()) {
        entry.Classified = false;
        entry.VertexTests.clear();
        entry.InnerTests.reset();
        return;
    }
    // Every new edge lies more than the `Spatial` band above or below every point
    // tested (the cutter's vertices and interior point) when their Y ranges lie so
    // far apart; rounding of the differences is monotone, so the bounds decide for
    // all points. A Y that is not a number decides nothing.
    constexpr double margin = 2.0 * Epsilon;
    const double low = entry.InnerTests ? std::min(entry.Low, entry.Inner.Y) : entry.Low;
    const double high = entry.InnerTests ? std::max(entry.High, entry.Inner.Y) : entry.High;
    const bool apart = addedLow - high > margin || low - addedHigh > margin;
    if (!apart) {
        for (int i = at; i <= last; ++i) {
            for (SpatialEdgeTests& tests : entry.VertexTests) {
                tests.Add(keyhole[i], keyhole[i + 1]);
            }
            if (entry.InnerTests) {
                entry.InnerTests->Add(keyhole[i], keyhole[i + 1]);
            }
        }
    }
    entry.Type =
        std::any_of(entry.VertexTests.begin(), entry.VertexTests.end(),
                    [this](const SpatialEdgeTests& t) { return IsOutside(t.Result(boxMin, boxMax)); })
            ? 4
            : 0;
}

void RegionCutterCache::BridgeNewVertices(Entry& entry, std::size_t k, const Point2DArray& keyhole, int at,
                                          int holeCount) const {
    const Point2DArray& hole = cutters[k];
    const int shift = holeCount + 2;
    // The vertices after `at` moved on by the join. A bridge from `at` itself is
    // searched again: that vertex has new neighbours, so its admissible bridges
    // changed. Any other bridge stays admissible unless a new edge crosses it
    // (the edges it must not cross only grew), and stays the shortest of the
    // bridges from the old vertices (in their order, which the join kept).
    if (entry.Found) {
        if (entry.Ends.Outline == at) {
            entry.Bridged = false;
            return;
        }
        const int outline = entry.Ends.Outline > at ? entry.Ends.Outline + shift : entry.Ends.Outline;
        const SegmentFrame frame(keyhole[outline], hole[entry.Ends.Hole]);
        for (int i = at; i < at + shift; ++i) {
            if (EdgeMeetsBase(frame, keyhole[i], keyhole[i + 1], Epsilon)) {
                entry.Bridged = false;
                return;
            }
        }
        entry.Ends.Outline = outline;
    }
    // The bridges from the vertices the join put in place, searched as
    // `OpeningInclude_GetDistance` does; one longer than the known bridge cannot win.
    double best = std::numeric_limits<double>::infinity();
    BridgeEnds ends;
    bool found = false;
    for (int i = at; i <= at + shift; ++i) {
        const Point2D from = keyhole[i];
        for (int j = 0; j < hole.Count(); ++j) {
            const Point2D to = hole[j];
            const double distance = DistanceSq(from, to);
            if ((entry.Found && distance > entry.BestSq) || !(distance < best) || !keyhole.IsLeft(i, to) ||
                hole.IsCross(j, from) || keyhole.IsCross(i, to)) {
                continue;
            }
            best = distance;
            ends = {i, j};
            found = true;
        }
    }
    // The shortest bridge of all; of equal ones that from the lower outline vertex.
    if (found && (!entry.Found || best < entry.BestSq ||
                  (best == entry.BestSq && ends.Outline < entry.Ends.Outline))) {
        entry.Found = true;
        entry.BestSq = best;
        entry.Ends = ends;
    }
}

} // namespace Ostrel::Math::detail
