#pragma once

#include "ostrel/math/core/DivideSetting.h"
#include "ostrel/platform/drawing/Point.h"
#include "ostrel/platform/drawing/PointF.h"
#include "ostrel/platform/drawing/Rectangle.h"
#include "ostrel/platform/drawing/RectangleF.h"

#include <cstdint>
#include <span>
#include <utility>

namespace Ostrel::Math {

/// The library's named tolerances and its scalar helpers: rounding, snapping,
/// clamping, nearness tests and curve-division counts, and planar predicates and
/// clipping on the platform's drawing types. All members are static.
///
/// The drawing-type members work in single precision: a coordinate difference is
/// the float difference, products and sums of floats are taken in double and
/// rounded to float where a float is returned, and slopes and intercepts of lines
/// are floats. For a rectangle, x0 = X, x1 = X + Width, y0 = Y and y1 = Y + Height;
/// "in [a, b]" is closed at both ends.
struct Calc {
    /// Default absolute tolerance for lengths, coordinates and scalar comparisons.
    static constexpr double Epsilon = 0.001;
    /// Default tolerance of the single-precision types.
    static constexpr float EpsilonF = 0.001f;
    /// Smallest admissible positive dimension.
    static constexpr double MinimumValue = 0.01;
    /// Upper limit of a sleeve length (for the host application).
    static constexpr double MaximumSleeveLength = 3000.0;
    /// Sleeve tolerance (for the host application).
    static constexpr double SleeveEpsilon = 0.1;
    /// Upper limit for facility-height control values (for the host application).
    static constexpr double MaximumFacilityHeightControl = 1000000.0;
    /// Direction tolerance: 1 - cos(0.1 degree), correctly rounded.
    static constexpr double VectorEpsilon = 1.523086712301197e-06;
    /// Route deviation tolerance (for the host application).
    static constexpr double RouteDeviationEpsilon = 0.02;
    /// Polygon-mesh precision value (for the host application).
    static constexpr double PolygonMeshPrecision = 5.0;

    /// A process-wide angle setting in degrees kept for the host; the library never
    /// reads it. Plain access is for start-up, before other threads run; while they
    /// do, use `GetPartsSettingAngle` and `SetPartsSettingAngle`.
    static inline double PartsSettingAngle = 0.0;

    /// `PartsSettingAngle`, read atomically.
    [[nodiscard]] static double GetPartsSettingAngle() noexcept;
    /// Stores `value` in `PartsSettingAngle` atomically.
    static void SetPartsSettingAngle(double value) noexcept;

    /// The shared default division setting (the instance itself, created all zero).
    /// Assigning its fields through this reference is for start-up, before geometry
    /// is computed on other threads; while it is, use `SetDefaultDivideSetting`.
    [[nodiscard]] static DivideSetting& DefaultDivideSetting();
    /// Copies the four fields of `setting` into the default instance as one
    /// change: a division running on another thread sees all the old fields or
    /// all the new ones.
    static void SetDefaultDivideSetting(const DivideSetting& setting);
    /// A consistent copy of the default instance, as the division members read it.
    [[nodiscard]] static DivideSetting GetDefaultDivideSetting();

    /// A new setting: the default's `Epsilon` divided by `scale`, the other fields copied.
    [[nodiscard]] static DivideSetting GetModelDivideSetting(double scale);

    /// The number of segments that replace an arc of `angle` degrees and radius
    /// `radius`; a null `divideSetting` means the default setting.
    ///
    /// The arithmetic runs in double and 64-bit integers and saturates, so the result
    /// always lies within the bounds the setting gives and within `int`. A pitch that is
    /// zero, negative or NaN (for instance the unconfigured default with
    /// `AnglePitchMaximum` 0) is taken as the finest division allowed: the full-circle
    /// count saturates and is then bounded by `Maximum`. A full-circle count beyond
    /// `int` becomes the largest multiple of four in `int`; a NaN `angle` yields 3,
    /// the smallest arc count.
    [[nodiscard]] static int GetDivideCount(const DivideSetting* divideSetting, double angle, double radius);
    /// The segment count with the default setting.
    [[nodiscard]] static int GetDivideCount(double angle, double radius);

    /// `baseVal + inputVal`, raised to 0 (`isExitZero`) or `MinimumValue` when below it.
    [[nodiscard]] static double GetAboveMinimumValue(bool isExitZero, double baseVal, double inputVal);

