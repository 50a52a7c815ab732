#include "StandardFormat.h"

#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/Utf.h"

#include <algorithm>
#include <cstddef>
#include <string>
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

// A format string quoted for an error message, cut short so that a huge
// format cannot make a huge message.
std::string Quoted(std::u16string_view format) {
    constexpr std::size_t shown = 40;
    std::string text = "\"" + Text::Utf16ToUtf8(format.substr(0, shown));
    text += format.size() > shown ? "...\"" : "\"";
    return text;
}

// The digit at `index`, or the implied trailing '0' past the last digit.
char16_t DigitAt(const NumberDigits& number, std::size_t index) {
    return index < number.Digits.size() ? static_cast<char16_t>(number.Digits[index]) : u'0';
}

void AppendExponent(std::u16string& out, int exponent, char16_t exponentChar, int minDigits,
                    const NumberFormatInfo& info) {
    out += exponentChar;
    if (exponent < 0) {
        out += info.NegativeSign;
        exponent = -exponent;
    } else {
        out += info.PositiveSign;
    }
    const std::string digits = std::to_string(exponent);
    out.append(static_cast<std::size_t>(std::max(0, minDigits - static_cast<int>(digits.size()))), u'0');
    out.append(digits.begin(), digits.end());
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

void ThrowCustomFormatNotSupported(std::u16string_view format) {
    throw FormatException("Custom numeric format strings are not supported: " + Quoted(format) + ".");
}

void ThrowFormatNotSupported(std::u16string_view format) {
    throw FormatException("The numeric format " + Quoted(format) + " is not supported.");
}

void ThrowInvalidFormat(std::u16string_view format) {
    throw FormatException("Format specifier was invalid: " + Quoted(format) + ".");
}

int DecimalsOrDefault(int precision, int fallback) {
    return std::clamp(precision >= 0 ? precision : fallback, 0, 99);
}

std::u16string FormatGeneral(NumberDigits number, int digits, int scientificFrom, char16_t exponentChar,
                             const NumberFormatInfo& info) {
    if (digits > 0) {
        RoundDigits(number, digits);
    }
    std::u16string out;
    if (PrintsNegative(number)) {
        out += info.NegativeSign;
    }
    // `position` counts the digits before the decimal point; scientific form
    // puts exactly one there.
    int position = number.Scale;
    const bool scientific = position > scientificFrom || position < -3;
    if (scientific) {
        position = 1;
    }
    std::size_t next = 0;
    if (position > 0) {
        for (; position > 0; --position) {
            out += DigitAt(number, next++);
        }
    } else {
        out += u'0';
    }
    if (next < number.Digits.size() || position < 0) {
        out += info.NumberDecimalSeparator;
        out.append(static_cast<std::size_t>(-position), u'0');
        for (; next < number.Digits.size(); ++next) {
            out += static_cast<char16_t>(number.Digits[next]);
        }
    }
    if (scientific) {
        AppendExponent(out, number.Scale - 1, exponentChar, 2, info);
    }
    return out;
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
    AppendExponent(out, number.Digits.empty() ? 0 : number.Scale - 1, exponentChar, 3, info);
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
    switch (info.NumberNegativePattern) {
    case 0:
        return u"(" + body + u")";
    case 2:
        return info.NegativeSign + u" " + body;
    case 3:
        return body + info.NegativeSign;
    case 4:
        return body + u" " + info.NegativeSign;
    default:
        return info.NegativeSign + body;
    }
}

} // namespace System::Detail
