#include "CustomFormat.h"

#include "StandardFormat.h"

#include "ostrel/platform/Exceptions.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <string>
#include <vector>

namespace System::Detail {
namespace {

using Globalization::NumberFormatInfo;

// The format syntax, as .NET reads it: up to three sections separated by ';';
// text in '…' or "…" and the character after '\' are literal (neither ends a
// section); a U+0000 ends the whole format.
constexpr char16_t SectionSeparator = u';';
constexpr char16_t PerMilleSign = u'\u2030';

// The index after the literal that starts with the quote or backslash at
// `format[pos - 1]`: past the closing quote (or to the end, or to a U+0000, when
// the quote is not closed), or past the escaped character.
std::size_t SkipLiteral(std::u16string_view format, std::size_t pos, char16_t opener) {
    if (opener == u'\\') {
        return pos < format.size() && format[pos] != u'\0' ? pos + 1 : pos;
    }
    while (pos < format.size() && format[pos] != u'\0') {
        if (format[pos++] == opener) {
            break;
        }
    }
    return pos;
}

constexpr bool IsLiteralOpener(char16_t c) {
    return c == u'\'' || c == u'"' || c == u'\\';
}

// Where the section that starts at `start` ends.
std::size_t SectionEnd(std::u16string_view format, std::size_t start) {
    std::size_t pos = start;
    while (pos < format.size()) {
        const char16_t c = format[pos];
        if (c == SectionSeparator || c == u'\0') {
            return pos;
        }
        pos = IsLiteralOpener(c) ? SkipLiteral(format, pos + 1, c) : pos + 1;
    }
    return pos;
}

// The start of section `index` (0 positive, 1 negative, 2 zero). A section that
// is missing or empty falls back to the first one, whose start is 0.
std::size_t SectionStart(std::u16string_view format, int index) {
    std::size_t pos = 0;
    for (; index > 0; --index) {
        pos = SectionEnd(format, pos);
        if (pos >= format.size() || format[pos] != SectionSeparator) {
            return 0;
        }
        ++pos;
    }
    if (pos >= format.size() || format[pos] == SectionSeparator || format[pos] == u'\0') {
        return 0;
    }
    return pos;
}

// One element of a section.
struct Token {
    enum class Kind { Zero, Hash, Point, Comma, Percent, PerMille, Exponent, Literal };
    Kind kind = Kind::Literal;
    std::u16string_view text;  ///< The source text; for a literal, what it prints.
    bool exponentPlus = false; ///< "E+0": the exponent always has a sign.
    int exponentZeros = 0;     ///< The exponent's zeros: its least number of digits.
};

// Reads the tokens of one section in order.
class Tokenizer {
public:
    Tokenizer(std::u16string_view format, std::size_t start, std::size_t end)
        : format_(format), pos_(start), end_(end) {}

    bool Next(Token& token) {
        while (pos_ < end_) {
            const std::size_t at = pos_;
            const char16_t c = format_[pos_++];
            token = Token{};
            switch (c) {
            case u'0':
                return Single(token, Token::Kind::Zero, at);
            case u'#':
                return Single(token, Token::Kind::Hash, at);
            case u'.':
                return Single(token, Token::Kind::Point, at);
            case u',':
                return Single(token, Token::Kind::Comma, at);
            case u'%':
                return Single(token, Token::Kind::Percent, at);
            case PerMilleSign:
                return Single(token, Token::Kind::PerMille, at);
            case u'\'':
            case u'"':
            case u'\\': {
                pos_ = SkipLiteral(format_, pos_, c);
                // The text between the quotes, or the escaped character.
                std::size_t last = pos_;
                if (c != u'\\' && last > at + 1 && format_[last - 1] == c) {
                    --last;
                }
                if (last > at + 1) {
                    token.text = format_.substr(at + 1, last - at - 1);
                    return true;
                }
                break; // an empty literal prints nothing
            }
            case u'E':
            case u'e':
                if (ReadExponent(token, at)) {
                    return true;
                }
                return Single(token, Token::Kind::Literal, at);
            default:
                return Single(token, Token::Kind::Literal, at);
            }
        }
        return false;
    }

private:
    bool Single(Token& token, Token::Kind kind, std::size_t at) const {
        token.kind = kind;
        token.text = format_.substr(at, 1);
        return true;
    }

    // "E0", "E+0", "E-0" (and more zeros) are an exponent; any other 'E' is
    // a literal letter.
    bool ReadExponent(Token& token, std::size_t at) {
        std::size_t pos = pos_;
        bool plus = false;
        if (pos < end_ && (format_[pos] == u'+' || format_[pos] == u'-')) {
            plus = format_[pos] == u'+';
            ++pos;
        }
        if (pos >= end_ || format_[pos] != u'0') {
            return false;
        }
        int zeros = 0;
        while (pos < end_ && format_[pos] == u'0') {
            ++zeros;
            ++pos;
        }
        token.kind = Token::Kind::Exponent;
        token.text = format_.substr(at, pos - at);
        token.exponentPlus = plus;
        token.exponentZeros = zeros;
        pos_ = pos;
        return true;
    }

