#pragma once

#include "ostrel/platform/Decimal.h"
#include "ostrel/platform/globalization/NumberFormatInfo.h"
#include "ostrel/platform/globalization/NumberStyles.h"

#include <cstdint>
#include <optional>
#include <string_view>

/// Decimals from decimal digits and from text, shared by the parsers, `Decimal`
/// itself and its floating-point constructors.
namespace System::Detail {

/// The decimal nearest to ±0.d1d2…dn × 10^scale, where `digits` holds d1…dn
/// ('0'–'9', no leading zero, trailing zeros significant: they set the decimal's
/// scale, as "1.50" reads as 1.50): digits past the 28th decimal or past what
/// 96 bits hold are rounded, ties to even. A zero (`digits` empty) gets the
/// scale `zeroDecimals` clamped to 0–28. Nullopt when the value is too large.
[[nodiscard]] std::optional<Decimal> DecimalFromDigits(bool negative, std::string_view digits,
                                                       std::int64_t scale, std::int64_t zeroDecimals);

/// The outcome of reading a decimal.
enum class ParseStatus {
    Success,  ///< The text is a number of the style and fits.
    Format,   ///< The text is not a number of the style.
    Overflow, ///< The text is a number too large for a decimal.
};

/// Reads `text` as a decimal of `style` in the conventions of `info`; writes
/// `result` only on success. Raises `ArgumentException` ("style") for styles
/// that are not defined or include `AllowHexSpecifier`.
[[nodiscard]] ParseStatus ParseDecimal(std::u16string_view text, Globalization::NumberStyles style,
                                       const Globalization::NumberFormatInfo& info, Decimal& result);

} // namespace System::Detail
