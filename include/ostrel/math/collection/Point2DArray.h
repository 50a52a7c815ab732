#pragma once

#include "ostrel/math/vector/Point2D.h"
#include "ostrel/math/vector/SpatialResult.h"
#include "ostrel/platform/drawing/PointF.h"
#include "ostrel/platform/drawing/RectangleF.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <span>
#include <vector>

namespace Ostrel::Math {

class PointArray;
struct Rectangle;
class Point2DArrayArray;
struct ShapeOfHType;
struct Trapezoid;
struct Circle;

/// The library's plan point list: an open polyline or a closed polygon of
/// `Point2D`, which reading applies being decided by each operation (a `loop` or
/// `closed` argument, or the nature of the operation). A closed polygon does not
/// repeat its first point: edge i runs from vertex i to vertex (i + 1) mod `Count()`.
///
/// A value type: a copy is a deep copy (`Clone()` also makes one), a move is
/// cheap. Order matters and duplicates are allowed; no closed flag, orientation
/// or bound is stored. Counter-clockwise means positive turning with Y up. Near
/// tests are strict, absolute and per component, 0.001 unless a tolerance is
/// given. An index outside the list raises `System::ArgumentOutOfRangeException`.
/// Vertex indices of triangulations and link tables are 16-bit, so those members
/// return an empty result for lists of more than 32767 points. Not synchronised:
/// one thread at a time.
class Point2DArray {
public:
    using iterator = std::vector<Point2D>::iterator;             ///< Iterator over the points.
    using const_iterator = std::vector<Point2D>::const_iterator; ///< Read-only iterator.

    /// A crossing of an edge of this polygon (the subject) with a cutter: the
    /// building block of the region operations. Records of one subject come in
    /// subject order: ascending `Index1`, then ascending `Ratio1`.
    struct CrossInfo {
        Point2D Point;          ///< The crossing point, computed on the subject edge.
        int Index1 = 0;         ///< The subject edge (its start vertex).
        int Index2 = 0;         ///< The cutter edge (its start vertex); 0 for a cutting line.
        bool Clockwise = false; ///< Whether the cutter passes from the subject edge's left to its right.
        double Ratio1 = 0.0;    ///< Position on the subject edge: 0 at its start, 1 at its end.
        double Ratio2 = 0.0;    ///< Position on the cutter edge, or along a cutting line's vector.
    };

    // Construction and access (Point2DArray.cpp).

    /// An empty list.
    Point2DArray() = default;
    /// An empty list with room for `capacity` points (a negative capacity raises).
    explicit Point2DArray(int capacity);
    /// The X and Y of each point of `pts`, in order.
    explicit Point2DArray(const PointArray& pts);
    /// The given points in order.
    explicit Point2DArray(std::span<const Point2D> initPoints);
    /// The given points in order.
    Point2DArray(std::initializer_list<Point2D> initPoints);

    /// A copy of this list (its capacity is its count).
    [[nodiscard]] Point2DArray Clone() const;
    /// Replaces the contents by those of `ar` (copying a list onto itself changes nothing).
    void Copy(const Point2DArray& ar);

    /// The number of points.
    [[nodiscard]] int Count() const noexcept {
        return static_cast<int>(std::min<std::size_t>(points.size(), std::numeric_limits<int>::max()));
    }
    /// The number of points the list holds without reallocating.
    [[nodiscard]] int Capacity() const;
    /// Reserves room for `value` points; below `Count()` raises (as the growable list does).
    void SetCapacity(int value);
    /// The point at `index`.
    [[nodiscard]] Point2D& operator[](int index) { return points[CheckedIndex(index, points.size())]; }
    /// The point at `index`.
    [[nodiscard]] const Point2D& operator[](int index) const {
        return points[CheckedIndex(index, points.size())];
    }
    /// The average of all points; `Point2D::Empty` when empty.
    [[nodiscard]] Point2D CenterPoint() const;

