#pragma once

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/platform/drawing/RectangleF.h"

#include <array>
#include <span>
#include <type_traits>

namespace Ostrel::Math {

class Matrix;

/// An oriented rectangular solid: the base rectangle (`Center`, `Normal`, `Vector`, `Width`, `Height`)
/// lifted by `Depth` along `Normal`.
///
/// In local coordinates (x along `Vector`, y along `YVector()` = `Normal` × `Vector`, z along
/// `Normal`, origin `Center`) the solid is |x| ≤ W/2, |y| ≤ H/2, 0 ≤ z ≤ D. Corners 0–3 are the base
/// counter-clockwise from (+, +), corners 4–7 the same above them; faces 0 top, 1 base, 2 +y, 3 −x,
/// 4 −y, 5 +x, with outward normals. The axes are used as given; nothing normalises them.
struct Box {
    Point Center;        ///< Centre of the base face (not of the solid).
    Point Normal;        ///< Unit vector from the base face to the top face.
    Point Vector;        ///< Unit width direction, perpendicular to `Normal`.
    double Width = 0.0;  ///< Extent along `Vector`, centred on `Center`.
    double Height = 0.0; ///< Extent along `YVector()`, centred on `Center`.
    double Depth = 0.0;  ///< Extent along `Normal`, from the base (0) to the top.

    /// The all-zero box.
    constexpr Box() = default;
    /// The box with the given fields.
    constexpr Box(Point center, Point normal, Point vector, double width, double height, double depth)
        : Center(center), Normal(normal), Vector(vector), Width(width), Height(height), Depth(depth) {}

    // Derived geometry.

    /// `Normal` × `Vector`.
    [[nodiscard]] Point YVector() const;
    /// The centre of the solid, `Center` + `Normal`·`Depth`/2.
    [[nodiscard]] Point Median() const;
    /// The greatest Z of the eight corners.
    [[nodiscard]] double UpperHeight() const;
    /// The smallest Z of the eight corners.
    [[nodiscard]] double LowerHeight() const;
    /// Corner `index` (0–7; any other index gives corner 0).
    [[nodiscard]] Point Edge(int index) const;
    /// Edge line `index` (0–11: base ring, top ring, uprights); `Line::Empty` for any other.
    [[nodiscard]] Line EdgeLine(int index) const;
    /// Face `index` (0–5) as a rectangle; the all-zero rectangle for any other.
    [[nodiscard]] Rectangle Plane(int index) const;
    /// The centre of face `index`; the zero point for any other.
    [[nodiscard]] Point PlaneCenter(int index) const;
    /// The outward normal of face `index`; the zero vector for any other.
    [[nodiscard]] Point PlaneNormal(int index) const;
    /// From `PlaneCenter(3)` to `PlaneCenter(5)`, through `Median()` along `Vector`.
    [[nodiscard]] Line CenterLineOfVector() const;
    /// `CenterLineOfVector()` moved up to the top face.
    [[nodiscard]] Line CenterLineOfUpperVector() const;
    /// `CenterLineOfVector()` moved down to the base.
    [[nodiscard]] Line CenterLineOfLowerVector() const;
    /// From `PlaneCenter(2)` to `PlaneCenter(4)` (along −`YVector()`).
    [[nodiscard]] Line CenterLineOfYVector() const;
    /// From `PlaneCenter(0)` down to `PlaneCenter(1)`.
    [[nodiscard]] Line CenterLineOfNormal() const;
    /// The section at half depth (face 0 moved down by `Depth`/2).
    [[nodiscard]] Rectangle CentralPlaneByVectorNormal() const;
    /// The section through `Median()` with normal `YVector()`.
    [[nodiscard]] Rectangle CentralPlaneByVectorYVector() const;
    /// The cross-section through `Median()` with normal `Vector`.
    [[nodiscard]] Rectangle CentralPlaneByYVectorVector() const;

    // Queries.

