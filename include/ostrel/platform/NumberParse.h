#pragma once

#include "ostrel/platform/Decimal.h"
#include "ostrel/platform/FormattedInteger.h"
#include "ostrel/platform/globalization/CultureInfo.h"
#include "ostrel/platform/globalization/NumberStyles.h"

#include <cstdint>
#include <string_view>

/// Text to number by the .NET parsing rules of a culture.
///
/// The text is normalised (white space, signs, group and decimal separators,
/// exponent, the culture's NaN and infinity symbols, as `style` allows) and the
/// digits are converted with `std::from_chars`. A value too large for the type
/// is a failure; a floating-point value too small for the type reads as zero.
/// A decimal keeps the scale of its text ("1.50" is 1.50, "0.00" a zero of
/// scale 2) and rounds digits past what it holds to the nearest, ties to even.
/// On failure `result` is not written. Styles that are not defined, and
/// `AllowHexSpecifier` with anything but the `HexNumber` styles or for a
/// floating-point or decimal result, raise `ArgumentException` ("style").
namespace System {

/// Reads a double; true on success.
[[nodiscard]] bool TryParse(std::u16string_view s, Globalization::NumberStyles style,
                            const Globalization::CultureInfo& culture, double& result);
/// Reads a double with `Float | AllowThousands` in the current culture.
[[nodiscard]] bool TryParse(std::u16string_view s, double& result);

/// Reads a float; true on success.
[[nodiscard]] bool TryParse(std::u16string_view s, Globalization::NumberStyles style,
                            const Globalization::CultureInfo& culture, float& result);
/// Reads a float with `Float | AllowThousands` in the current culture.
[[nodiscard]] bool TryParse(std::u16string_view s, float& result);

/// Reads a decimal; true on success.
[[nodiscard]] bool TryParse(std::u16string_view s, Globalization::NumberStyles style,
                            const Globalization::CultureInfo& culture, Decimal& result);
/// Reads a decimal with `Number` in the current culture.
[[nodiscard]] bool TryParse(std::u16string_view s, Decimal& result);

/// Reads an integer of 8 to 64 bits, signed or unsigned (`Detail::FormattedInteger`);
/// true on success, false for text outside the type's range.
template <Detail::FormattedInteger T>
[[nodiscard]] bool TryParse(std::u16string_view s, Globalization::NumberStyles style,
                            const Globalization::CultureInfo& culture, T& result);
/// Reads an integer of 8 to 64 bits with `Integer` in the current culture.
template <Detail::FormattedInteger T>
[[nodiscard]] bool TryParse(std::u16string_view s, T& result);

} // namespace System
