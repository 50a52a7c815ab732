#pragma once

#include "ostrel/math/vector/Point.h"
#include "ostrel/math/vector/SpatialResult.h"
#include "ostrel/platform/drawing/PointF.h"
#include "ostrel/platform/drawing/RectangleF.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <span>
#include <vector>

namespace Ostrel::Math {

struct Box;
class DivideSetting;
class Matrix;
struct Line;

/// The library's list of 3D points: polylines, polygon outlines and control
/// points. Members whose names end in XY look at X and Y only and carry Z along.
///
/// A value type: a copy is a deep copy (`Clone()` also makes one), a move is
/// cheap. Order matters and duplicates are allowed. No closed flag is stored;
/// a closed outline does not repeat its first point, and the members that need
/// to know take `loop`, `close` or `closed`. Near tests are strict, absolute and
/// per component, 0.001 unless a tolerance is given. An index outside the list
/// raises `System::ArgumentOutOfRangeException`. Not synchronised: one thread at
/// a time.
class PointArray {
public:
    using iterator = std::vector<Point>::iterator;             ///< Iterator over the points.
    using const_iterator = std::vector<Point>::const_iterator; ///< Read-only iterator.

    // Construction and access.

    /// An empty list.
    PointArray() = default;
    /// An empty list with room for `capacity` points (a negative capacity raises).
    explicit PointArray(int capacity);
    /// The given points in order.
    explicit PointArray(std::span<const Point> initPoints);
    /// The given points in order.
    PointArray(std::initializer_list<Point> initPoints);

    /// A copy of this list (its capacity is its count).
    [[nodiscard]] PointArray Clone() const;
    /// Replaces the contents by those of `source`.
    void Copy(const PointArray& source);

    /// The number of points.
    [[nodiscard]] int Count() const noexcept {
        return static_cast<int>(std::min<std::size_t>(points.size(), std::numeric_limits<int>::max()));
    }
    /// The number of points the list holds without reallocating.
    [[nodiscard]] int Capacity() const;
    /// Reserves room for `value` points; below `Count()` raises (as the growable list does).
    void SetCapacity(int value);
    /// The point at `index`.
    [[nodiscard]] Point& operator[](int index) { return points[CheckedIndex(index, points.size())]; }
    /// The point at `index`.
    [[nodiscard]] const Point& operator[](int index) const {
        return points[CheckedIndex(index, points.size())];
    }

    /// The average of all points; `Point::Empty` when empty.
    [[nodiscard]] Point CenterPoint() const;
    /// The last point; `Point::Empty` when empty.
    [[nodiscard]] Point LastPoint() const;
    /// Replaces the last point; on an empty list appends `value`.
    void SetLastPoint(Point value);

    /// Iterator to the first point.
    [[nodiscard]] iterator begin() { return points.begin(); }
    /// Iterator past the last point.
    [[nodiscard]] iterator end() { return points.end(); }
    /// Iterator to the first point.
    [[nodiscard]] const_iterator begin() const { return points.begin(); }
    /// Iterator past the last point.
    [[nodiscard]] const_iterator end() const { return points.end(); }

    // Adding and removing.

    /// Appends `p`. Inline, for the point loops of curve division.
    void Add(Point p) { points.push_back(p); }
    /// Appends the points of `ar` in order.
    void Add(std::span<const Point> ar);
    /// Appends the points of `ar` in order (`ar` may be this list).
    void Add(const PointArray& ar);
    /// Inserts `p` before the first point whose X is at least `p.X`; appends when there is none.
    void AddXSort(Point p);
    /// Inserts `p` before the first point whose Y is at least `p.Y`; appends when there is none.
    void AddYSort(Point p);
    /// Inserts `p` before the first point whose Z is at least `p.Z`; appends when there is none.
    void AddZSort(Point p);
    /// Inserts `p` before `index` (`index` = `Count()` appends).
    void Insert(int index, Point p);
    /// Inserts the points of `ar` before `index`, keeping their order.
    void Insert(int index, std::span<const Point> ar);
    /// Inserts the points of `ar` before `index`, keeping their order (`ar` may be this list).
    void Insert(int index, const PointArray& ar);
    /// Removes every point.
    void Clear();
    /// Releases unused capacity.
    void TrimExcess();
    /// Removes the point at `index`.
    void RemoveAt(int index);
    /// Removes `count` points from `index` on.
    void RemoveRange(int index, int count);

