#pragma once

#include "NumberDigits.h"

#include "ostrel/platform/globalization/NumberFormatInfo.h"

#include <optional>
#include <string>
#include <string_view>

/// Standard numeric format strings ("G", "F2", "e10", …) and the layouts they
/// print, on the digit core of `NumberDigits.h`.
namespace System::Detail {

/// A standard format string: one ASCII letter and an optional precision.
struct StandardFormat {
    char16_t Letter = u'G'; ///< The format letter as written (case kept).
    int Precision = -1;     ///< 0–99, or -1 when the format gives none.
};

/// The standard format `format` spells, or nullopt when `format` is a custom
/// format (anything but one letter followed by at most two digits). An empty
/// format is "G".
[[nodiscard]] std::optional<StandardFormat> ParseStandardFormat(std::u16string_view format);

/// The upper-case form of an ASCII letter; other characters unchanged.
[[nodiscard]] constexpr char16_t ToUpperAscii(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

/// Raises FormatException for a format letter that the value type does not know.
[[noreturn]] void ThrowInvalidFormat(std::u16string_view format);

/// A format string quoted for an error message, cut short when it is long.
[[nodiscard]] std::string QuotedFormat(std::u16string_view format);

/// Appends `exponentChar`, the exponent's sign (the positive sign only when
/// `alwaysSign`) and at least `minDigits` exponent digits.
void AppendExponent(std::u16string& out, int exponent, char16_t exponentChar, int minDigits, bool alwaysSign,
                    const Globalization::NumberFormatInfo& info);

/// The number of decimals to print: `precision`, or `fallback` when there is
/// none, kept within 0–99 whatever the culture says.
[[nodiscard]] int DecimalsOrDefault(int precision, int fallback);

/// General layout ("G"): rounded to `digits` significant digits when `digits`
/// is positive, then fixed-point unless the exponent of the first digit is at
/// least `scientificFrom` or below -4, in which case the mantissa is followed by
/// `exponentChar`, a sign and at least two exponent digits.
[[nodiscard]] std::u16string FormatGeneral(NumberDigits number, int digits, int scientificFrom,
                                           char16_t exponentChar,
                                           const Globalization::NumberFormatInfo& info);

/// The general layout of digits that are already rounded: `digits` ('0'–'9',
/// no leading zero) times 10^(scale − count), a minus sign when `negative`;
/// fixed-point unless `scientificAllowed` and the exponent of the first digit
/// is at least `scientificFrom` or below −4 (see `FormatGeneral`).
[[nodiscard]] std::u16string LayoutGeneral(std::string_view digits, int scale, bool negative,
                                           int scientificFrom, char16_t exponentChar,
                                           const Globalization::NumberFormatInfo& info,
                                           bool scientificAllowed);

/// General layout of a decimal without a precision: every digit, the trailing
/// zeros of the scale included, and never scientific ("1.50", "0.00001").
[[nodiscard]] std::u16string FormatGeneralDecimal(const NumberDigits& number,
                                                  const Globalization::NumberFormatInfo& info);

/// Exponential layout ("E"): one digit, `decimals` decimals, `exponentChar`, a
/// sign and at least three exponent digits.
[[nodiscard]] std::u16string FormatExponential(NumberDigits number, int decimals, char16_t exponentChar,
                                               const Globalization::NumberFormatInfo& info);

/// Fixed-point layout ("F") with `decimals` decimals.
[[nodiscard]] std::u16string FormatFixed(NumberDigits number, int decimals,
                                         const Globalization::NumberFormatInfo& info);

/// Grouped fixed-point layout ("N") with `decimals` decimals and the culture's
/// negative number pattern.
[[nodiscard]] std::u16string FormatGrouped(NumberDigits number, int decimals,
                                           const Globalization::NumberFormatInfo& info);

/// Percent layout ("P"): the number times 100 with `decimals` decimals, grouped
/// with the percent separators, in the culture's percent pattern.
[[nodiscard]] std::u16string FormatPercent(NumberDigits number, int decimals,
                                           const Globalization::NumberFormatInfo& info);

/// Currency layout ("C") with `decimals` decimals, grouped with the currency
/// separators, in the culture's currency pattern.
[[nodiscard]] std::u16string FormatCurrency(NumberDigits number, int decimals,
                                            const Globalization::NumberFormatInfo& info);

} // namespace System::Detail
