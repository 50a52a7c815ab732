#pragma once

#include "ostrel/math/vector/Point.h"
#include "ostrel/platform/drawing/RectangleF.h"

#include <optional>
#include <type_traits>
#include <vector>

namespace Ostrel::Math {

class Matrix;
class PointArray;

/// The straight segment from `S` to `E` in 3D.
///
/// The parameter t (`interpolater`) maps to S + (E − S)·t: 0 is `S`, 1 is `E`, and
/// values outside [0, 1] name points of the infinite line. `S` may equal `E`; every
/// member says what a zero-length segment gives. Members ending in XY work on the
/// plan projection and return points on the 3D segment's line with Z interpolated
/// along it. Near tests are strict, absolute and per component; the default
/// tolerance is 0.001. Angles are in degrees.
struct Line {
    Point S; ///< Start point.
    Point E; ///< End point.

    /// The segment (0,0,0)–(0,0,0).
    constexpr Line() = default;
    /// The segment from `s` to `e`.
    constexpr Line(Point s, Point e) : S(s), E(e) {}

    static const Line Empty; ///< The segment (0,0,0)–(0,0,0).

    /// Assigns both ends.
    void Set(Point s, Point e);

    // Properties and measures.

    /// (S + E)·0.5.
    [[nodiscard]] Point Middle() const;
    /// The unit vector of E − S; (0, 0, 0) when E − S has length exactly 0.
    [[nodiscard]] Point Vector() const;
    /// Whether both ends are exactly (0, 0, 0).
    [[nodiscard]] bool IsEmpty() const;
    /// The 3D length.
    [[nodiscard]] double Length() const;
    /// The plan length.
    [[nodiscard]] double LengthXY() const;
    /// The plan length after mapping both ends by `toPlane`.
    [[nodiscard]] double LengthXY(const Matrix& toPlane) const;
    /// The plan direction of E − S, atan2(ΔY, ΔX), in (−180, 180].
    [[nodiscard]] double AngleXY() const;
    /// Whether `Length()` is below `epsilon` (0 asks for exactly 0).
    [[nodiscard]] bool IsZeroLength(double epsilon) const;
    /// Whether `Length()` is below 0.001.
    [[nodiscard]] bool IsZeroLength() const;
    /// Whether `LengthXY()` is below 0.001.
    [[nodiscard]] bool IsZeroLengthXY() const;
    /// The plan bounding rectangle in single precision.
    [[nodiscard]] System::Drawing::RectangleF GetRangeOnXY() const;

    // Changes in place.

    /// Re-centres the segment on its middle with length `length`; a negative length
    /// reverses it, and a zero-length segment collapses onto its middle.
    void Extends(double length);
    /// Exchanges `S` and `E`.
    void Swap();
    /// Adds `vector` to both ends.
    void Move(Point vector);
    /// Adds `vector` to both ends.
    Line& operator+=(Point vector);
    /// Subtracts `vector` from both ends.
    Line& operator-=(Point vector);
    /// Replaces each end by `mat.MultiplyTo(end)`.
    void Rotate(const Matrix& mat);
    /// Replaces each end by `mat.MultiplyTo(end)`.
    void Transform(const Matrix& mat);
    /// Replaces each end by `mat.MultiplyTo(end)`.
    Line& operator*=(const Matrix& mat);
    /// A copy with each end mapped by `mat`.
    friend Line operator*(Line line, const Matrix& mat);
    /// Multiplies both ends by `scale` (about the origin).
    void Scale(double scale);
    /// Multiplies both ends by `scale` (about the origin).
    Line& operator*=(double scale);
    /// Negates the flagged coordinates of both ends.
    void Reverse(bool x, bool y, bool z);
    /// Rotates both ends by `angle` degrees about the world X axis.
    void RotateX(double angle);
    /// Rotates both ends by `angle` degrees about the world Y axis.
    void RotateY(double angle);
    /// Rotates both ends by `angle` degrees about the world Z axis.
    void RotateZ(double angle);

    // Interpolation and comparison.