    // Conversion.

    /// A copy of the points.
    [[nodiscard]] std::vector<Point> ToArray() const;
    /// X and Y of each point narrowed to single precision.
    [[nodiscard]] std::vector<System::Drawing::PointF> ToArray2D() const;
    /// The segments between consecutive points, with `close` and at least 3 points also
    /// the closing one; empty below 2 points. Include "ostrel/math/curve/Line.h" to use it.
    [[nodiscard]] std::vector<Line> ToLines(bool close) const;

    // Transformations.

    /// A new list in reverse order.
    [[nodiscard]] PointArray GetReverse() const;
    /// Reverses the order in place.
    void Reverse();
    /// Negates the chosen coordinates of every point.
    void Reverse(bool x, bool y, bool z);
    /// Adds `vector` to every point.
    void Move(Point vector);
    /// Adds `p` to every point.
    PointArray& operator+=(Point p);
    /// A copy moved by `p`.
    friend PointArray operator+(const PointArray& ary, Point p);
    /// A copy moved by −`p`.
    friend PointArray operator-(const PointArray& ary, Point p);
    /// Replaces every point p by `p * mat`.
    void Rotate(const Matrix& mat);
    /// Replaces every point p by `p * mat`.
    PointArray& operator*=(const Matrix& mat);
    /// Multiplies every point by `scale`.
    void Scale(double scale);
    /// Multiplies every point by `s`.
    PointArray& operator*=(double s);
    /// Multiplies each coordinate of every point by its factor.
    void Scale(double xscale, double yscale, double zscale);
    /// Sets Z of every point to 0.
    void ZClear();
    /// Sets Z of every point to `z`.
    void ZClear(double z);
    /// A copy with every Z set to `z`.
    [[nodiscard]] PointArray GetZClear(double z) const;
    /// Sorts ascending along `vector` (`PointComparer`); equal positions keep no defined order
    /// and points at a NaN position go last.
    void Sort(Point vector);

    /// Whether both lists hold exactly equal points in the same order.
    friend bool operator==(const PointArray&, const PointArray&) = default;

    // Comparison, search and queries.