    /// Iterator to the first point.
    [[nodiscard]] iterator begin() { return points.begin(); }
    /// Iterator past the last point.
    [[nodiscard]] iterator end() { return points.end(); }
    /// Iterator to the first point.
    [[nodiscard]] const_iterator begin() const { return points.begin(); }
    /// Iterator past the last point.
    [[nodiscard]] const_iterator end() const { return points.end(); }

    /// Appends `p`.
    void Add(Point2D p);
    /// Appends the points of `ar` in order.
    void Add(std::span<const Point2D> ar);
    /// Appends the points of `ar` in order (`ar` may be this list).
    void Add(const Point2DArray& ar);
    /// Appends the platform point widened to double.
    void Add(System::Drawing::PointF p);
    /// Appends the platform points widened to double, in order.
    void Add(std::span<const System::Drawing::PointF> ar);
    /// Inserts `p` before `index` (`index` = `Count()` appends).
    void Insert(int index, Point2D p);
    /// Inserts the points of `ar` before `index`, keeping their order.
    void Insert(int index, std::span<const Point2D> ar);
    /// Inserts the points of `ar` before `index`, keeping their order (`ar` may be this list).
    void Insert(int index, const Point2DArray& ar);
    /// Removes every point.
    void Clear();
    /// Releases unused capacity.
    void TrimExcess();
    /// Removes the point at `index`.
    void RemoveAt(int index);
    /// Removes `count` points from `index` on.
    void RemoveRange(int index, int count);

    /// Whether some point is near `point` (per component, 0.001).
    [[nodiscard]] bool Contains(Point2D point) const;
    /// Removes every point that `ar` contains (`Contains`).
    void ExceptWith(const Point2DArray& ar);

    /// A copy of the points.
    [[nodiscard]] std::vector<Point2D> ToArray() const;
    /// Each point narrowed to single precision.
    [[nodiscard]] std::vector<System::Drawing::PointF> ToPointFArray() const;
    /// Each point as a `Point` with Z = 0.
    [[nodiscard]] PointArray GetPointArray() const;

    /// Reverses the order of the points.
    void Reverse();
    /// Negates X of every point when `x` is true and Y when `y` is true.
    void Reverse(bool x, bool y);
    /// Adds `vector` to every point.
    void Move(Point2D vector);
    /// Rotates every point counter-clockwise about the origin by `angle` degrees.
    void Rotate(double angle);
    /// Multiplies every point by `scale`.
    void Scale(double scale);
    /// Multiplies every point by `s`.
    Point2DArray& operator*=(double s);

    /// The component-wise maximum; `Point2D::Empty` when empty.
    [[nodiscard]] Point2D Maximum() const;
    /// The component-wise minimum; `Point2D::Empty` when empty.
    [[nodiscard]] Point2D Minimum() const;
    /// `index` wrapped into [0, `Count()`); an empty list raises.
    [[nodiscard]] int CorrectIndexByLoop(int index) const;

    /// Whether both lists hold exactly equal points in the same order.
    friend bool operator==(const Point2DArray&, const Point2DArray&) = default;

    // Clean-up, in place (Point2DArrayCleanUp.cpp).

    /// Removes each point exactly equal to its predecessor; with `loop` also a last point equal
    /// to the first.
    void RemoveContinueSamePoint(bool loop);
    /// Removes each point near its predecessor (the first of a run stays); with `loop` also a
    /// last point near the first.
    void RemoveContinueNearPoint(bool loop, double epsilon = 0.001);
    /// Removes near duplicates (`nearEpsilon`) and middle points of straight runs, where the
    /// dot product of the unit directions is within `vectorEpsilon` of 1 (0 asks for exactly 1).
    /// Without `loop` the first and the last point stay.
    void RemoveOnLinePoint(bool loop = false, double vectorEpsilon = 0.0, double nearEpsilon = 0.001);
    /// Removes spikes, where the path turns straight back, together with straight-run points,
    /// until none is left.
    void RemovePricklePoint(bool loop);

