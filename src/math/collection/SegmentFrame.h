#pragma once

#include "ostrel/math/vector/Point2D.h"

#include <limits>

namespace Ostrel::Math::detail {

/// Plan coordinates in the frame of a base segment from an origin `O` towards a
/// target: x' runs along the segment (0 at `O`, `L` at the target) and y' is
/// positive on the left of the direction of travel.
///
/// A zero-length base segment has no direction: its `C` and `S` are NaN, so every
/// mapped coordinate is NaN and every comparison made with it fails.
struct SegmentFrame {
    Point2D O; ///< Origin of the frame (the segment's start).
    double C;  ///< Cosine of the segment's direction (unit X component).
    double S;  ///< Sine of the segment's direction (unit Y component).
    double L;  ///< Length of the segment.

    /// The frame of the segment from `origin` to `target`.
    SegmentFrame(Point2D origin, Point2D target) : O(origin), L((target - origin).Length()) {
        const Point2D d = target - origin;
        if (L > 0.0) {
            C = d.X / L;
            S = d.Y / L;
        } else {
            C = std::numeric_limits<double>::quiet_NaN();
            S = C;
        }
    }

    /// The frame coordinates (x', y') of `q`.
    [[nodiscard]] Point2D Map(Point2D q) const {
        const double dx = q.X - O.X;
        const double dy = q.Y - O.Y;
        return {dx * C + dy * S, dy * C - dx * S};
    }
};

/// Whether the edge a → b meets the base segment of `frame`: its ends lie on both
/// sides of the base line or within `e` of it, and it crosses the line between
/// `e` before the origin and `e` past the target. An edge along the base line
/// gives no finite crossing and does not meet it.
[[nodiscard]] inline bool EdgeMeetsBase(const SegmentFrame& frame, Point2D a, Point2D b, double e) {
    const Point2D p1 = frame.Map(a);
    const Point2D p2 = frame.Map(b);
    if (!((p1.Y > -e && p2.Y < e) || (p1.Y < e && p2.Y > -e))) {
        return false;
    }
    const double x = p1.X - (p2.X - p1.X) * p1.Y / (p2.Y - p1.Y);
    return x > -e && x < frame.L + e;
}

} // namespace Ostrel::Math::detail