    /// Whether the counts match and every point equals `source`'s exactly, index by index.
    [[nodiscard]] bool IsEqual(const PointArray& source) const;
    /// Whether the counts match and every point is near `source`'s, index by index.
    [[nodiscard]] bool IsNear(const PointArray& source, double epsilon = 0.001) const;
    /// Whether some point is near `point` (3D).
    [[nodiscard]] bool Contains(Point point) const;
    /// Whether some point is near `point` in X and Y.
    [[nodiscard]] bool ContainsXY(Point point) const;
    /// The index of the first point near `point` (3D); −1 if none.
    [[nodiscard]] int IndexOf(Point point) const;
    /// The index of the point nearest to `point` (the first on ties); −1 when empty.
    [[nodiscard]] int NearPointIndex(Point point) const;
    /// Whether `point` lies on the polyline (with `closed`, also on the closing segment).
    [[nodiscard]] bool IsOnLine(Point point, bool closed) const;
    /// The points of `points`, in order, that lie on this polyline.
    [[nodiscard]] PointArray GetOnLinePoint(const PointArray& points, bool closed) const;
    /// The points, in order, that lie on the segment `s`–`e`.
    [[nodiscard]] PointArray GetOnLinePoints(Point s, Point e) const;
    /// The points projected onto the segment `s`–`e` as seen through `mat`, in the mapped
    /// coordinates; only projections that fall on the segment are kept.
    [[nodiscard]] PointArray GetOnLineXYPoints(Point s, Point e, const Matrix& mat) const;
    /// As `GetOnLineXYPoints`, mapped back by the inverse of `mat`.
    [[nodiscard]] PointArray GetOnLineXYProjectPoints(Point s, Point e, const Matrix& mat) const;
    /// One point per line parallel to the unit `vector` (the last of each), in order.
    [[nodiscard]] PointArray GetThinnedOutSameOnLine(Point vector) const;
    /// The corners of the closed polyline sharper than `angle` degrees, from vertex 1 round to
    /// vertex 0. Raises on an empty list.
    [[nodiscard]] PointArray GetEdgePoint(double angle) const;
    /// The unit direction of the longest segment; `Point::XVector` below 2 points.
    [[nodiscard]] Point GetMaxLengthPointsVector(bool close = false) const;
    /// The sum of all points; `Point::Empty` when empty.
    [[nodiscard]] Point GetTotalPoint() const;
    /// The sum of the 3D segment lengths of the open polyline.
    [[nodiscard]] double GetTotalLength() const;
    /// The point at 3D arc length `length` from the first point; `Point::Empty` when empty.
    [[nodiscard]] Point GetLengthPoint(double length) const;
    /// Σ|Δx| + Σ|Δy| over consecutive points of the open polyline.
    [[nodiscard]] double GetRightAngleTotalLengthXY() const;
    /// The plan distance between the first and the last point; 0 when empty.
    [[nodiscard]] double GetShortestLengthXY() const;

    // Clean-up, in place.

    /// Removes each point near its predecessor (3D); with `loop` also a last point near the first.
    void RemoveNearPoint(bool loop);
    /// As `RemoveNearPoint(loop)`, appending the position of each removed point to
    /// `indexList`; whether anything was removed.
    bool RemoveNearPoint(bool loop, std::vector<int>& indexList);
    /// Removes each point near its predecessor in X and Y; with `loop` also a last point near
    /// the first.
    void RemoveNearPointXY(bool loop, double epsilon = 0.001);
    /// Removes middle points of straight runs and near duplicates; `epsilon` bounds how far
    /// the dot product of the unit directions may be from 1 (0 asks for exactly 1).
    void RemoveOnLinePoint(bool closed = false, double epsilon = 0.0);
    /// Repeatedly removes points closer than `near` to the chord of their neighbours.
    void RemoveCurvePoint(double near);
    /// Removes every later point near an earlier one (3D), adjacent or not.
    void RemoveSamePoint();
    /// Removes every point near `p` (3D).
    void RemovePoint(Point p);
    /// Removes every point on the segment `s`–`e`.
    void RemovePoint(Point s, Point e);
    /// Removes every point q for which `q * mat` is near `p * mat` in X and Y.
    void RemovePointXY(Point p, const Matrix& mat);
    /// Removes the last point near `p` and every point after it; nothing when none is near.
    void RemovePointTail(Point p);
    /// Removes interior points near both neighbours, then interior points where the path
    /// goes straight on (within 0.001 degrees).
    void Simplification(double epsilon);
    /// Rounds every point to `digits` decimals, removes points near their predecessor and,
    /// with `edge`, a first point near the last.
    void RoundAndUnionPoints(int digits, double epsilon, bool edge);

    // Bounds, area, orientation, containment and offset.

