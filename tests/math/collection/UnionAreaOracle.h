#pragma once

// An area oracle for unions that shares no code with the region operations: the
// plane is cut into vertical slabs at every vertex and every crossing of two edges;
// within a slab no edges cross, so the length the rings cover along a vertical line
// varies linearly and its value at the slab's middle gives the slab's area exactly.

#include "ostrel/math/collection/Point2DArray.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Ostrel::Math::Testing {

/// The area covered by at least one of the simple rings (either orientation).
inline double UnionAreaOracle(const std::vector<Point2DArray>& rings) {
    std::vector<std::pair<Point2D, Point2D>> all;
    std::vector<double> xs;
    for (const Point2DArray& r : rings) {
        for (int i = 0, n = r.Count(); i < n; ++i) {
            all.emplace_back(r[i], r[(i + 1) % n]);
            xs.push_back(r[i].X);
        }
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const Point2D d = all[i].second - all[i].first;
            const Point2D e = all[j].second - all[j].first;
            const Point2D w = all[j].first - all[i].first;
            const double den = d.X * e.Y - d.Y * e.X;
            if (den == 0.0) {
                continue;
            }
            const double t = (w.X * e.Y - w.Y * e.X) / den;
            const double u = (w.X * d.Y - w.Y * d.X) / den;
            if (t > 0.0 && t < 1.0 && u > 0.0 && u < 1.0) {
                xs.push_back(all[i].first.X + t * d.X);
            }
        }
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    double area = 0.0;
    for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
        const double x = (xs[k] + xs[k + 1]) / 2.0;
        std::vector<std::pair<double, double>> spans;
        for (const Point2DArray& r : rings) {
            std::vector<double> ys;
            for (int i = 0, n = r.Count(); i < n; ++i) {
                const Point2D a = r[i];
                const Point2D b = r[(i + 1) % n];
                if ((a.X < x) != (b.X < x)) {
                    ys.push_back(a.Y + (x - a.X) * (b.Y - a.Y) / (b.X - a.X));
                }
            }
            std::sort(ys.begin(), ys.end());
            for (std::size_t i = 0; i + 1 < ys.size(); i += 2) {
                spans.emplace_back(ys[i], ys[i + 1]);
            }
        }
        std::sort(spans.begin(), spans.end());
        double length = 0.0;
        double end = -1e308;
        for (const auto& [lo, hi] : spans) {
            length += std::max(0.0, hi - std::max(lo, end));
            end = std::max(end, hi);
        }
        area += length * (xs[k + 1] - xs[k]);
    }
    return area;
}

} // namespace Ostrel::Math::Testing
