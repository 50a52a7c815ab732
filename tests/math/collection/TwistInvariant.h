#pragma once

// Checks on the loops `Point2DArray::DivideTwist` returns: each loop is simple, outlines
// and holes run as asked, and together they cover the region of non-zero winding of the
// outline they came from. Shared by the tests and the `divide_twist` fuzz target.

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace Ostrel::Math::Testing {

inline double TwistCross(Point2D a, Point2D b, Point2D c) {
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

/// The shoelace area of the closed ring: positive counter-clockwise (a keyhole polygon's
/// holes count negative).
inline double SignedArea(const Point2DArray& ring) {
    double twice = 0.0;
    for (int i = 0; i < ring.Count(); ++i) {
        const Point2D a = ring[i];
        const Point2D b = ring[(i + 1) % ring.Count()];
        twice += a.X * b.Y - a.Y * b.X;
    }
    return twice / 2.0;
}

/// The winding number of the closed ring about `p`.
inline int WindingNumber(const Point2DArray& ring, Point2D p) {
    int winding = 0;
    const int n = ring.Count();
    for (int i = 0; i < n; ++i) {
        const Point2D a = ring[i];
        const Point2D b = ring[(i + 1) % n];
        if (a.Y <= p.Y) {
            winding += b.Y > p.Y && TwistCross(a, b, p) > 0.0 ? 1 : 0;
        } else {
            winding -= b.Y <= p.Y && TwistCross(a, b, p) < 0.0 ? 1 : 0;
        }
    }
    return winding;
}

/// The distance from `p` to the nearest edge of the closed ring.
inline double DistanceToRing(const Point2DArray& ring, Point2D p) {
    double best = INFINITY;
    const int n = ring.Count();
    for (int i = 0; i < n; ++i) {
        const Point2D a = ring[i];
        const Point2D d = ring[(i + 1) % n] - a;
        const double lengthSq = d.LengthSq();
        const double t = lengthSq > 0.0 ? std::clamp(Point2D::Dot(p - a, d) / lengthSq, 0.0, 1.0) : 0.0;
        best = std::min(best, (a + d * t).Distance(p));
    }
    return best;
}

/// Empty when the ring is simple: at least 3 points, no two vertices at one place, no vertex
/// on an edge that does not end at it, no two edges crossing. With `touchesAllowed` (a keyhole
/// polygon, whose bridges and rings meet) only crossing edges count.
inline std::string SimpleRingFault(const Point2DArray& ring, bool touchesAllowed = false) {
    const int n = ring.Count();
    if (n < 3) {
        return "fewer than 3 points";
    }
    for (int i = 0; i < n; ++i) {
        const Point2D a = ring[i];
        const Point2D b = ring[(i + 1) % n];
        for (int j = 0; j < n; ++j) {
            const Point2D v = ring[j];
            if (!touchesAllowed && j != i && v.IsNear(a, 1e-9)) {
                return "vertices " + std::to_string(i) + " and " + std::to_string(j) + " coincide";
            }
            if (!touchesAllowed && j != i && j != (i + 1) % n &&
                DistanceToRing(Point2DArray{a, b}, v) < 1e-9) {
                return "vertex " + std::to_string(j) + " lies on edge " + std::to_string(i);
            }
            const Point2D c = ring[j];
            const Point2D d = ring[(j + 1) % n];
            if (j == i || j == (i + 1) % n || (j + 1) % n == i) {
                continue;
            }
            // Signed distances from each edge's line; a crossing counts only clear of both
            // lines (an end on the other edge is a touch, left to the checks above).
            const double ab = (b - a).Length();
            const double cd = (d - c).Length();
            const double s1 = TwistCross(a, b, c) / ab;
            const double s2 = TwistCross(a, b, d) / ab;
            const double s3 = TwistCross(c, d, a) / cd;
            const double s4 = TwistCross(c, d, b) / cd;
            constexpr double clear = 1e-7;
            if (((s1 > clear && s2 < -clear) || (s1 < -clear && s2 > clear)) &&
                ((s3 > clear && s4 < -clear) || (s3 < -clear && s4 > clear))) {
                return "edges " + std::to_string(i) + " and " + std::to_string(j) + " cross";
            }
        }
    }
    return {};
}

/// Empty when `loops` (with `openings` when not null, and run counter-clockwise with clockwise
/// holes when `revise`) cover exactly the points of non-zero winding of `outline`, judged on a
/// grid of `samples` × `samples` points over its bounds away from every boundary by `margin`,
/// and every loop and hole is simple (a bridged loop is checked ring by ring).
inline std::string TwistFault(const Point2DArray& outline, const Point2DArrayArray& loops,
                              const std::map<int, Point2DArrayArray>* openings, bool revise, int samples = 48,
                              double margin = 0.01) {
    for (int i = 0; i < loops.Count(); ++i) {
        // A bridged loop is a keyhole polygon: its rings meet along the bridges.
        if (const std::string fault = SimpleRingFault(loops[i], openings == nullptr); !fault.empty()) {
            return "loop " + std::to_string(i) + ": " + fault;
        }
        if (revise && SignedArea(loops[i]) < 0.0) {
            return "loop " + std::to_string(i) + " is clockwise";
        }
    }
    if (openings != nullptr) {
        for (const auto& [index, holes] : *openings) {
            if (index < 0 || index >= loops.Count()) {
                return "openings under a missing loop " + std::to_string(index);
            }
            for (const Point2DArray& hole : holes) {
                if (const std::string fault = SimpleRingFault(hole); !fault.empty()) {
                    return "hole of loop " + std::to_string(index) + ": " + fault;
                }
                if (revise && !hole.IsClockwise()) {
                    return "a hole of loop " + std::to_string(index) + " is counter-clockwise";
                }
            }
        }
    }
    const Point2D lo = outline.Minimum();
    const Point2D hi = outline.Maximum();
    for (int sx = 0; sx < samples; ++sx) {
        for (int sy = 0; sy < samples; ++sy) {
            const Point2D p{lo.X + (hi.X - lo.X) * (sx + 0.5) / samples,
                            lo.Y + (hi.Y - lo.Y) * (sy + 0.5) / samples};
            if (DistanceToRing(outline, p) < margin) {
                continue;
            }
            // Near a bridge of a keyhole loop: not judged.
            const bool onBridge = std::any_of(loops.begin(), loops.end(), [&](const Point2DArray& loop) {
                return DistanceToRing(loop, p) < margin;
            });
            if (onBridge) {
                continue;
            }
            bool covered = false;
            for (int i = 0; i < loops.Count() && !covered; ++i) {
                bool in = WindingNumber(loops[i], p) != 0;
                if (in && openings != nullptr) {
                    if (const auto found = openings->find(i); found != openings->end()) {
                        for (const Point2DArray& hole : found->second) {
                            in = in && WindingNumber(hole, p) == 0;
                        }
                    }
                }
                covered = in;
            }
            if (covered != (WindingNumber(outline, p) != 0)) {
                return "point (" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ") is " +
                       (covered ? "covered outside the region" : "not covered inside the region");
            }
        }
    }
    return {};
}

/// Empty when the bridged loops enclose the same area as the loops less their holes
/// returned separately, within what moving vertices by the tolerance allows (0.001 times
/// the perimeters): a bridge that loses, doubles or crosses a hole changes it by more.
inline std::string TwistAreaFault(const Point2DArrayArray& bridged, const Point2DArrayArray& loops,
                                  const std::map<int, Point2DArrayArray>& openings) {
    double keyholes = 0.0;
    for (const Point2DArray& loop : bridged) {
        keyholes += std::abs(SignedArea(loop));
    }
    const auto perimeter = [](const Point2DArray& ring) {
        double length = 0.0;
        for (int i = 0; i < ring.Count(); ++i) {
            length += (ring[(i + 1) % ring.Count()] - ring[i]).Length();
        }
        return length;
    };
    double separate = 0.0;
    double slack = 1e-9;
    for (int i = 0; i < loops.Count(); ++i) {
        separate += std::abs(SignedArea(loops[i]));
        slack += 0.001 * perimeter(loops[i]) + 1e-9 * std::abs(SignedArea(loops[i]));
        if (const auto found = openings.find(i); found != openings.end()) {
            for (const Point2DArray& hole : found->second) {
                separate -= std::abs(SignedArea(hole));
                slack += 0.001 * perimeter(hole);
            }
        }
    }
    if (std::abs(keyholes - separate) > slack) {
        return "bridged loops enclose " + std::to_string(keyholes) + ", loops less holes " +
               std::to_string(separate);
    }
    return {};
}

} // namespace Ostrel::Math::Testing
