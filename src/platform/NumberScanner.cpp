#include "NumberScanner.h"

#include <algorithm>
#include <cstddef>

namespace System::Detail {
namespace {

using Globalization::NumberFormatInfo;
using Globalization::NumberStyles;

constexpr bool IsDecimalDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
constexpr bool IsHexLetter(char16_t c) {
    return (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A cursor over the text; reading past the end gives U+0000, which matches
// nothing, so that every test below stops there.
class Cursor {
public:
    explicit Cursor(std::u16string_view text) : text_(text) {}

    [[nodiscard]] char16_t Current() const { return pos_ < text_.size() ? text_[pos_] : u'\0'; }
    [[nodiscard]] std::size_t Position() const { return pos_; }
    void Advance(std::size_t count = 1) { pos_ += count; }
    void MoveTo(std::size_t position) { pos_ = position; }
    [[nodiscard]] std::u16string_view Rest() const { return text_.substr(std::min(pos_, text_.size())); }

    // The length of `symbol` when the text continues with it, else 0. An empty
    // symbol never matches. A no-break space in a symbol (the group separator
    // of several cultures) also matches a plain space.
    [[nodiscard]] std::size_t Match(const std::u16string& symbol) const {
        if (symbol.empty() || pos_ > text_.size() || text_.size() - pos_ < symbol.size()) {
            return 0;
        }
        for (std::size_t i = 0; i < symbol.size(); ++i) {
            const char16_t c = text_[pos_ + i];
            if (c != symbol[i] && !(symbol[i] == u'\u00A0' && c == u' ')) {
                return 0;
            }
        }
        return symbol.size();
    }

private:
    std::u16string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

std::optional<ScannedNumber> ScanNumber(std::u16string_view text, NumberStyles style,
                                        const NumberFormatInfo& info) {
    using Globalization::HasFlag;
    const bool leadingWhite = HasFlag(style, NumberStyles::AllowLeadingWhite);
    const bool trailingWhite = HasFlag(style, NumberStyles::AllowTrailingWhite);
    const bool leadingSign = HasFlag(style, NumberStyles::AllowLeadingSign);
    const bool trailingSign = HasFlag(style, NumberStyles::AllowTrailingSign);
    const bool parentheses = HasFlag(style, NumberStyles::AllowParentheses);
    const bool decimalPoint = HasFlag(style, NumberStyles::AllowDecimalPoint);
    const bool thousands = HasFlag(style, NumberStyles::AllowThousands);
    const bool exponent = HasFlag(style, NumberStyles::AllowExponent);
    const bool currency = HasFlag(style, NumberStyles::AllowCurrencySymbol);
    const bool hex = HasFlag(style, NumberStyles::AllowHexSpecifier);

    // With a currency symbol allowed the currency separators apply; the plain
    // number separators are still accepted as long as no symbol has been read.
    const std::u16string& decimalSeparator =
        currency ? info.CurrencyDecimalSeparator : info.NumberDecimalSeparator;
    const std::u16string& groupSeparator = currency ? info.CurrencyGroupSeparator : info.NumberGroupSeparator;

    ScannedNumber number;
    number.Digits.reserve(text.size()); // one allocation at most, whatever the digits
    Cursor cursor(text);
    bool sawSign = false;
    bool openParenthesis = false;
    bool sawCurrency = false;
    bool currencyPending = currency;
    std::size_t n = 0;

    // Leading white space, sign, parenthesis and currency symbol. White space
    // may not follow a sign ("- 1") unless a currency symbol was read too.
    for (;;) {
        const char16_t ch = cursor.Current();
        const bool signAllowed = leadingSign && !sawSign;
        if (IsNumberWhite(ch) && leadingWhite &&
            (!sawSign || sawCurrency || info.NumberNegativePattern == 2)) {
            cursor.Advance();
        } else if (signAllowed && (n = cursor.Match(info.PositiveSign)) != 0) {
            sawSign = true;
            cursor.Advance(n);
        } else if (signAllowed && (n = cursor.Match(info.NegativeSign)) != 0) {
            sawSign = true;
            number.Negative = true;
            cursor.Advance(n);
        } else if (ch == u'(' && parentheses && !sawSign) {
            sawSign = true;
            openParenthesis = true;
            number.Negative = true;
            cursor.Advance();
        } else if (currencyPending && (n = cursor.Match(info.CurrencySymbol)) != 0) {
            sawCurrency = true;
            currencyPending = false;
            cursor.Advance(n);
        } else {
            break;
        }
    }

    // Digits with at most one decimal point; group separators after the first
    // digit of the integer part. Leading zeros are not kept.
    bool sawDigits = false;
    bool sawNonZero = false;
    bool sawDecimal = false;
    for (;;) {
        const char16_t ch = cursor.Current();
        if (IsDecimalDigit(ch) || (hex && IsHexLetter(ch))) {
            sawDigits = true;
            if (ch != u'0' || sawNonZero) {
                number.Digits.push_back(static_cast<char>(ch));
                if (!sawDecimal) {
                    ++number.Scale;
                }
                sawNonZero = true;
            } else if (sawDecimal) {
                --number.Scale;
            }
            cursor.Advance();
        } else if (decimalPoint && !sawDecimal &&
                   ((n = cursor.Match(decimalSeparator)) != 0 ||
                    (currency && !sawCurrency && (n = cursor.Match(info.NumberDecimalSeparator)) != 0))) {
            sawDecimal = true;
            cursor.Advance(n);
        } else if (thousands && sawDigits && !sawDecimal &&
                   ((n = cursor.Match(groupSeparator)) != 0 ||
                    (currency && !sawCurrency && (n = cursor.Match(info.NumberGroupSeparator)) != 0))) {
            cursor.Advance(n);
        } else {
            break;
        }
    }
    if (!sawDigits) {
        return std::nullopt;
    }

    // Exponent: 'e' or 'E', an optional sign, digits. Without digits the 'e' is
    // left unread (and then fails the text). Huge exponents saturate at 9999.
    if ((cursor.Current() == u'e' || cursor.Current() == u'E') && exponent) {
        const std::size_t mark = cursor.Position();
        cursor.Advance();
        bool negativeExponent = false;
        if ((n = cursor.Match(info.PositiveSign)) != 0) {
            cursor.Advance(n);
        } else if ((n = cursor.Match(info.NegativeSign)) != 0) {
            cursor.Advance(n);
            negativeExponent = true;
        }
        if (IsDecimalDigit(cursor.Current())) {
            int value = 0;
            do {
                value = value * 10 + (cursor.Current() - u'0');
                cursor.Advance();
                if (value > 1000) {
                    value = 9999;
                    while (IsDecimalDigit(cursor.Current())) {
                        cursor.Advance();
                    }
                }
            } while (IsDecimalDigit(cursor.Current()));
            number.Scale += negativeExponent ? -value : value;
        } else {
            cursor.MoveTo(mark);
        }
    }

    // Trailing white space, sign, closing parenthesis and currency symbol.
    for (;;) {
        const char16_t ch = cursor.Current();
        const bool signAllowed = trailingSign && !sawSign;
        if (IsNumberWhite(ch) && trailingWhite) {
            cursor.Advance();
        } else if (signAllowed && (n = cursor.Match(info.PositiveSign)) != 0) {
            sawSign = true;
            cursor.Advance(n);
        } else if (signAllowed && (n = cursor.Match(info.NegativeSign)) != 0) {
            sawSign = true;
            number.Negative = true;
            cursor.Advance(n);
        } else if (ch == u')' && openParenthesis) {
            openParenthesis = false;
            cursor.Advance();
        } else if (currencyPending && (n = cursor.Match(info.CurrencySymbol)) != 0) {
            currencyPending = false;
            cursor.Advance(n);
        } else {
            break;
        }
    }
    if (openParenthesis) {
        return std::nullopt;
    }
    // Only terminating zero characters may follow, as .NET allows.
    for (const char16_t ch : cursor.Rest()) {
        if (ch != u'\0') {
            return std::nullopt;
        }
    }
    if (!sawNonZero) {
        // Zero: "-0" reads as plain zero, while "-0.0" keeps its sign.
        number.ZeroScale = number.Scale;
        number.Scale = 0;
        if (!sawDecimal) {
            number.Negative = false;
        }
    }
    return number;
}

} // namespace System::Detail