    // Orientation and area (Point2DArrayOrientation.cpp).

    /// Whether the total turning of the closed polygon is negative; false below 3 points.
    [[nodiscard]] bool IsClockwise() const;
    /// The total turning in whole turns, rounded: 1 counter-clockwise, −1 clockwise; 0 below 3 points.
    [[nodiscard]] int CheckClockwise() const;
    /// The enclosed area of the closed polygon, never negative; 0 below 3 points.
    [[nodiscard]] double GetArea() const;
    /// The plan bounding rectangle in single precision; `RectangleF::Empty` when empty.
    [[nodiscard]] System::Drawing::RectangleF GetRange() const;
    /// The rectangle with axes `vector` and `yvector` (as given, not normalised) that encloses the
    /// points; the all-zero rectangle when empty (include shape/Rectangle.h to call).
    [[nodiscard]] Rectangle GetRectangleIncludeVector(Point2D vector, Point2D yvector) const;
    /// Axes along the corner closest to a right angle (vertex 0's corner not examined): x along its
    /// first edge, y clockwise of it; when y has the smaller Y they are exchanged and the new y negated.
    /// Nothing is written below three points.
    void GetVectorForMinumumRectangle(Point2D& vector2D, Point2D& yvector2D) const;
    /// Whether `pts` is the same ring within `epsilon`, started at any vertex, in the same direction.
    [[nodiscard]] bool IsNear(const Point2DArray& pts, double epsilon = 0.001) const;

    // Containment (Point2DArrayContainment.cpp).

    /// Whether `p` lies inside the closed polygon by the even-odd rule.
    [[nodiscard]] bool AlternateContains(Point2D p) const;
    /// The relation of `p` to the closed polygon: `InSide` or `OutSide` by the non-zero rule,
    /// with `OnLine` on the boundary and `OnEdge` at a vertex (combined bit-wise); `None` when empty.
    [[nodiscard]] SpatialResult Spatial(Point2D p, double epsilon = 0.001) const;
    /// The relation of the polygon `pts` to this one: `InSide` when `pts` lies inside or on the
    /// boundary, `OutSide` when a vertex of `pts` lies outside, both when the boundaries cross;
    /// with `OnLine` for a shared edge stretch and `OnEdge` for a shared vertex; `None` when this
    /// list is empty.
    [[nodiscard]] SpatialResult Spatial(const Point2DArray& pts, double epsilon = 0.001) const;

    // Crossings with a cutter (Point2DArrayCrossing.cpp).

    /// The crossings of this polygon's edges with the closed polygon `pts`, in subject order, with
    /// touches removed so that entries and exits alternate; empty when either has fewer than 2 points.
    [[nodiscard]] std::vector<CrossInfo> GetCrossInfo(const Point2DArray& pts) const;
    /// The crossings of this polygon's edges with the infinite line through `point` along
    /// `vector`, in subject order, cleaned up the same way.
    [[nodiscard]] std::vector<CrossInfo> GetCrossInfo(Point2D point, Point2D vector) const;

    // Offset (Point2DArrayOffset.cpp).