    std::u16string_view format_;
    std::size_t pos_;
    std::size_t end_;
};

// What a section asks for, counted in digit placeholders ('0' and '#').
struct SectionLayout {
    int DigitCount = 0;      ///< Placeholders in the section.
    int DecimalPos = -1;     ///< Placeholders before the decimal point.
    int FirstZero = INT_MAX; ///< Placeholders before the first '0'.
    int LastZero = 0;        ///< Placeholders up to and including the last '0'.
    bool Scientific = false; ///< Whether an exponent follows the digits.
    bool Grouping = false;   ///< Whether the integer digits are grouped.
    int ScaleAdjust = 0;     ///< Powers of ten to apply: '%' +2, '‰' +3, ',' before the point −3.
};

SectionLayout Analyse(std::u16string_view format, std::size_t start, std::size_t end) {
    SectionLayout layout;
    int commaPos = -1;  // placeholders before the last run of commas in the integer part
    int commaCount = 0; // commas in that run
    Tokenizer tokens(format, start, end);
    Token token;
    while (tokens.Next(token)) {
        switch (token.kind) {
        case Token::Kind::Hash:
            ++layout.DigitCount;
            break;
        case Token::Kind::Zero:
            layout.FirstZero = std::min(layout.FirstZero, layout.DigitCount);
            ++layout.DigitCount;
            layout.LastZero = layout.DigitCount;
            break;
        case Token::Kind::Point:
            if (layout.DecimalPos < 0) {
                layout.DecimalPos = layout.DigitCount;
            }
            break;
        case Token::Kind::Comma:
            // Commas count only between integer placeholders; a run of them
            // just before the decimal point scales instead (see below).
            if (layout.DigitCount > 0 && layout.DecimalPos < 0) {
                if (commaPos == layout.DigitCount) {
                    ++commaCount;
                } else {
                    layout.Grouping = layout.Grouping || commaPos >= 0;
                    commaPos = layout.DigitCount;
                    commaCount = 1;
                }
            }
            break;
        case Token::Kind::Percent:
            layout.ScaleAdjust += 2;
            break;
        case Token::Kind::PerMille:
            layout.ScaleAdjust += 3;
            break;
        case Token::Kind::Exponent:
            layout.Scientific = true;
            break;
        case Token::Kind::Literal:
            break;
        }
    }
    if (layout.DecimalPos < 0) {
        layout.DecimalPos = layout.DigitCount;
    }
    if (commaPos >= 0) {
        if (commaPos == layout.DecimalPos) {
            layout.ScaleAdjust -= 3 * commaCount; // "0,," divides by a million
        } else {
            layout.Grouping = true;
        }
    }
    return layout;
}

// Whether a group separator goes after the integer digit that has `below`
// integer digits to its right: group sizes are read from the least significant
// end, the last one repeating; a size of zero or less ends the grouping.
bool IsGroupBoundary(int below, const std::vector<int>& sizes) {
    int boundary = 0;
    for (const int size : sizes) {
        if (size <= 0) {
            return false;
        }
        boundary += size;
        if (boundary >= below) {
            return boundary == below;
        }
    }
    return !sizes.empty() && (below - boundary) % sizes.back() == 0;
}

// Lays the (already rounded) `number` out by the section [start, end).
class SectionWriter {
public:
    SectionWriter(const NumberDigits& number, const SectionLayout& layout, const NumberFormatInfo& info)
        : number_(number), layout_(layout), info_(info) {
        // Leading zeros the format forces ("00.#" → 2) and trailing ones
        // ("#.00" → −2), as positions relative to the decimal point.
        firstDigit_ = layout.FirstZero < layout.DecimalPos ? layout.DecimalPos - layout.FirstZero : 0;
        lastDigit_ = layout.LastZero > layout.DecimalPos ? layout.DecimalPos - layout.LastZero : 0;
        if (layout.Scientific) {
            digPos_ = layout.DecimalPos;
            adjust_ = 0;
        } else {
            digPos_ = std::max(number.Scale, layout.DecimalPos);
            adjust_ = number.Scale - layout.DecimalPos;
        }
        grouping_ = layout.Grouping && !info.NumberGroupSeparator.empty() && !info.NumberGroupSizes.empty() &&
                    info.NumberGroupSizes.front() > 0;
    }

