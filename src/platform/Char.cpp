#include "ostrel/platform/Char.h"

#include "ostrel/platform/globalization/CharUnicodeInfo.h"

#include <unicode/uchar.h>

namespace System::Char {
namespace {

using Globalization::UnicodeCategory;

UnicodeCategory Category(char16_t c) {
    return Globalization::CharUnicodeInfo::GetUnicodeCategory(c);
}

bool InRange(UnicodeCategory c, UnicodeCategory first, UnicodeCategory last) {
    return static_cast<int>(c) >= static_cast<int>(first) && static_cast<int>(c) <= static_cast<int>(last);
}

} // namespace

bool IsWhiteSpace(char16_t c) {
    if (c < 0x100) {
        return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0;
    }
    return IsSeparator(c);
}

bool IsControl(char16_t c) {
    return Category(c) == UnicodeCategory::Control;
}

bool IsDigit(char16_t c) {
    return Category(c) == UnicodeCategory::DecimalDigitNumber;
}

bool IsLetter(char16_t c) {
    return InRange(Category(c), UnicodeCategory::UppercaseLetter, UnicodeCategory::OtherLetter);
}

bool IsLetterOrDigit(char16_t c) {
    return IsLetter(c) || IsDigit(c);
}

bool IsNumber(char16_t c) {
    return InRange(Category(c), UnicodeCategory::DecimalDigitNumber, UnicodeCategory::OtherNumber);
}

bool IsPunctuation(char16_t c) {
    return InRange(Category(c), UnicodeCategory::ConnectorPunctuation, UnicodeCategory::OtherPunctuation);
}

bool IsSymbol(char16_t c) {
    return InRange(Category(c), UnicodeCategory::MathSymbol, UnicodeCategory::OtherSymbol);
}

bool IsSeparator(char16_t c) {
    return InRange(Category(c), UnicodeCategory::SpaceSeparator, UnicodeCategory::ParagraphSeparator);
}

bool IsUpper(char16_t c) {
    return Category(c) == UnicodeCategory::UppercaseLetter;
}

bool IsLower(char16_t c) {
    return Category(c) == UnicodeCategory::LowercaseLetter;
}

double GetNumericValue(char16_t c) {
    return Globalization::CharUnicodeInfo::GetNumericValue(c);
}

Globalization::UnicodeCategory GetUnicodeCategory(char16_t c) {
    return Category(c);
}

char16_t ToUpperInvariant(char16_t c) {
    // The invariant culture keeps the dotless i as it is (ICU would give "I").
    if (c == 0x0131 || IsSurrogate(c)) {
        return c;
    }
    const UChar32 upper = u_toupper(c);
    return upper <= 0xFFFF ? static_cast<char16_t>(upper) : c;
}

char16_t ToLowerInvariant(char16_t c) {
    // Likewise the dotted capital I (ICU would give "i").
    if (c == 0x0130 || IsSurrogate(c)) {
        return c;
    }
    const UChar32 lower = u_tolower(c);
    return lower <= 0xFFFF ? static_cast<char16_t>(lower) : c;
}

std::u16string_view TrimWhiteSpace(std::u16string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace System::Char
