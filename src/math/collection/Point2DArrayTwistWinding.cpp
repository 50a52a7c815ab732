// Point2DArray self-crossing division: the windings of the divided loops about a point,
// found through horizontal bands of their edges.
#include "Point2DArrayTwistInternal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace Ostrel::Math::detail {

// Answers winding and nearness queries about a point without scanning the whole outline. The
// constructor cuts the Y range of the loops into equal bands and copies each edge into the bands
// it touches; a query then reads only the band that holds the point's Y. The bands are filled once
// and only read afterwards, and with no edges there is still one band to look up.
TwistLoopBands::TwistLoopBands(const std::vector<const Point2DArray*>& loops) {
    std::size_t edges = 0;
    double top = 0.0;
    bool first = true;
    for (const Point2DArray* loop : loops) {
        for (const Point2D p : *loop) {
            bottom = first ? p.Y : std::min(bottom, p.Y);
            top = first ? p.Y : std::max(top, p.Y);
            first = false;
        }
        edges += static_cast<std::size_t>(loop->Count());
    }
    // Some √e bands: a band holds about √e short edges, and a long edge lies in at most √e.
    const std::size_t count =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::sqrt(static_cast<double>(edges))), 1, 4096);
    // The lower bound keeps the divisions by `height` away from zero when the loops are flat or
    // empty.
    height = std::max((top - bottom) / static_cast<double>(count), TwistEpsilon);
    bands.resize(count);
    const auto last = static_cast<double>(count - 1);
    for (std::size_t k = 0; k < loops.size(); ++k) {
        const Point2DArray* loop = loops[k];
        const int n = loop->Count();
        for (int i = 0; i < n; ++i) {
            const Edge edge{(*loop)[i], (*loop)[i + 1 == n ? 0 : i + 1], static_cast<int>(k)};
            // Widened by the tolerance because `EdgesNear` reads a single band. With bottom 0 and
            // height 5, an edge from Y 5.0004 to 7 also goes into band 0, where a query at Y
            // 4.9998 finds it.
            const double from = std::floor((std::min(edge.A.Y, edge.B.Y) - TwistEpsilon - bottom) / height);
            const double to = std::floor((std::max(edge.A.Y, edge.B.Y) + TwistEpsilon - bottom) / height);
            const auto end = static_cast<std::size_t>(std::clamp(to, 0.0, last));
            for (auto b = static_cast<std::size_t>(std::clamp(from, 0.0, last)); b <= end; ++b) {
                bands[b].push_back(edge);
            }
        }
    }
}

const std::vector<TwistLoopBands::Edge>& TwistLoopBands::Band(double y) const {
    // The top of the range gives a quotient of `bands.size()`, so it is clamped into the last
    // band. Points outside the range land in an end band, where no edge spans their Y and the
    // winding is 0.
    const double b = std::floor((y - bottom) / height);
    return bands[static_cast<std::size_t>(std::clamp(b, 0.0, static_cast<double>(bands.size() - 1)))];
}

int TwistLoopBands::Winding(Point2D p) const {
    int winding = 0;
    for (const Edge& edge : Band(p.Y)) {
        winding += WindingStep(edge.A, edge.B, p);
    }
    return winding;
}

std::vector<int> TwistLoopBands::LoopsAround(Point2D p) const {
    std::vector<std::pair<int, int>> steps;
    for (const Edge& edge : Band(p.Y)) {
        if (const int step = WindingStep(edge.A, edge.B, p); step != 0) {
            steps.emplace_back(edge.Loop, step);
        }
    }
    // Brings the steps of one loop together and makes the result ascending. Steps (2,1), (0,1),
    // (2,-1) become (0,1), (2,-1), (2,1): loop 2 sums to 0 and only loop 0 is returned.
    std::sort(steps.begin(), steps.end());
    std::vector<int> around;
    for (std::size_t i = 0; i < steps.size();) {
        int winding = 0;
        std::size_t j = i;
        for (; j < steps.size() && steps[j].first == steps[i].first; ++j) {
            winding += steps[j].second;
        }
        if (winding != 0) {
            around.push_back(steps[i].first);
        }
        i = j;
    }
    return around;
}

int TwistLoopBands::EdgesNear(Point2D p, int limit) const {
    int near = 0;
    for (const Edge& edge : Band(p.Y)) {
        const Point2D a = edge.A;
        const Point2D d = edge.B - a;
        if (std::min(a.X, edge.B.X) - p.X > TwistEpsilon || p.X - std::max(a.X, edge.B.X) > TwistEpsilon) {
            continue;
        }
        const double lengthSq = d.LengthSq();
        // A zero-length edge is measured from its start point, which avoids dividing by zero.
        const double t = lengthSq > 0.0 ? std::clamp(Point2D::Dot(p - a, d) / lengthSq, 0.0, 1.0) : 0.0;
        near += (a + d * t).IsNear(p, TwistEpsilon) ? 1 : 0;
        if (near >= limit) {
            break;
        }
    }
    return near;
}

} // namespace Ostrel::Math::detail
