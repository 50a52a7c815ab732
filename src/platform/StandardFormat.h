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

/// Raises FormatException for a custom format string, which is not supported.
[[noreturn]] void ThrowCustomFormatNotSupported(std::u16string_view format);
/// Raises FormatException for a standard format letter that is not supported.
[[noreturn]] void ThrowFormatNotSupported(std::u16string_view format);
/// Raises FormatException for a format letter that the value type does not know.
[[noreturn]] void ThrowInvalidFormat(std::u16string_view format);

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

} // namespace System::Detail
