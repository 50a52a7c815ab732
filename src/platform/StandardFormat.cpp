#include "StandardFormat.h"

#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/Utf.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace System::Detail {
namespace {

using Globalization::NumberFormatInfo;

constexpr bool IsAsciiLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}
constexpr bool IsAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Appends ASCII digits one by one: appending a range of another character
// type would go through a temporary string.
void AppendDigits(std::u16string& out, std::string_view digits) {
    for (const char c : digits) {
        out.push_back(static_cast<char16_t>(c));
    }
}

// The digit at `index`, or the implied trailing '0' past the last digit.
char16_t DigitAt(const NumberDigits& number, std::size_t index) {
    return index < number.Digits.size() ? static_cast<char16_t>(number.Digits[index]) : u'0';
}

// Writes `integerPart` with `separator` between groups: the first (rightmost)
// group has sizes[0] digits, then sizes[1] …, the last size repeating; a size of
// zero or less leaves the rest ungrouped.
void AppendGroupedInteger(std::u16string& out, const std::u16string& integerPart,
                          const std::u16string& separator, const std::vector<int>& sizes) {
    if (sizes.empty() || sizes.front() <= 0 || separator.empty()) {
        out += integerPart;
        return;
    }
    std::u16string reversed;
    reversed.reserve(integerPart.size() * (1 + separator.size()));
    std::size_t sizeIndex = 0;
    int groupSize = sizes.front();
    int inGroup = 0;
    for (std::size_t i = integerPart.size(); i-- > 0;) {
        reversed += integerPart[i];
        if (groupSize > 0 && ++inGroup == groupSize && i != 0) {
            reversed.append(separator.rbegin(), separator.rend());
            if (sizeIndex + 1 < sizes.size()) {
                groupSize = sizes[++sizeIndex];
            }
            inGroup = 0;
        }
    }
    out.append(reversed.rbegin(), reversed.rend());
}

// Integer part, decimal separator and `decimals` decimals of an already rounded
// number; grouped when `groupSizes` is given.
std::u16string FixedBody(const NumberDigits& number, int decimals, const std::u16string& decimalSeparator,
                         const std::u16string* groupSeparator, const std::vector<int>* groupSizes) {
    std::u16string integerPart;
    std::size_t next = 0;
    if (number.Scale > 0) {
        for (int i = 0; i < number.Scale; ++i) {
            integerPart += DigitAt(number, next++);
        }
    } else {
        integerPart = u"0";
    }
    std::u16string out;
    if (groupSeparator != nullptr && groupSizes != nullptr) {
        AppendGroupedInteger(out, integerPart, *groupSeparator, *groupSizes);
    } else {
        out = std::move(integerPart);
    }
    if (decimals > 0) {
        out += decimalSeparator;
        int remaining = decimals;
        if (number.Scale < 0) {
            const int zeros = std::min(-number.Scale, remaining);
            out.append(static_cast<std::size_t>(zeros), u'0');
            remaining -= zeros;
        }
        for (; remaining > 0; --remaining) {
            out += DigitAt(number, next++);
        }
    }
    return out;
}

// Pattern tables of .NET: '#' stands for the number, '-' for the negative sign,
// '$' for the currency symbol and '%' for the percent symbol; the rest is literal.
constexpr std::u16string_view NumberNegativePatterns[] = {u"(#)", u"-#", u"- #", u"#-", u"# -"};
constexpr std::u16string_view PercentPositivePatterns[] = {u"# %", u"#%", u"%#", u"% #"};
constexpr std::u16string_view PercentNegativePatterns[] = {
    u"-# %", u"-#%", u"-%#", u"%-#", u"%#-", u"#-%", u"#%-", u"-% #", u"# %-", u"% #-", u"% -#", u"#- %"};
constexpr std::u16string_view CurrencyPositivePatterns[] = {u"$#", u"#$", u"$ #", u"# $"};
constexpr std::u16string_view CurrencyNegativePatterns[] = {
    u"($#)", u"-$#",  u"$-#",  u"$#-",  u"(#$)", u"-#$",   u"#-$",   u"#$-", u"-# $",
    u"-$ #", u"# $-", u"$ #-", u"$ -#", u"#- $", u"($ #)", u"(# $)", u"$- #"};

