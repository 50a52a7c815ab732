// Point2DArray: the wedge and bridge tests at a vertex, and the ring links of a keyhole polygon.
#include "ostrel/math/collection/Point2DArray.h"

#include "PointArrayInternal.h"
#include "SegmentFrame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

namespace Ostrel::Math {
namespace {

// The vertices bucketed by cells twice the tolerance wide, so that points near
// each other (per component, 0.001) lie in the same or in neighbouring cells.
// Points with a coordinate that is not finite are near nothing and left out.
class NearCells {
public:
    explicit NearCells(const std::vector<Point2D>& points) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point2D p = points[i];
            if (std::isfinite(p.X) && std::isfinite(p.Y)) {
                cells[Cell(p)].push_back(static_cast<int>(i));
            }
        }
    }

    // The smallest vertex index above `after`, below `limit`, in the cells around
    // `p` for which `accept` holds; `limit` when there is none.
    template <typename Accept>
    [[nodiscard]] int First(Point2D p, int after, int limit, Accept accept) const {
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
            return limit;
        }
        const std::pair<double, double> centre = Cell(p);
        int best = limit;
        for (double dx = -1.0; dx <= 1.0; dx += 1.0) {
            for (double dy = -1.0; dy <= 1.0; dy += 1.0) {
                const auto cell = cells.find({centre.first + dx, centre.second + dy});
                if (cell == cells.end()) {
                    continue;
                }
                const std::vector<int>& indices = cell->second;
                for (auto it = std::upper_bound(indices.begin(), indices.end(), after);
                     it != indices.end() && *it < best; ++it) {
                    if (accept(*it)) {
                        best = *it;
                        break;
                    }
                }
            }
        }
        return best;
    }

private:
    static std::pair<double, double> Cell(Point2D p) {
        constexpr double size = 0.002;
        return {std::floor(p.X / size), std::floor(p.Y / size)};
    }

    std::map<std::pair<double, double>, std::vector<int>> cells;
};

} // namespace

bool Point2DArray::IsLeft(int index, Point2D p) const {
    const std::size_t at = detail::CheckedIndex(index, points.size());
    const std::size_t count = points.size();
    const Point2D v = points[at];
    const Point2D toPrev = points[at == 0 ? count - 1 : at - 1] - v;
    const Point2D toNext = points[at + 1 == count ? 0 : at + 1] - v;
    const Point2D toP = p - v;
    const double aPrev = std::atan2(toPrev.Y, toPrev.X);
    double aNext = std::atan2(toNext.Y, toNext.X);
    double aP = std::atan2(toP.Y, toP.X);
    // Both angles measured counter-clockwise from the direction to the previous vertex.
    if (aNext < aPrev) {
        aNext += 2.0 * std::numbers::pi;
    }
    if (aP < aPrev) {
        aP += 2.0 * std::numbers::pi;
    }
    return aP > aNext;
}

bool Point2DArray::IsCross(int index1, Point2D point) const {
    if (points.size() < 2) {
        return false;
    }
    const std::size_t from = detail::CheckedIndex(index1, points.size());
    constexpr double e = 0.001;
    const detail::SegmentFrame frame(points[from], point);
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t prev = i == 0 ? count - 1 : i - 1;
        if (prev == from || i == from) {
            continue;
        }
        if (detail::EdgeMeetsBase(frame, points[prev], points[i], e)) {
            return true;
        }
    }
    return false;
}

std::vector<std::int16_t> Point2DArray::GetEndIndexOfLine() const {
    if (points.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
        return {}; // beyond what 16-bit indices can name
    }
    const std::vector<std::int32_t> next = GetEndIndexOfLine32();
    return {next.begin(), next.end()};
}

std::vector<std::int32_t> Point2DArray::GetEndIndexOfLine32() const {
    const std::size_t count = points.size();
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return {};
    }
    const int last = static_cast<int>(count) - 1;
    // The successor and the predecessor of every vertex on its ring; −1 once its
    // outgoing edge has turned out to be a bridge.
    std::vector<int> next(count);
    std::vector<int> prev(count);
    for (int i = 0; i <= last; ++i) {
        next[i] = i == last ? 0 : i + 1;
        prev[i] = i == 0 ? last : i - 1;
    }
    const NearCells cells(points);
    for (int i = 0; i <= last; ++i) {
        if (next[i] < 0) {
            continue;
        }
        const int ni = next[i];
        // The first later edge that runs back along edge i is its bridge partner.
        const int j = cells.First(points[ni], i, last + 1, [&](int k) {
            return next[k] >= 0 && points[i].IsNear(points[next[k]]) && points[ni].IsNear(points[k]);
        });
        if (j > last) {
            continue;
        }
        // Both bridge edges go; the vertices that lead into i and j by the links
        // (after earlier bridges not necessarily i − 1 and j − 1) are joined to
        // the far ends instead.
        const int nj = next[j];
        const int pi = prev[i];
        const int pj = prev[j];
        next[i] = next[j] = prev[i] = prev[j] = -1;
        if (pi >= 0 && next[pi] >= 0) {
            next[pi] = nj;
            prev[nj] = pi;
        }
        if (pj >= 0 && next[pj] >= 0) {
            next[pj] = ni;
            prev[ni] = pj;
        }
    }
    if (std::all_of(next.begin(), next.end(), [](int n) { return n < 0; })) {
        // Bridges only: the polygon is read as one ring again.
        for (int i = 0; i <= last; ++i) {
            next[i] = i == last ? 0 : i + 1;
        }
    }
    return {next.begin(), next.end()};
}

} // namespace Ostrel::Math