    /// Whether `Normal` is exactly zero.
    [[nodiscard]] bool IsInvalid() const;
    /// Whether the three sizes are all exactly zero.
    [[nodiscard]] bool IsEmpty() const;
    /// A new list of the eight corners in order.
    [[nodiscard]] PointArray GetEdges() const;
    /// The plan extent of the eight corners, each narrowed to single precision.
    [[nodiscard]] System::Drawing::RectangleF GetRangeOnXY() const;
    /// Whether `point` lies in the solid with 0.001 of slack on every face; false for NaN.
    [[nodiscard]] bool Contains(Point point) const;
    /// A new list of the points `Contains` rejects, in order.
    [[nodiscard]] PointArray GetOutSidePoints(const PointArray& points) const;
    /// The points (0, 1 or 2) where the line through `point` along `vector` meets the faces.
    [[nodiscard]] PointArray GetCrossPoints(Point point, Point vector) const;
    /// Whether the segment crosses a face or its midpoint is inside.
    [[nodiscard]] bool IsOverlap(Line line) const;
    /// Whether the two solids overlap.
    [[nodiscard]] bool IsOverlap(const Box& box) const;
    /// The face whose outward normal is most along `vector` (the first on a tie).
    [[nodiscard]] Rectangle GetRectangle(Point vector) const;
    /// The same solid labelled so that its top face is the face most facing `normal`.
    [[nodiscard]] Box GetSameBox(Point normal) const;
    /// `GetSameBox(normal)` with `Vector` the in-plane axis most along `vector`.
    [[nodiscard]] Box GetSameBox(Point normal, Point vector) const;
    /// `GetSameBox(normal)` with `Vector` along the longer side.
    [[nodiscard]] Box GetSameBoxforBeamCase(Point normal) const;
    /// Whether both values describe the same solid whatever their axis labels (0.001).
    [[nodiscard]] bool IsSameBox(const Box& box) const;
    /// `Center`, `Normal`, `Vector` (X, Y, Z each), `Width`, `Height`, `Depth`.
    [[nodiscard]] std::array<double, 12> GetData() const;
    /// Reads the twelve values of `GetData`; false (unchanged) for fewer than 12.
    [[nodiscard]] bool SetData(std::span<const double> data);
    /// The box whose eight corners are `vertexPoints` (0.001), in any orientation and with equal sizes
    /// too; false, `result` unwritten, unless there are exactly eight points and each is a distinct
    /// corner of the box found.
    [[nodiscard]] static bool TryCreateBoxFrom8Vertex(std::span<const Point> vertexPoints, Box& result);

    // Changes in place.

    /// Adds `vector` to the centre.
    void Move(Point vector);
    /// Adds `vector` to the centre.
    Box& operator+=(Point vector);
    /// Multiplies `Center`, `Normal` and `Vector` by `mat` (about the origin).
    void Rotate(const Matrix& mat);
    /// Multiplies `Center`, `Normal` and `Vector` by `mat` (about the origin).
    Box& operator*=(const Matrix& mat);
    /// Scales the centre and the three sizes by `scale` (about the origin).
    void Scale(double scale);
    /// Scales the centre and the three sizes by `scale` (about the origin).
    Box& operator*=(double scale);
    /// Adds w, h and d to the sizes; `Center` stays, so depth grows upwards only.
    void Inflate(double w, double h, double d);
    /// Adds `value` to all three sizes.
    void Inflate(double value);
    /// Negates the flagged coordinates of `Center`, `Normal` and `Vector`.
    void Reverse(bool x, bool y, bool z);
    /// Grows the box just enough to contain `point`, keeping its axes.
    void ExpandArea(Point point);
    /// `ExpandArea` of each point in order.
    void ExpandArea(const PointArray& points);
    /// `ExpandArea` of each corner of `box`.
    void ExpandArea(const Box& box);

    /// Whether all six fields are exactly equal.
    friend bool operator==(const Box& a, const Box& b) = default;
};

static_assert(std::is_trivially_copyable_v<Box> && std::is_standard_layout_v<Box>);

} // namespace Ostrel::Math
