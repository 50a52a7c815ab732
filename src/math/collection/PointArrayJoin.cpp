// PointArray: joining outlines that share edges, and polylines that share ends.
#include "ostrel/math/collection/PointArray.h"

#include "PointArrayInternal.h"

#include <algorithm>
#include <cstddef>

namespace Ostrel::Math {
namespace {

constexpr double DefaultEpsilon = detail::PointArrayEpsilon;

// Position `index` taken round a ring of `count` points (count > 0).
std::size_t Wrap(std::ptrdiff_t index, std::size_t count) {
    const auto n = static_cast<std::ptrdiff_t>(count);
    const std::ptrdiff_t r = index % n;
    return static_cast<std::size_t>(r < 0 ? r + n : r);
}

} // namespace

int PointArray::Join(const PointArray& addArea, double epsilon) {
    const std::vector<Point>& add = addArea.points;
    const std::size_t n = points.size();
    const std::size_t m = add.size();
    if (n == 0 || m == 0) {
        return -1;
    }
    const Point low = addArea.Minimum();
    const Point high = addArea.Maximum();
    const auto inBox = [&](Point p) {
        return p.X >= low.X - epsilon && p.X <= high.X + epsilon && p.Y >= low.Y - epsilon &&
               p.Y <= high.Y + epsilon && p.Z >= low.Z - epsilon && p.Z <= high.Z + epsilon;
    };
    std::size_t i = 0;
    while (i < n) {
        const Point P = points[i];
        if (!inBox(P)) {
            ++i;
            continue;
        }
        const std::size_t k = i + 1 == n ? 0 : i + 1;
        const Point Q = points[k];
        if (!inBox(Q)) {
            i += 2;
            continue;
        }
        for (std::size_t j = 0; j < m; ++j) {
            if (P.IsNear(add[j], epsilon) && Q.IsNear(add[j == 0 ? m - 1 : j - 1], epsilon)) {
                // Everything of `addArea` but the shared edge, from after P round to before Q.
                std::vector<Point> inserted;
                inserted.reserve(m);
                for (std::size_t t = 0; t + 2 < m; ++t) {
                    inserted.push_back(add[(j + 1 + t) % m]);
                }
                points.insert(points.begin() + static_cast<std::ptrdiff_t>(k), inserted.begin(),
                              inserted.end());
                return static_cast<int>(k);
            }
        }
        ++i;
    }
    return -1;
}

bool PointArray::Join(const PointArray& addArea, double epsilon, int& removeIndex, int& removeCount,
                      int& insertIndex, int& insertCount) {
    const std::vector<Point> add = addArea.points; // `addArea` may be this list
    const std::size_t n = points.size();
    const std::size_t m = add.size();
    const auto near = [epsilon](Point a, Point b) { return a.IsNear(b, epsilon); };
    std::ptrdiff_t i = -1;
    std::ptrdiff_t j = -1;
    for (std::size_t k = n; k-- > 0 && i < 0;) {
        const auto found = std::find_if(add.begin(), add.end(), [&](Point q) { return near(points[k], q); });
        if (found != add.end()) {
            i = static_cast<std::ptrdiff_t>(k);
            j = found - add.begin();
        }
    }
    if (i < 0) {
        return false;
    }
    // The shared run never counts more vertices than the smaller outline has.
    const std::size_t limit = std::min(n, m);
    std::size_t run = 1;
    std::ptrdiff_t a = i;
    std::ptrdiff_t b = j;
    std::size_t steps = 0;
    while (steps < limit && near(points[Wrap(a - 1, n)], add[Wrap(b + 1, m)])) {
        --a;
        ++b;
        ++run;
        ++steps;
    }
    if (steps == limit) {
        run = limit;
    } else {
        std::ptrdiff_t c = i;
        std::ptrdiff_t d = j;
        for (std::size_t more = 0; more < limit && run < limit; ++more) {
            if (!near(points[Wrap(c + 1, n)], add[Wrap(d - 1, m)])) {
                break;
            }
            ++c;
            --d;
            ++run;
        }
    }
    if (run < 2) {
        return false;
    }
    std::size_t first = Wrap(a + 1, n);
    const std::size_t interior = run - 2;
    std::size_t at = first;
    if (first + interior > n) {
        const std::size_t fromStart = first + interior - n;
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(first), points.end());
        points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(fromStart));
        at = points.size();
    } else {
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(first),
                     points.begin() + static_cast<std::ptrdiff_t>(first + interior));
    }
    const std::size_t count = m - run;
    std::vector<Point> inserted;
    inserted.reserve(count);
    for (std::size_t t = 0; t < count; ++t) {
        inserted.push_back(add[Wrap(b + 1 + static_cast<std::ptrdiff_t>(t), m)]);
    }
    points.insert(points.begin() + static_cast<std::ptrdiff_t>(at), inserted.begin(), inserted.end());
    removeIndex = static_cast<int>(first);
    removeCount = static_cast<int>(interior);
    insertIndex = static_cast<int>(at);
    insertCount = static_cast<int>(count);
    return true;
}

bool PointArray::JoinPolyline(const PointArray& polyline) {
    const std::vector<Point> other = polyline.points; // `polyline` may be this list
    if (points.size() < 2 || other.size() < 2) {
        return false;
    }
    const Point F = points.front();
    const Point L = points.back();
    const Point f = other.front();
    const Point l = other.back();
    const auto near = [](Point a, Point b) { return a.IsNear(b, DefaultEpsilon); };
    if (near(F, f)) {
        points.insert(points.begin(), other.rbegin(), other.rend() - 1);
    } else if (near(F, l)) {
        points.insert(points.begin(), other.begin(), other.end() - 1);
    } else if (near(L, f)) {
        points.insert(points.end(), other.begin() + 1, other.end());
    } else if (near(L, l)) {
        points.insert(points.end(), other.rbegin() + 1, other.rend());
    } else {
        return false;
    }
    return true;
}

} // namespace Ostrel::Math