    /// S + (E − S)·interpolater, unclamped.
    [[nodiscard]] Point Lerp(double interpolater) const;
    /// s + (e − s)·interpolater, unclamped.
    [[nodiscard]] static Point Lerp(Point s, Point e, double interpolater);
    /// Whether S is near S and E near E (per component, 0.001); a reversed copy is not near.
    [[nodiscard]] static bool IsNear(Line line1, Line line2);
    /// Whether `line` is near this segment, end by end.
    [[nodiscard]] bool IsNear(Line line) const;
    /// `IsNear` with all four Z values set to 0.
    [[nodiscard]] static bool IsNearXY(Line line1, Line line2);
    /// `IsNearXY` against this segment.
    [[nodiscard]] bool IsNearXY(Line line) const;
    /// Exact equality of both ends.
    friend constexpr bool operator==(Line a, Line b) { return a.S == b.S && a.E == b.E; }

    // Distances and projections.

    /// The shortest distance between the segments s1–e1 and s2–e2 (either may have zero length).
    [[nodiscard]] static double Distance(Point s1, Point e1, Point s2, Point e2);
    /// The shortest distance between this segment and `line`.
    [[nodiscard]] double Distance(Line line) const;
    /// The shortest distance between this segment and the segment s–e.
    [[nodiscard]] double Distance(Point s, Point e) const;
    /// The distance of `point` from the infinite line through s and e, |(e − s) × (point − s)| / |e − s|;
    /// |point − s| when s equals e (or lies closer than about 1e-154, where the squared length
    /// underflows). Every on-line test of the library measures with it.
    [[nodiscard]] static double Distance(Point s, Point e, Point point);
    /// The distance of `point` from this segment's infinite line.
    [[nodiscard]] double Distance(Point point) const;
    /// `Distance(s, e, point)` in plan (Z ignored).
    [[nodiscard]] static double DistanceXY(Point s, Point e, Point point);
    /// The plan distance of `point` from this segment's infinite line.
    [[nodiscard]] double DistanceXY(Point point) const;

    /// The parameter of the perpendicular foot of `point` on the infinite line; 0 when s equals e.
    [[nodiscard]] static double GetProjectInterpolater(Point s, Point e, Point point);
    /// The parameter of the perpendicular foot of `point` on this segment's line.
    [[nodiscard]] double GetProjectInterpolater(Point point) const;
    /// `GetProjectInterpolater` in plan; 0 when s and e coincide in plan.
    [[nodiscard]] static double GetProjectInterpolaterXY(Point s, Point e, Point point);
    /// The plan parameter of `point` on this segment's line.
    [[nodiscard]] double GetProjectInterpolaterXY(Point point) const;

    /// The perpendicular foot of `point` on the infinite line (unclamped).
    [[nodiscard]] static Point Project(Point s, Point e, Point point);
    /// The perpendicular foot of `point` on this segment's line (unclamped).
    [[nodiscard]] Point Project(Point point) const;
    /// The point of the line s–e that `point` covers as seen through `mat` (projection along the
    /// direction `mat` maps onto Z), in untransformed coordinates.
    [[nodiscard]] static Point Project(const Matrix& mat, Point s, Point e, Point point);
    /// The point of the 3D line s–e at the plan parameter of `point` (Z interpolated).
    [[nodiscard]] static Point ProjectXY(Point s, Point e, Point point);
    /// The point of this segment's line at the plan parameter of `point`.
    [[nodiscard]] Point ProjectXY(Point point) const;
    /// The point of the line s–e at the plan parameter of the three points mapped by `toPlane`,
    /// in untransformed coordinates.
    [[nodiscard]] static Point ProjectXY(Point s, Point e, Point point, const Matrix& toPlane);
    /// `ProjectXY(S, E, point, toPlane)`.
    [[nodiscard]] Point ProjectXY(Point point, const Matrix& toPlane) const;
    /// A new list of the plan projections of `points`, in order; null gives an empty list.
    /// Include "ostrel/math/collection/PointArray.h" to call it.
    [[nodiscard]] static PointArray ProjectXY(Point s, Point e, const PointArray* points);
    /// The plan projections of `points` on this segment's line; null gives an empty list.
    [[nodiscard]] PointArray ProjectXY(const PointArray* points) const;
    /// The perpendicular foot clamped to the segment (s for t ≤ 0, e for t ≥ 1).
    [[nodiscard]] static Point ProjectOnSegment(Point s, Point e, Point point);
    /// The perpendicular foot of `point` clamped to this segment.
    [[nodiscard]] Point ProjectOnSegment(Point point) const;
    /// `ProjectXY` clamped to the segment (s for t ≤ 0, e for t ≥ 1).
    [[nodiscard]] static Point ProjectXYOnSegment(Point s, Point e, Point point);
    /// `ProjectXY` of `point` clamped to this segment.
    [[nodiscard]] Point ProjectXYOnSegment(Point point) const;