    /// The parallel offset with mitred corners: outwards for a closed polygon of either
    /// orientation, to the right of travel for an open polyline; empty below 3 (closed) or 2 points.
    /// Every corner is the intersection of its two offset edges, one point per vertex: at a
    /// sharp corner or a spike it lies far from the vertex (a 0.001-wide spike offset by 1 puts
    /// it some 2000 away); `Expend(closed, offset, mitreLimit)` bevels such corners. A closed
    /// polygon moved inwards past its inradius, whose outline would turn inside out, gives an
    /// empty list. Where an inward offset leaves an edge no room (its moved edge would run
    /// backwards), the edge is taken out and its neighbours meet; where it pinches the
    /// polygon so that the mitred outline crosses itself, the loops that turned over are
    /// taken away. One part that remains is returned; several (see `ExpendParts`), or parts
    /// that cannot be told soundly, give an empty list.
    [[nodiscard]] Point2DArray Expend(bool closed, double offset) const;
    /// `Expend(true, offset)`.
    [[nodiscard]] Point2DArray Expend(double offset) const;
    /// `Expend(closed, offset)`, but a corner farther than `mitreLimit` × |offset| from its
    /// vertex is bevelled: the two ends of its offset edges take its place (two points).
    [[nodiscard]] Point2DArray Expend(bool closed, double offset, double mitreLimit) const;
    /// The closed polygon moved inwards (negative `offset`) or outwards with mitred corners,
    /// as every part that remains, in this list's orientation: where an inward offset
    /// pinches the polygon apart (a neck narrower than twice the distance) the mitred
    /// outline crosses itself, and its loops that turned over are taken away. Empty past
    /// the inradius, and where the parts cannot be told soundly (one would enclose a hole,
    /// cross itself, leave the polygon or come nearer its edges than the distance).
    [[nodiscard]] Point2DArrayArray ExpendParts(double offset) const;
    /// `ExpendParts(offset)` with corners bevelled as by `Expend(true, offset, mitreLimit)`;
    /// bevelled parts are not held to the distance, and an inward offset that would take
    /// out an edge (shorter than the distance allows) gives an empty list.
    [[nodiscard]] Point2DArrayArray ExpendParts(double offset, double mitreLimit) const;

    // Vertex wedges, bridges and links (Point2DArrayLinks.cpp).

    /// Whether `p` lies in the angle at vertex `index` that runs counter-clockwise from the
    /// direction to the next vertex to the direction to the previous one: the interior angle
    /// of a counter-clockwise outline.
    [[nodiscard]] bool IsLeft(int index, Point2D p) const;
    /// Whether the segment from vertex `index1` to `point` meets an edge that does not end at
    /// vertex `index1`; false below 2 points.
    [[nodiscard]] bool IsCross(int index1, Point2D point) const;
    /// For every vertex, the vertex that follows it on its own ring once the bridges of a keyhole
    /// polygon are removed; −1 where the outgoing edge is a bridge. Empty above 32767 points,
    /// which 16-bit indices cannot name: `GetEndIndexOfLine32` has no such limit.
    [[nodiscard]] std::vector<std::int16_t> GetEndIndexOfLine() const;
    /// `GetEndIndexOfLine` with 32-bit indices, for lists of any length.
    [[nodiscard]] std::vector<std::int32_t> GetEndIndexOfLine32() const;

    // Triangulation (Point2DArrayTriangulation.cpp).

    /// Ear-clipping triangulation of the counter-clockwise polygon: three vertex indices per
    /// triangle, in the polygon's order. A polygon that touches itself (keyhole bridges, holes
    /// touching, edges walked there and back) is covered whole, up to slivers of the tolerance
    /// along its outline, also where it runs along itself; a clockwise one gives no triangles.
    /// One whose edges cross is filled by the non-zero rule: its triangles lie where its winding
    /// number is not 0, up to slivers of the tolerance (where the ear cutting finishes with the
    /// area whole its triangles are kept; where it stalls, only those in the region are, and
    /// part of the region may stay uncovered). Empty below 3 points, above 32767 points
    /// (which 16-bit indices cannot name: `DivideTriangle32` has no such limit) and for a
    /// coordinate that is not finite.
    [[nodiscard]] std::vector<std::int16_t> DivideTriangle() const;
    /// `DivideTriangle` with 32-bit indices, for lists of any length (the same triangles).
    [[nodiscard]] std::vector<std::int32_t> DivideTriangle32() const;

