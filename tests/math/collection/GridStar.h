#pragma once

// Random simple rings on a small integer grid, and rings scaled and turned, for the
// region and offset tests.

#include "ostrel/math/collection/Point2DArray.h"

#include "RegionFixtures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace Ostrel::Math::Testing {

/// A ring through grid points taken in the order of their angles about a point off the
/// grid: simple where that point lies inside it and no vertex lies on another edge
/// (exact on the integer grid); empty otherwise.
inline Point2DArray GridStar(RegionRandom& random, int grid) {
    const Point2D centre(grid / 2.0 + 0.013, grid / 2.0 - 0.021);
    std::vector<std::pair<double, Point2D>> corners;
    for (int k = 0, count = 3 + random.Next(6); k < count; ++k) {
        const Point2D p(random.Next(grid + 1), random.Next(grid + 1));
        const double angle = std::atan2(p.Y - centre.Y, p.X - centre.X);
        if (std::none_of(corners.begin(), corners.end(),
                         [angle](const auto& c) { return c.first == angle; })) {
            corners.emplace_back(angle, p);
        }
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Point2DArray ring;
    for (const auto& c : corners) {
        ring.Add(c.second);
    }
    const auto turn = [](Point2D a, Point2D b, Point2D p) {
        return (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
    };
    const int n = ring.Count();
    for (int i = 0; i < n && n >= 3; ++i) {
        const Point2D a = ring[i];
        const Point2D b = ring[(i + 1) % n];
        if (turn(a, b, centre) <= 0.0) {
            return {};
        }
        for (int j = 0; j < n; ++j) {
            const Point2D p = ring[j];
            if (j != i && j != (i + 1) % n && turn(a, b, p) == 0.0 && p.X >= std::min(a.X, b.X) &&
                p.X <= std::max(a.X, b.X) && p.Y >= std::min(a.Y, b.Y) && p.Y <= std::max(a.Y, b.Y)) {
                return {};
            }
        }
    }
    return n >= 3 ? ring : Point2DArray{};
}

/// `ring` scaled about the origin, then turned by `degrees` counter-clockwise.
inline Point2DArray ScaledAndTurned(const Point2DArray& ring, double scale, double degrees) {
    const double c = std::cos(degrees * std::numbers::pi / 180.0);
    const double s = std::sin(degrees * std::numbers::pi / 180.0);
    Point2DArray out;
    for (const Point2D p : ring) {
        out.Add(Point2D(scale * (c * p.X - s * p.Y), scale * (s * p.X + c * p.Y)));
    }
    return out;
}

} // namespace Ostrel::Math::Testing