    /// `value` rounded to `digits` (0 to 15) decimal places, midpoints away from zero.
    /// Throws `System::ArgumentOutOfRangeException` for other `digits`.
    [[nodiscard]] static double Round(double value, int digits);
    /// `value` rounded to 3 decimal places.
    [[nodiscard]] static double Round(double value);
    /// The rounding applied to entity coordinates: 3 decimal places.
    [[nodiscard]] static double RoundEntity(double value);
    /// The rounding applied to base points: 4 decimal places.
    [[nodiscard]] static double BasePointRound(double value);
    /// Rounds the magnitude up at `digits` places (negative allowed), snapping values
    /// within 0.001 of the last kept place down instead.
    [[nodiscard]] static double RoundUp(double value, int digits);
    /// Rounds the magnitude down at `digits` places (negative allowed), snapping values
    /// within 0.001 of the last kept place up instead.
    [[nodiscard]] static double RoundDown(double value, int digits);
    /// `value` snapped to the nearest multiple of `pitch`; a zero `pitch` leaves it unchanged.
    [[nodiscard]] static double Revise(double value, double pitch);

    /// `min` if `value < min`, else `max` if `value > max`, else `value`.
    [[nodiscard]] static double Clamp(std::uint32_t value, std::uint32_t min, std::uint32_t max);
    /// `min` if `value < min`, else `max` if `value > max`, else `value`.
    [[nodiscard]] static double Clamp(std::int32_t value, std::int32_t min, std::int32_t max);
    /// `min` if `value < min`, else `max` if `value > max`, else `value` (NaN passes through).
    [[nodiscard]] static double Clamp(float value, float min, float max);
    /// `min` if `value < min`, else `max` if `value > max`, else `value` (NaN passes through).
    [[nodiscard]] static double Clamp(double value, double min, double max);

    /// The greatest common divisor of two reals, remainders below 0.001 counting as zero.
    ///
    /// A zero operand gives the other's absolute value (gcd(x, 0) = |x|); a non-finite
    /// operand gives NaN. Euclid's loop is bounded, returning its last divisor if the
    /// bound is reached.
    [[nodiscard]] static double GetGCD(double value1, double value2);
    /// `|value1 * value2 / GetGCD(value1, value2)|` rounded to 3 decimal places.
    [[nodiscard]] static double GetLCM(double value1, double value2);

    /// Mass in kilograms to weight in newtons (standard gravity).
    [[nodiscard]] static double KgToN(double kilogram);
    /// Inches to millimetres.
    [[nodiscard]] static double InchToMillimeter(double inch);
    /// Millimetres to inches.
    [[nodiscard]] static double MillimeterToInch(double millimeter);

    /// Exchanges the two referenced values.
    template <typename T>
    static void Swap(T& value1, T& value2) {
        using std::swap;
        swap(value1, value2);
    }

    /// Whether `|value| < epsilon`; an `epsilon` of exactly 0 asks for `value == 0`.
    [[nodiscard]] static bool IsNearZero(double value, double epsilon);
    /// Whether `|value| < Epsilon`.
    [[nodiscard]] static bool IsNearZero(double value);
    /// Whether `|value| < epsilon` (compared in double); an `epsilon` of 0 asks for `value == 0`.
    [[nodiscard]] static bool IsNearZero(float value, float epsilon);
    /// Whether `|value| < EpsilonF`.
    [[nodiscard]] static bool IsNearZero(float value);
    /// Whether `|value1 - value2| < epsilon`; an `epsilon` of exactly 0 asks for equality.
    [[nodiscard]] static bool IsNearValue(double value1, double value2, double epsilon);
    /// Whether `|value1 - value2| < Epsilon`.
    [[nodiscard]] static bool IsNearValue(double value1, double value2);
    /// Whether the float difference is below `epsilon`; an `epsilon` of 0 asks for equality.
    [[nodiscard]] static bool IsNearValue(float value1, float value2, float epsilon);
    /// Whether the float difference is below `EpsilonF`.
    [[nodiscard]] static bool IsNearValue(float value1, float value2);

    // Ranges on the drawing types.

