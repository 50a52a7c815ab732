#pragma once

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/math/vector/SpatialResult.h"
#include "ostrel/platform/EnumNames.h"
#include "ostrel/platform/drawing/RectangleF.h"

#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

namespace Ostrel::Math {

class Matrix;
class Point2DArray;
struct Box;
struct Polygon;
struct Circle;
struct Ellipse;
struct EllipseArc;

/// An oriented rectangle in 3D: a centre, a plane (`Normal`), the width direction `Vector` and two
/// side lengths.
///
/// Corners (`Edge`) run counter-clockwise about `Normal` from the top right: with w = `Width`/2 and
/// h = `Height`/2, corner 0 = C + V·w + Y·h, 1 = C − V·w + Y·h, 2 = C − V·w − Y·h, 3 = C + V·w − Y·h
/// (Y = `YVector()`); any other index gives corner 0. Side i (`EdgeLine`) runs from corner i to corner
/// i + 1: 0 top, 1 left, 2 bottom, 3 right. `Normal` and `Vector` are expected to be unit length and
/// perpendicular; nothing checks them.
struct Rectangle {
    /// How a shape lies against this rectangle used as a selection window.
    enum class ContainsRes : std::int32_t {
        None = 0,    ///< Nothing classified (an empty shape).
        InSide = 1,  ///< Inside, clear of the outline.
        OutSide = 2, ///< Outside.
        OnLine = 3,  ///< On or crossing the outline.
    };
    /// Which side across the width stays when a rectangle is stretched.
    enum class BaseSideWidth : std::int32_t {
        Right = 0, ///< The right side stays, the left side moves.
        Left = 1,  ///< The left side stays.
        Keep = 2,  ///< The width is not changed.
    };
    /// Which side across the height stays when a rectangle is stretched.
    enum class BaseSideHeight : std::int32_t {
        Top = 0,    ///< The top side stays, the bottom moves.
        Bottom = 1, ///< The bottom side stays.
        Keep = 2,   ///< The height is not changed.
    };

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
    // Selection window (RectangleWindow.cpp, RectangleStretch.cpp).
    //
    // The plane forms compare X and Y with the window taken as axis-aligned (`Vector` X, `Normal`
    // Z); the 3D forms first turn the window and the shape into the window's frame. A point within
    // 0.001 of a side, on either side of it, is `OnLine`; one farther outside is `OutSide`. When
    // `points` is not null it receives, per segment, its start, its crossings with the outline in
    // order from the start, and its end (the 3D forms give them in world coordinates).

    /// The point against the axis-aligned window; an `OnLine` point is appended to `points`.
    [[nodiscard]] ContainsRes IntersectPlane(Point shape, PointArray* points) const;
    /// The segment against the axis-aligned window.
    [[nodiscard]] ContainsRes IntersectPlane(Line shape, PointArray* points) const;
    /// The open polyline; `None` below two points.
    [[nodiscard]] ContainsRes IntersectPlane(const PointArray& shape, PointArray* points) const;
    /// The sides of the regular polygon.
    [[nodiscard]] ContainsRes IntersectPlane(const Polygon& shape, PointArray* points) const;
    /// The rectangle's sides (its centre or one side when it has no width or no height).
    [[nodiscard]] ContainsRes IntersectPlane(const Rectangle& shape, PointArray* points) const;
    /// The six faces of the box.
    [[nodiscard]] ContainsRes IntersectPlane(const Box& shape, PointArray* points) const;
    /// The elliptical arc: its crossings with the sides, else the position of its start point.
    [[nodiscard]] ContainsRes IntersectPlane(const EllipseArc& shape, PointArray* points) const;
    /// The whole ellipse.
    [[nodiscard]] ContainsRes IntersectPlane(const Ellipse& shape, PointArray* points) const;
    /// The whole circle.
    [[nodiscard]] ContainsRes IntersectPlane(const Circle& shape, PointArray* points) const;
    /// The arc.
    [[nodiscard]] ContainsRes IntersectPlane(const Arc& shape, PointArray* points) const;
    /// `IntersectPlane(shape, nullptr)`.
    [[nodiscard]] ContainsRes ContainsPlane(Point shape) const;
    /// `IntersectPlane(shape, nullptr)`.
    [[nodiscard]] ContainsRes ContainsPlane(Line shape) const;
    /// `IntersectPlane(shape, nullptr)`.
    [[nodiscard]] ContainsRes ContainsPlane(const PointArray& shape) const;
    /// `IntersectPlane(shape, nullptr)`.
    [[nodiscard]] ContainsRes ContainsPlane(const Polygon& shape) const;
    /// `IntersectPlane(shape, nullptr)`.
    [[nodiscard]] ContainsRes ContainsPlane(const Rectangle& shape) const;
    /// `IntersectPlane(shape, nullptr)`.
    [[nodiscard]] ContainsRes ContainsPlane(const Box& shape) const;
    /// `IntersectPlane(shape, nullptr)`.
    [[nodiscard]] ContainsRes ContainsPlane(const EllipseArc& shape) const;
    /// `IntersectPlane(shape, nullptr)`.
    [[nodiscard]] ContainsRes ContainsPlane(const Ellipse& shape) const;
    /// `IntersectPlane(shape, nullptr)`.
    [[nodiscard]] ContainsRes ContainsPlane(const Circle& shape) const;
    /// `IntersectPlane(shape, nullptr)`.
    [[nodiscard]] ContainsRes ContainsPlane(const Arc& shape) const;
    /// The point against this window in its own frame; collected points in world coordinates.
    [[nodiscard]] ContainsRes Intersect3D(Point shape, PointArray* points) const;
    /// The segment against this window in its own frame.
    [[nodiscard]] ContainsRes Intersect3D(Line shape, PointArray* points) const;
    /// The open polyline against this window in its own frame (the list is not changed).
    [[nodiscard]] ContainsRes Intersect3D(const PointArray& shape, PointArray* points) const;
    /// The regular polygon against this window in its own frame.
    [[nodiscard]] ContainsRes Intersect3D(const Polygon& shape, PointArray* points) const;
    /// The rectangle against this window in its own frame.
    [[nodiscard]] ContainsRes Intersect3D(const Rectangle& shape, PointArray* points) const;
    /// The box against this window in its own frame.
    [[nodiscard]] ContainsRes Intersect3D(const Box& shape, PointArray* points) const;
    /// The elliptical arc against this window in its own frame.
    [[nodiscard]] ContainsRes Intersect3D(const EllipseArc& shape, PointArray* points) const;
    /// The ellipse against this window in its own frame.
    [[nodiscard]] ContainsRes Intersect3D(const Ellipse& shape, PointArray* points) const;
    /// The circle against this window in its own frame.
    [[nodiscard]] ContainsRes Intersect3D(const Circle& shape, PointArray* points) const;
    /// The arc against this window in its own frame.
    [[nodiscard]] ContainsRes Intersect3D(const Arc& shape, PointArray* points) const;
    /// `Intersect3D(shape, nullptr)`.
    [[nodiscard]] ContainsRes Contains3D(Point shape) const;
    /// `Intersect3D(shape, nullptr)`.
    [[nodiscard]] ContainsRes Contains3D(Line shape) const;
    /// `Intersect3D(shape, nullptr)`.
    [[nodiscard]] ContainsRes Contains3D(const PointArray& shape) const;
    /// `Intersect3D(shape, nullptr)`.
    [[nodiscard]] ContainsRes Contains3D(const Polygon& shape) const;
    /// `Intersect3D(shape, nullptr)`.
    [[nodiscard]] ContainsRes Contains3D(const Rectangle& shape) const;
    /// `Intersect3D(shape, nullptr)`.
    [[nodiscard]] ContainsRes Contains3D(const Box& shape) const;
    /// `Intersect3D(shape, nullptr)`.
    [[nodiscard]] ContainsRes Contains3D(const EllipseArc& shape) const;
    /// `Intersect3D(shape, nullptr)`.
    [[nodiscard]] ContainsRes Contains3D(const Ellipse& shape) const;
    /// `Intersect3D(shape, nullptr)`.
    [[nodiscard]] ContainsRes Contains3D(const Circle& shape) const;
    /// `Intersect3D(shape, nullptr)`.
    [[nodiscard]] ContainsRes Contains3D(const Arc& shape) const;

