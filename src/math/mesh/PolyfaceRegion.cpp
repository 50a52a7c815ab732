// Openings, union, self-crossing division and clipping by outlines, on the local outline.
#include "ostrel/math/mesh/Polyface.h"

#include <utility>

namespace Ostrel::Math {

namespace {

// The local coordinates of `points` in the frame, near-duplicates removed, counter-clockwise.
Point2DArray LocalOpening(const PointArray& points, Point basePoint, Point normal, Point vector) {
    const Point yvector = Point::Cross(normal, vector);
    Point2DArray local(points.Count());
    for (const Point& p : points) {
        const Point offset = p - basePoint;
        local.Add(Point2D(Point::Dot(vector, offset), Point::Dot(yvector, offset)));
    }
    local.RemoveContinueNearPoint(true);
    if (local.IsClockwise()) {
        local.Reverse();
    }
    return local;
}

bool HasOutside(SpatialResult where) {
    return (static_cast<unsigned>(where) & static_cast<unsigned>(SpatialResult::OutSide)) != 0;
}

// The cutter read counter-clockwise, as the region operations expect it.
Point2DArray CounterClockwise(const Point2DArray& vtxs) {
    Point2DArray cutter = vtxs.Clone();
    if (cutter.IsClockwise()) {
        cutter.Reverse();
    }
    return cutter;
}

} // namespace

Point2DArray Polyface::CreateOpeningPoints(const PointArray& points, Math::Point basePoint,
                                           Math::Point normal, Math::Point vector) {
    return LocalOpening(points, basePoint, normal, vector);
}

Point2DArray Polyface::CreateOpeningPoints(const PointArray& points) const {
    return LocalOpening(points, Point, Normal, Vector);
}

std::vector<Polyface> Polyface::Opening(const Point2DArrayArray& vtxsArray,
                                        std::vector<int>* errorList) const {
    return Wrap(Point2DArray::Opening(vertexs, vtxsArray, errorList));
}

std::vector<int> Polyface::Opening(const Point2DArrayArray& vtxsArray) {
    return vertexs.Opening(vtxsArray);
}

std::vector<Polyface> Polyface::Combine(const Point2DArrayArray& vtxsArray,
                                        std::map<int, Point2DArrayArray>* openings) const {
    Point2DArrayArray all;
    all.Add(vertexs.Clone());
    for (const Point2DArray& vtxs : vtxsArray) {
        all.Add(vtxs.Clone());
    }
    return Wrap(Point2DArray::Combine(all, openings));
}

std::vector<Polyface> Polyface::DivideTwist(std::map<int, Point2DArrayArray>* openings) const {
    return Wrap(vertexs.DivideTwist(true, openings));
}

bool Polyface::Cliping(const Point2DArray& vtxs, std::vector<Polyface>* polyfaceResults) {
    if (vertexs.IsClockwise()) {
        vertexs.Reverse();
    }
    const Point2DArray cutter = CounterClockwise(vtxs);
    std::vector<int> errors;
    Point2DArrayArray pieces = Point2DArray::Cliping(vertexs, cutter, &errors);
    if (polyfaceResults != nullptr) {
        for (Polyface& piece : Wrap(std::move(pieces))) {
            // A piece the clip was not applied to is still the uncut outline, not a part inside
            // the cutter: it is reported by the result, not handed out. Nor is a ring of
            // fewer than 3 points (what an empty outline gives back).
            if (piece.vertexs.Count() >= 3 &&
                (errors.empty() || !HasOutside(cutter.Spatial(piece.vertexs)))) {
                polyfaceResults->push_back(std::move(piece));
            }
        }
    }
    return errors.empty();
}

bool Polyface::Cliping(const PointArray& points, std::vector<Polyface>* polyfaceResults) {
    return Cliping(CreateOpeningPoints(points), polyfaceResults);
}

bool Polyface::Cliping(const Point2DArray& vtxs) {
    if (vertexs.IsClockwise()) {
        vertexs.Reverse();
    }
    return vertexs.Cliping(CounterClockwise(vtxs)).empty();
}

bool Polyface::Cliping(const PointArray& points) {
    return Cliping(CreateOpeningPoints(points));
}

} // namespace Ostrel::Math
