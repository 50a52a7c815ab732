#pragma once

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/platform/drawing/RectangleF.h"

#include <cstdint>
#include <type_traits>

namespace Ostrel::Math {

class Matrix;

/// A regular polygon: corner i lies at the angle (360° / `Corners`)·i from `Vector`, counter-clockwise
/// about `Normal`, `Radius` from `Center`. Any integer index is accepted (corners repeat with period
/// `Corners`). `Normal` and `Vector` are expected to be unit length and perpendicular; nothing
/// normalises them.
struct Polygon {
    Point Center;             ///< Centre.
    Point Normal;             ///< Unit normal of the plane.
    Point Vector;             ///< Unit direction from the centre to corner 0.
    double Radius = 0.0;      ///< Circumradius.
    std::int32_t Corners = 0; ///< Number of corners.

    /// The most corners the members that list corners accept; more raise
    /// `System::ArgumentOutOfRangeException` before anything is allocated.
    static constexpr int MaximumCorners = 1 << 20;

    /// The all-zero polygon.
    constexpr Polygon() = default;
    /// The polygon with the given fields.
    constexpr Polygon(Point center, Point normal, Point vector, double radius, std::int32_t corners)
        : Center(center), Normal(normal), Vector(vector), Radius(radius), Corners(corners) {}

    /// `Normal` × `Vector`.
    [[nodiscard]] Point YVector() const;
    /// Corner `index`.
    [[nodiscard]] Point Edge(int index) const;
    /// The side from corner `index` to corner `index` + 1; an index ≥ `Corners` is replaced by 0.
    [[nodiscard]] Line EdgeLine(int index) const;
    /// 2·R·sin(π / `Corners`).
    [[nodiscard]] double SideLength() const;
    /// 2·R·cos(π / `Corners`); 0 when `Corners` is 0.
    [[nodiscard]] double IncircleDiameter() const;
    /// Sets `Radius` so that the incircle has diameter `value`; nothing below three corners.
    void SetIncircleDiameter(double value);
    /// A new list of corners 0 … `Corners` − 1 (raises above `MaximumCorners`).
    [[nodiscard]] PointArray GetEdgePointArray() const;
    /// The nearest point of the outline (the earlier side on a tie); the zero point without corners
    /// (raises above `MaximumCorners`).
    [[nodiscard]] Point Project(Point point) const;
    /// `point` moved along `vector` into the plane, then `Project(point)`.
    [[nodiscard]] Point Project(Point point, Point vector) const;
    /// The plan extent of the corners, each narrowed to single precision.
    [[nodiscard]] System::Drawing::RectangleF GetRangeOnXY() const;
    /// The apparent width line seen across direction `angle` (degrees in the polygon's frame).
    [[nodiscard]] Line GetSeemingLine(double angle) const;
    /// `GetSeemingLine` of the angle of `Center` + `vecotr` in the polygon's frame.
    [[nodiscard]] Line GetSeemingLine(Point vecotr) const;
    /// `GetSeemingLine` of world Z.
    [[nodiscard]] Line GetSeemingLineXY() const;
    /// The half outline between the two seeming corners for world Z (raises above `MaximumCorners`).
    [[nodiscard]] PointArray GetSeemingPolylineXY() const;
    /// Whether frames (component-wise), radii (within `epsilon`) and corner counts agree.
    [[nodiscard]] bool IsNear(const Polygon& polygon, double epsilon) const;
    /// `inradius` / cos(π / `corners`); 0 below three corners.
    [[nodiscard]] static double GetCircumradius(int corners, double inradius);
    /// cos(π / `corners`)·`circumradius`; 0 below three corners.
    [[nodiscard]] static double GetInradius(int corners, double circumradius);

    /// Adds `vector` to the centre.
    void Move(Point vector);
    /// Adds `vector` to the centre.
    Polygon& operator+=(Point vector);
    /// Multiplies `Center`, `Normal` and `Vector` by `mat` (about the origin).
    void Rotate(const Matrix& mat);
    /// Multiplies `Center`, `Normal` and `Vector` by `mat` (about the origin).
    Polygon& operator*=(const Matrix& mat);
    /// Scales the centre and the radius by `scale` (about the origin).
    void Scale(double scale);
    /// Scales the centre and the radius by `scale` (about the origin).
    Polygon& operator*=(double scale);
    /// Negates the flagged coordinates of `Center`, `Normal` and `Vector`.
    void Reverse(bool x, bool y, bool z);
};

static_assert(std::is_trivially_copyable_v<Polygon> && std::is_standard_layout_v<Polygon>);

} // namespace Ostrel::Math
