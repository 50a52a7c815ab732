#pragma once

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/platform/drawing/Point.h"
#include "ostrel/platform/drawing/RectangleF.h"

#include <array>
#include <type_traits>

namespace Ostrel::Math {

class Matrix;

/// A triangle stored as a base corner and two corners in a local frame: corner 0 is `BasePoint`,
/// corner 1 is `BasePoint` + `Vector`·`OffsetX2` + `YVector()`·`OffsetY2`, corner 2 likewise with the
/// third offsets. The all-zero triangle is the empty one (its zero `Normal` marks it). `Normal` and
/// `Vector` are expected to be unit length and perpendicular; nothing normalises them.
struct Triangle {
    Point BasePoint;       ///< Corner 0.
    Point Vector;          ///< Unit local X axis.
    Point Normal;          ///< Unit normal.
    double OffsetX2 = 0.0; ///< Corner 1, local x.
    double OffsetY2 = 0.0; ///< Corner 1, local y.
    double OffsetX3 = 0.0; ///< Corner 2, local x.
    double OffsetY3 = 0.0; ///< Corner 2, local y.

    /// The empty triangle.
    constexpr Triangle() = default;

    /// `Normal` × `Vector`: the local Y axis.
    [[nodiscard]] Point YVector() const;
    /// Corner `index` (0, 1 or 2; any other index gives `BasePoint`).
    [[nodiscard]] Point Edge(int index) const;
    /// Corner `index`, as `Edge`.
    [[nodiscard]] Point Item(int index) const;
    /// The side from corner `index` to corner `index` + 1 (side 2 ends at corner 0).
    [[nodiscard]] Line EdgeLine(int index) const;
    /// Whether corners 0, 1, 2 run clockwise in the local frame.
    [[nodiscard]] bool Clockwise() const;

    // Setting the corners.

    /// Sets the triangle from three corners with `Normal` along (p1 − p2) × (p2 − p3) and a level
    /// `Vector`; false, the triangle unchanged, when the corners are collinear or coincide.
    [[nodiscard]] bool SetPoint(Point point1, Point point2, Point point3);
    /// `SetPoint` of the three points; false unless the list holds exactly three.
    [[nodiscard]] bool SetPoint(const PointArray& points);
    /// Sets the triangle with the given axes; the offsets are the corners' components along them.
    void SetPoint(Point vector, Point normal, Point point1, Point point2, Point point3);
    /// Replaces corner `index` (0, 1 or 2; others change nothing), keeping the axes.
    void SetPoint(int index, Point setPoint);
    /// Moves one corner by (moveX, moveY) in local coordinates, the others staying.
    void MovePoint(int index, double moveX, double moveY);

    // Corners as lists.

    /// The three corners.
    [[nodiscard]] std::array<Point, 3> GetEdges() const;
    /// A new list of the three corners.
    [[nodiscard]] PointArray GetEdgePointArray() const;
    /// The corners' X and Y narrowed to single precision, then rounded to the nearest integers.
    [[nodiscard]] std::array<System::Drawing::Point, 3> GetEdgeSystemPointArray() const;
    /// The plan extent of the corners.
    [[nodiscard]] System::Drawing::RectangleF GetBoundingRectangleF() const;

    // Tests.

    /// Whether `pt` lies in the triangle p1 p2 p3 in 3D: on a side (0.001), or inside and within 0.001
    /// of its plane. The test compares distances, so it holds at every scale and orientation; three
    /// corners that coincide (0.001) or lie on one line contain only the points of their sides.
    [[nodiscard]] static bool Contains(Point p1, Point p2, Point p3, Point pt);
    /// Whether `pt` lies in this triangle.
    [[nodiscard]] bool Contains(Point pt) const;
    /// The plan crossings (0, 1 or 2) of the segment sp–ep with the sides, sorted along it, each once.
    [[nodiscard]] static PointArray GetCrossPointXY(Point p1, Point p2, Point p3, Point sp, Point ep);
    /// The plan crossings of the segment sp–ep with this triangle's sides.
    [[nodiscard]] PointArray GetCrossPointXY(Point sp, Point ep) const;
    /// Whether the frames differ by less than `epsilon` in every component and the offsets are near.
    [[nodiscard]] bool IsNear(const Triangle& triangle, double epsilon) const;

    // Changes in place.

    /// Adds `vector` to `BasePoint`.
    void Move(Point vector);
    /// Adds `vector` to `BasePoint`.
    Triangle& operator+=(Point vector);
    /// Multiplies `BasePoint`, `Normal` and `Vector` by `mat` (about the origin).
    void Rotate(const Matrix& mat);
    /// Multiplies `BasePoint`, `Normal` and `Vector` by `mat` (about the origin).
    Triangle& operator*=(const Matrix& mat);
    /// Scales `BasePoint` and the four offsets by `scale` (about the origin).
    void Scale(double scale);
    /// Scales `BasePoint` and the four offsets by `scale` (about the origin).
    Triangle& operator*=(double scale);
    /// Mirrors the flagged coordinates; for an odd number of flags the y offsets turn over too, so
    /// every corner lands on its mirror image.
    void Reverse(bool x, bool y, bool z);
};

static_assert(std::is_trivially_copyable_v<Triangle> && std::is_standard_layout_v<Triangle>);

} // namespace Ostrel::Math
