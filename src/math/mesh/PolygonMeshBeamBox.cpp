// The recognition of a beam-like box in the triangles of a polygon mesh: a plan-aligned bounding
// box first, then its sides, top and bottom (level or sloped) and ends measured on the triangles.
#include "ostrel/math/mesh/PolygonMesh.h"

#include "ostrel/math/curve/Line.h"
#include "ostrel/math/shape/Box.h"
#include "ostrel/math/vector/Plane.h"

#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace Ostrel::Math {

namespace {

using P = Point;

// Fits an oriented box to the mesh's triangles in stages, starting from a loose upright box and
// tightening a working copy of it. TryGetBeamBox settles the size across the beam first, then the
// thickness between top and bottom, then the length; later stages read the middle and axes that
// earlier ones left, so the order matters. Pair does the measuring for the first two stages: it
// picks two opposite triangles and returns their distance and midpoint. A stage that cannot
// measure ends the work, and the caller then gets the loose box.
constexpr P ZAxis{0.0, 0.0, 1.0};
constexpr double Tolerance = 0.001;

// The two of the triangle's corners, projected onto `line`, that lie farthest apart.
Line Span(const Triangle& t, const Line& line) {
    // The longest of the three distances wins, and a tie keeps the earlier pair: projections at 1,
    // 4 and 9 give lengths 3, 8 and 5, so the span runs from corner 0 to corner 2.
    const std::array<P, 3> q{line.Project(t.Edge(0)), line.Project(t.Edge(1)), line.Project(t.Edge(2))};
    Line span(q[0], q[1]);
    if (q[0].Distance(q[2]) > span.Length()) {
        span = Line(q[0], q[2]);
    }
    if (q[1].Distance(q[2]) > span.Length()) {
        span = Line(q[1], q[2]);
    }
    return span;
}

// Projects the triangle onto the line and asks whether the middle falls within that stretch, give
// or take 0.001. Triangles that lie wholly towards one end are thereby kept out of the
// measurement.
bool CrossesMiddle(const Triangle& t, const Line& line, P median) {
    const Line span = Span(t, line);
    return Line::IsOnLine(span.S, span.E, median, Tolerance);
}

// Two triangles across the solid along a measuring line: the pair whose corner-0 projections
// lie farthest apart among those that cross the middle.
struct Pairing {
    // Positions in the triangle list. -1 means that nothing crossed the middle; equal values mean
    // one triangle without a partner at another distance.
    int i1 = -1;
    int i2 = -1;
    double size = 0.0;
    P middle;

