#pragma once

#include "ostrel/platform/globalization/UnicodeCategory.h"

#include <string_view>

/// Unicode properties of UTF-16 characters from ICU's character database, as
/// .NET's `CharUnicodeInfo` gives them. The overloads that take a string and an
/// index read a surrogate pair at the index as one character; an index outside
/// the string raises `ArgumentOutOfRangeException` ("index").
namespace System::Globalization::CharUnicodeInfo {

/// The general category of `ch` (a lone surrogate code unit is `Surrogate`).
[[nodiscard]] UnicodeCategory GetUnicodeCategory(char16_t ch);
/// The general category of the character at `index`.
[[nodiscard]] UnicodeCategory GetUnicodeCategory(std::u16string_view s, int index);
/// The numeric value of `ch` ("５" is 5, "½" 0.5, "Ⅻ" 12), −1 when it has none.
/// CJK ideographs give −1: their numeric values come from the Unihan
/// database, which .NET's character data leaves out.
[[nodiscard]] double GetNumericValue(char16_t ch);
/// The numeric value of the character at `index`, −1 when it has none.
[[nodiscard]] double GetNumericValue(std::u16string_view s, int index);
/// The decimal digit value 0–9 of `ch`, −1 when it is no decimal digit.
[[nodiscard]] int GetDecimalDigitValue(char16_t ch);

} // namespace System::Globalization::CharUnicodeInfo
