#pragma once

#include "ostrel/platform/Decimal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// The digit core shared by every number format: a finite number as a sign, its
/// significant decimal digits and a decimal exponent. The formats only lay out
/// these digits; all rounding happens in `RoundDigits`.
namespace System::Detail {

/// A finite number 0.d1d2…dn × 10^Scale; `Digits` holds d1…dn without leading
/// zeros and is empty for zero. Trailing zeros are kept only where they mean
/// something: the digits of a `Decimal` keep those of its scale (1.50 is "150"
/// with Scale 1, and a decimal zero keeps Scale = −decimals), which only the
/// decimal general format prints; every rounding drops them.
struct NumberDigits {
    bool Negative = false; ///< Whether the value is below zero (or negative zero).
    std::string Digits;    ///< Significant digits '0'–'9'.
    int Scale = 0;         ///< Decimal exponent of the digit string, see above.
};

/// Significant digits of a double held on the stack (at most 40): the form of
/// the default general format's hot path.
struct ShortDigits {
    std::array<char, 48> Digits{}; ///< Significant digits '0'–'9'; the first `Count` count.
    std::size_t Count = 0;         ///< Number of digits; 0 for zero.
    int Scale = 0;                 ///< Decimal exponent, as `NumberDigits::Scale`.
    bool Negative = false;         ///< Whether the (non-zero) value is negative.

    /// The digits as text.
    [[nodiscard]] std::string_view View() const { return {Digits.data(), Count}; }
};

/// The exact value of the double `value` rounded half away from zero to
/// `significant` (1–15) digits, without touching the heap: for every normal
/// value and zero except the rare ones whose exact expansion must be read
/// (see `RoundedDigits`). False (and `digits` unspecified) for those and for
/// subnormals; `RoundedDigits` handles every value.
[[nodiscard]] bool RoundedFromShortest(double value, int significant, ShortDigits& digits);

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
/// The exact value of `value` (which must be finite) correctly rounded, ties to
/// even, to `significant` digits (1–40) but to no more than `maxDecimals`
/// (0–40) decimal places.
[[nodiscard]] NumberDigits NearestDigits(double value, int significant, int maxDecimals);
/// As `NearestDigits(double, …)` for the float `value`.
[[nodiscard]] NumberDigits NearestDigits(float value, int significant, int maxDecimals);
/// The digits of the integer `magnitude`, negative when `negative`.
[[nodiscard]] NumberDigits IntegerDigits(std::uint64_t magnitude, bool negative);
/// The digits of `value` with the trailing zeros of its scale (see above).
[[nodiscard]] NumberDigits DecimalDigits(const Decimal& value);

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