    // Intersections.

    /// The common perpendicular of the infinite lines s1–e1 and s2–e2: `outline` runs from the point of
    /// line 1 nearest line 2 to the point of line 2 nearest line 1. False, `outline` untouched, for a
    /// segment shorter than about 1e-154 (a zero-length one among them) or lines parallel within 0.001
    /// (|u1 × u2| of the unit directions).
    [[nodiscard]] static bool GetCrossPoint(Point s1, Point e1, Point s2, Point e2, Line& outline);
    /// `GetCrossPoint` with this segment as line 1.
    [[nodiscard]] bool GetCrossPoint(Line line, Line& outline) const;
    /// `GetCrossPoint` of this segment and the line s1–e1.
    [[nodiscard]] bool GetCrossPoint(Point s1, Point e1, Line& outline) const;
    /// The plan crossing of the infinite lines s1–e1 and s2–e2; only X and Y of `crossPoint` are
    /// written, on success. False only for exactly parallel lines (a line without plan extent among
    /// them), and with `checkParallel` also when `Point::IsParallelXY(e1 − s1, e2 − s2)` holds.
    [[nodiscard]] static bool GetCrossPointXY(Point s1, Point e1, Point s2, Point e2, bool checkParallel,
                                              Point& crossPoint);
    /// `GetCrossPointXY` with `checkParallel` false.
    [[nodiscard]] static bool GetCrossPointXY(Point s1, Point e1, Point s2, Point e2, Point& crossPoint);
    /// `GetCrossPointXY` of this segment's line and `line`'s.
    [[nodiscard]] bool GetCrossPointXY(Line line, Point& crossPoint) const;
    /// `GetCrossPointXY` of this segment's line and the line s1–e1.
    [[nodiscard]] bool GetCrossPointXY(Point s1, Point e1, Point& crossPoint) const;
    /// The plan crossing that lies on both segments (`IsOnLineXY`, 0.001); without `edgeIncluded` a
    /// crossing near any end point is refused. `crossPoint` is written whenever the lines cross.
    [[nodiscard]] static bool GetCrossPointOnSegmentXY(Point s1, Point e1, Point s2, Point e2,
                                                       Point& crossPoint, bool edgeIncluded);
    /// Where the plan line through `p` along `v` meets the segment s–e, with Z interpolated along the
    /// segment; a hit beyond an end counts only within 0.001 of it. `point` is written on success.
    [[nodiscard]] static bool GetProjectPointOnSegmentInXY(Point s, Point e, Point p, Point v, Point& point);
    /// The exact part of this segment inside the plan rectangle `range`, edges included. A segment
    /// wholly inside (up to the range's single-precision resolution) comes back unchanged, Z included.
    /// A clipped one has Z = 0 and its ends ordered by the side they lie on (left, right, top = largest
    /// Y, bottom), not along the segment; a line that only passes through a corner gives a zero-length
    /// segment there. False for no contact, a contact of the segment's extent in a single point, or a
    /// segment shorter than 0.001 in X and Y that is not inside; `outline` is then untouched.
    [[nodiscard]] bool GetClipLineXY(System::Drawing::RectangleF range, Line& outline) const;

    // On-line tests.

