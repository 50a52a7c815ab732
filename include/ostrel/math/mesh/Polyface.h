#pragma once

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/vector/Point.h"

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace Ostrel::Math {

class Matrix;
struct Plane;
struct Line;
struct Box;
struct Rectangle;
struct Circle;
struct Trapezoid;
struct ShapeOfHType;

/// A planar face in space: a local frame (origin `Point`, unit normal `Normal`, unit in-plane
/// X axis `Vector`) and a closed outline of local (x, y) points in that frame.
///
/// Local (x, y) is the world point `Point` + `Vector`·x + `YVector()`·y; a world point p has the
/// local coordinates (Dot(`Vector`, p − `Point`), Dot(`YVector()`, p − `Point`)), its height along
/// `Normal` dropped. The frame is used as given (assumed orthonormal, never normalised). An outline
/// that is counter-clockwise in the frame faces along `Normal`.
///
/// A value type: a copy is a deep copy (`Clone()` also makes one), a move is cheap; the polyfaces
/// a member returns share nothing with this one. Not synchronised: one thread at a time.
class Polyface {
public:
    Math::Point Point;  ///< Origin of the local frame.
    Math::Point Normal; ///< Unit normal of the face plane.
    Math::Point Vector; ///< Unit local X axis, in the plane.

    // Construction, copying and points (Polyface.cpp).

    /// The zero frame and an empty outline.
    Polyface() = default;
    /// The frame of `source` and a copy of `vtxs`.
    Polyface(const Polyface& source, const Point2DArray& vtxs);
    /// The polyface with the given frame and outline.
    Polyface(Math::Point point, Math::Point normal, Math::Point vector, Point2DArray vtxs = {});

    /// Takes `source`'s frame and outline (copying a polyface onto itself changes nothing).
    void Copy(const Polyface& source);
    /// A copy of this polyface.
    [[nodiscard]] Polyface Clone() const;

    /// The outline, the live list.
    [[nodiscard]] Point2DArray& Vertexs() { return vertexs; }
    /// The outline.
    [[nodiscard]] const Point2DArray& Vertexs() const { return vertexs; }
    /// The local Y axis, Cross(`Normal`, `Vector`).
    [[nodiscard]] Math::Point YVector() const;

    /// The world point of outline point `index`; the zero point when `index` is out of range.
    [[nodiscard]] Math::Point GetPoint(int index) const;
    /// Every outline point in world coordinates.
    [[nodiscard]] PointArray GetPoints() const;
    /// Outline point `index` becomes the local coordinates of `point`; nothing when out of range.
    void SetPoint(int index, Math::Point point);
    /// The outline becomes the local coordinates of `points`; then, with `needsNormalize`, the
    /// result of `Normalize(false)`, otherwise false.
    bool SetPoints(const PointArray& points, bool needsNormalize = true);
    /// Appends the local coordinates of `point`.
    void AddPoint(Math::Point point);
    /// Appends the local coordinates of `points`, in order.
    void AddPoint(const PointArray& points);
    /// Inserts the local coordinates of `point` before `index`; nothing unless 0 ≤ `index` ≤ count.
    void InsertPoint(int index, Math::Point point);
    /// Inserts the local coordinates of `points` in order from `index` on; nothing unless
    /// 0 ≤ `index` ≤ count.
    void InsertPoint(int index, const PointArray& points);
    /// Removes outline point `index`; nothing when out of range.
    void RemoveAtPoint(int index);
    /// Adds the in-plane components of `moveVector` to every listed outline point; indices out
    /// of range are skipped.
    void MovePoint(std::span<const int> moveIndex, Math::Point moveVector);
    /// Moves the origin to the centre of the outline's bounding box, keeping the face in place.
    void AdjustBasePoint();
    /// The bounding rectangle of the outline along the local axes, in the face plane; for an
    /// empty outline centred on `Point` with both sizes 0.
    [[nodiscard]] Rectangle GetRange() const;

    /// Every outline point, in world coordinates, moved along `Normal` onto `plane`; empty when
    /// the plane is within 0.001 (dot product of the normals) of perpendicular to the face.
    [[nodiscard]] PointArray GetPoints(const Plane& plane) const;
    /// `GetPoints(plane)` for another outline given in this polyface's frame.
    [[nodiscard]] PointArray GetPoints(const Point2DArray& pointArray, const Plane& plane) const;

    // Outline clean-up and queries (PolyfaceOutline.cpp).

    /// Removes spikes (`isRemovePricklePoint`) or consecutive near-duplicates, then reverses a
    /// clockwise outline; true when it was reversed.
    bool Normalize(bool isRemovePricklePoint = false);
    /// Whether every outline point lies on one straight line (points within 0.001 of each other
    /// count as one); true for an empty outline.
    [[nodiscard]] bool IsLine() const;
    /// The even-odd containment test of `p`'s local coordinates.
    [[nodiscard]] bool AlternateContains(Math::Point p) const;
    /// The triangulation of the outline, three outline indices per triangle.
    [[nodiscard]] std::vector<std::int16_t> DivideTriangle() const;
    /// With `notHideConnection` each point's successor (i + 1, 0 for the last); otherwise the
    /// outline's own link table, which drops keyhole bridges.
    [[nodiscard]] std::vector<std::int16_t> GetEndIndexOfLine(bool notHideConnection) const;

    // Region operations (PolyfaceRegion.cpp). Every result shares this polyface's frame.

    /// The local coordinates of `points` in the frame (`basePoint`, `normal`, `vector`), with
    /// consecutive near-duplicates removed and counter-clockwise.
    [[nodiscard]] static Point2DArray CreateOpeningPoints(const PointArray& points, Math::Point basePoint,
                                                          Math::Point normal, Math::Point vector);
    /// `CreateOpeningPoints` in this polyface's frame.
    [[nodiscard]] Point2DArray CreateOpeningPoints(const PointArray& points) const;
    /// The outline minus the openings `vtxsArray`, one polyface per piece; `errorList` (may be
    /// null) receives the indices of openings not applied.
    [[nodiscard]] std::vector<Polyface> Opening(const Point2DArrayArray& vtxsArray,
                                                std::vector<int>* errorList) const;
    /// Cuts the openings out of the outline in place; the indices of the openings not applied.
    std::vector<int> Opening(const Point2DArrayArray& vtxsArray);
    /// The union of the outline and `vtxsArray`, one polyface per outline; `openings` (may be
    /// null) receives the holes of each.
    [[nodiscard]] std::vector<Polyface> Combine(const Point2DArrayArray& vtxsArray,
                                                std::map<int, Point2DArrayArray>* openings) const;
    /// The simple parts of a self-crossing outline, counter-clockwise, one polyface per part;
    /// with `openings` null the holes are bridged into their outlines.
    [[nodiscard]] std::vector<Polyface> DivideTwist(std::map<int, Point2DArrayArray>* openings) const;
    /// Makes the outline counter-clockwise in place, clips it to `vtxs` (read counter-clockwise)
    /// and appends one polyface per piece to `polyfaceResults` (may be null); true when the clip
    /// was applied everywhere. A piece it could not be applied to, which reaches outside `vtxs`,
    /// is not appended.
    bool Cliping(const Point2DArray& vtxs, std::vector<Polyface>* polyfaceResults);
    /// `Cliping(CreateOpeningPoints(points), polyfaceResults)`.
    bool Cliping(const PointArray& points, std::vector<Polyface>* polyfaceResults);
    /// Makes the outline counter-clockwise and clips it to `vtxs` in place; true when applied.
    bool Cliping(const Point2DArray& vtxs);
    /// `Cliping(CreateOpeningPoints(points))`.
    bool Cliping(const PointArray& points);

    // Clipping by planes and boxes (PolyfaceClipPlane.cpp).

    /// The parts of the face on the side of `plane` its normal points to (within 0.001), each
    /// with the outline's orientation; the cut segments are appended to `clippedLines` (may be
    /// null). Empty when the face only touches that side, or when its outline crosses itself
    /// and the plane cuts it.
    [[nodiscard]] std::vector<Polyface> Cliping(const Plane& plane, std::vector<Line>* clippedLines) const;
    /// `Cliping(plane, nullptr)`; `clipped` is false only when the result is not empty and no
    /// segment was cut.
    [[nodiscard]] std::vector<Polyface> Cliping(const Plane& plane, bool& clipped) const;
    /// `Cliping(plane, nullptr)`.
    [[nodiscard]] std::vector<Polyface> Cliping(const Plane& plane) const;
    /// The parts of the face inside `box` (its top and base ignored when `Depth` ≤ 0).
    [[nodiscard]] std::vector<Polyface> ClipingBox(const Box& box) const;
    /// `ClipingBox` of the box on `rectangle` with depth 0: the parts inside its side planes.
    [[nodiscard]] std::vector<Polyface> ClipingRectangle(const Rectangle& rectangle) const;

    // Division into pieces (PolyfaceDivide.cpp).

    /// Splits the outline into pieces of at most `devideCnt` corners that tile it exactly, each
    /// listed clockwise in the frame, as world points moved along `Normal` onto `plane` (empty
    /// lists when the plane is perpendicular to the face). Empty for an empty outline, or when
    /// the outline (crossing itself) cannot be tiled. `devideCnt` below 3 raises
    /// `System::ArgumentOutOfRangeException`.
    [[nodiscard]] std::vector<PointArray> DivideFace(int devideCnt, const Plane& plane) const;

    // Shape recognition, carried into the world through the frame (PolyfaceShapes.cpp; include
    // the shape's header).

    /// Whether the outline is a rectangle; `shape` is then written in world coordinates.
    [[nodiscard]] bool TryGetRectangle(Rectangle& shape) const;
    /// Whether the outline is a regular polygon of at least 12 corners; `shape` then written.
    [[nodiscard]] bool TryGetCircle(Circle& shape) const;
    /// Whether the outline is a trapezoid; `trapezoid` then written.
    [[nodiscard]] bool TryGetTrapezoid(Trapezoid& trapezoid) const;
    /// Whether the outline is an H-section; `shape` then written.
    [[nodiscard]] bool TryGetShapeOfHType(ShapeOfHType& shape) const;

    // Transforms (PolyfaceTransform.cpp).

    /// Moves `Point` by `vector`; the outline is unchanged.
    void Move(Math::Point vector);
    /// Multiplies `Point`, `Normal` and `Vector` by `mat`.
    void Rotate(const Matrix& mat);
    /// Multiplies `Point` and every outline point by `scale`.
    void Scale(double scale);
    /// Mirrors the face in the selected world axes; the outline stays counter-clockwise in the
    /// mirrored frame when it was.
    void Reverse(bool x, bool y, bool z);
    /// Mirrors `Point` in the selected axes; with `isPartsReverse` also the frame and the outline
    /// as `Reverse` does.
    void ReverseMachineFoundation(bool x, bool y, bool z, bool isPartsReverse);

    /// Whether both have exactly equal frames and outlines.
    friend bool operator==(const Polyface&, const Polyface&) = default;

private:
    [[nodiscard]] Math::Point ToWorld(Point2D local) const;
    [[nodiscard]] Point2D ToLocal(Math::Point world) const;
    [[nodiscard]] Point2DArray ToLocal(const PointArray& world) const;
    [[nodiscard]] std::vector<Polyface> Wrap(Point2DArrayArray outlines) const;

    Point2DArray vertexs;
};

} // namespace Ostrel::Math