    // Region operations: openings, clipping, union, cutting.
    // (Point2DArrayRegion*.cpp, Point2DArrayBoundaries.cpp)
    //
    // This polygon, the subject, is read as a counter-clockwise outline (a clockwise one is
    // reversed first). Results are counter-clockwise outlines; a hole enclosed by an outline
    // is joined to it by a bridge walked there and back, one keyhole polygon. Every result
    // is checked (area, simple sides, vertices in place) before it replaces a piece; a cutter
    // whose result fails, or that cannot be applied, is reported instead. `errors` and
    // `openings` may be null (nothing is reported then). Spikes and repeated vertices are
    // taken out of every input first. An input whose edges cross each other stands for the
    // points it winds round: it is divided into simple parts (`DivideTwist`) and the
    // operation runs on those, an index standing for all parts of its input (the in-place
    // forms take a subject or clip region in one part only). An input with a coordinate that
    // is not finite, or a crossing one the division cannot make sound, is no region: such a
    // cutter or union input is skipped and reported, such a subject cuts nothing (every
    // cutter reported) and, when not finite, gives no piece.

    /// `source` minus every polygon of `vtxsArray`, in pieces; for every piece, the index of
    /// every opening not applied to it is appended to `errors`.
    [[nodiscard]] static Point2DArrayArray
    Opening(const Point2DArray& source, const Point2DArrayArray& vtxsArray, std::vector<int>* errors);
    /// `source` minus every polygon of `vtxsArray`, in pieces.
    [[nodiscard]] static Point2DArrayArray Opening(const Point2DArray& source,
                                                   const Point2DArrayArray& vtxsArray);
    /// Cuts the openings out of this polygon in place; the indices of the openings not applied.
    std::vector<int> Opening(const Point2DArrayArray& vtxsArray);
    /// The part of `source` inside `vtxs`, in pieces; [0] is appended to `errors` for every
    /// piece the clip was not applied to.
    [[nodiscard]] static Point2DArrayArray Cliping(const Point2DArray& source, const Point2DArray& vtxs,
                                                   std::vector<int>* errors);
    /// The part of `source` inside `vtxs`, in pieces.
    [[nodiscard]] static Point2DArrayArray Cliping(const Point2DArray& source, const Point2DArray& vtxs);
    /// Clips this polygon to `vtxs` in place; [0] when the clip was not applied.
    std::vector<int> Cliping(const Point2DArray& vtxs);
    /// The union of the polygons, as counter-clockwise outlines; when `openings` is not null it
    /// receives, under the index of each outline, the clockwise holes the union encloses.
    [[nodiscard]] static Point2DArrayArray Combine(const Point2DArrayArray& vtxsArray,
                                                   std::map<int, Point2DArrayArray>* openings);
    /// `Combine(vtxsArray, openings)`; the index of every polygon left out because it is no
    /// region (fewer than 3 points, no area, crossing edges, a coordinate not finite), or that
    /// could not be cut out of a hole the union encloses (the hole is then left whole), is
    /// appended to `errors`, each once, in ascending order.
    [[nodiscard]] static Point2DArrayArray Combine(const Point2DArrayArray& vtxsArray,
                                                   std::map<int, Point2DArrayArray>* openings,
                                                   std::vector<int>* errors);
    /// The union of the polygons, as counter-clockwise outlines.
    [[nodiscard]] static Point2DArrayArray Combine(const Point2DArrayArray& vtxsArray);
    /// The rings of a keyhole polygon: the outline and every bridged hole, in the order of their
    /// lowest vertex index.
    [[nodiscard]] Point2DArrayArray GetOpeningBoundaries() const;
    /// For the library: the parts of this counter-clockwise polygon left of the line whose
    /// crossings `crossInfos` are (`GetCrossInfo(point, vector)`); each cut segment is appended
    /// to `clippedVtxsList`. `flag` 1 success, 0 inconsistent crossings, −1 an empty piece.
    [[nodiscard]] Point2DArrayArray ClipingDivide(const std::vector<CrossInfo>& crossInfos,
                                                  Point2DArrayArray& clippedVtxsList, int& flag) const;
    /// For the library: the union of this counter-clockwise polygon with `vtxs` for their
    /// crossings `crossInfos`; the holes it encloses are appended to `openingList`. `flag` 1
    /// success; 0 or −1 failure, with an empty result and nothing appended.
    [[nodiscard]] Point2DArray CombineDivide(const Point2DArray& vtxs,
                                             const std::vector<CrossInfo>& crossInfos,
                                             Point2DArrayArray& openingList, int& flag) const;

