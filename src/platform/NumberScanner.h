#pragma once

#include "ostrel/platform/globalization/NumberFormatInfo.h"
#include "ostrel/platform/globalization/NumberStyles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The first step of every number parser: reading a number text by the .NET
/// rules of a `NumberStyles` set into a sign, digits and a decimal exponent,
/// which the typed parsers then convert.
namespace System::Detail {

/// A number text as read: the value is 0.d1d2…dn × base^Scale, where base is 10,
/// or 16 for hexadecimal digits.
struct ScannedNumber {
    bool Negative = false;  ///< Whether a negative sign or parentheses were read.
    std::string Digits;     ///< Digits from the first non-zero one on (hex digits keep their case).
    std::int64_t Scale = 0; ///< Exponent of the digit string, see above; 0 for zero.
    /// For zero, the exponent its text gives it ("0.00" −2, "0e3" 3), which
    /// sets the scale of a decimal zero; 0 otherwise.
    std::int64_t ZeroScale = 0;
};

/// Reads `text` as a number of `style` in the conventions of `info`; nullopt
/// when the text is not such a number. One pass over the text; the digits kept
/// are at most as many as the text has.
[[nodiscard]] std::optional<ScannedNumber> ScanNumber(std::u16string_view text,
                                                      Globalization::NumberStyles style,
                                                      const Globalization::NumberFormatInfo& info);

/// Whether `c` is white space for number texts: U+0009–U+000D or U+0020.
[[nodiscard]] constexpr bool IsNumberWhite(char16_t c) {
    return c == 0x20 || (c >= 0x09 && c <= 0x0D);
}

} // namespace System::Detail