    /// Moves every point in the window (`InSide` or `OnLine`) by `moveVector`; true if any moved.
    bool StretchShape(PointArray& shape, Point moveVector) const;
    /// Moves the ends in the window by `moveVector`; true if any moved.
    bool StretchShape(Line& shape, Point moveVector) const;
    /// Moves a rectangle inside the window whole, or the sides whose corners are in it; false and
    /// unchanged when it lies outside or the window holds one corner or two diagonal ones.
    bool StretchShape(Rectangle& shape, Point moveVector) const;
    /// Which sides of `shape` stay when the window holds two or three of its corners (written only
    /// for the sides that move); false for none, one, four or two diagonal corners.
    [[nodiscard]] bool IsStretchRectangle(const Rectangle& shape, BaseSideWidth& baseSideWidth,
                                          BaseSideHeight& baseSideHeight) const;
    /// Whether exactly one end lies in the window; `directFlag` tells whether it is `s`.
    [[nodiscard]] bool StretchDirection(Point s, Point e, bool& directFlag) const;
    /// For each point, whether it lies in the window (`InSide` or `OnLine`).
    [[nodiscard]] std::vector<bool> GetIndexOfInsideEdgePoints(const PointArray& edgePoints) const;

    /// Whether two coplanar rectangles overlap or touch.
    [[nodiscard]] static bool IntersectsWith(const Rectangle& rectA, const Rectangle& rectB);
    /// Whether this rectangle and the coplanar `rect` overlap or touch.
    [[nodiscard]] bool IntersectsWith(const Rectangle& rect) const;
};

static_assert(std::is_trivially_copyable_v<Rectangle> && std::is_standard_layout_v<Rectangle>);

/// The members of `Rectangle::ContainsRes`.
template <>
struct EnumNames<Rectangle::ContainsRes> {
    static constexpr std::array<EnumName<Rectangle::ContainsRes>, 4> Values = {{
        {u"None", Rectangle::ContainsRes::None},
        {u"InSide", Rectangle::ContainsRes::InSide},
        {u"OutSide", Rectangle::ContainsRes::OutSide},
        {u"OnLine", Rectangle::ContainsRes::OnLine},
    }};
};

/// The members of `Rectangle::BaseSideWidth`.
template <>
struct EnumNames<Rectangle::BaseSideWidth> {
    static constexpr std::array<EnumName<Rectangle::BaseSideWidth>, 3> Values = {{
        {u"Right", Rectangle::BaseSideWidth::Right},
        {u"Left", Rectangle::BaseSideWidth::Left},
        {u"Keep", Rectangle::BaseSideWidth::Keep},
    }};
};

/// The members of `Rectangle::BaseSideHeight`.
template <>
struct EnumNames<Rectangle::BaseSideHeight> {
    static constexpr std::array<EnumName<Rectangle::BaseSideHeight>, 3> Values = {{
        {u"Top", Rectangle::BaseSideHeight::Top},
        {u"Bottom", Rectangle::BaseSideHeight::Bottom},
        {u"Keep", Rectangle::BaseSideHeight::Keep},
    }};
};

} // namespace Ostrel::Math
