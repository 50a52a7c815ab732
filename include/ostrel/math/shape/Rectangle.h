#pragma once

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/math/vector/SpatialResult.h"
#include "ostrel/platform/drawing/RectangleF.h"

#include <array>
#include <optional>
#include <type_traits>
#include <vector>

namespace Ostrel::Math {

class Matrix;
class Point2DArray;

/// An oriented rectangle in 3D: a centre, a plane (`Normal`), the width direction `Vector` and two
/// side lengths.
///
/// Corners (`Edge`) run counter-clockwise about `Normal` from the top right: with w = `Width`/2 and
/// h = `Height`/2, corner 0 = C + V·w + Y·h, 1 = C − V·w + Y·h, 2 = C − V·w − Y·h, 3 = C + V·w − Y·h
/// (Y = `YVector()`); any other index gives corner 0. Side i (`EdgeLine`) runs from corner i to corner
/// i + 1: 0 top, 1 left, 2 bottom, 3 right. `Normal` and `Vector` are expected to be unit length and
/// perpendicular; nothing checks them.
struct Rectangle {
    Point Center;        ///< Centre.
    Point Normal;        ///< Unit normal of the rectangle's plane.
    Point Vector;        ///< Unit in-plane direction of the width (local X axis).
    double Width = 0.0;  ///< Extent along `Vector`.
    double Height = 0.0; ///< Extent along `YVector()`.

    /// The all-zero rectangle.
    constexpr Rectangle() = default;
    /// The rectangle with the given fields.
    constexpr Rectangle(Point center, Point normal, Point vector, double width, double height)
        : Center(center), Normal(normal), Vector(vector), Width(width), Height(height) {}
    /// The level rectangle covering `rectangleF` (Z = 0, `Vector` X, `Normal` Z), widened to double.
    explicit Rectangle(System::Drawing::RectangleF rectangleF);

    // Corners, sides and measures.

    /// `Normal` × `Vector`: the local Y axis, along which `Height` is measured.
    [[nodiscard]] Point YVector() const;
    /// Corner `index` (0 to 3 counter-clockwise from the top right; any other index gives corner 0).
    [[nodiscard]] Point Edge(int index) const;
    /// Corners 0 to 3.
    [[nodiscard]] std::array<Point, 4> Edges() const;
    /// The side from corner `index` to corner `index` + 1; an index above 3 becomes 0.
    [[nodiscard]] Line EdgeLine(int index) const;
    /// The width centre line, from C + V·W/2 to C − V·W/2.
    [[nodiscard]] Line WidthLine() const;
    /// The height centre line, from C + Y·H/2 to C − Y·H/2.
    [[nodiscard]] Line HeightLine() const;
    /// The mid-point of side 0.
    [[nodiscard]] Point Top() const;
    /// The mid-point of side 1.
    [[nodiscard]] Point Left() const;
    /// The mid-point of side 2.
    [[nodiscard]] Point Bottom() const;
    /// The mid-point of side 3.
    [[nodiscard]] Point Right() const;
    /// `Width` · `Height`.
    [[nodiscard]] double AreaSize() const;
    /// The local x of corner `index`: −W/2 for 1 or 2, else W/2.
    [[nodiscard]] double GetEdgeWidth(int index) const;
    /// The local y of corner `index`: −H/2 for 2 or 3, else H/2.
    [[nodiscard]] double GetEdgeHeight(int index) const;
    /// A new list of corners 0 to 3.
    [[nodiscard]] PointArray GetEdgePointArray() const;
    /// A new plan list of corners 0 to 3.
    [[nodiscard]] Point2DArray GetEdgePoint2DArray() const;
    /// The plan extent of the four corners, each narrowed to single precision.
    [[nodiscard]] System::Drawing::RectangleF GetRangeOnXY() const;

    // Projection.

    /// The nearest point of the outline (the earlier side on a tie).
    [[nodiscard]] Point Project(Point point) const;
    /// `point` moved along `vector` onto the plane, then `Project(point)`.
    [[nodiscard]] Point Project(Point point, Point vector) const;
    /// The perpendicular foot of `point` on the rectangle's plane.
    [[nodiscard]] Point PlaneProject(Point point) const;

    // Changes in place.

    /// Adds `vector` to the centre.
    void Move(Point vector);
    /// Adds `vector` to the centre.
    Rectangle& operator+=(Point vector);
    /// Multiplies `Center`, `Normal` and `Vector` by `mat` (about the origin).
    void Rotate(const Matrix& mat);
    /// Multiplies `Center`, `Normal` and `Vector` by `mat` (about the origin).
    Rectangle& operator*=(const Matrix& mat);
    /// Scales the centre and both sizes by `scale` (about the origin).
    void Scale(double scale);
    /// Scales the centre and both sizes by `scale` (about the origin).
    Rectangle& operator*=(double scale);
    /// Negates the flagged coordinates of `Center`, `Normal` and `Vector`.
    void Reverse(bool x, bool y, bool z);
    /// The same region turned by a quarter: W and H exchanged, `Vector` = −`YVector()`.
    void ReverseSize();
    /// Moves side `edgeLineIndex` outward by `value` (inward when negative) while the opposite side
    /// stays; a side moved past the opposite one leaves a positive size and the axis reversed.
    void MoveEdgeLine(int edgeLineIndex, double value);
    /// Grows this rectangle, keeping its plan direction, to cover both; false (unchanged) when both are
    /// tilted and their centres differ in Z by 0.001 or more.
    [[nodiscard]] bool UnionXY(const Rectangle& rect);

