/*
 * Looks for the first reason to refuse a polygon and returns it as a short message, or nothing
 * when none is found. FindRingFault checks one ring, first for edges without length and then for
 * crossings by a sweep over sorted edges. FindShapeFault applies it to the outline and to each
 * hole before it compares the rings with one another, so a hole's position is judged only once its
 * own ring has passed.
 */
#include "PolygonValidity.h"

#include "NumberText.h"

#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Point.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace Ostrel::App {
namespace {

using Math::Point;
using Math::Point2D;
using Math::Point2DArray;

constexpr double Near = 0.001;

Point At(Point2D p) {
    return {p.X, p.Y, 0.0};
}

std::string PointText(Point2D p) {
    return Short(p.X) + "," + Short(p.Y);
}

// The index wraps, so the closing edge is tested too: a square given with its first point repeated
// at the end has points 4 and 0 reported as the same.
std::optional<std::string> RepeatedPoint(const Point2DArray& ring) {
    const int n = ring.Count();
    for (int i = 0; i < n; ++i) {
        const int next = (i + 1) % n;
        const Point2D d = ring[next] - ring[i];
        // Both differences must be below the limit, so points that share X but lie 1 apart in Y
        // are distinct.
        if (std::abs(d.X) < Near && std::abs(d.Y) < Near) {
            return "points " + std::to_string(i) + " and " + std::to_string(next) + " are the same (" +
                   PointText(ring[i]) + ")";
        }
    }
    return std::nullopt;
}

// Expects a < b. Neighbouring edges share a point and must not count as crossing; in a ring of 4,
// edges 0 and 3 meet at point 0.
bool Adjacent(int a, int b, int n) {
    return b == a + 1 || (a == 0 && b == n - 1);
}

} // namespace

std::optional<std::string> FindRingFault(const Point2DArray& ring) {
    if (std::optional<std::string> repeated = RepeatedPoint(ring)) {
        return repeated;
    }
    // Edges in order of their least coordinate along the sweep axis; each is tested against the
    // edges that start before it ends along that axis, which keeps ordinary outlines near
    // linear. The axis is the one along which the edges overlap least: the sum of the edges'
    // extents over the ring's whole extent.
    const int n = ring.Count();
    double spanX = 0.0;
    double spanY = 0.0;
    for (int e = 0; e < n; ++e) {
        spanX += std::abs(ring[(e + 1) % n].X - ring[e].X);
        spanY += std::abs(ring[(e + 1) % n].Y - ring[e].Y);
    }
    const System::Drawing::RectangleF range = ring.GetRange();
    // The two ratios are compared by cross-multiplying. A comb 100 wide and 10 high with spans of
    // 200 each way gives 200 * 10 <= 200 * 100, so it is swept along X, where its edges overlap
    // less.
    const bool alongX =
        spanX * std::max<double>(range.Height, Near) <= spanY * std::max<double>(range.Width, Near);
    const auto along = [&](int e) { return alongX ? ring[e].X : ring[e].Y; };
    const auto low = [&](int e) { return std::min(along(e), along((e + 1) % n)); };
    const auto high = [&](int e) { return std::max(along(e), along((e + 1) % n)); };
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return low(a) < low(b); });
    long long pairs = 0;
    std::optional<std::pair<int, int>> found;
    Point at;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int a = order[i];
        // Because order is sorted by low, the first edge that starts beyond the end of a rules out
        // all later ones. The Near margin keeps edges that barely touch along the axis in the
        // test.
        for (std::size_t j = i + 1; j < order.size() && low(order[j]) <= high(a) + Near; ++j) {
            // Neighbouring pairs count as well. A ring of 14142 edges has 99991011 pairs in all,
            // so it can never reach the limit.
            if (++pairs > EdgePairLimit) {
                return "too many overlapping edges to check for crossings";
            }
            const int first = std::min(a, order[j]);
            const int second = std::max(a, order[j]);
            if (Adjacent(first, second, n)) {
                continue;
            }
            Point cross;
            // Keeps the lowest-numbered crossing, so the message does not depend on the axis or on
            // how the sort orders ties. Pairs that could not improve on it skip the intersection
            // test. The bow tie 0,0 2,2 2,0 0,2 yields edges 0 and 2, crossing at 1,1.
            if ((!found || std::pair(first, second) < *found) &&
                Math::Line::GetCrossPointOnSegmentXY(At(ring[first]), At(ring[(first + 1) % n]),
                                                     At(ring[second]), At(ring[(second + 1) % n]), cross,
                                                     false)) {
                found = std::pair(first, second);
                at = cross;
            }
        }
    }
    if (!found) {
        return std::nullopt;
    }
    return "edges " + std::to_string(found->first) + " and " + std::to_string(found->second) + " cross at " +
           PointText(Point2D(at.X, at.Y)) + " (a self-crossing ring)";
}

} // namespace Ostrel::App

namespace Ostrel::App {

std::optional<std::string> FindShapeFault(const PolygonShape& shape) {
    if (std::optional<std::string> fault = FindRingFault(shape.Outline)) {
        return fault;
    }
    using Math::SpatialResult;
    // SpatialResult is tested as a set of bits, since one ring can be partly inside and partly
    // outside another.
    const auto has = [](SpatialResult result, SpatialResult flag) {
        return (static_cast<unsigned>(result) & static_cast<unsigned>(flag)) != 0;
    };
    for (int i = 0; i < shape.Holes.Count(); ++i) {
        const std::string hole = "hole " + std::to_string(i);
        if (std::optional<std::string> fault = FindRingFault(shape.Holes[i])) {
            return hole + ": " + *fault;
        }
        if (has(shape.Outline.Spatial(shape.Holes[i]), SpatialResult::OutSide)) {
            return hole + " is not inside the outline";
        }
        for (int j = 0; j < i; ++j) {
            // Containment is asked both ways, because either hole may be the one that lies within
            // the other. With j < i each pair is examined once.
            if (has(shape.Holes[j].Spatial(shape.Holes[i]), SpatialResult::InSide) ||
                has(shape.Holes[i].Spatial(shape.Holes[j]), SpatialResult::InSide)) {
                return "holes " + std::to_string(j) + " and " + std::to_string(i) + " overlap or touch";
            }
        }
    }
    return std::nullopt;
}

} // namespace Ostrel::App