    void Write(std::u16string_view format, std::size_t start, std::size_t end, std::u16string& out) {
        bool exponentPending = layout_.Scientific;
        bool decimalWritten = false;
        Tokenizer tokens(format, start, end);
        Token token;
        while (tokens.Next(token)) {
            const bool placesDigits = token.kind == Token::Kind::Zero || token.kind == Token::Kind::Hash ||
                                      token.kind == Token::Kind::Point;
            if (adjust_ > 0 && placesDigits) {
                // Integer digits beyond the placeholders all go before the first one.
                for (; adjust_ > 0; --adjust_) {
                    AppendDigit(out, NextDigitOrZero());
                }
            }
            switch (token.kind) {
            case Token::Kind::Zero:
            case Token::Kind::Hash: {
                char16_t digit = u'\0';
                if (adjust_ < 0) {
                    // A placeholder left of the number's first digit.
                    ++adjust_;
                    digit = digPos_ <= firstDigit_ ? u'0' : u'\0';
                } else if (next_ < number_.Digits.size()) {
                    digit = static_cast<char16_t>(number_.Digits[next_++]);
                } else {
                    digit = digPos_ > lastDigit_ ? u'0' : u'\0';
                }
                if (digit != u'\0') {
                    AppendDigit(out, digit);
                } else {
                    --digPos_;
                }
                break;
            }
            case Token::Kind::Point:
                // Only the first decimal point counts, and it prints only when
                // decimals follow: forced ones, or digits left for '#'.
                if (digPos_ == 0 && !decimalWritten &&
                    (lastDigit_ < 0 ||
                     (layout_.DecimalPos < layout_.DigitCount && next_ < number_.Digits.size()))) {
                    out += info_.NumberDecimalSeparator;
                    decimalWritten = true;
                }
                break;
            case Token::Kind::Comma:
                break;
            case Token::Kind::Percent:
                out += info_.PercentSymbol;
                break;
            case Token::Kind::PerMille:
                out += info_.PerMilleSymbol;
                break;
            case Token::Kind::Exponent:
                if (exponentPending) {
                    // Only the first exponent is one; later ones are literal text.
                    const int exponent = number_.Digits.empty() ? 0 : number_.Scale - layout_.DecimalPos;
                    AppendExponent(out, exponent, token.text.front(), std::min(token.exponentZeros, 10),
                                   token.exponentPlus, info_);
                    exponentPending = false;
                } else {
                    out += token.text;
                }
                break;
            case Token::Kind::Literal:
                out += token.text;
                break;
            }
        }
    }

private:
    char16_t NextDigitOrZero() {
        return next_ < number_.Digits.size() ? static_cast<char16_t>(number_.Digits[next_++]) : u'0';
    }

    // Appends the digit at position `digPos_` (counted from the decimal point,
    // 1 the units) and the group separator after it, then moves one place right.
    void AppendDigit(std::u16string& out, char16_t digit) {
        out += digit;
        if (grouping_ && digPos_ > 1 && IsGroupBoundary(digPos_ - 1, info_.NumberGroupSizes)) {
            out += info_.NumberGroupSeparator;
        }
        --digPos_;
    }

    const NumberDigits& number_;
    const SectionLayout& layout_;
    const NumberFormatInfo& info_;
    int firstDigit_ = 0;
    int lastDigit_ = 0;
    int digPos_ = 0;
    int adjust_ = 0;
    bool grouping_ = false;
    std::size_t next_ = 0;
};

} // namespace

std::u16string FormatCustom(NumberDigits number, std::u16string_view format, const NumberFormatInfo& info) {
    if (format.size() > MaxCustomFormatLength) {
        throw FormatException("The custom numeric format " + QuotedFormat(format) + " is too long.");
    }
    const bool zero = number.Digits.empty();
    std::size_t start = SectionStart(format, zero ? 2 : (number.Negative ? 1 : 0));
    std::size_t end = SectionEnd(format, start);
    SectionLayout layout = Analyse(format, start, end);
    if (zero) {
        number.Negative = false;
        number.Scale = 0;
    } else {
        number.Scale += layout.ScaleAdjust;
        RoundDigits(number, layout.Scientific ? layout.DigitCount
                                              : number.Scale + layout.DigitCount - layout.DecimalPos);
        // A value that rounds to zero prints with the zero section; without
        // one, a negative value that rounds to zero prints with the first
        // section, and the rounded zero keeps no sign.
        if (number.Digits.empty()) {
            const std::size_t zeroStart = SectionStart(format, 2);
            if (zeroStart != start) {
                start = zeroStart;
                end = SectionEnd(format, start);
                layout = Analyse(format, start, end);
            }
        }
    }
    std::u16string out;
    out.reserve(end - start + number.Digits.size() + 16);
    // Only the first section prints the sign; the others spell it themselves.
    if (start == 0 && PrintsNegative(number)) {
        out += info.NegativeSign;
    }
    SectionWriter(number, layout, info).Write(format, start, end, out);
    return out;
}

} // namespace System::Detail
