#include "ostrel/platform/globalization/CharUnicodeInfo.h"

#include "ostrel/platform/Exceptions.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <cstddef>
#include <cstdint>

namespace System::Globalization::CharUnicodeInfo {
namespace {

UnicodeCategory FromIcu(std::int8_t type) {
    switch (type) {
    case U_UPPERCASE_LETTER:
        return UnicodeCategory::UppercaseLetter;
    case U_LOWERCASE_LETTER:
        return UnicodeCategory::LowercaseLetter;
    case U_TITLECASE_LETTER:
        return UnicodeCategory::TitlecaseLetter;
    case U_MODIFIER_LETTER:
        return UnicodeCategory::ModifierLetter;
    case U_OTHER_LETTER:
        return UnicodeCategory::OtherLetter;
    case U_NON_SPACING_MARK:
        return UnicodeCategory::NonSpacingMark;
    case U_COMBINING_SPACING_MARK:
        return UnicodeCategory::SpacingCombiningMark;
    case U_ENCLOSING_MARK:
        return UnicodeCategory::EnclosingMark;
    case U_DECIMAL_DIGIT_NUMBER:
        return UnicodeCategory::DecimalDigitNumber;
    case U_LETTER_NUMBER:
        return UnicodeCategory::LetterNumber;
    case U_OTHER_NUMBER:
        return UnicodeCategory::OtherNumber;
    case U_SPACE_SEPARATOR:
        return UnicodeCategory::SpaceSeparator;
    case U_LINE_SEPARATOR:
        return UnicodeCategory::LineSeparator;
    case U_PARAGRAPH_SEPARATOR:
        return UnicodeCategory::ParagraphSeparator;
    case U_CONTROL_CHAR:
        return UnicodeCategory::Control;
    case U_FORMAT_CHAR:
        return UnicodeCategory::Format;
    case U_SURROGATE:
        return UnicodeCategory::Surrogate;
    case U_PRIVATE_USE_CHAR:
        return UnicodeCategory::PrivateUse;
    case U_CONNECTOR_PUNCTUATION:
        return UnicodeCategory::ConnectorPunctuation;
    case U_DASH_PUNCTUATION:
        return UnicodeCategory::DashPunctuation;
    case U_START_PUNCTUATION:
        return UnicodeCategory::OpenPunctuation;
    case U_END_PUNCTUATION:
        return UnicodeCategory::ClosePunctuation;
    case U_INITIAL_PUNCTUATION:
        return UnicodeCategory::InitialQuotePunctuation;
    case U_FINAL_PUNCTUATION:
        return UnicodeCategory::FinalQuotePunctuation;
    case U_OTHER_PUNCTUATION:
        return UnicodeCategory::OtherPunctuation;
    case U_MATH_SYMBOL:
        return UnicodeCategory::MathSymbol;
    case U_CURRENCY_SYMBOL:
        return UnicodeCategory::CurrencySymbol;
    case U_MODIFIER_SYMBOL:
        return UnicodeCategory::ModifierSymbol;
    case U_OTHER_SYMBOL:
        return UnicodeCategory::OtherSymbol;
    default:
        return UnicodeCategory::OtherNotAssigned;
    }
}

// The code point at `index`: a surrogate pair whole, anything else as it is.
UChar32 CodePointAt(std::u16string_view s, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= s.size()) {
        throw ArgumentOutOfRangeException(
            "index",
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    const auto i = static_cast<std::size_t>(index);
    if (U16_IS_LEAD(s[i]) && i + 1 < s.size() && U16_IS_TRAIL(s[i + 1])) {
        return U16_GET_SUPPLEMENTARY(s[i], s[i + 1]);
    }
    return s[i];
}

double NumericValue(UChar32 c) {
    // Unihan numeric values ("一", "万") are not part of .NET's character data.
    if (u_hasBinaryProperty(c, UCHAR_UNIFIED_IDEOGRAPH)) {
        return -1.0;
    }
    const double value = u_getNumericValue(c);
    return value == U_NO_NUMERIC_VALUE ? -1.0 : value;
}

} // namespace

UnicodeCategory GetUnicodeCategory(char16_t ch) {
    return FromIcu(u_charType(ch));
}

UnicodeCategory GetUnicodeCategory(std::u16string_view s, int index) {
    return FromIcu(u_charType(CodePointAt(s, index)));
}

double GetNumericValue(char16_t ch) {
    return NumericValue(ch);
}

double GetNumericValue(std::u16string_view s, int index) {
    return NumericValue(CodePointAt(s, index));
}

int GetDecimalDigitValue(char16_t ch) {
    return u_charDigitValue(ch);
}

} // namespace System::Globalization::CharUnicodeInfo
