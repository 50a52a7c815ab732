#pragma once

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
/// Standard formats: G, R (floating only), E, F, N, D and X (integers only),
/// each with an optional precision of 0–99. A malformed format string, or one
/// not supported yet (custom formats, "P", "C"), raises `FormatException`.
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

/// `value` formatted with `format` in `culture`.
[[nodiscard]] std::u16string ToString(std::int32_t value, std::u16string_view format,
                                      const Globalization::CultureInfo& culture);
/// `value` formatted with `format` (default "G") in the current culture.
[[nodiscard]] std::u16string ToString(std::int32_t value, std::u16string_view format = {});

/// `value` formatted with `format` in `culture`.
[[nodiscard]] std::u16string ToString(std::int64_t value, std::u16string_view format,
                                      const Globalization::CultureInfo& culture);
/// `value` formatted with `format` (default "G") in the current culture.
[[nodiscard]] std::u16string ToString(std::int64_t value, std::u16string_view format = {});

/// `value` formatted with `format` in `culture`.
[[nodiscard]] std::u16string ToString(std::uint32_t value, std::u16string_view format,
                                      const Globalization::CultureInfo& culture);
/// `value` formatted with `format` (default "G") in the current culture.
[[nodiscard]] std::u16string ToString(std::uint32_t value, std::u16string_view format = {});

/// `value` formatted with `format` in `culture`.
[[nodiscard]] std::u16string ToString(std::uint64_t value, std::u16string_view format,
                                      const Globalization::CultureInfo& culture);
/// `value` formatted with `format` (default "G") in the current culture.
[[nodiscard]] std::u16string ToString(std::uint64_t value, std::u16string_view format = {});

} // namespace System