    /// The axis-aligned rectangle spanned by the two points.
    [[nodiscard]] static System::Drawing::RectangleF Range(System::Drawing::PointF point1,
                                                           System::Drawing::PointF point2);
    /// The axis-aligned rectangle spanned by the two points; a span beyond `int32`
    /// wraps, as unchecked integer arithmetic does.
    [[nodiscard]] static System::Drawing::Rectangle Range(System::Drawing::Point point1,
                                                          System::Drawing::Point point2);
    /// `Range` of the two points after rotating both by `angle` degrees about the origin.
    [[nodiscard]] static System::Drawing::RectangleF Range(System::Drawing::PointF point1,
                                                           System::Drawing::PointF point2, double angle);
    /// `range` grown (by `RectangleF::Union`) to hold the four corners of `angleRange`
    /// rotated by −`angle` degrees about the origin. An all-zero `range` is not skipped:
    /// the origin stays inside the result.
    [[nodiscard]] static System::Drawing::RectangleF
    UnionRange(System::Drawing::RectangleF range, double angle, System::Drawing::RectangleF angleRange);

    // Vector helpers on the drawing types (points used as vectors).

    /// v1.Y·v2.Y + v1.X·v2.X.
    [[nodiscard]] static float Dot(System::Drawing::PointF v1, System::Drawing::PointF v2);
    /// `Dot(ep1 − sp1, ep2 − sp2)`.
    [[nodiscard]] static float Dot(System::Drawing::PointF sp1, System::Drawing::PointF ep1,
                                   System::Drawing::PointF sp2, System::Drawing::PointF ep2);
    /// v1.X·v2.Y − v1.Y·v2.X.
    [[nodiscard]] static float Cross(System::Drawing::PointF v1, System::Drawing::PointF v2);
    /// `Cross(ep1 − sp1, ep2 − sp2)`.
    [[nodiscard]] static float Cross(System::Drawing::PointF sp1, System::Drawing::PointF ep1,
                                     System::Drawing::PointF sp2, System::Drawing::PointF ep2);
    /// sqrt(dx² + dy²) of the float differences.
    [[nodiscard]] static double Distance(System::Drawing::PointF p1, System::Drawing::PointF p2);
    /// Whether the directions sp1→ep1 and sp2→ep2 are parallel: their dot product is
    /// within `VectorEpsilon` (as a float, absolute) of plus or minus the product of
    /// their lengths. `isInversion` tells opposite senses and is written only when parallel.
    [[nodiscard]] static bool IsParallel(System::Drawing::PointF sp1, System::Drawing::PointF ep1,
                                         System::Drawing::PointF sp2, System::Drawing::PointF ep2,
                                         bool& isInversion);
    /// The crossing of the infinite lines sp1–ep1 and sp2–ep2 through float slopes
    /// (exact zero tests); false for parallel or degenerate lines. `point` is written
    /// only on success.
    [[nodiscard]] static bool GetCrossPoint(System::Drawing::PointF sp1, System::Drawing::PointF ep1,
                                            System::Drawing::PointF sp2, System::Drawing::PointF ep2,
                                            System::Drawing::PointF& point);
    /// Of `sp` and `ep`, the one nearer to `p` (single-precision distance); `sp` on a tie.
    [[nodiscard]] static System::Drawing::PointF
    GetNearPoint(System::Drawing::PointF sp, System::Drawing::PointF ep, System::Drawing::PointF p);
    /// Of `sp` and `ep`, the one farther from `p` (single-precision distance); `sp` on a tie.
    [[nodiscard]] static System::Drawing::PointF
    GetFarPoint(System::Drawing::PointF sp, System::Drawing::PointF ep, System::Drawing::PointF p);
    /// The coordinate pair packed in a window message: X the low and Y the high 16
    /// bits, each signed. Throws `System::OverflowException` when `lParam` does not
    /// fit in a signed 32-bit integer.
    [[nodiscard]] static System::Drawing::Point LParamToPoint(std::intptr_t lParam);

    // Predicates on the drawing types.

