#pragma once

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/vector/Point.h"

#include <optional>
#include <utility>
#include <vector>

namespace Ostrel::Math {
class Matrix;
struct Circle;
struct Line;
} // namespace Ostrel::Math

// Helpers that Circle and Arc share: both are a frame (centre, normal, angle-0 vector) with a radius.
namespace Ostrel::Math::detail {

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

/// A point of the circle's own frame mapped back to world coordinates.
[[nodiscard]] Point FromLocal(Point center, Point normal, Point vector, Point local);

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

/// The start and non-negative width of the range from `start` sweeping `sweep`, the start reduced to
/// [0, 360): a negative sweep runs from its far end.
void NormalizeRange(double start, double sweep, double& s, double& width);

/// The (start, sweep) pieces of `circle` that remain after deleting the plan piece `deleteLine`, in
/// order; null when the line does not touch the circle as seen in plan. Circle and Arc build their
/// results from it.
[[nodiscard]] std::optional<std::vector<std::pair<double, double>>> DeletionPieces(const Circle& circle,
                                                                                   Line deleteLine);

} // namespace Ostrel::Math::detail
