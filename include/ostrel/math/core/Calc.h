#pragma once

#include "ostrel/math/core/DivideSetting.h"

#include <cstdint>
#include <utility>

namespace Ostrel::Math {

/// The library's named tolerances and its scalar helpers: rounding, snapping,
/// clamping, nearness tests and curve-division counts. All members are static.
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
    /// reads it. Configure it once before using the library on several threads:
    /// changing it is not thread-safe.
    static inline double PartsSettingAngle = 0.0;

    /// The shared default division setting (the instance itself, created all zero).
    /// The host configures division by assigning its fields before geometry is
    /// computed on several threads; changing it is not thread-safe.
    [[nodiscard]] static DivideSetting& DefaultDivideSetting();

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
};

} // namespace Ostrel::Math
