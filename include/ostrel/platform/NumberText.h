#pragma once

#include "ostrel/platform/Decimal.h"
#include "ostrel/platform/FormattedInteger.h"
#include "ostrel/platform/globalization/CultureInfo.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Number to text with .NET numeric format strings.
///
/// An empty format means "G". Doubles in "G" print up to 15 significant digits
/// and floats up to 7 (the .NET Framework general format: "1E+15", "1E-05",
/// negative zero as "0"). The digits are those of the exact value rounded half
/// away from zero to 15 significant digits (7 for float; 17 and 9 for "G" and
/// "E" asking for more), then rounded half away from zero again to the printed
/// precision, so that 1.005 "F2" is "1.01" and float.MaxValue is
/// "3.402823E+38". "R" prints the shortest round-trip digits (`std::to_chars`).
/// Integers and decimals format from their exact digits; a decimal's "G"
/// without a precision keeps the trailing zeros of its scale ("1.50") and never
/// turns scientific.
///
/// Standard formats: G, E, F, N, P (times 100, the culture's percent pattern)
/// and C (the culture's currency pattern) for every type; R for floating types;
/// D and X for integers; each with an optional precision of 0–99. Any other
/// format string of one letter and at most two digits raises
/// `FormatException`. Every other string is a custom format: '0' and '#' digit
/// placeholders, '.' the decimal point, ',' grouping (or, just left of the
/// decimal point, division by 1000 each), '%' and '‰' (times 100 and 1000),
/// "E+0", "E-0", "e0"… exponents, ';' between the positive, negative and zero
/// sections, '…' "…" and '\' literals, everything else copied. A value that
/// rounds to zero prints with the zero section when there is one; only the
/// first section prints a minus sign. Custom formats of doubles use 15
/// significant digits and of floats 7, as .NET Framework does; a custom format
/// longer than 2^24 code units raises `FormatException`.
namespace System {

/// `value` formatted with `format` in `culture`.
[[nodiscard]] std::u16string ToString(double value, std::u16string_view format,
                                      const Globalization::CultureInfo& culture);
/// `value` formatted with `format` (default "G") in the current culture.
[[nodiscard]] std::u16string ToString(double value, std::u16string_view format = {});

/// `value` formatted with `format` in `culture` (general format: 7 digits).
[[nodiscard]] std::u16string ToString(float value, std::u16string_view format,
                                      const Globalization::CultureInfo& culture);
/// `value` formatted with `format` (default "G") in the current culture.
[[nodiscard]] std::u16string ToString(float value, std::u16string_view format = {});

/// `value`, an integer of 8 to 64 bits (`Detail::FormattedInteger`), formatted
/// with `format` in `culture`; "X" prints the two's complement bits of the
/// type's width («-1» of `std::int8_t` is «FF»).
template <Detail::FormattedInteger T>
[[nodiscard]] std::u16string ToString(T value, std::u16string_view format,
                                      const Globalization::CultureInfo& culture);
/// `value` formatted with `format` (default "G") in the current culture.
template <Detail::FormattedInteger T>
[[nodiscard]] std::u16string ToString(T value, std::u16string_view format = {});

/// `value` formatted with `format` in `culture`.
[[nodiscard]] std::u16string ToString(const Decimal& value, std::u16string_view format,
                                      const Globalization::CultureInfo& culture);
/// `value` formatted with `format` (default "G") in the current culture.
[[nodiscard]] std::u16string ToString(const Decimal& value, std::u16string_view format = {});

} // namespace System
