// Clipping segments against single faces and intersecting two faces, which callers
// use to hide lines behind faces.
#include "ostrel/math/mesh/Mesh.h"

#include "ostrel/math/core/Calc.h"

#include <cmath>

namespace Ostrel::Math {

namespace {

using ClipLineFlags = Mesh::ClipLineFlags;

// Half the thickness of the band around a face's plane in which an end counts as lying on it.
// `LineTolerance` plays the same part for a crossing close to an edge.
constexpr float PlaneTolerance = 0.01f;
constexpr float LineTolerance = 0.001f;

// Adds "start moved" to what is already known about the segment. `ClipS` and `ClipBoth` already
// say so and stay unchanged; `MovedEnd` mirrors this for the other end.
void MovedStart(ClipLineFlags& result) {
    if (result == ClipLineFlags::InSide) {
        result = ClipLineFlags::ClipS;
    } else if (result == ClipLineFlags::ClipE) {
        result = ClipLineFlags::ClipBoth;
    }
}

void MovedEnd(ClipLineFlags& result) {
    if (result == ClipLineFlags::InSide) {
        result = ClipLineFlags::ClipE;
    } else if (result == ClipLineFlags::ClipS) {
        result = ClipLineFlags::ClipBoth;
    }
}

// The plan side of `point` relative to the edge a → b: positive on the left.
float Side(PointF a, PointF b, PointF point) {
    // The differences are taken in double so that large coordinates lose less before the products
    // are subtracted. Zero means on the line, which the callers count as inside.
    const double value = (static_cast<double>(b.X) - a.X) * (static_cast<double>(point.Y) - a.Y) -
                         (static_cast<double>(b.Y) - a.Y) * (static_cast<double>(point.X) - a.X);
    return static_cast<float>(value);
}

bool IsFinite(PointF p) {
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
}

// Moves the outside end `moving` of the segment to the crossing with the edge's line,
// keeping `fixed`; false when nothing of the segment remains.
bool ClipEnd(PointF a, PointF b, PointF& moving, PointF fixed, bool& moved) {
    PointF crossing;
    moved = false;
    // Without a crossing there is nothing to cut at, so the segment goes on unchanged.
    if (!PointF::GetCrossPointXY(moving, fixed, a, b, crossing)) {
        return true;
    }
    if (!IsFinite(crossing)) {
        return false;
    }
    // Checked before the direction test, where a crossing this close to `fixed` could give either
    // sign through rounding.
    if (crossing.IsNearXY(fixed)) {
        moving = fixed; // the segment shrinks to a point
        moved = true;
        return true;
    }
    // `moved` stays false, so a shift too small to matter does not mark the segment as clipped.
    if (crossing.IsNearXY(moving)) {
        return true;
    }
    // Accepts a crossing strictly between the ends. With `fixed` at 0 and `moving` at 10, a
    // crossing at 4 passes (10 > 4, product 40), while one at 12 or at −3 is refused.
    if (moving.DistanceXY(fixed) > fixed.DistanceXY(crossing) &&
        PointF::Dot(moving - fixed, crossing - fixed) > 0.0f) {
        moving = crossing;
        moved = true;
        return true;
    }
    return false;
}

} // namespace

// Cuts the segment in plan against the left side of each edge in turn, so the face must be convex
// and counterclockwise in plan; a clockwise one rejects points in its interior. For a square from
// 0 to 10, the segment (−5, 5) to (5, 5) has its start moved to (0, 5) and returns `ClipS`. On
// `OutSide` the points may already have been moved by earlier edges.
Mesh::ClipLineFlags Mesh::ClipLine2D(const Face& face, std::array<PointF, 2>& linePoints) {
    if (!IsFinite(linePoints[0]) || !IsFinite(linePoints[1])) {
        return ClipLineFlags::OutSide;
    }
    ClipLineFlags result = ClipLineFlags::InSide;
    int degenerate = 0;
    for (int k = 0; k < 4; ++k) {
        const PointF a = face.Vertexs[k]->Point;
        const PointF b = face.Vertexs[(k + 1) % 4]->Point;
        if (a.IsNearXY(b)) {
            // One collapsed edge is the repeated corner of a triangle. Two leave no area in plan,
            // as with an upright rectangle.
            if (++degenerate == 2) {
                return ClipLineFlags::OutSide;
            }
            continue;
        }
        // A NaN side is not inside.
        const bool startIn = Side(a, b, linePoints[0]) >= 0.0f;
        const bool endIn = Side(a, b, linePoints[1]) >= 0.0f;
        if (!startIn && !endIn) {
            return ClipLineFlags::OutSide;
        }
        if (startIn && endIn) {
            continue;
        }
        bool moved = false;
        if (!startIn) {
            if (!ClipEnd(a, b, linePoints[0], linePoints[1], moved)) {
                return ClipLineFlags::OutSide;
            }
            if (moved) {
                MovedStart(result);
            }
        } else {
            if (!ClipEnd(a, b, linePoints[1], linePoints[0], moved)) {
                return ClipLineFlags::OutSide;
            }
            if (moved) {
                MovedEnd(result);
            }
        }
    }
    return result;
}

// Keeps the part of the segment that lies within the face in plan and behind it, on the side its
// normal points away from. The plan clip runs first, so the heights below belong to the points
// already clipped.
Mesh::ClipLineFlags Mesh::ClipLine(const Face& face, std::array<PointF, 2>& linePoints, bool onlyIn2D) {
    ClipLineFlags result = ClipLine2D(face, linePoints);
    if (onlyIn2D || result == ClipLineFlags::OutSide) {
        return result;
    }
    const PointF origin = face.Vertexs[0]->Point;
    const float h0 = PointF::Dot(face.Normal, linePoints[0] - origin);
    const float h1 = PointF::Dot(face.Normal, linePoints[1] - origin);
    if (std::isnan(h0) || std::isnan(h1)) {
        return ClipLineFlags::OutSide; // no plane to be behind
    }
    // A segment lying in the plane is not behind it, so a face does not report its own edges.
    if (h0 > -PlaneTolerance && h1 > -PlaneTolerance) {
        return ClipLineFlags::OutSide;
    }
    // One end is at least the tolerance behind by now; if the other is not clearly in front, the
    // whole plan part counts.
    if (h0 < PlaneTolerance && h1 < PlaneTolerance) {
        return result;
    }
    // Here one end is in front and the other behind, each by at least the tolerance, so the line
    // does meet the plane. Heights 3 and −1 put the crossing three quarters of the way along.
    const PointF crossing =
        PointF::ProjectToPlane(origin, face.Normal, linePoints[0], linePoints[1] - linePoints[0]);
    if (!IsFinite(crossing)) {
        return ClipLineFlags::OutSide;
    }
    if (h0 > 0.0f) {
        // The part behind has no length in plan, so nothing is left to report.
        if (crossing.IsNearXY(linePoints[1])) {
            return ClipLineFlags::OutSide;
        }
        if (!crossing.IsNearXY(linePoints[0])) {
            linePoints[0] = crossing;
            MovedStart(result);
        }
    } else {
        if (crossing.IsNearXY(linePoints[0])) {
            return ClipLineFlags::OutSide;
        }
        if (!crossing.IsNearXY(linePoints[1])) {
            linePoints[1] = crossing;
            MovedEnd(result);
        }
    }
    return result;
}

// Looks for two places where an edge of one face passes through the other; these are the ends of
// the common segment. When the result is false, the first point may already have been overwritten.
bool Mesh::CrossLine(const Face& face1, const Face& face2, std::array<PointF, 2>& linePoints) {
    const PointF n1 = face1.Normal;
    const PointF n2 = face2.Normal;
    const double dot = static_cast<double>(n1.X) * n2.X + static_cast<double>(n1.Y) * n2.Y +
                       static_cast<double>(n1.Z) * n2.Z;
    // With unit normals a product near 1 or −1 means parallel planes, which share no single line.
    if (std::fabs(dot) >= 1.0 - Calc::VectorEpsilon) {
        return false;
    }
    int found = 0;
    const Face* pair[2][2] = {{&face1, &face2}, {&face2, &face1}};
    for (const auto& roles : pair) {
        const Face& plane = *roles[0];
        const Face& edges = *roles[1];
        const PointF origin = plane.Vertexs[0]->Point;
        for (int k = 0; k < 4; ++k) {
            const PointF p = edges.Vertexs[k]->Point;
            const PointF q = edges.Vertexs[(k + 1) % 4]->Point;
            const float t0 = PointF::Dot(plane.Normal, p - origin);
            const float t1 = PointF::Dot(plane.Normal, q - origin);
            // Counting zero as the upper side makes each edge either cross or not: −2 and 0 cross,
            // 0 and 3 do not, and an edge lying in the plane is skipped. NaN heights fail both
            // comparisons and are skipped too.
            if (!((t0 < 0.0f && t1 >= 0.0f) || (t1 < 0.0f && t0 >= 0.0f))) {
                continue;
            }
            const PointF crossing = PointF::ProjectToPlane(origin, plane.Normal, p, q - p);
            bool inside = IsFinite(crossing);
            for (int m = 0; m < 4 && inside; ++m) {
                const PointF r = plane.Vertexs[m]->Point;
                const PointF s = plane.Vertexs[(m + 1) % 4]->Point;
                // A degenerate edge gives a NaN distance and never rejects.
                if (crossing.Distance(r, s) > LineTolerance) {
                    // Away from the edge line, the crossing must be on its left in plan, the same
                    // orientation rule `ClipLine2D` uses.
                    inside = (static_cast<double>(s.X) - r.X) * (static_cast<double>(crossing.Y) - r.Y) -
                                 (static_cast<double>(s.Y) - r.Y) * (static_cast<double>(crossing.X) - r.X) >=
                             0.0;
                }
            }
            if (!inside) {
                continue;
            }
            if (found == 0) {
                linePoints[0] = crossing;
                found = 1;
            } else if (!crossing.IsNearXY(linePoints[0])) {
                linePoints[1] = crossing;
                return true;
            }
        }
    }
    return false;
}

} // namespace Ostrel::Math
