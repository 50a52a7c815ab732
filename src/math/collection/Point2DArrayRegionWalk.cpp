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

// The crossings of one multi-piece walk in two cyclic orders, the subject order
// (their order in the list) and the cutter order, as linked rings of indices
// into the crossing list, so that the crossings a piece used leave both at once.
class WalkLists {
public:
    explicit WalkLists(const std::vector<CrossInfo>& crosses)
        : crosses(crosses), removed(crosses.size(), 0), remaining(crosses.size()) {
        std::vector<int> subject(crosses.size());
        std::iota(subject.begin(), subject.end(), 0);
        std::vector<int> cutter = subject;
        std::stable_sort(cutter.begin(), cutter.end(),
                         [&crosses](int a, int b) { return CrossInfoComparer2(crosses[a], crosses[b]) < 0; });
        RestoreAlternation(cutter);
        Link(subject, next0, prev0);
        Link(cutter, next1, prev1);
    }

    [[nodiscard]] bool Empty() const { return remaining == 0; }

    // The first crossing left in subject order for which `test` holds, or −1. The
    // crossings before it are gone or fail the test for good, so the next search
    // starts where this one stopped.
    template <typename Test>
    [[nodiscard]] int FirstInSubjectOrder(Test test) {
        while (cursor < crosses.size() && (removed[cursor] != 0 || !test(crosses[cursor]))) {
            ++cursor;
        }
        return cursor < crosses.size() ? static_cast<int>(cursor) : -1;
    }

    // The crossing after `id` in subject order (cyclic).
    [[nodiscard]] int NextInSubjectOrder(int id) const { return next0[static_cast<std::size_t>(id)]; }

    // The crossing the walk goes on to from the switch crossing `id` along the
    // cutter, or `fallback` when the cutter order reaches it first. `mismatch`
    // is set when the crossing found is of the same kind as `id`.
    [[nodiscard]] int NextAlongCutter(int id, int fallback, bool& mismatch) const {
        const CrossInfo& current = crosses[static_cast<std::size_t>(id)];
        int candidate = id;
        for (std::size_t t = 1; t < remaining; ++t) {
            candidate = next1[static_cast<std::size_t>(candidate)];
            if (candidate == fallback) {
                return fallback;
            }
            const CrossInfo& c = crosses[static_cast<std::size_t>(candidate)];
            if (c.Point.IsNear(current.Point, Calc::Epsilon)) {
                continue;
            }
            mismatch = c.Clockwise == current.Clockwise;
            return candidate;
        }
        return fallback;
    }

    // Takes the given crossings out of both orders.
    void Remove(const std::vector<int>& ids) {
        for (const int id : ids) {
            const auto i = static_cast<std::size_t>(id);
            removed[i] = 1;
            Unlink(i, next0, prev0);
            Unlink(i, next1, prev1);
            --remaining;
        }
    }

private:
    // Where an entry and an exit coincide, puts them so that the kinds alternate
    // along the cutter.
    void RestoreAlternation(std::vector<int>& order) const {
        const std::size_t n = order.size();
        for (std::size_t l = 0; l < n; ++l) {
            const std::size_t m = (l + 1) % n;
            const CrossInfo& a = crosses[static_cast<std::size_t>(order[l])];
            const CrossInfo& b = crosses[static_cast<std::size_t>(order[m])];
            const CrossInfo& c = crosses[static_cast<std::size_t>(order[(l + 2) % n])];
            if (b.Clockwise == c.Clockwise && a.Clockwise != b.Clockwise &&
                a.Point.IsNear(b.Point, Calc::Epsilon)) {
                std::swap(order[l], order[m]);
            }
        }
    }

    static void Link(const std::vector<int>& order, std::vector<int>& next, std::vector<int>& prev) {
        const std::size_t n = order.size();
        next.assign(n, 0);
        prev.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            next[static_cast<std::size_t>(order[i])] = order[(i + 1) % n];
            prev[static_cast<std::size_t>(order[(i + 1) % n])] = order[i];
        }
    }

    static void Unlink(std::size_t i, std::vector<int>& next, std::vector<int>& prev) {
        const int before = prev[i];
        const int after = next[i];
        next[static_cast<std::size_t>(before)] = after;
        prev[static_cast<std::size_t>(after)] = before;
    }

    const std::vector<CrossInfo>& crosses;
    std::vector<int> next0;
    std::vector<int> prev0;
    std::vector<int> next1;
    std::vector<int> prev1;
    std::vector<char> removed;
    std::size_t remaining;
    std::size_t cursor = 0;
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
    // The crossings visited so far (each piece's leave the lists when it closes).
    std::vector<char> visited(total, 0);
    std::vector<int> visitedIds;
    flag = 1;
    // Every piece takes at least its start crossing out of the lists.
    for (std::size_t round = 0; round <= total && !lists.Empty(); ++round) {
        const int startId = lists.FirstInSubjectOrder(isSwitch);
        if (startId < 0) {
            return pieces;
        }
        Point2DArray piece;
        visitedIds.clear();
        bool error = false;
        int current = startId;
        // A walk that has not closed after visiting every crossing revisits one.
        for (std::size_t step = 0; step <= total; ++step) {
            if (visited[static_cast<std::size_t>(current)] != 0) {
                error = true;
                break;
            }
            visited[static_cast<std::size_t>(current)] = 1;
            visitedIds.push_back(current);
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
        lists.Remove(visitedIds);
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
