#include "NumberScanner.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace System::Detail {
namespace {

using Globalization::HasFlag;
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

// One scan of a number text, step by step: the prefix (white space, sign,
// parenthesis, currency symbol), the digits, the exponent, the suffix, and the
// checks of the end.
class NumberScan {
public:
    NumberScan(std::u16string_view text, NumberStyles style, const NumberFormatInfo& info)
        : info_(info), cursor_(text), leadingWhite_(HasFlag(style, NumberStyles::AllowLeadingWhite)),
          trailingWhite_(HasFlag(style, NumberStyles::AllowTrailingWhite)),
          leadingSign_(HasFlag(style, NumberStyles::AllowLeadingSign)),
          trailingSign_(HasFlag(style, NumberStyles::AllowTrailingSign)),
          parentheses_(HasFlag(style, NumberStyles::AllowParentheses)),
          decimalPoint_(HasFlag(style, NumberStyles::AllowDecimalPoint)),
          thousands_(HasFlag(style, NumberStyles::AllowThousands)),
          exponent_(HasFlag(style, NumberStyles::AllowExponent)),
          currency_(HasFlag(style, NumberStyles::AllowCurrencySymbol)),
          hex_(HasFlag(style, NumberStyles::AllowHexSpecifier)),
          // With a currency symbol allowed the currency separators apply; the plain
          // number separators are still accepted as long as no symbol has been read.
          decimalSeparator_(currency_ ? info.CurrencyDecimalSeparator : info.NumberDecimalSeparator),
          groupSeparator_(currency_ ? info.CurrencyGroupSeparator : info.NumberGroupSeparator),
          currencyPending_(currency_) {
        number_.Digits.reserve(text.size()); // one allocation at most, whatever the digits
    }

    [[nodiscard]] std::optional<ScannedNumber> Run() {
        ReadPrefix();
        ReadDigits();
        if (!sawDigits_) {
            return std::nullopt;
        }
        ReadExponent();
        ReadSuffix();
        if (openParenthesis_ || !OnlyTerminatorsLeft()) {
            return std::nullopt;
        }
        if (!sawNonZero_) {
            // Zero: "-0" reads as plain zero, while "-0.0" keeps its sign.
            number_.ZeroScale = number_.Scale;
            number_.Scale = 0;
            if (!sawDecimal_) {
                number_.Negative = false;
            }
        }
        return std::move(number_);
    }

private:
    // Leading white space, sign, parenthesis and currency symbol. White space
    // may not follow a sign ("- 1") unless a currency symbol was read too.
    void ReadPrefix() {
        std::size_t n = 0;
        for (;;) {
            const char16_t ch = cursor_.Current();
            if (IsNumberWhite(ch) && leadingWhite_ &&
                (!sawSign_ || sawCurrency_ || info_.NumberNegativePattern == 2)) {
                cursor_.Advance();
            } else if (ReadSign(leadingSign_)) {
                continue;
            } else if (ch == u'(' && parentheses_ && !sawSign_) {
                sawSign_ = true;
                openParenthesis_ = true;
                number_.Negative = true;
                cursor_.Advance();
            } else if (currencyPending_ && (n = cursor_.Match(info_.CurrencySymbol)) != 0) {
                sawCurrency_ = true;
                currencyPending_ = false;
                cursor_.Advance(n);
            } else {
                return;
            }
        }
    }

    // A positive or negative sign at the cursor when `allowed` and no sign was
    // read yet; whether one was read.
    bool ReadSign(bool allowed) {
        if (!allowed || sawSign_) {
            return false;
        }
        std::size_t n = cursor_.Match(info_.PositiveSign);
        bool negative = false;
        if (n == 0) {
            n = cursor_.Match(info_.NegativeSign);
            negative = n != 0;
        }
        if (n == 0) {
            return false;
        }
        sawSign_ = true;
        if (negative) {
            number_.Negative = true;
        }
        cursor_.Advance(n);
        return true;
    }

    // The length of the decimal point at the cursor, 0 when there is none.
    [[nodiscard]] std::size_t MatchDecimalPoint() const {
        std::size_t n = cursor_.Match(decimalSeparator_);
        if (n == 0 && currency_ && !sawCurrency_) {
            n = cursor_.Match(info_.NumberDecimalSeparator);
        }
        return n;
    }

