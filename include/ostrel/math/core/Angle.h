#pragma once

namespace Ostrel::Math {

/// Static helpers on angles in degrees: conversions, normalisation, ellipse
/// angle conversions, nearness and range tests.
struct Angle {
    /// Default angular tolerance, in degrees.
    static constexpr double Epsilon = 0.001;

    /// Degrees to radians: `(degree / 180) * pi`.
    [[nodiscard]] static double ToRadian(double degree);
    /// Radians to degrees: `(radian / pi) * 180`.
    [[nodiscard]] static double ToDegree(double radian);

    /// The equivalent angle in [0, 360).
    [[nodiscard]] static double Revise360(double degree);
    /// The equivalent angle in (-180, 180].
    [[nodiscard]] static double Revise(double degree);
    /// A line direction folded into [-90, 90].
    [[nodiscard]] static double ReviseHalf(double degree);
    /// A line direction folded into [0, 180).
    [[nodiscard]] static double ReviseHalf180(double degree);

    /// The eccentric (parameter) angle of the ellipse point in polar direction
    /// `degree`, kept on the same turn as `degree`. A non-finite result angle is NaN.
    [[nodiscard]] static double ToEccentric(double xRadius, double yRadius, double degree);
    /// The polar direction of the ellipse point with eccentric angle `degree`, kept
    /// on the same turn as `degree`. A non-finite result angle is NaN.
    [[nodiscard]] static double ToPolarc(double xRadius, double yRadius, double degree);

    /// Whether `|degree1 - degree2| < epsilon`, without wrap-around.
    [[nodiscard]] static bool IsNear(double degree1, double degree2, double epsilon);
    /// Whether `|degree1 - degree2| < Epsilon`, without wrap-around.
    [[nodiscard]] static bool IsNear(double degree1, double degree2);

    /// Whether `degree` lies on the interval from `startDegree` sweeping `sweepDegree`
    /// (ends within `epsilon` count), compared without normalisation.
    [[nodiscard]] static bool IsInRange(double startDegree, double sweepDegree, double degree,
                                        double epsilon);
    /// `IsInRange` with the tolerance `Epsilon`.
    [[nodiscard]] static bool IsInRange(double startDegree, double sweepDegree, double degree);

    /// The counter-clockwise sweep from `startAngle` to `endAngle`, in [0, 360).
    [[nodiscard]] static double GetSweepAngle(double startAngle, double endAngle);

    /// `degree` rounded to 3 decimal places, midpoints away from zero.
    [[nodiscard]] static double Round(double degree);

    /// The nearest of 0, 90, 180 and 270.
    [[nodiscard]] static double ReviseAngleTo90Multiple(double angle);
};

} // namespace Ostrel::Math
