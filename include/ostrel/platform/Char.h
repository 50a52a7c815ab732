#pragma once

#include "ostrel/platform/globalization/UnicodeCategory.h"

#include <string_view>

/// Classification of single UTF-16 code units as .NET's `char` does it, on
/// ICU's character database. A surrogate code unit is neither a letter nor a
/// digit (see `Globalization::CharUnicodeInfo` for surrogate pairs).
namespace System::Char {

/// U+0009–U+000D, U+0020, U+0085, U+00A0 and the separators (Zs, Zl, Zp).
[[nodiscard]] bool IsWhiteSpace(char16_t c);
/// A control character (Cc).
[[nodiscard]] bool IsControl(char16_t c);
/// A decimal digit of any script (Nd): "0", "５", "٣".
[[nodiscard]] bool IsDigit(char16_t c);
/// A letter (Lu, Ll, Lt, Lm, Lo), kana and kanji included.
[[nodiscard]] bool IsLetter(char16_t c);
/// A letter or a decimal digit.
[[nodiscard]] bool IsLetterOrDigit(char16_t c);
/// A number of any kind (Nd, Nl, No): "①" and "Ⅻ" too.
[[nodiscard]] bool IsNumber(char16_t c);
/// Punctuation (Pc, Pd, Ps, Pe, Pi, Pf, Po).
[[nodiscard]] bool IsPunctuation(char16_t c);
/// A symbol (Sm, Sc, Sk, So).
[[nodiscard]] bool IsSymbol(char16_t c);
/// A separator (Zs, Zl, Zp).
[[nodiscard]] bool IsSeparator(char16_t c);
/// An upper-case letter (Lu).
[[nodiscard]] bool IsUpper(char16_t c);
/// A lower-case letter (Ll).
[[nodiscard]] bool IsLower(char16_t c);
/// A UTF-16 surrogate code unit (U+D800–U+DFFF).
[[nodiscard]] constexpr bool IsSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}
/// A high (leading) surrogate (U+D800–U+DBFF).
[[nodiscard]] constexpr bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
/// A low (trailing) surrogate (U+DC00–U+DFFF).
[[nodiscard]] constexpr bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}
/// Whether `high` and `low` form a surrogate pair.
[[nodiscard]] constexpr bool IsSurrogatePair(char16_t high, char16_t low) {
    return IsHighSurrogate(high) && IsLowSurrogate(low);
}
/// The numeric value of `c`, −1 when it has none.
[[nodiscard]] double GetNumericValue(char16_t c);
/// The general category of `c`.
[[nodiscard]] Globalization::UnicodeCategory GetUnicodeCategory(char16_t c);
/// The simple upper-case mapping of `c`, culture-independent ("ı" stays "ı").
[[nodiscard]] char16_t ToUpperInvariant(char16_t c);
/// The simple lower-case mapping of `c`, culture-independent ("İ" stays "İ").
[[nodiscard]] char16_t ToLowerInvariant(char16_t c);
/// `text` without the white space (`IsWhiteSpace`) at either end.
[[nodiscard]] std::u16string_view TrimWhiteSpace(std::u16string_view text);

} // namespace System::Char
