#pragma once

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/DivideSetting.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/platform/drawing/RectangleF.h"

#include <type_traits>
#include <vector>

namespace Ostrel::Math {

struct Arc;
class Matrix;

/// A cubic Bezier curve in 3D: B(t) = (1 − t)³·S + 3t(1 − t)²·C1 + 3t²(1 − t)·C2 + t³·E for the
/// parameter t (`interpolater`) in [0, 1].
///
/// Several members work on the chord polyline of 24 spans, the points B(k/24): a position u along
/// chord k (k = 1 … 24) is the curve parameter (k − 1)/24 + u/24. No member raises an error.
struct Bezier {
    Point S;  ///< Start point (control point 0).
    Point E;  ///< End point (control point 3).
    Point C1; ///< First inner control point (control point 1).
    Point C2; ///< Second inner control point (control point 2).

    static constexpr int DivideMaxCount = 24; ///< The largest division count, and the chord count.
    static constexpr int DivideMinCount = 4;  ///< The smallest division count.

    /// The all-zero curve.
    constexpr Bezier() = default;
    /// The curve from `s` to `e` with inner control points `c1` and `c2`.
    constexpr Bezier(Point s, Point e, Point c1, Point c2) : S(s), E(e), C1(c1), C2(c2) {}

    // Evaluation.

    /// B(t).
    [[nodiscard]] Point Lerp(double interpolater) const;
    /// `Lerp(0.5)`.
    [[nodiscard]] Point Middle() const { return Lerp(0.5); }
    /// The unit vector of B′(t); (0, 0, 0) where B′(t) is exactly zero.
    [[nodiscard]] Point Tangent(double interpolater) const;

    // Division.

    /// The span count for a polyline: the curve taken as a half circle as long as its control polygon
    /// (`Calc::GetDivideCount` over 180°), clamped to [4, 24]; null means the default setting.
    [[nodiscard]] int GetDivideCount(const DivideSetting* divideSetting = nullptr) const;
    /// `S`, `Lerp(1/count)`, …, `E` (count + 1 points); just `S` and `E` for count ≤ 1.
    [[nodiscard]] PointArray Divide(int count) const;

    // Projection and crossings in plan.

    /// The parameter of the curve point nearest to `point` in plan, searched along the 24 chords.
    [[nodiscard]] double GetProjectInterpolaterXY(Point point) const;
    /// `Lerp(GetProjectInterpolaterXY(point))`.
    [[nodiscard]] Point ProjectXY(Point point) const;
    /// The curve points where the chords cross the infinite line sp–ep in plan (a crossing at a chord
    /// joint may be listed twice).
    [[nodiscard]] PointArray GetCrossPointXY(Point sp, Point ep) const;
    /// The parameters where the curve crosses the infinite line sp–ep in plan, from the cubic equation
    /// of the curve's offset from the line: unsorted, a tangent contact listed twice. A root just
    /// outside [0, 1] whose point is within `epsilon` of an end point in plan is taken as that end.
    ///
    /// Roots come from Cardano's formula (the complex cube roots of conjugate terms when the three
    /// roots are real) and are then polished by Newton steps on the cubic itself, so that they hold
    /// to about 1e-12; an equation whose cubic term vanishes is solved as the quadratic or linear
    /// one that remains.
    [[nodiscard]] std::vector<double> GetCrossPointProjectInterpolaterXY(Point sp, Point ep,
                                                                         double epsilon = 0.001) const;
    /// The parameters of this curve where it crosses `bezier` in plan (against that curve's 24
    /// chords), ascending, with neighbours whose points are within `epsilon` in plan merged.
    [[nodiscard]] std::vector<double> GetCrossPointProjectInterpolaterXY(const Bezier& bezier,
                                                                         double epsilon = 0.001) const;
    /// The parameters where the plan tangent is parallel to `vector`: the roots in [0, 1] of the
    /// derivative across `vector`. A curve whose derivative across `vector` is constant gives [0.5]
    /// when that constant is near zero (it runs along `vector` throughout), else nothing.
    [[nodiscard]] std::vector<double> GetParallelInterpolatersXY(Point vector) const;

    // Cutting.

    /// The piece from t to 1 (`latter`) or from 0 to t (de Casteljau); the curve itself when t is
    /// within 0.001 of the end that piece would lose.
    [[nodiscard]] Bezier Trim(double interpolater, bool latter) const;
    /// The n + 1 pieces between the sorted parameters (the caller's list is not changed), cut
    /// exactly: each piece ends where the next begins. Parameters are clamped to [0, 1], so a
    /// parameter at or beyond 1 gives pieces that are the end point; non-finite ones are left out.
    [[nodiscard]] std::vector<Bezier> Trim(const std::vector<double>& interpolaters) const;

    // Transforms.

    /// Moves all four points by `vector`.
    void Move(Point vector);
    /// `Move(vector)`.
    Bezier& operator+=(Point vector);
    /// Multiplies all four points by `mat`.
    void Rotate(const Matrix& mat);
    /// `Rotate(mat)`.
    Bezier& operator*=(const Matrix& mat);
    /// Multiplies all four points by `scale`.
    void Scale(double scale);
    /// `Scale(scale)`.
    Bezier& operator*=(double scale);
    /// Negates the selected coordinates of all four points.
    void Reverse(bool x, bool y, bool z);

    /// The plan bounding rectangle of `Divide(24)`, with `C1` and `C2` when `includeControlPoint`.
    [[nodiscard]] System::Drawing::RectangleF GetRangeOnXY(bool includeControlPoint) const;

    // Arcs.

    /// One cubic span approximating `arc`: end tangents along the arc, handles of R·tan(w/4)·4/3.
    [[nodiscard]] static Bezier GetApproximateBezier(const Arc& arc);
    /// Recognises a curve that is a circular arc (ends and middle on one circle, symmetric tangent);
    /// `arc` is written only on success.
    [[nodiscard]] bool TryGetArc(Arc& arc) const;

    /// Exact equality of the four points.
    friend constexpr bool operator==(const Bezier&, const Bezier&) = default;
};

static_assert(std::is_trivially_copyable_v<Bezier> && std::is_standard_layout_v<Bezier>);

} // namespace Ostrel::Math
