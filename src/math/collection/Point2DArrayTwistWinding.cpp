// Point2DArray self-crossing division: the windings of the divided loops about a point,
// found through horizontal bands.
#include "Point2DArrayTwistInternal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Ostrel::Math::detail {

TwistLoopBands::TwistLoopBands(const std::vector<const Point2DArray*>& loops) : loops(loops) {
    double top = 0.0;
    for (std::size_t k = 0; k < loops.size(); ++k) {
        lo.push_back(loops[k]->Minimum());
        hi.push_back(loops[k]->Maximum());
        bottom = k == 0 ? lo[k].Y : std::min(bottom, lo[k].Y);
        top = k == 0 ? hi[k].Y : std::max(top, hi[k].Y);
    }
    const std::size_t count =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::sqrt(static_cast<double>(loops.size()))));
    height = std::max((top - bottom) / static_cast<double>(count), TwistEpsilon);
    bands.resize(count);
    for (std::size_t k = 0; k < loops.size(); ++k) {
        const double from = std::floor((lo[k].Y - TwistEpsilon - bottom) / height);
        const double to = std::floor((hi[k].Y + TwistEpsilon - bottom) / height);
        const auto last = static_cast<double>(count - 1);
        for (auto b = static_cast<std::size_t>(std::clamp(from, 0.0, last));
             b <= static_cast<std::size_t>(std::clamp(to, 0.0, last)); ++b) {
            bands[b].push_back(static_cast<int>(k));
        }
    }
}

const std::vector<int>& TwistLoopBands::Band(double y) const {
    const double b = std::floor((y - bottom) / height);
    return bands[static_cast<std::size_t>(std::clamp(b, 0.0, static_cast<double>(bands.size() - 1)))];
}

int TwistLoopBands::Winding(Point2D p) const {
    int winding = 0;
    for (const int k : Band(p.Y)) {
        const auto index = static_cast<std::size_t>(k);
        if (p.Y < lo[index].Y || p.Y > hi[index].Y || p.X > hi[index].X) {
            continue;
        }
        const Point2DArray& loop = *loops[index];
        const int n = loop.Count();
        for (int i = 0; i < n; ++i) {
            const Point2D a = loop[i];
            const Point2D b = loop[i + 1 == n ? 0 : i + 1];
            const double side = (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
            if (a.Y <= p.Y) {
                winding += b.Y > p.Y && side > 0.0 ? 1 : 0;
            } else {
                winding -= b.Y <= p.Y && side < 0.0 ? 1 : 0;
            }
        }
    }
    return winding;
}

int TwistLoopBands::EdgesNear(Point2D p, int limit) const {
    int near = 0;
    for (const int k : Band(p.Y)) {
        const auto index = static_cast<std::size_t>(k);
        if (p.X < lo[index].X - TwistEpsilon || p.X > hi[index].X + TwistEpsilon ||
            p.Y < lo[index].Y - TwistEpsilon || p.Y > hi[index].Y + TwistEpsilon) {
            continue;
        }
        const Point2DArray& loop = *loops[index];
        const int n = loop.Count();
        for (int i = 0; i < n && near < limit; ++i) {
            const Point2D a = loop[i];
            const Point2D d = loop[i + 1 == n ? 0 : i + 1] - a;
            const double lengthSq = d.LengthSq();
            const double t = lengthSq > 0.0 ? std::clamp(Point2D::Dot(p - a, d) / lengthSq, 0.0, 1.0) : 0.0;
            near += (a + d * t).IsNear(p, TwistEpsilon) ? 1 : 0;
        }
    }
    return near;
}

} // namespace Ostrel::Math::detail
