// Clipping a face by a plane, a box and a rectangle.
//
// The plane is read in the face's frame as the signed distance s(x, y) = a·x + b·y + c of a local
// point from it. Whether to cut is decided by the outline's own distances, not by the angle
// between the planes: a plane nearly parallel to a long face still crosses it by millimetres.
// The split is checked: its crossings must be those of a simple ring and its pieces must have
// the kept part's area, or no piece is returned.
#include "ostrel/math/mesh/Polyface.h"

#include "PolyfaceLineSplit.h"

#include "ostrel/math/curve/Line.h"
#include "ostrel/math/shape/Box.h"
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/vector/Plane.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Ostrel::Math {

namespace {

// A point counts as on the kept side down to this distance behind the plane.
constexpr double SideEpsilon = 0.001;

// The plane as a signed distance over the face's local coordinates.
detail::SideLine ToLocalPlane(const Plane& plane, Point origin, Point vector, Point yvector) {
    return {Point::Dot(plane.Normal, vector), Point::Dot(plane.Normal, yvector),
            Point::Dot(plane.Normal, origin - plane.Point)};
}

} // namespace

std::vector<Polyface> Polyface::Cliping(const Plane& plane, std::vector<Line>* clippedLines) const {
    if (vertexs.Count() == 0) {
        return {};
    }
    const detail::SideLine line = ToLocalPlane(plane, Point, Vector, YVector());
    double nearest = line.Distance(vertexs[0]);
    double farthest = nearest;
    for (const Point2D& p : vertexs) {
        const double s = line.Distance(p);
        nearest = std::min(nearest, s);
        farthest = std::max(farthest, s);
    }
    if (!std::isfinite(nearest) || !std::isfinite(farthest)) {
        return {};
    }
    if (nearest > -SideEpsilon) {
        return {*this};
    }
    // Nothing lies beyond the tolerance on the kept side: at most an edge or a corner touches it.
    if (farthest < SideEpsilon) {
        return {};
    }
    // The split reads the ring counter-clockwise; the pieces get the outline's own orientation
    // back, so they face the way the face does.
    const bool clockwise = vertexs.IsClockwise();
    Point2DArray ring = vertexs.Clone();
    ring.RemoveContinueNearPoint(true);
    if (clockwise) {
        ring.Reverse();
    }
    detail::LineSplit split;
    // Crossings that no simple ring has (the outline crosses itself): no sound part to return.
    if (!detail::SplitByLine(ring, line, split)) {
        return {};
    }
    if (clockwise) {
        for (Point2DArray& piece : split.Pieces) {
            piece.Reverse();
        }
    }
    if (clippedLines != nullptr) {
        for (const auto& segment : split.Segments) {
            clippedLines->emplace_back(ToWorld(segment[0]), ToWorld(segment[1]));
        }
    }
    return Wrap(std::move(split.Pieces));
}

std::vector<Polyface> Polyface::Cliping(const Plane& plane, bool& clipped) const {
    std::vector<Line> lines;
    std::vector<Polyface> result = Cliping(plane, &lines);
    clipped = result.empty() || !lines.empty();
    return result;
}

std::vector<Polyface> Polyface::Cliping(const Plane& plane) const {
    return Cliping(plane, nullptr);
}

std::vector<Polyface> Polyface::ClipingBox(const Box& box) const {
    std::vector<Polyface> pieces{*this};
    for (int k = box.Depth > 0.0 ? 0 : 2; k < 6; ++k) {
        const Plane inward(box.PlaneCenter(k), -box.PlaneNormal(k));
        std::vector<Polyface> next;
        for (const Polyface& piece : pieces) {
            for (Polyface& part : piece.Cliping(inward)) {
                next.push_back(std::move(part));
            }
        }
        pieces = std::move(next);
    }
    std::vector<Polyface> result;
    for (Polyface& piece : pieces) {
        piece.vertexs.RemoveContinueNearPoint(true);
        if (piece.vertexs.Count() >= 3) {
            result.push_back(std::move(piece));
        }
    }
    return result;
}

std::vector<Polyface> Polyface::ClipingRectangle(const Rectangle& rectangle) const {
    return ClipingBox(
        Box(rectangle.Center, rectangle.Normal, rectangle.Vector, rectangle.Width, rectangle.Height, 0.0));
}

} // namespace Ostrel::Math
