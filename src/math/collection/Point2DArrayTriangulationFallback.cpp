// The exact ear clipper that finishes what the tolerance-based one could not cut.
#include "Point2DArrayTriangulationFallback.h"

#include "ExactOrientation.h"

#include "ostrel/math/core/Calc.h"

#include <algorithm>

namespace Ostrel::Math::detail {

namespace {

// How far a diagonal may leave a vertex's angle (a distance at the nearer of the two
// points that decide it). The tolerance-based ear test accepts contacts up to the
// tolerance beyond a diagonal's line and ends, measured in the diagonal's frame;
// a few times the tolerance covers what such cuts can leave.
constexpr double AngleTolerance = 4.0 * Calc::Epsilon;

class ExactEarClipper {
public:
    ExactEarClipper(std::span<const Point2D> points, TriangulationRing& ring, TriangulationTree& tree)
        : points_(points), ring_(ring), tree_(tree) {}

    void Run(std::vector<std::int16_t>& result) {
        std::int32_t a = ring_.Head;
        std::int32_t failures = 0;
        while (ring_.Count >= 3) {
            const std::int32_t b = ring_.Next[a];
            const std::int32_t c = ring_.Next[b];
            if (IsEar(a, b, c)) {
                result.push_back(static_cast<std::int16_t>(a));
                result.push_back(static_cast<std::int16_t>(b));
                result.push_back(static_cast<std::int16_t>(c));
                Cut(a);
                failures = 0;
                continue;
            }
            a = ring_.Next[a];
            if (++failures < ring_.Count) {
                continue;
            }
            // A whole round without an ear: drop a straight or spike vertex, if any.
            const std::int32_t straight = FindCollinear();
            if (straight < 0) {
                return;
            }
            a = straight;
            Cut(a);
            failures = 0;
        }
    }

private:
    // Removes the entry after `a`, keeping the tree's edges in step.
    void Cut(std::int32_t a) {
        const std::int32_t b = ring_.Next[a];
        tree_.Remove(a);
        tree_.Remove(b);
        ring_.Remove(b);
        tree_.Insert(a);
    }

    // The entry before a vertex exactly collinear with its neighbours, or −1.
    [[nodiscard]] std::int32_t FindCollinear() const {
        std::int32_t a = ring_.Head;
        for (std::int32_t i = 0; i < ring_.Count; ++i, a = ring_.Next[a]) {
            const std::int32_t b = ring_.Next[a];
            if (ExactOrientation(points_[a], points_[b], points_[ring_.Next[b]]) == 0) {
                return a;
            }
        }
        return -1;
    }

    // Whether r lies left of p → q, or within the tolerance of that line, measured as
    // the smaller of the distances of r from the line p–q and of q from the line p–r.
    [[nodiscard]] static bool LeftWithin(Point2D p, Point2D q, Point2D r) {
        const Point2D u = q - p;
        const Point2D v = r - p;
        const double cross = u.X * v.Y - u.Y * v.X;
        return cross > -AngleTolerance * std::max(u.Length(), v.Length());
    }

    // Whether the diagonal from `vertex` towards `target` starts into the polygon's
    // angle at `vertex` between its edges to `before` and `after`, allowing the
    // tolerance on either side. The tolerance-based ear test can leave a ring that
    // crosses itself by a hair (a diagonal passing just beyond a vertex); without this
    // test such a ring could have a triangle cut across the outside of its angle.
    [[nodiscard]] static bool InAngle(Point2D vertex, Point2D before, Point2D after, Point2D target) {
        if (ExactOrientation(vertex, after, before) >= 0) { // convex or straight
            return LeftWithin(vertex, target, before) && LeftWithin(target, vertex, after);
        }
        return LeftWithin(vertex, after, target) || LeftWithin(target, before, vertex);
    }

    [[nodiscard]] bool IsEar(std::int32_t a, std::int32_t b, std::int32_t c) {
        const Point2D pa = points_[a];
        const Point2D pb = points_[b];
        const Point2D pc = points_[c];
        if (ExactOrientation(pa, pb, pc) <= 0) {
            return false;
        }
        if (!InAngle(pa, points_[ring_.Prev[a]], pb, pc) || !InAngle(pc, pb, points_[ring_.Next[c]], pa)) {
            return false;
        }
        const auto blocks = [&](std::int32_t v) {
            if (v == a || v == b || v == c) {
                return false;
            }
            const Point2D p = points_[v];
            if (p == pa || p == pb || p == pc) {
                return false;
            }
            return ExactOrientation(pa, pb, p) >= 0 && ExactOrientation(pb, pc, p) >= 0 &&
                   ExactOrientation(pc, pa, p) >= 0;
        };
        if (!tree_.IsIndexed(pa) || !tree_.IsIndexed(pb) || !tree_.IsIndexed(pc)) {
            for (std::int32_t v = ring_.Next[c]; v != a; v = ring_.Next[v]) {
                if (blocks(v)) {
                    return false;
                }
            }
            return true;
        }
        // Every remaining vertex starts a registered edge, so the edges that may start
        // inside the triangle's box bring every vertex that can lie in the triangle.
        const Point2D lo(std::min({pa.X, pb.X, pc.X}), std::min({pa.Y, pb.Y, pc.Y}));
        const Point2D hi(std::max({pa.X, pb.X, pc.X}), std::max({pa.Y, pb.Y, pc.Y}));
        return !tree_.AnyInBox(lo, hi, blocks);
    }

    std::span<const Point2D> points_;
    TriangulationRing& ring_;
    TriangulationTree& tree_;
};

} // namespace

void FinishTriangulation(std::span<const Point2D> points, TriangulationRing& ring, TriangulationTree& tree,
                         std::vector<std::int16_t>& result) {
    ExactEarClipper(points, ring, tree).Run(result);
}

} // namespace Ostrel::Math::detail