    // Shape recognition (src/math/shape/Point2DArrayRecognition*.cpp; include the shape's header).
    //
    // The closed outline is read in plan; results lie in the XY plane (`Normal` (0, 0, 1), Z 0).
    // Repeated vertices and vertices on a straight run are passed over. A success is returned only
    // when every vertex of the outline lies on the recognised shape's outline within 0.001, or, for
    // the rounded corners and web fillets a rectangle and an H-section may have, inside the corner
    // between the two straight sides it joins. On false the output carries no meaning.

    /// Whether the outline is a rectangle, possibly with rounded corners of short segments; `shape`
    /// then has the more horizontal axis as `Vector` (X not negative) and the sizes between the
    /// straight sides.
    [[nodiscard]] bool TryGetRectangle(Rectangle& shape) const;
    /// Whether the outline is an H-section (twelve straight sides, fillets allowed where the web
    /// meets the flanges); `shape` then holds its centre, sizes and plate thicknesses.
    [[nodiscard]] bool TryGetShapeOfHType(ShapeOfHType& shape) const;
    /// Whether the outline is a quadrilateral with a pair of parallel sides; `trapezoid` then has
    /// the longer of them as its bottom and the outline's corners as its own.
    [[nodiscard]] bool TryGetTrapezoid(Trapezoid& trapezoid) const;
    /// `IsConvertToCircle()`, and when true `shape` = `GetCircle()`.
    [[nodiscard]] bool TryGetCircle(Circle& shape) const;
    /// Whether the outline is a regular polygon of at least 12 vertices: equal turns in one sense
    /// making one whole turn, every vertex on `GetCircle()` within 0.001.
    [[nodiscard]] bool IsConvertToCircle() const;
    /// The circle through vertices 0 and 1 and the two of the chord a quarter round (the meeting
    /// point of the chords' perpendicular bisectors); the all-zero circle when the bisectors are
    /// parallel (2 or 3 points, repeated vertices). Raises `System::ArgumentOutOfRangeException`
    /// below 2 points.
    [[nodiscard]] Circle GetCircle() const;

    // Self-crossing outlines (Point2DArrayTwist*.cpp).

    /// The simple loops of this closed, possibly self-crossing outline: it is split at every
    /// point where its boundary crosses or touches itself, and the loops are sorted into
    /// outlines and their holes, together covering the region of non-zero winding. With
    /// `revise` every outline comes back counter-clockwise and its holes clockwise (otherwise
    /// each keeps the sense it is walked in). With `openings` null the holes are bridged into
    /// their outlines (keyhole polygons); otherwise `(*openings)[i]` receives the holes of
    /// outline i (an existing entry is overwritten). Empty below 3 points, with a coordinate
    /// that is not finite, and where the outline meets itself more closely than the tolerance
    /// can separate (no sound division); this list is not changed.
    [[nodiscard]] Point2DArrayArray DivideTwist(bool revise,
                                                std::map<int, Point2DArrayArray>* openings) const;

private:
    // `index` as a position below `limit`; raises ArgumentOutOfRangeException("index")
    // otherwise. Inline for the element accessors of inner loops; the throw is out of line.
    [[nodiscard]] static std::size_t CheckedIndex(int index, std::size_t limit) {
        if (index < 0 || static_cast<std::size_t>(index) >= limit) [[unlikely]] {
            ThrowIndexOutOfRange();
        }
        return static_cast<std::size_t>(index);
    }
    [[noreturn]] static void ThrowIndexOutOfRange();
    /// Makes entries and exits alternate along this polygon and removes touches at a vertex.
    void ReviseCrossInfo(std::vector<CrossInfo>& crossInfos) const;

    std::vector<Point2D> points;
};

} // namespace Ostrel::Math