    [[nodiscard]] bool IsPair() const { return i1 >= 0 && i1 != i2; }
};

Pairing Pair(const std::vector<Triangle>& triangles, const std::function<bool(const Triangle&)>& wanted,
             const Line& spanLine, const Line& measure, P median) {
    Pairing pair;
    const auto at = [&](int i) { return measure.Project(triangles[static_cast<std::size_t>(i)].Edge(0)); };
    for (int i = 0; i < static_cast<int>(triangles.size()); ++i) {
        const Triangle& t = triangles[static_cast<std::size_t>(i)];
        if (!wanted(t) || !CrossesMiddle(t, spanLine, median)) {
            continue;
        }
        if (pair.i1 < 0) {
            // The first hit fills both places, so their distance is zero and the next triangle at
            // a different position takes over i1.
            pair.i1 = pair.i2 = i;
            continue;
        }
        const P q = at(i);
        const P q1 = at(pair.i1);
        const P q2 = at(pair.i2);
        // Keeps the end that lies farther from the new position and replaces the other, if that
        // widens the pair. Projections at 0, 3, 1, 5 and -2 end with the pair 5 and -2, hence size
        // 7 and a middle at 1.5.
        if (q1.Distance(q) > q2.Distance(q) && q1.Distance(q) > q1.Distance(q2)) {
            pair.i2 = i;
        } else if (q2.Distance(q) > q1.Distance(q2)) {
            pair.i1 = i;
        }
    }
    if (pair.i1 >= 0) {
        const P q1 = at(pair.i1);
        const P q2 = at(pair.i2);
        pair.size = q1.Distance(q2);
        pair.middle = (q1 + q2) * 0.5;
    }
    return pair;
}

// The plan-aligned box of all triangles, its length along the longest plan edge of a vertical
// triangle; none when no vertical triangle has a plan edge of 0.001 or more.
std::optional<Box> SimpleBeamBox(const std::vector<Triangle>& triangles) {
    double longest = 0.0;
    P vector;
    bool found = false;
    for (const Triangle& t : triangles) {
        if (!P::IsVertical(t.Normal, ZAxis)) {
            continue;
        }
        constexpr std::array<std::array<int, 2>, 3> edges{{{0, 1}, {0, 2}, {1, 2}}};
        std::array<int, 2> edge = edges[0];
        // Starts below zero so that the first edge is accepted even when it is upright and has no
        // length in plan.
        double length = -1.0;
        for (const auto& e : edges) {
            const double l = (t.Edge(e[1]) - t.Edge(e[0])).LengthXY();
            if (l > length) {
                length = l;
                edge = e;
            }
        }
        if (!found || length > longest) {
            found = true;
            longest = length;
            vector = (t.Edge(edge[0]) - t.Edge(edge[1])).UnitVectorXY();
        }
    }
    if (!found || longest < Tolerance) {
        return std::nullopt;
    }
    // Grows from a box of no size over all triangles, not just the vertical ones that gave the
    // direction. A found edge implies that the list has a first triangle.
    Box box(triangles.front().Edge(0), ZAxis, vector, 0.0, 0.0, 0.0);
    for (const Triangle& t : triangles) {
        for (int k = 0; k < 3; ++k) {
            box.ExpandArea(t.Edge(k));
        }
    }
    return box;
}

// Shifts the box by the gap between its present median and the wanted one. New sizes and axes have
// to be assigned before the call, because Median() is read here.
void MoveMiddleTo(Box& box, P middle) {
    box.Center += middle - box.Median();
}

// The sides across `YVector`; false to stop.
bool RefineSides(const std::vector<Triangle>& triangles, Box& box) {
    const P y = box.YVector();
    // Side triangles stand upright and face along Y. They must reach past the middle of the
    // length, while their separation is measured along Y.
    const Pairing pair = Pair(
        triangles,
        [&](const Triangle& t) { return P::IsVertical(t.Normal, ZAxis) && P::IsParallel(t.Normal, y); },
        box.CenterLineOfVector(), box.CenterLineOfYVector(), box.Median());
    if (!pair.IsPair() || std::abs(pair.size) < Tolerance) {
        return false;
    }
    box.Height = pair.size;
    MoveMiddleTo(box, pair.middle);
    return true;
}

// A level top and bottom; nullopt when there is no such pair, false to stop.
std::optional<bool> RefineLevel(const std::vector<Triangle>& triangles, Box& box) {
    const Pairing pair = Pair(
        triangles, [](const Triangle& t) { return P::IsParallel(t.Normal, ZAxis); }, box.CenterLineOfVector(),
        box.CenterLineOfNormal(), box.Median());
    // Without a pair the question stays open and the caller goes on to try a slope; a pair closer
    // than 0.001 is a definite failure and rules that out.
    if (!pair.IsPair()) {
        return std::nullopt;
    }
    if (pair.size < Tolerance) {
        return false;
    }
    box.Depth = pair.size;
    MoveMiddleTo(box, pair.middle);
    return true;
}

// A sloped top and bottom across `YVector`; false to stop.
bool RefineSloped(const std::vector<Triangle>& triangles, const Box& simple, Box& box) {
    const P y = box.YVector();
    const P median = box.Median();
    bool found = false;
    P slope;
    P along;
    for (const Triangle& t : triangles) {
        if (P::IsParallel(t.Normal, ZAxis) || !P::IsVertical(t.Normal, y)) {
            continue;
        }
        // The cross product lies in the triangle's plane at right angles to Y, so it gives the
        // direction in which the slope runs. The middle is tested along it, not along the level
        // box vector.
        const P w = P::Cross(t.Normal, y).UnitVector();
        if (!CrossesMiddle(t, Line(median, median + w), median)) {
            continue;
        }
        // An upright end face is also perpendicular to Y, but its normal has a Z of 0. Preferring
        // the largest Z lets a sloped top or bottom win over it.
        if (!found || std::abs(t.Normal.Z) > std::abs(slope.Z)) {
            found = true;
            slope = t.Normal;
            along = w;
        }
    }
    if (!found) {
        return false;
    }
    // Measuring along the slope's own normal gives the thickness at right angles to the slope, not
    // the larger vertical distance.
    const Pairing pair = Pair(
        triangles, [&](const Triangle& t) { return P::IsParallel(t.Normal, slope); },
        Line(median, median + along), Line(median, median + slope), median);
    if (!pair.IsPair() || pair.size < Tolerance) {
        return false;
    }
    const bool sameSense = P::Dot(slope, box.Normal) > 0.0;
    // Normal and direction are negated together to keep their relation to Y. A triangle facing
    // down with Z -0.9 thus gives a box normal with Z 0.9.
    box.Normal = sameSense ? slope : -slope;
    box.Vector = sameSense ? along : -along;
    if (P::Dot(simple.YVector(), box.YVector()) < 0.0) {
        box.Vector = -box.Vector;
    }
    box.Depth = pair.size;
    MoveMiddleTo(box, pair.middle);
    return true;
}

bool OnPlane(P point, const Plane& plane) {
    return (point - plane.Project(point)).IsNear(Tolerance);
}

// Finds one triangle on each end plane among those `wanted`; the planes take its corner and normal.
bool FindEnds(const std::vector<Triangle>& triangles, const Box& simple,
              const std::function<bool(const Triangle&)>& wanted, std::array<Plane, 2>& planes) {
    // Set afresh on entry, because a failed earlier search may already have moved the point of one
    // plane.
    planes = {Plane(simple.PlaneCenter(3), simple.PlaneNormal(3)),
              Plane(simple.PlaneCenter(5), simple.PlaneNormal(5))};
    std::array<int, 2> chosen{-1, -1};
    for (int i = 0; i < static_cast<int>(triangles.size()) && (chosen[0] < 0 || chosen[1] < 0); ++i) {
        const Triangle& t = triangles[static_cast<std::size_t>(i)];
        if (!wanted(t)) {
            continue;
        }
        bool matched = false;
        for (int k = 0; k < 3 && !matched; ++k) {
            for (std::size_t e = 0; e < 2 && !matched; ++e) {
                // A triangle claims one end at most, and a single corner on the plane is enough: a
                // skew cut may touch the outermost plane at just one corner. That is why the plane
                // later takes the triangle's own normal.
                if (chosen[e] < 0 && OnPlane(t.Edge(k), planes[e])) {
                    chosen[e] = i;
                    planes[e].Point = t.Edge(k);
                    matched = true;
                }
            }
        }
    }
    if (chosen[0] < 0 || chosen[1] < 0) {
        return false;
    }
    for (std::size_t e = 0; e < 2; ++e) {
        planes[e].Normal = triangles[static_cast<std::size_t>(chosen[e])].Normal;
    }
    return true;
}

// The ends along `Vector`; false to stop.
bool RefineEnds(const std::vector<Triangle>& triangles, const Box& simple, Box& box) {
    const P y = box.YVector();
    const P normal = box.Normal;
    std::array<Plane, 2> planes{};
    // Upright ends are tried first. If either end has none, the second search admits leaning
    // triangles that are neither sides nor top or bottom.
    const bool found =
        FindEnds(
            triangles, simple,
            [&](const Triangle& t) { return P::IsVertical(t.Normal, ZAxis) && !P::IsParallel(t.Normal, y); },
            planes) ||
        FindEnds(
            triangles, simple,
            [&](const Triangle& t) {
                return !P::IsParallel(t.Normal, y) && !P::IsParallel(t.Normal, normal);
            },
            planes);
    if (!found) {
        return false;
    }
    Line line = box.CenterLineOfVector();
    for (const Triangle& t : triangles) {
        for (std::size_t e = 0; e < 2; ++e) {
            if (!P::IsParallel(t.Normal, planes[e].Normal) || !OnPlane(t.Edge(0), planes[e])) {
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                const P q = line.Project(t.Edge(k));
                // The line tested is the one earlier corners have already shortened or moved, so
                // the order of the triangles can affect the result.
                if (line.IsOnLine(q, Tolerance)) {
                    (e == 0 ? line.S : line.E) = q;
                }
            }
            break;
        }
    }
    // Ends that have changed places or lie closer than 0.001 give no usable length.
    if (P::Dot(line.E - line.S, box.Vector) < 0.0 || line.Length() < Tolerance) {
        return false;
    }
    box.Width = line.Length();
    MoveMiddleTo(box, line.Middle());
    return true;
}

} // namespace

bool PolygonMesh::TryGetBeamBox(Box& outBox) const {
    const std::vector<Triangle> triangles = GetTriangles();
    if (triangles.empty()) {
        return false;
    }
    const std::optional<Box> simple = SimpleBeamBox(triangles);
    if (!simple) {
        return false;
    }
    // Stored before refining, so the early returns below hand back this box with true. Refinement
    // works on a copy, and a half-finished result is dropped.
    outBox = *simple;
    Box box = *simple;
    if (!RefineSides(triangles, box)) {
        return true;
    }
    const std::optional<bool> level = RefineLevel(triangles, box);
    if (level.has_value() ? !*level : !RefineSloped(triangles, *simple, box)) {
        return true;
    }
    if (RefineEnds(triangles, *simple, box)) {
        outBox = box;
    }
    return true;
}

} // namespace Ostrel::Math