// The pattern `index` of `table`; an index outside the table (a culture set up
// by hand) falls back to the invariant culture's pattern `fallback`.
template <std::size_t N>
std::u16string_view Pattern(const std::u16string_view (&table)[N], int index, int fallback) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : table[fallback];
}

std::u16string ApplyPattern(std::u16string_view pattern, const std::u16string& body,
                            const std::u16string& symbol, const NumberFormatInfo& info) {
    std::u16string out;
    for (const char16_t c : pattern) {
        switch (c) {
        case u'#':
            out += body;
            break;
        case u'-':
            out += info.NegativeSign;
            break;
        case u'$':
        case u'%':
            out += symbol;
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

} // namespace

std::optional<StandardFormat> ParseStandardFormat(std::u16string_view format) {
    if (format.empty()) {
        return StandardFormat{};
    }
    if (!IsAsciiLetter(format[0]) || format.size() > 3) {
        return std::nullopt;
    }
    StandardFormat result{format[0], -1};
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (!IsAsciiDigit(format[i])) {
            return std::nullopt;
        }
        result.Precision = std::max(result.Precision, 0) * 10 + (format[i] - u'0');
    }
    return result;
}

void AppendExponent(std::u16string& out, int exponent, char16_t exponentChar, int minDigits, bool alwaysSign,
                    const NumberFormatInfo& info) {
    out += exponentChar;
    if (exponent < 0) {
        out += info.NegativeSign;
        exponent = -exponent;
    } else if (alwaysSign) {
        out += info.PositiveSign;
    }
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), exponent).ptr;
    const auto count = static_cast<int>(end - digits.data());
    out.append(static_cast<std::size_t>(std::max(0, minDigits - count)), u'0');
    AppendDigits(out, std::string_view(digits.data(), static_cast<std::size_t>(count)));
}

void ThrowInvalidFormat(std::u16string_view format) {
    throw FormatException("Format specifier was invalid: " + QuotedFormat(format) + ".");
}

std::string QuotedFormat(std::u16string_view format) {
    // Cut short so that a huge format cannot make a huge message.
    constexpr std::size_t shown = 40;
    std::string text(1, '"');
    text.append(Text::Utf16ToUtf8(format.substr(0, shown)));
    text.append(format.size() > shown ? "...\"" : "\"");
    return text;
}

int DecimalsOrDefault(int precision, int fallback) {
    return std::clamp(precision >= 0 ? precision : fallback, 0, 99);
}

std::u16string LayoutGeneral(std::string_view digits, int scale, bool negative, int scientificFrom,
                             char16_t exponentChar, const NumberFormatInfo& info, bool scientificAllowed) {
    // `position` counts the digits before the decimal point; scientific form
    // puts exactly one there.
    int position = scale;
    const bool scientific = scientificAllowed && (position > scientificFrom || position < -3);
    if (scientific) {
        position = 1;
    }
    const std::size_t integerDigits =
        position > 0 ? std::min(static_cast<std::size_t>(position), digits.size()) : 0;
    // Integer places past the digits are zeros; without integer digits, one zero.
    const std::size_t integerZeros = position > 0 ? static_cast<std::size_t>(position) - integerDigits : 1;
    const std::size_t leadingZeros = position < 0 ? static_cast<std::size_t>(-position) : 0;
    const std::string_view fractionDigits = digits.substr(integerDigits);
    const bool fraction = !fractionDigits.empty() || leadingZeros > 0;
    const int exponent = scale - 1;
    std::array<char, 12> exponentText{};
    std::size_t exponentLength = 0;
    if (scientific) {
        const int magnitude = exponent < 0 ? -exponent : exponent;
        exponentLength = static_cast<std::size_t>(
            std::to_chars(exponentText.data(), exponentText.data() + exponentText.size(), magnitude).ptr -
            exponentText.data());
    }
    const std::u16string& exponentSign = exponent < 0 ? info.NegativeSign : info.PositiveSign;
    const std::size_t exponentZeros = exponentLength < 2 ? 2 - exponentLength : 0;

    // One string of the exact length, filled in place; the zeros are already there.
    std::size_t length = (negative ? info.NegativeSign.size() : 0) + integerDigits + integerZeros;
    if (fraction) {
        length += info.NumberDecimalSeparator.size() + leadingZeros + fractionDigits.size();
    }
    if (scientific) {
        length += 1 + exponentSign.size() + exponentZeros + exponentLength;
    }
    std::u16string out(length, u'0');
    char16_t* p = out.data();
    if (negative) {
        p = std::copy(info.NegativeSign.begin(), info.NegativeSign.end(), p);
    }
    p = std::copy(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(integerDigits), p);
    p += integerZeros;
    if (fraction) {
        p = std::copy(info.NumberDecimalSeparator.begin(), info.NumberDecimalSeparator.end(), p);
        p += leadingZeros;
        p = std::copy(fractionDigits.begin(), fractionDigits.end(), p);
    }
    if (scientific) {
        *p++ = exponentChar;
        p = std::copy(exponentSign.begin(), exponentSign.end(), p);
        p += exponentZeros;
        std::copy(exponentText.data(), exponentText.data() + exponentLength, p);
    }
    return out;
}