    /// Whether `p` lies on the segment s–e within `epsilon`; `interpolater` is −1 when it is off the
    /// line, exactly 0 or 1 at an end, else the projection parameter.
    [[nodiscard]] static bool IsOnLine(Point s, Point e, Point p, double epsilon, double& interpolater);
    /// Whether `p` lies on the segment s–e within `epsilon`.
    [[nodiscard]] static bool IsOnLine(Point s, Point e, Point p, double epsilon);
    /// Whether `p` lies on the segment s–e within 0.001.
    [[nodiscard]] static bool IsOnLine(Point s, Point e, Point p);
    /// Whether `p` lies on this segment within `epsilon`.
    [[nodiscard]] bool IsOnLine(Point p, double epsilon) const;
    /// Whether `p` lies on this segment within 0.001.
    [[nodiscard]] bool IsOnLine(Point p) const;
    /// `IsOnLine` with the Z of all three points set to 0.
    [[nodiscard]] static bool IsOnLineXY(Point s, Point e, Point p, double epsilon);
    /// `IsOnLineXY` within 0.001.
    [[nodiscard]] static bool IsOnLineXY(Point s, Point e, Point p);
    /// Whether `p` lies on this segment in plan within `epsilon`.
    [[nodiscard]] bool IsOnLineXY(Point p, double epsilon) const;
    /// Whether `p` lies on this segment in plan within 0.001.
    [[nodiscard]] bool IsOnLineXY(Point p) const;
    /// `IsOnLine` (0.001) excluding points near either end.
    [[nodiscard]] static bool IsOnLineExclusionEdge(Point s, Point e, Point p);
    /// `IsOnLineExclusionEdge` on this segment.
    [[nodiscard]] bool IsOnLineExclusionEdge(Point p) const;
    /// `IsOnLineXY` (0.001) excluding points near either end in plan.
    [[nodiscard]] static bool IsOnLineXYExclusionEdge(Point s, Point e, Point p);
    /// `IsOnLineXYExclusionEdge` on this segment.
    [[nodiscard]] bool IsOnLineXYExclusionEdge(Point p) const;
    /// Whether both ends of `line` lie within 0.001 of this segment's infinite line in plan.
    [[nodiscard]] bool IsSameBorderlineXY(Line line) const;

    // Collinear overlap.

    /// Whether the segments are collinear (0.001) and overlap by more than 0.001; segments that only
    /// touch end to end do not.
    [[nodiscard]] static bool IsCrossOverLine(Point s0, Point e0, Point s1, Point e1);
    /// `IsCrossOverLine` of this segment and `line`.
    [[nodiscard]] bool IsCrossOverLine(Line line) const;
    /// The common part of two overlapping collinear segments, running along segment 0; `retLine` is
    /// `Empty` when they do not overlap.
    [[nodiscard]] static bool GetOverlapLine(Point s0, Point e0, Point s1, Point e1, Line& retLine);
    /// `GetOverlapLine` of this segment and `line`.
    [[nodiscard]] bool GetOverlapLine(Line line, Line& retLine) const;
    /// `GetOverlapLine` of this segment and the segment s–e.
    [[nodiscard]] bool GetOverlapLine(Point s, Point e, Line& retLine) const;
    /// The span covering both segments along segment 0's direction.
    [[nodiscard]] static Line GetLongestLine(Point s0, Point e0, Point s1, Point e1);
    /// The span covering this segment and `line` projected onto its line.
    [[nodiscard]] Line GetLongestLine(Line line) const;
    /// `GetLongestLine` when s1 and e1 lie on segment 0's infinite line (0.001), else `Empty`.
    [[nodiscard]] static Line GetCrossOverLine(Point s0, Point e0, Point s1, Point e1);
    /// `GetCrossOverLine`, retried with the segments exchanged when it gives `Empty`.
    [[nodiscard]] static Line GetCrossOverLine2(Point s0, Point e0, Point s1, Point e1);
    /// The length of `GetCrossOverLine` (0 for `Empty`).
    [[nodiscard]] static double GetCrossOverLength(Point s0, Point e0, Point s1, Point e1);
    /// The pieces of this segment left after removing the collinear plan piece `deleteLine`, ordered
    /// from S to E with Z interpolated; empty when all is removed, null when `deleteLine` is off this
    /// segment's line or does not overlap it.
    [[nodiscard]] std::optional<std::vector<Line>> PartialDeletionXY(Line deleteLine) const;
};

inline constexpr Line Line::Empty{};

static_assert(std::is_trivially_copyable_v<Line> && std::is_standard_layout_v<Line>);

} // namespace Ostrel::Math