    // Crossings.

    /// Where the line through `point` along `vector` meets the plane (`crossPoint`, written whenever the
    /// line is not parallel to the plane); true when that point lies in the rectangle (0.001 of slack).
    [[nodiscard]] bool GetCrossPoint(Point point, Point vector, Point& crossPoint) const;
    /// `GetCrossPoint(s, e − s)`, true only when the crossing lies between s and e.
    [[nodiscard]] bool GetCrossPointOnSegment(Point s, Point e, Point& crossPoint) const;
    /// The plan crossings of the segment s–e with the sides (both segments), in side order, each once.
    [[nodiscard]] PointArray GetCrossPointOnSegmentXY(Point s, Point e) const;
    /// The plan crossings of the line through s and e with the sides, in side order, each once.
    [[nodiscard]] PointArray GetCrossPointOnEdgeLineProlongationSegmentXY(Point s, Point e) const;
    /// The plan crossings of the line through s and e with the sides' lines, in side order, each once.
    [[nodiscard]] PointArray GetCrossPointOnProlongationSegmentXY(Point s, Point e) const;

    // Layouts and rounded corners.

    /// `n` points dividing the width centre line into n + 1 equal parts; only the centre for n ≤ 0.
    [[nodiscard]] PointArray GetCenterPointArray(int n) const;
    /// `n` points spread evenly over the rectangle in rows, row by row from the top, left to right;
    /// empty for n ≤ 0. Raises `System::ArgumentOutOfRangeException` above `Arc::MaximumDivideCount`.
    [[nodiscard]] PointArray GetEvenlySpacePointArray(int n) const;
    /// The outward axis direction of the side `point` faces (the width axis on a tie).
    [[nodiscard]] Point GetVector(Point point) const;
    /// The quarter arc of radius `radius` rounding corner `index`.
    [[nodiscard]] Arc GetEdgeArc(int index, double radius) const;
    /// Side `index` shortened by `radius` at both ends.
    [[nodiscard]] Line GetEdgeLine(int index, double radius) const;

    /// Marking lines inside the rectangle: 0 centre lines and a grid of pitch `value`, 1 the
    /// diagonals, 2 a T mark, 3 corner ticks, 4 a diagonal hatch of pitch `value` (> 0); null for any
    /// other pattern. A pitch giving more than `Arc::MaximumDivideCount` lines raises
    /// `System::ArgumentOutOfRangeException`.
    [[nodiscard]] std::optional<std::vector<Line>> GetLines(int pattern, double value) const;

    // Seeming lines.

    /// The centre line perpendicular to `vecotr` spanning the rectangle.
    [[nodiscard]] Line GetOnCenterMaximalLine(Point vecotr) const;
    /// The diagonal the rectangle is seen as edge-on across direction `angle` (degrees in its frame).
    [[nodiscard]] Line GetSeemingLine(double angle) const;
    /// `GetSeemingLine` of the angle of C + `vecotr` in the rectangle's frame.
    [[nodiscard]] Line GetSeemingLine(Point vecotr) const;
    /// `GetSeemingLine` of world Z.
    [[nodiscard]] Line GetSeemingLineXY() const;
    /// The sides facing world Z, as a polyline.
    [[nodiscard]] PointArray GetSeemingPolylineXY() const;

    // Position tests and comparison.

    /// The plan position of `p`: `OnLine`, `OnEdge` (corner), `InSide` or `OutSide` flags.
    [[nodiscard]] SpatialResult SpatialXY(Point p, double epsilon = 0.001) const;
    /// Always `SpatialResult::None`.
    [[nodiscard]] SpatialResult SpatialXY(const Rectangle& rc) const;
    /// Whether W and H are both within `epsilon` of zero.
    [[nodiscard]] bool IsZeroSize(double epsilon = 0.001) const;
    /// Whether W and H are each within 0.001 of `baserect`'s.
    [[nodiscard]] bool IsEqualSize(const Rectangle& baserect) const;
    /// The wider rectangle, or on equal widths (0.001) the taller; false for equal sizes.
    [[nodiscard]] bool IsLargeSize(const Rectangle& baserect) const;
    /// Whether the frames are near component-wise and both sizes within `epsilon`.
    [[nodiscard]] bool IsNear(const Rectangle& baserect, double epsilon = 0.001) const;

    // Containment and overlap.

    /// Whether `pt` lies in `rect`, boundary included (0.001), in its plane.
    [[nodiscard]] static bool Contains(const Rectangle& rect, Point pt);
    /// Whether `pt` lies in this rectangle, boundary included (0.001), in its plane.
    [[nodiscard]] bool Contains(Point pt) const;
    /// Whether all four corners of `rect` lie in `rectMain`.
    [[nodiscard]] static bool Contains(const Rectangle& rectMain, const Rectangle& rect);
    /// Whether all four corners of `rect` lie in this rectangle.
    [[nodiscard]] bool Contains(const Rectangle& rect) const;
    /// Whether two coplanar rectangles overlap or touch.
    [[nodiscard]] static bool IntersectsWith(const Rectangle& rectA, const Rectangle& rectB);
    /// Whether this rectangle and the coplanar `rect` overlap or touch.
    [[nodiscard]] bool IntersectsWith(const Rectangle& rect) const;
};

static_assert(std::is_trivially_copyable_v<Rectangle> && std::is_standard_layout_v<Rectangle>);

} // namespace Ostrel::Math
