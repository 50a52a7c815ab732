// Point2DArray region operations: the boundary walks that trace results from
// crossing to crossing, and cutting along a line.
#include "Point2DArrayRegionInternal.h"

#include "ostrel/math/collection/Point2DArrayArray.h"
#include "ostrel/math/core/Calc.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>

namespace Ostrel::Math::detail {
namespace {

// The crossings of one multi-piece walk: the subject order `l0` and the cutter
// order `l1`, both as indices into the crossing list, with each crossing's
// position in either.
class WalkLists {
public:
    explicit WalkLists(const std::vector<CrossInfo>& crosses) : crosses(crosses) {
        l0.resize(crosses.size());
        std::iota(l0.begin(), l0.end(), 0);
        l1 = l0;
        std::stable_sort(l1.begin(), l1.end(),
                         [&crosses](int a, int b) { return CrossInfoComparer2(crosses[a], crosses[b]) < 0; });
        RestoreAlternation();
        Reindex();
    }

    [[nodiscard]] bool Empty() const { return l0.empty(); }
    [[nodiscard]] const std::vector<int>& SubjectOrder() const { return l0; }

    // The crossing after `id` in subject order (cyclic).
    [[nodiscard]] int NextInSubjectOrder(int id) const {
        return l0[(static_cast<std::size_t>(pos0[id]) + 1) % l0.size()];
    }

    // The crossing the walk goes on to from the switch crossing `id` along the
    // cutter, or `fallback` when the cutter order reaches it first. `mismatch`
    // is set when the crossing found is of the same kind as `id`.
    [[nodiscard]] int NextAlongCutter(int id, int fallback, bool& mismatch) const {
        const std::size_t n = l1.size();
        const CrossInfo& current = crosses[id];
        for (std::size_t t = 1; t < n; ++t) {
            const int candidate = l1[(static_cast<std::size_t>(pos1[id]) + t) % n];
            if (candidate == fallback) {
                return fallback;
            }
            if (crosses[candidate].Point.IsNear(current.Point, Calc::Epsilon)) {
                continue;
            }
            mismatch = crosses[candidate].Clockwise == current.Clockwise;
            return candidate;
        }
        return fallback;
    }

    // Takes the given crossings out of both orders.
    void Remove(const std::vector<char>& visited) {
        const auto gone = [&visited](int id) { return visited[id] != 0; };
        l0.erase(std::remove_if(l0.begin(), l0.end(), gone), l0.end());
        l1.erase(std::remove_if(l1.begin(), l1.end(), gone), l1.end());
        Reindex();
    }

private:
    // Where an entry and an exit coincide, puts them so that the kinds alternate
    // along the cutter.
    void RestoreAlternation() {
        const std::size_t n = l1.size();
        for (std::size_t l = 0; l < n; ++l) {
            const std::size_t m = (l + 1) % n;
            const CrossInfo& a = crosses[l1[l]];
            const CrossInfo& b = crosses[l1[m]];
            const CrossInfo& c = crosses[l1[(l + 2) % n]];
            if (b.Clockwise == c.Clockwise && a.Clockwise != b.Clockwise &&
                a.Point.IsNear(b.Point, Calc::Epsilon)) {
                std::swap(l1[l], l1[m]);
            }
        }
    }

    void Reindex() {
        pos0.assign(crosses.size(), -1);
        pos1.assign(crosses.size(), -1);
        for (std::size_t i = 0; i < l0.size(); ++i) {
            pos0[l0[i]] = static_cast<int>(i);
        }
        for (std::size_t i = 0; i < l1.size(); ++i) {
            pos1[l1[i]] = static_cast<int>(i);
        }
    }