    // The length of the group separator at the cursor, 0 when there is none.
    [[nodiscard]] std::size_t MatchGroupSeparator() const {
        std::size_t n = cursor_.Match(groupSeparator_);
        if (n == 0 && currency_ && !sawCurrency_) {
            n = cursor_.Match(info_.NumberGroupSeparator);
        }
        return n;
    }

    // Digits with at most one decimal point; group separators after the first
    // digit of the integer part. Leading zeros are not kept.
    void ReadDigits() {
        std::size_t n = 0;
        for (;;) {
            const char16_t ch = cursor_.Current();
            if (IsDecimalDigit(ch) || (hex_ && IsHexLetter(ch))) {
                ReadDigit(ch);
            } else if (decimalPoint_ && !sawDecimal_ && (n = MatchDecimalPoint()) != 0) {
                sawDecimal_ = true;
                cursor_.Advance(n);
            } else if (thousands_ && sawDigits_ && !sawDecimal_ && (n = MatchGroupSeparator()) != 0) {
                cursor_.Advance(n);
            } else {
                return;
            }
        }
    }

    void ReadDigit(char16_t ch) {
        sawDigits_ = true;
        if (ch != u'0' || sawNonZero_) {
            number_.Digits.push_back(static_cast<char>(ch));
            if (!sawDecimal_) {
                ++number_.Scale;
            }
            sawNonZero_ = true;
        } else if (sawDecimal_) {
            --number_.Scale;
        }
        cursor_.Advance();
    }

    // Exponent: 'e' or 'E', an optional sign, digits. Without digits the 'e' is
    // left unread (and then fails the text). Huge exponents saturate at 9999.
    void ReadExponent() {
        if ((cursor_.Current() != u'e' && cursor_.Current() != u'E') || !exponent_) {
            return;
        }
        const std::size_t mark = cursor_.Position();
        cursor_.Advance();
        bool negativeExponent = false;
        std::size_t n = 0;
        if ((n = cursor_.Match(info_.PositiveSign)) != 0) {
            cursor_.Advance(n);
        } else if ((n = cursor_.Match(info_.NegativeSign)) != 0) {
            cursor_.Advance(n);
            negativeExponent = true;
        }
        if (!IsDecimalDigit(cursor_.Current())) {
            cursor_.MoveTo(mark);
            return;
        }
        int value = 0;
        do {
            value = value * 10 + (cursor_.Current() - u'0');
            cursor_.Advance();
            if (value > 1000) {
                value = 9999;
                while (IsDecimalDigit(cursor_.Current())) {
                    cursor_.Advance();
                }
            }
        } while (IsDecimalDigit(cursor_.Current()));
        number_.Scale += negativeExponent ? -value : value;
    }

    // Trailing white space, sign, closing parenthesis and currency symbol.
    void ReadSuffix() {
        std::size_t n = 0;
        for (;;) {
            const char16_t ch = cursor_.Current();
            if (IsNumberWhite(ch) && trailingWhite_) {
                cursor_.Advance();
            } else if (ReadSign(trailingSign_)) {
                continue;
            } else if (ch == u')' && openParenthesis_) {
                openParenthesis_ = false;
                cursor_.Advance();
            } else if (currencyPending_ && (n = cursor_.Match(info_.CurrencySymbol)) != 0) {
                currencyPending_ = false;
                cursor_.Advance(n);
            } else {
                return;
            }
        }
    }

    // Only terminating zero characters may follow, as .NET allows.
    [[nodiscard]] bool OnlyTerminatorsLeft() const {
        return std::all_of(cursor_.Rest().begin(), cursor_.Rest().end(),
                           [](char16_t ch) { return ch == u'\0'; });
    }

    const NumberFormatInfo& info_;
    Cursor cursor_;
    const bool leadingWhite_;
    const bool trailingWhite_;
    const bool leadingSign_;
    const bool trailingSign_;
    const bool parentheses_;
    const bool decimalPoint_;
    const bool thousands_;
    const bool exponent_;
    const bool currency_;
    const bool hex_;
    const std::u16string& decimalSeparator_;
    const std::u16string& groupSeparator_;
    ScannedNumber number_;
    bool sawSign_ = false;
    bool openParenthesis_ = false;
    bool sawCurrency_ = false;
    bool currencyPending_;
    bool sawDigits_ = false;
    bool sawNonZero_ = false;
    bool sawDecimal_ = false;
};

} // namespace

std::optional<ScannedNumber> ScanNumber(std::u16string_view text, NumberStyles style,
                                        const NumberFormatInfo& info) {
    return NumberScan(text, style, info).Run();
}

} // namespace System::Detail