    /// The component-wise maximum; `Point::Empty` when empty.
    [[nodiscard]] Point Maximum() const;
    /// The component-wise minimum; `Point::Empty` when empty.
    [[nodiscard]] Point Minimum() const;
    /// The centre of the bounding box; `Point::Empty` when empty.
    [[nodiscard]] Point Middle() const;
    /// The plan bounding rectangle in single precision; `RectangleF::Empty` when empty.
    [[nodiscard]] System::Drawing::RectangleF GetRangeOnXY() const;
    /// The axis-aligned bounding box (`Normal` Z, `Vector` X, `Center` at the bottom face's centre);
    /// all sizes and the centre zero for an empty list (include shape/Box.h to call).
    [[nodiscard]] Box GetBoundingBox() const;
    /// The plan area of the closed polygon (shoelace), never negative; 0 below 3 points.
    [[nodiscard]] double AreaXY() const;
    /// Whether the closed polygon runs clockwise in plan (shoelace sign); false below 3 points.
    [[nodiscard]] bool IsClockwiseXY() const;
    /// Whether two non-adjacent edges of the closed polygon meet in plan.
    [[nodiscard]] bool IsCrossAreaXY() const;
    /// The relation of `p` to the closed polygon in plan: `OutSide` or `InSide` by the
    /// non-zero rule, with `OnLine` on the boundary and `OnEdge` at a vertex (combined
    /// bit-wise); `None` when empty.
    [[nodiscard]] SpatialResult SpatialXY(Point p, double epsilon = 0.001) const;
    /// The plan parallel offset by `offset` (outwards for a closed polygon of either
    /// orientation, to the right for an open polyline); empty below 3 (closed) or 2 points.
    [[nodiscard]] PointArray ExpendXY(bool closed, double offset) const;
    /// `ExpendXY(true, offset)`.
    [[nodiscard]] PointArray ExpendXY(double offset) const;
    /// Whether all points lie in one plane (within 0.001). `lineOrPoint` tells whether they
    /// lie on one line or point (then `normalVector` is not written); else `normalVector` is
    /// the plane's unit normal.
    [[nodiscard]] bool IsCoplanar(bool& lineOrPoint, Point& normalVector) const;
    /// Whether all points lie in one plane (within 0.001).
    [[nodiscard]] bool IsCoplanar() const;

    // Measuring along the plan polyline. A global parameter is the fraction of `LengthXY(closed)`,
    // 0 at point 0 and 1 at the end (point 0 again when closed); a segment parameter runs from 0 at
    // a segment's start to 1 at its end. Segments without plan length take no share of either.

    /// The sum of the segments' plan lengths (with the closing segment when `closed`).
    [[nodiscard]] double LengthXY(bool closed) const;
    /// The global parameter of every point, and 1.0 once more at the end when `closed`; all 0 when
    /// the polyline has no plan length.
    [[nodiscard]] std::vector<double> GetInterpolaterArrayXY(bool closed) const;
    /// The segment holding the global parameter `interpolater` and, in `interpolaterOfLine`, the
    /// segment parameter there; −1 (nothing written) for a polyline shorter than 0.001 in plan. An
    /// open polyline extends its first and last segments with length beyond its ends; a closed one
    /// wraps the parameter into [0, 1).
    int LineIndexOfXY(bool closed, double interpolater, double& interpolaterOfLine) const;
    /// `LineIndexOfXY` without the segment parameter.
    [[nodiscard]] int LineIndexOfXY(bool closed, double interpolater) const;
    /// The point at the global parameter (Z interpolated too); point 0 for a polyline without plan
    /// length, `Point::Empty` when empty.
    [[nodiscard]] Point LerpXY(bool closed, double interpolater) const;
    /// The segment (with plan length) whose projection of `point` lies nearest to it; −1 for a
    /// polyline shorter than 0.001 in plan.
    [[nodiscard]] int LineIndexOfXY(bool closed, Point point) const;
    /// The global parameter of the projection of `point` onto the line of its nearest segment.
    [[nodiscard]] double GetProjectInterpolaterXY(bool closed, Point point) const;
    /// The part between the global parameters `interpolaterS` and `interpolaterE`, reversed when
    /// `interpolaterS` ≥ `interpolaterE`; on a closed polyline a part that runs onto the closing
    /// segment ends on it. Empty for an empty list.
    [[nodiscard]] PointArray TrimXY(bool closed, double interpolaterS, double interpolaterE) const;
    /// The plan crossings (Z 0) of the segments with the line s–e, one per segment at most; with
    /// `onLineCheck` only those on the segment s–e (its ends within `epsilon` included).
    [[nodiscard]] PointArray GetCrossPointXY(bool closed, Point s, Point e, double epsilon,
                                             bool onLineCheck = true) const;
    /// The crossings with each segment of `points2` in turn, concatenated.
    [[nodiscard]] PointArray GetCrossPointXY(bool closed, const PointArray& points2, bool closed2,
                                             double epsilon) const;
    /// Whether the segment s–e crosses the polyline inside itself (touching with an end does not count).
    [[nodiscard]] bool IsCrossLineXY(bool closed, Point s, Point e, double epsilon) const;
    /// The global parameters of the crossings with `points2`, by segment of this polyline and then of
    /// `points2`, unsorted; the ends of an open polyline are extended by `extensionLength`.
    [[nodiscard]] std::vector<double> GetCrossPointProjectInterpolaterXY(bool closed,
                                                                         const PointArray& points2,
                                                                         bool closed2, double epsilon,
                                                                         double extensionLength = 0.0) const;