    const std::vector<CrossInfo>& crosses;
    std::vector<int> l0;
    std::vector<int> l1;
    std::vector<int> pos0;
    std::vector<int> pos1;
};

// Appends the cutter path from the crossing a to the crossing b: a's point, the
// cutter vertices between them (none without a cutter polygon, or when b follows
// a on the same cutter edge) and b's point.
Point2DArray CutterPath(const Point2DArray* cutter, const CrossInfo& a, const CrossInfo& b) {
    Point2DArray path;
    path.Add(a.Point);
    if (cutter != nullptr && !(a.Index2 == b.Index2 && a.Ratio2 < b.Ratio2)) {
        AppendRun(path, *cutter, a.Index2 + 1, b.Index2);
    }
    path.Add(b.Point);
    return path;
}

// Appends the subject path from the crossing a to the crossing b: b's point when
// b follows a on the same subject edge, else the subject vertices after a's edge
// up to b's edge.
void AppendSubjectPath(Point2DArray& out, const Point2DArray& subject, const CrossInfo& a,
                       const CrossInfo& b) {
    if (a.Index1 == b.Index1 && a.Ratio1 < b.Ratio1) {
        out.Add(b.Point);
    } else {
        AppendRun(out, subject, a.Index1 + 1, b.Index1);
    }
}

} // namespace

void AppendRun(Point2DArray& out, const Point2DArray& ring, int from, int to) {
    const int n = ring.Count();
    if (n == 0) {
        return;
    }
    int k = ((from % n) + n) % n;
    const int last = ((to % n) + n) % n;
    for (int step = 0; step < n; ++step) {
        out.Add(ring[k]);
        if (k == last) {
            break;
        }
        k = (k + 1) % n;
    }
}

Point2DArray OpeningCross(const Point2DArray& subject, const Point2DArray& cutter,
                          const std::vector<CrossInfo>& crossInfos, int& flag) {
    Point2DArray out;
    const std::size_t n = crossInfos.size();
    for (std::size_t i = 0; i < n; ++i) {
        const CrossInfo& a = crossInfos[i];
        const CrossInfo& b = crossInfos[(i + 1) % n];
        if (!a.Clockwise && b.Clockwise) {
            out.Add(CutterPath(&cutter, a, b));
        } else if (a.Clockwise && !b.Clockwise) {
            AppendSubjectPath(out, subject, a, b);
        }
    }
    out.RemoveContinueNearPoint(true);
    flag = out.Count() == 0 ? -1 : 1;
    return out;
}

std::vector<Point2DArray> CalculateDivide(const Point2DArray& subject, bool add, const Point2DArray* cutter,
                                          const std::vector<CrossInfo>& crossInfos,
                                          std::vector<Point2DArray>* paths, int& flag) {
    const auto isSwitch = [add](const CrossInfo& c) { return add ? c.Clockwise : !c.Clockwise; };
    std::vector<Point2DArray> pieces;
    WalkLists lists(crossInfos);
    const std::size_t total = crossInfos.size();
    flag = 1;
    // Every piece takes at least its start crossing out of the lists.
    for (std::size_t round = 0; round <= total && !lists.Empty(); ++round) {
        const std::vector<int>& l0 = lists.SubjectOrder();
        const auto start =
            std::find_if(l0.begin(), l0.end(), [&](int id) { return isSwitch(crossInfos[id]); });
        if (start == l0.end()) {
            return pieces;
        }
        const int startId = *start;
        Point2DArray piece;
        std::vector<char> visited(total, 0);
        bool error = false;
        int current = startId;
        // A walk that has not closed after visiting every crossing revisits one.
        for (std::size_t step = 0; step <= total; ++step) {
            if (visited[current] != 0) {
                error = true;
                break;
            }
            visited[current] = 1;
            const CrossInfo& a = crossInfos[current];
            int next = lists.NextInSubjectOrder(current);
            if (isSwitch(a)) {
                bool mismatch = false;
                next = lists.NextAlongCutter(current, next, mismatch);
                if (mismatch) {
                    error = true;
                    break;
                }
            }
            const CrossInfo& b = crossInfos[next];
            if (isSwitch(a) && !isSwitch(b)) {
                Point2DArray path = CutterPath(cutter, a, b);
                piece.Add(path);
                if (paths != nullptr) {
                    paths->push_back(std::move(path));
                }
            } else if (isSwitch(b) && !isSwitch(a)) {
                AppendSubjectPath(piece, subject, a, b);
            }
            current = next;
            if (current == startId) {
                break;
            }
        }
        piece.RemoveContinueNearPoint(true);
        if (piece.Count() == 0) {
            flag = -1;
            return pieces;
        }
        pieces.push_back(std::move(piece));
        lists.Remove(visited);
        if (error) {
            flag = 0;
            return pieces;
        }
    }
    if (!lists.Empty()) {
        flag = 0;
    }
    return pieces;
}

} // namespace Ostrel::Math::detail

namespace Ostrel::Math {

Point2DArrayArray Point2DArray::ClipingDivide(const std::vector<CrossInfo>& crossInfos,
                                              Point2DArrayArray& clippedVtxsList, int& flag) const {
    std::vector<Point2DArray> paths;
    std::vector<Point2DArray> pieces =
        detail::CalculateDivide(*this, false, nullptr, crossInfos, &paths, flag);
    for (Point2DArray& path : paths) {
        clippedVtxsList.Add(std::move(path));
    }
    Point2DArrayArray result;
    for (Point2DArray& piece : pieces) {
        if (!detail::IsDegenerate(piece)) {
            result.Add(std::move(piece));
        }
    }
    return result;
}

} // namespace Ostrel::Math