std::u16string FormatGeneral(NumberDigits number, int digits, int scientificFrom, char16_t exponentChar,
                             const NumberFormatInfo& info) {
    if (digits > 0) {
        RoundDigits(number, digits);
    }
    return LayoutGeneral(number.Digits, number.Scale, PrintsNegative(number), scientificFrom, exponentChar,
                         info, true);
}

std::u16string FormatGeneralDecimal(const NumberDigits& number, const NumberFormatInfo& info) {
    return LayoutGeneral(number.Digits, number.Scale, PrintsNegative(number), 0, u'E', info, false);
}

std::u16string FormatExponential(NumberDigits number, int decimals, char16_t exponentChar,
                                 const NumberFormatInfo& info) {
    RoundDigits(number, decimals + 1);
    std::u16string out;
    if (PrintsNegative(number)) {
        out += info.NegativeSign;
    }
    std::size_t next = 0;
    out += DigitAt(number, next++);
    if (decimals > 0) {
        out += info.NumberDecimalSeparator;
        for (int i = 0; i < decimals; ++i) {
            out += DigitAt(number, next++);
        }
    }
    AppendExponent(out, number.Digits.empty() ? 0 : number.Scale - 1, exponentChar, 3, true, info);
    return out;
}

std::u16string FormatFixed(NumberDigits number, int decimals, const NumberFormatInfo& info) {
    RoundDigits(number, number.Scale + decimals);
    std::u16string out;
    if (PrintsNegative(number)) {
        out += info.NegativeSign;
    }
    out += FixedBody(number, decimals, info.NumberDecimalSeparator, nullptr, nullptr);
    return out;
}

std::u16string FormatGrouped(NumberDigits number, int decimals, const NumberFormatInfo& info) {
    RoundDigits(number, number.Scale + decimals);
    std::u16string body = FixedBody(number, decimals, info.NumberDecimalSeparator, &info.NumberGroupSeparator,
                                    &info.NumberGroupSizes);
    if (!PrintsNegative(number)) {
        return body;
    }
    return ApplyPattern(Pattern(NumberNegativePatterns, info.NumberNegativePattern, 1), body,
                        info.NegativeSign, info);
}

std::u16string FormatPercent(NumberDigits number, int decimals, const NumberFormatInfo& info) {
    if (!number.Digits.empty()) {
        number.Scale += 2;
    }
    RoundDigits(number, number.Scale + decimals);
    const std::u16string body = FixedBody(number, decimals, info.PercentDecimalSeparator,
                                          &info.PercentGroupSeparator, &info.PercentGroupSizes);
    const std::u16string_view pattern =
        PrintsNegative(number) ? Pattern(PercentNegativePatterns, info.PercentNegativePattern, 0)
                               : Pattern(PercentPositivePatterns, info.PercentPositivePattern, 0);
    return ApplyPattern(pattern, body, info.PercentSymbol, info);
}

std::u16string FormatCurrency(NumberDigits number, int decimals, const NumberFormatInfo& info) {
    RoundDigits(number, number.Scale + decimals);
    const std::u16string body = FixedBody(number, decimals, info.CurrencyDecimalSeparator,
                                          &info.CurrencyGroupSeparator, &info.CurrencyGroupSizes);
    const std::u16string_view pattern =
        PrintsNegative(number) ? Pattern(CurrencyNegativePatterns, info.CurrencyNegativePattern, 0)
                               : Pattern(CurrencyPositivePatterns, info.CurrencyPositivePattern, 0);
    return ApplyPattern(pattern, body, info.CurrencySymbol, info);
}

} // namespace System::Detail