    // Curves from control points. A Bezier chain is point 0, then C1, C2, E for every span (a closed
    // chain's last span ends at point 0, which is not repeated).

    /// The polyline of the Bezier chain with `divideCount` segments per span (0: each span's own count
    /// from the default setting).
    [[nodiscard]] PointArray BezierToPolyline(bool closed, int divideCount) const;
    /// The polyline of the Bezier chain with each span's count from `divideSetting` (null: default).
    [[nodiscard]] PointArray BezierToPolyline(bool closed, const DivideSetting* divideSetting) const;
    /// The polyline of the Bezier chain with the default setting.
    [[nodiscard]] PointArray BezierToPolyline(bool closed) const;
    /// The polyline of the Bezier chain with 24 segments per span.
    [[nodiscard]] PointArray BezierToMaxPolyline(bool closed) const;
    /// The polyline of the Bezier chain with 4 segments per span.
    [[nodiscard]] PointArray BezierToMinPolyline(bool closed) const;
    /// The Bezier chain of the spline through the points (Catmull–Rom, tangents over 6).
    [[nodiscard]] PointArray SplineToBezier(bool closed) const;
    /// `SplineToBezier(closed)` drawn with `divideSetting` (null: default).
    [[nodiscard]] PointArray SplineToPolyline(bool closed,
                                              const DivideSetting* divideSetting = nullptr) const;
    /// `SplineToBezier(closed)` drawn with 24 segments per span.
    [[nodiscard]] PointArray SplineToMaxPolyline(bool closed) const;
    /// `SplineToBezier(closed)` drawn with 4 segments per span.
    [[nodiscard]] PointArray SplineToMinPolyline(bool closed) const;
    /// The plan area of the closed outline whose flagged point pairs (`isArc[i + 1]` and `isArc[i + 2]`)
    /// make arcs through three points; 0 below 3 points.
    [[nodiscard]] double AreaXY(const std::vector<bool>& isArc) const;
    /// The closed Bezier chain of that outline: arcs as their Bezier spans, straight edges as straight
    /// spans.
    [[nodiscard]] PointArray AreaXYToBezier(const std::vector<bool>& isArc) const;

    // Joining outlines.

    /// Merges `addArea` when it shares one edge with this outline, run the opposite way;
    /// the position where its points went in, or −1.
    int Join(const PointArray& addArea, double epsilon);
    /// Merges `addArea` when it shares a chain of at least two vertices, reporting the edit.
    bool Join(const PointArray& addArea, double epsilon, int& removeIndex, int& removeCount, int& insertIndex,
              int& insertCount);
    /// Appends or prepends the open `polyline` when one of its ends meets one of this list's.
    bool JoinPolyline(const PointArray& polyline);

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

    std::vector<Point> points;
};

} // namespace Ostrel::Math
