#pragma once

#include <cstdint>
#include <string>

/// The digit core shared by every number format: a finite number as a sign, its
/// significant decimal digits and a decimal exponent. The formats only lay out
/// these digits; all rounding happens in `RoundDigits`.
namespace System::Detail {

/// A finite number 0.d1d2…dn × 10^Scale; `Digits` holds d1…dn without leading
/// zeros and is empty for zero.
struct NumberDigits {
    bool Negative = false; ///< Whether the value is below zero (or negative zero).
    std::string Digits;    ///< Significant digits '0'–'9'.
    int Scale = 0;         ///< Decimal exponent of the digit string, see above.
};

/// The shortest digits that read back as `value` (which must be finite).
[[nodiscard]] NumberDigits ShortestDigits(double value);
/// The shortest digits that read back as the float `value` (which must be finite).
[[nodiscard]] NumberDigits ShortestDigits(float value);
/// The exact value of `value` (which must be finite) rounded half away from zero
/// to `significant` digits (1–40).
[[nodiscard]] NumberDigits RoundedDigits(double value, int significant);
/// The exact value of the float `value` (which must be finite) rounded half
/// away from zero to `significant` digits (1–40).
[[nodiscard]] NumberDigits RoundedDigits(float value, int significant);
/// The digits of the integer `magnitude`, negative when `negative`.
[[nodiscard]] NumberDigits IntegerDigits(std::uint64_t magnitude, bool negative);

/// Keeps the first `position` digits, rounding half away from zero on the digit
/// that follows, and drops trailing zeros. A result of zero has no sign and
/// scale 0. A position of 0 or less keeps no digit (the number may round up to
/// one unit of the first dropped place).
void RoundDigits(NumberDigits& number, int position);

/// Whether the number prints with a minus sign: negative and not all zero.
[[nodiscard]] inline bool PrintsNegative(const NumberDigits& number) {
    return number.Negative && !number.Digits.empty();
}

} // namespace System::Detail