    /// Whether `p` lies on the segment sp–ep: exactly at an end, or less than
    /// 0.001 from the line, not behind `sp` and less than 0.001 beyond `ep`. A segment
    /// shorter than 0.001 holds only its exact end points.
    [[nodiscard]] static bool OnLineSegment(System::Drawing::PointF sp, System::Drawing::PointF ep,
                                            System::Drawing::PointF p);
    /// Whether `p` lies in the triangle or on its edges (`OnLineSegment`), either winding.
    /// A triangle with two equal corners holds only points on its edges.
    [[nodiscard]] static bool Contains(System::Drawing::PointF trip1, System::Drawing::PointF trip2,
                                       System::Drawing::PointF trip3, System::Drawing::PointF p);
    /// Whether `p` lies in the convex polygon `range` (edges included). One point holds
    /// only itself, two are a segment, three a triangle; a polygon with repeated points
    /// or that is not convex holds nothing.
    [[nodiscard]] static bool Contains(std::span<const System::Drawing::PointF> range,
                                       System::Drawing::PointF p);
    /// Whether both end points lie in the rectangle (half-open containment).
    [[nodiscard]] static bool Contains(System::Drawing::RectangleF range, System::Drawing::PointF sp,
                                       System::Drawing::PointF ep);
    /// Whether `rectA` inflated by `EpsilonF` on every side contains `rectB`.
    [[nodiscard]] static bool IsRectBContainedRectA(System::Drawing::RectangleF rectA,
                                                    System::Drawing::RectangleF rectB);
    /// Whether two entries of `points` are exactly equal.
    [[nodiscard]] static bool IsExistsSamePoint(std::span<const System::Drawing::PointF> points);
    /// Whether the polygon turns consistently one way at points[1] … points[n − 1]
    /// (the turn at points[0] is not tested; a zero turn counts as not positive).
    /// With `strict`, whether its turns are positive (clockwise with Y down), or with
    /// `anti` not positive. False for fewer than two points.
    [[nodiscard]] static bool IsClockwise(std::span<const System::Drawing::PointF> points, bool strict,
                                          bool anti);
    /// Classifies the quadrilateral point1–point4 by its positive turns: −1 for three or
    /// four, 0 for none or one, and for exactly two (a bow-tie) a code naming the pair:
    /// 1 for turns 1 and 2 or 1 and 3, 2 for 2 and 3 or 2 and 4, 3 for 3 and 4, 4 for 4 and 1.
    [[nodiscard]] static int IsClockwiseSquareTwisted(System::Drawing::PointF point1,
                                                      System::Drawing::PointF point2,
                                                      System::Drawing::PointF point3,
                                                      System::Drawing::PointF point4);
    /// Whether `rangeA` is a convex polygon without repeated points holding a point of `rangeB`.
    [[nodiscard]] static bool IsIntersectsBWithA(std::span<const System::Drawing::PointF> rangeA,
                                                 std::span<const System::Drawing::PointF> rangeB);
    /// Whether one polygon holds a vertex of the other. Convex polygons that cross
    /// without either holding a vertex of the other do not count.
    [[nodiscard]] static bool Intersects(std::span<const System::Drawing::PointF> rangeA,
                                         std::span<const System::Drawing::PointF> rangeB);
    /// Whether the segment sp–ep meets the rectangle.
    [[nodiscard]] static bool Intersects(System::Drawing::RectangleF range, System::Drawing::PointF sp,
                                         System::Drawing::PointF ep);
    /// Whether the ray from `p` in direction `v` meets the rectangle.
    [[nodiscard]] static bool IntersectsRay(System::Drawing::RectangleF range, System::Drawing::PointF p,
                                            System::Drawing::PointF v);
    /// Whether the infinite line through `p` along `v` meets the rectangle.
    [[nodiscard]] static bool IntersectsXline(System::Drawing::RectangleF range, System::Drawing::PointF p,
                                              System::Drawing::PointF v);

    // Clipping on the drawing types. The outputs start as the given point and are
    // always written.

    /// The part of the ray from `p` along `v` inside the rectangle: `sp` where it enters
    /// (`p` when it starts inside), `ep` where it leaves. True exactly when an exit was found.
    [[nodiscard]] static bool GetClipRayLine(System::Drawing::RectangleF range, System::Drawing::PointF p,
                                             System::Drawing::PointF v, System::Drawing::PointF& sp,
                                             System::Drawing::PointF& ep);
    /// The part of the infinite line through `p` along `v` inside the rectangle widened by
    /// a 0.05 margin, ordered along `v`. A line that only touches a corner gives `sp` = `ep`.
    [[nodiscard]] static bool GetClipXLine(System::Drawing::RectangleF range, System::Drawing::PointF p,
                                           System::Drawing::PointF v, System::Drawing::PointF& sp,
                                           System::Drawing::PointF& ep);
    /// The part of the segment pointS–pointE inside the rectangle (with the 0.05 margin
    /// of `GetClipXLine`); the segment itself when its bounding box lies inside. It
    /// clips the line to the overlap of the rectangle and the segment's box. False
    /// when that overlap has zero width and height (the outputs are then pointS and
    /// pointE) or the line clip fails (both outputs are then pointS).
    [[nodiscard]] static bool GetClipLine(System::Drawing::RectangleF range, System::Drawing::PointF pointS,
                                          System::Drawing::PointF pointE, System::Drawing::PointF& outputS,
                                          System::Drawing::PointF& outputE);
};

} // namespace Ostrel::Math
