#pragma once

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/Angle.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Plane.h"
#include "ostrel/math/vector/Point.h"

#include <optional>
#include <utility>
#include <vector>

namespace Ostrel::Math {
class Matrix;
struct Arc;
struct Circle;
struct Ellipse;
struct EllipseArc;
} // namespace Ostrel::Math

// Helpers that circles, arcs, ellipses and elliptical arcs share: each is a frame (centre, normal,
// angle-0 vector) with one radius or two semi-axes.
namespace Ostrel::Math::detail {

/// center + vector·(xRadius·cos t) + yVector·(yRadius·sin t), t = `eccentricAngle` in degrees.
[[nodiscard]] Point PointAtEccentric(Point center, Point vector, Point yVector, double xRadius,
                                     double yRadius, double eccentricAngle);

/// vector·(xRadius·cos t) + yVector·(yRadius·sin t), t = `eccentricRadian` in radians: the offset of
/// an ellipse point from its centre.
[[nodiscard]] Point EllipseOffset(Point vector, Point yVector, double xRadius, double yRadius,
                                  double eccentricRadian);

/// center + vector·(radius·cos angle) + yVector·(radius·sin angle), angle in degrees.
[[nodiscard]] Point PointAtAngle(Point center, Point vector, Point yVector, double radius, double angle);

/// center + r, then `steps` times r rotated by `stepAngle` about `normal` and center + r appended.
/// One rotation matrix is built and applied step by step, so the sequence is reproducible bit for bit.
[[nodiscard]] PointArray RotationSequence(Point center, Point normal, Point r, double stepAngle, int steps);

/// Throws `System::ArgumentOutOfRangeException(paramName)` when `count` is above the division limit.
void CheckDivideCount(double count, const char* paramName);

/// The crossings of the line sp–ep with the circle, in the circle's own frame (x along `vector`, y along
/// `normal` × `vector`, local z dropped); sp and ep are world points.
[[nodiscard]] PointArray LocalCrossPoints(Point center, Point normal, Point vector, double radius, Point sp,
                                          Point ep);

/// The crossings of the line sp–ep with the ellipse, in its own frame (x along `vector`, y along
/// `normal` × `vector`, local z dropped): the frame is squeezed along y by yRadius / xRadius into the
/// circle of radius xRadius, crossed, and stretched back. Points that do not come out finite (a zero
/// or non-finite semi-axis) are left out.
[[nodiscard]] PointArray LocalEllipseCrossPoints(Point center, Point normal, Point vector, double xRadius,
                                                 double yRadius, Point sp, Point ep);

/// A point of the circle's own frame mapped back to world coordinates.
[[nodiscard]] Point FromLocal(Point center, Point normal, Point vector, Point local);

/// The T-shaped mark of pattern 2: of the two axes, b the one with the smaller world-X share turned to
/// point up and a the other; the stem (t, c − b·h) with c = center − b·h/4 and t = c + b·h, then the
/// bar (t + a·h, t − a·h).
[[nodiscard]] std::vector<Line> TeeLines(Point center, Point xAxis, Point yAxis, double h);

/// Multiplies the frame's centre, normal and vector by `mat` (about the origin).
void RotateFrame(Point& center, Point& normal, Point& vector, const Matrix& mat);

/// Negates the flagged coordinates of the frame's centre, normal and vector.
void ReverseFrame(Point& center, Point& normal, Point& vector, bool x, bool y, bool z);

/// `angle` moved by whole turns onto the turn of the range starting at `start` in the direction of
/// `sweep` (upward for a sweep ≥ 0, downward for a negative one). An angle within `epsilon` before the
/// start stays where it is rather than going a whole turn on, so the start's own rounding noise still
/// counts as the start. NaN when `angle − start` is not finite. Reduced with `std::fmod`, so huge
/// angles cost no loop.
[[nodiscard]] double OntoTurn(double angle, double start, double sweep, double epsilon);

/// `angle` brought onto the turn of the range from `start` sweeping `sweep` (`OntoTurn` with
/// `epsilon`) and clamped to the end it lies beyond in the direction of travel; one within `epsilon`
/// before the start is the start. NaN when `angle − start` is not finite.
[[nodiscard]] double ClampOntoRange(double angle, double start, double sweep, double epsilon);

/// The start and non-negative width of the range from `start` sweeping `sweep`, the start reduced to
/// [0, 360): a negative sweep runs from its far end.
void NormalizeRange(double start, double sweep, double& s, double& width);

/// (start, sweep) pairs of angles.
using Pieces = std::vector<std::pair<double, double>>;

/// The pieces of a circle seen edge-on in plan that remain beyond the deleted part of its seeming
/// diameter, given the deletion ends' interpolaters t1, t2 along the radius at angle a0 (−1 to 1
/// across the diameter): the run beyond the larger one and the run beyond the smaller one, in that
/// order. Null when both ends lie beyond the same end of the diameter.
[[nodiscard]] std::optional<Pieces> DiameterPieces(double t1, double t2, double a0);

/// The angle of a deletion end seen from above when it lies on the curve in plan (the curve's point
/// at that angle within 0.001 of the end in plan), else null. `Curve` is a circle or an ellipse.
template <typename Curve>
[[nodiscard]] std::optional<double> RimAngle(const Curve& curve, Point end) {
    const double a = curve.GetAngle(Plane::Project(curve.Center, curve.Normal, end, Point::ZVector));
    if (!(curve.GetPointInCircumference(a) - end).IsNearXY()) {
        return std::nullopt;
    }
    return a;
}

/// A level curve is seen from above as a ring: the larger run between the deletion line's ends
/// remains (the run starting at the end's angle for exactly half a turn). Null when an end is off the
/// curve in plan.
template <typename Curve>
[[nodiscard]] std::optional<Pieces> LevelPieces(const Curve& curve, Line deleteLine) {
    const std::optional<double> aS = RimAngle(curve, deleteLine.S);
    if (!aS) {
        return std::nullopt;
    }
    const std::optional<double> aE = RimAngle(curve, deleteLine.E);
    if (!aE) {
        return std::nullopt;
    }
    const double s = Angle::Revise360(*aS - *aE);
    if (s < 180.0) {
        return Pieces{{Angle::Revise360(*aS), 360.0 - s}};
    }
    return Pieces{{Angle::Revise360(*aE), s}};
}

/// The (start, sweep) pieces of `circle` that remain after deleting the plan piece `deleteLine`, in
/// order; null when the line does not touch the circle as seen in plan. Circle and Arc build their
/// results from it.
[[nodiscard]] std::optional<Pieces> DeletionPieces(const Circle& circle, Line deleteLine);

/// The polar (start, sweep) pieces of `ellipse` that remain after deleting the plan piece
/// `deleteLine`, in order; null when the line does not touch the ellipse as seen in plan. Ellipse and
/// EllipseArc build their results from it.
[[nodiscard]] std::optional<Pieces> EllipseDeletionPieces(const Ellipse& ellipse, Line deleteLine);

/// The full ellipse of the elliptical arc.
[[nodiscard]] Ellipse FullEllipse(const EllipseArc& arc);

/// The circular arc on the elliptical arc's frame with its polar start and sweep (radius 1). Angle
/// tests and angular sets on polar angles are the same for both, so the elliptical arc asks its twin.
[[nodiscard]] Arc PolarTwin(const EllipseArc& arc);

/// The eccentric angle, in radians, of the direction at polar `angle` degrees:
/// atan2(sin θ·xRadius, cos θ·yRadius). The seeming points seen along that direction lie a quarter
/// turn either side of it.
[[nodiscard]] double SeemingEccentric(double xRadius, double yRadius, double angle);

} // namespace Ostrel::Math::detail
