// Which inputs of the region operations are the same ring given twice, so that
// only one of them is used.
#include "Point2DArrayRegionInternal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace Ostrel::Math::detail {
namespace {

// Share of the smaller ring's area that the two rings may differ by and still be
// taken as one: dropping either then loses at most this share of it.
constexpr double SameRegionShare = 0.05;

double TriangleArea(Point2D p, Point2D q, Point2D r) {
    return 0.5 * std::abs((q.X - p.X) * (r.Y - p.Y) - (q.Y - p.Y) * (r.X - p.X));
}

// Whether `b[j]` lies within `epsilon` of `a[start + j]` for every j.
bool MatchesFrom(const Point2DArray& a, const Point2DArray& b, int start, double epsilon) {
    const int count = a.Count();
    for (int j = 0; j < count; ++j) {
        if (!b[j].IsNear(a[(start + j) % count], epsilon)) {
            return false;
        }
    }
    return true;
}

// An upper bound on the area covered by exactly one of the rings when vertex j of
// `b` is matched with vertex start + j of `a`. The winding numbers of the two rings
// differ by the sum of those of the quadrilaterals a_i a_i+1 b_i+1 b_i, so a point in
// only one ring lies in one of them, and each quadrilateral lies in the two triangles
// of its fan from a_i.
double DifferenceBound(const Point2DArray& a, const Point2DArray& b, int start) {
    const int count = a.Count();
    double bound = 0.0;
    for (int j = 0; j < count; ++j) {
        const int next = (j + 1) % count;
        const Point2D p = a[(start + j) % count];
        const Point2D q = a[(start + next) % count];
        bound += TriangleArea(p, q, b[next]) + TriangleArea(p, b[next], b[j]);
    }
    return bound;
}

} // namespace

bool IsSameRegion(const Point2DArray& a, const Point2DArray& b, double epsilon) {
    const int count = a.Count();
    if (count != b.Count()) {
        return false;
    }
    if (count < 3) {
        return a.IsNear(b, epsilon);
    }
    // Vertices within the tolerance alone say nothing about rings not much larger than
    // it (squares of side 0.1 side by side match within 0.1): the rings must also
    // cover nearly the same area.
    const double allowed = SameRegionShare * std::min(std::abs(a.GetArea()), std::abs(b.GetArea()));
    for (int start = 0; start < count; ++start) {
        if (MatchesFrom(a, b, start, epsilon) && DifferenceBound(a, b, start) <= allowed) {
            return true;
        }
    }
    return false;
}

void SkipDuplicates(const std::vector<Point2DArray>& cutters, std::vector<int>& states) {
    // Rings that are the same within the tolerance have as many points and boxes
    // whose bounds differ by less than it (with room for the rounding of the
    // differences); a bound that is not a number rules nothing out.
    std::vector<std::pair<Point2D, Point2D>> boxes;
    boxes.reserve(cutters.size());
    for (const Point2DArray& c : cutters) {
        boxes.emplace_back(c.Count() > 0 ? c.Minimum() : Point2D(), c.Count() > 0 ? c.Maximum() : Point2D());
    }
    const auto apart = [](double a, double b) { return std::abs(a - b) > DuplicateTolerance * (1.0 + 1e-6); };
    const auto boxesApart = [&](std::size_t k, std::size_t m) {
        const auto& [kMin, kMax] = boxes[k];
        const auto& [mMin, mMax] = boxes[m];
        return apart(kMin.X, mMin.X) || apart(kMin.Y, mMin.Y) || apart(kMax.X, mMax.X) ||
               apart(kMax.Y, mMax.Y);
    };
    for (std::size_t k = 0; k < cutters.size(); ++k) {
        for (std::size_t m = k + 1; m < cutters.size() && states[k] <= StatePending; ++m) {
            if (states[m] <= StatePending && cutters[k].Count() == cutters[m].Count() && !boxesApart(k, m) &&
                IsSameRegion(cutters[k], cutters[m], DuplicateTolerance)) {
                states[k] = StateSkipped;
            }
        }
    }
}

} // namespace Ostrel::Math::detail
