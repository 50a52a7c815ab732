#pragma once

#include <cstdint>

namespace Ostrel::Math {

/// The four parameters that turn an arc's sweep and radius into a segment count
/// (see `Calc::GetDivideCount`). A plain value: copying copies all four fields.
class DivideSetting {
public:
    /// Largest allowed sagitta (distance between an arc and its chord), in model units.
    double Epsilon = 0.0;
    /// Largest angular step of one segment, in degrees.
    double AnglePitchMaximum = 0.0;
    /// Upper bound of the segment count.
    std::int32_t Maximum = 0;
    /// Lower bound of the segment count of a full circle.
    std::int32_t Minimum = 0;

    /// A setting with all four fields zero.
    DivideSetting() = default;

    /// Copies the four fields of `source` into this instance.
    void Copy(const DivideSetting& source);

    /// A new setting with this instance's four fields.
    [[nodiscard]] DivideSetting Clone() const;

    /// Whether two settings are equal: `Epsilon` and `AnglePitchMaximum` each within
    /// 0.001, `Maximum` and `Minimum` exactly equal. A null handle stands for "no
    /// setting": two nulls are equal, a null and a setting are not.
    [[nodiscard]] static bool IsEquals(const DivideSetting* x, const DivideSetting* y);
};

} // namespace Ostrel::Math
