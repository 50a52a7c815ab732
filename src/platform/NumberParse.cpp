#include "ostrel/platform/NumberParse.h"

#include "DecimalConvert.h"
#include "NumberScanner.h"

#include "ostrel/platform/Exceptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace System {
namespace {

using Detail::ScannedNumber;
using Globalization::NumberFormatInfo;
using Globalization::NumberStyles;

constexpr int AllStyleBits = 0x3FF;

void ValidateIntegerStyle(NumberStyles style) {
    const int bits = static_cast<int>(style);
    if ((bits & ~AllStyleBits) != 0) {
        throw ArgumentException("An undefined NumberStyles value is being used.", "style");
    }
    if (Globalization::HasFlag(style, NumberStyles::AllowHexSpecifier) &&
        (bits & ~static_cast<int>(NumberStyles::HexNumber)) != 0) {
        throw ArgumentException(
            "With AllowHexSpecifier the only other styles allowed are those of HexNumber.", "style");
    }
}

void ValidateFloatingStyle(NumberStyles style) {
    if ((static_cast<int>(style) & ~AllStyleBits) != 0) {
        throw ArgumentException("An undefined NumberStyles value is being used.", "style");
    }
    if (Globalization::HasFlag(style, NumberStyles::AllowHexSpecifier)) {
        throw ArgumentException(
            "The number style AllowHexSpecifier is not supported on floating point data types.", "style");
    }
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    return (c | 0x20) - 'a' + 10;
}

// The integer value of a scanned number, when it is whole and at most `limit`.
bool ToMagnitude(const ScannedNumber& number, std::uint64_t base, std::uint64_t limit,
                 std::uint64_t& magnitude) {
    // 20 decimal or 16 hex digits hold any 64-bit value; more is overflow.
    const std::int64_t maxDigits = base == 16 ? 16 : 20;
    if (number.Scale > maxDigits) {
        return false;
    }
    const std::size_t whole = number.Scale > 0 ? static_cast<std::size_t>(number.Scale) : 0;
    // Digits past the decimal point must all be zeros ("1.00" is 1, "1.5" is no integer).
    for (std::size_t i = whole; i < number.Digits.size(); ++i) {
        if (number.Digits[i] != '0') {
            return false;
        }
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < whole; ++i) {
        const auto digit =
            static_cast<std::uint64_t>(i < number.Digits.size() ? DigitValue(number.Digits[i]) : 0);
        if (value > (limit - digit) / base) {
            return false;
        }
        value = value * base + digit;
    }
    magnitude = value;
    return true;
}

template <typename T>
bool ParseInteger(std::u16string_view s, NumberStyles style, const NumberFormatInfo& info, T& result) {
    ValidateIntegerStyle(style);
    const auto number = Detail::ScanNumber(s, style, info);
    if (!number) {
        return false;
    }
    using Unsigned = std::make_unsigned_t<T>;
    constexpr auto unsignedMax = static_cast<std::uint64_t>(std::numeric_limits<Unsigned>::max());
    std::uint64_t magnitude = 0;
    if (Globalization::HasFlag(style, NumberStyles::AllowHexSpecifier)) {
        // Hex digits are the bit pattern of the type: "FFFFFFFF" is -1 for int32.
        if (!ToMagnitude(*number, 16, unsignedMax, magnitude)) {
            return false;
        }
        result = static_cast<T>(static_cast<Unsigned>(magnitude));
        return true;
    }
    if constexpr (std::is_signed_v<T>) {
        constexpr auto positiveMax = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        if (!ToMagnitude(*number, 10, number->Negative ? positiveMax + 1 : positiveMax, magnitude)) {
            return false;
        }
        // Two's complement negation in the unsigned type, exact for the minimum.
        result = static_cast<T>(number->Negative ? Unsigned{0} - static_cast<Unsigned>(magnitude)
                                                 : static_cast<Unsigned>(magnitude));
    } else {
        if (!ToMagnitude(*number, 10, unsignedMax, magnitude) || (number->Negative && magnitude != 0)) {
            return false;
        }
        result = static_cast<T>(magnitude);
    }
    return true;
}

// ASCII case-insensitive equality.
bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto fold = [](char16_t c) {
            return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
        };
        if (fold(a[i]) != fold(b[i])) {
            return false;
        }
    }
    return true;
}

bool StartsWithIgnoreCase(std::u16string_view text, std::u16string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// NaN and infinity texts of one set of symbols: the symbols themselves, and a
// sign followed by the NaN or the positive infinity symbol.
template <typename T>
bool MatchSymbols(std::u16string_view text, const NumberFormatInfo& info, T& result) {
    const auto is = [&](const std::u16string& symbol) {
        return !symbol.empty() && EqualsIgnoreCase(text, symbol);
    };
    if (is(info.PositiveInfinitySymbol)) {
        result = std::numeric_limits<T>::infinity();
        return true;
    }
    if (is(info.NegativeInfinitySymbol)) {
        result = -std::numeric_limits<T>::infinity();
        return true;
    }
    if (is(info.NaNSymbol)) {
        result = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    for (const bool negative : {false, true}) {
        const std::u16string& sign = negative ? info.NegativeSign : info.PositiveSign;
        if (sign.empty() || !StartsWithIgnoreCase(text, sign)) {
            continue;
        }
        const std::u16string_view rest = text.substr(sign.size());
        if (!info.PositiveInfinitySymbol.empty() && EqualsIgnoreCase(rest, info.PositiveInfinitySymbol)) {
            result = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
            return true;
        }
        if (!info.NaNSymbol.empty() && EqualsIgnoreCase(rest, info.NaNSymbol)) {
            result = std::numeric_limits<T>::quiet_NaN();
            return true;
        }
    }
    return false;
}

template <typename T>
bool ToFloating(const ScannedNumber& number, T& result) {
    const T zero = number.Negative ? -T{0} : T{0};
    if (number.Digits.empty()) {
        result = zero;
        return true;
    }
    // Far outside the range of any floating type: decide without converting.
    constexpr std::int64_t beyondRange = 400;
    if (number.Scale > beyondRange) {
        return false;
    }
    if (number.Scale < -beyondRange) {
        result = zero;
        return true;
    }
    // The text "[-]digitsE±exponent" for from_chars: on the stack when short,
    // as numbers usually are.
    constexpr std::size_t shortText = 64;
    const std::size_t length = number.Digits.size() + 24;
    std::array<char, shortText> buffer; // written before it is read
    std::string longText;
    char* first = buffer.data();
    if (length > shortText) {
        longText.resize(length);
        first = longText.data();
    }
    char* last = first;
    if (number.Negative) {
        *last++ = '-';
    }
    last = std::copy(number.Digits.begin(), number.Digits.end(), last);
    *last++ = 'e';
    last = std::to_chars(last, first + length, number.Scale - static_cast<std::int64_t>(number.Digits.size()))
               .ptr;
    T value{};
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
        // Too large fails; too small reads as zero of the sign.
        if (number.Scale > 0) {
            return false;
        }
        result = zero;
        return true;
    }
    if (error != std::errc{} || end != last) {
        return false;
    }
    result = value;
    return true;
}

template <typename T>
bool ParseFloating(std::u16string_view s, NumberStyles style, const NumberFormatInfo& info, T& result) {
    ValidateFloatingStyle(style);
    if (const auto number = Detail::ScanNumber(s, style, info)) {
        return ToFloating(*number, result);
    }
    // Not a number text: perhaps a NaN or infinity symbol, of the culture or
    // the invariant ones, with the white space the style allows around it.
    std::u16string_view text = s;
    if (Globalization::HasFlag(style, NumberStyles::AllowLeadingWhite)) {
        while (!text.empty() && Detail::IsNumberWhite(text.front())) {
            text.remove_prefix(1);
        }
    }
    if (Globalization::HasFlag(style, NumberStyles::AllowTrailingWhite)) {
        while (!text.empty() && Detail::IsNumberWhite(text.back())) {
            text.remove_suffix(1);
        }
    }
    static const NumberFormatInfo invariant;
    return MatchSymbols(text, info, result) || MatchSymbols(text, invariant, result);
}

const NumberFormatInfo& CurrentInfo() {
    return Globalization::CultureInfo::CurrentCulture().NumberFormat();
}

constexpr NumberStyles FloatingDefault = NumberStyles::Float | NumberStyles::AllowThousands;

} // namespace

namespace Detail {

ParseStatus ParseDecimal(std::u16string_view text, NumberStyles style, const NumberFormatInfo& info,
                         Decimal& result) {
    ValidateFloatingStyle(style);
    const auto number = ScanNumber(text, style, info);
    if (!number) {
        return ParseStatus::Format;
    }
    const auto value = DecimalFromDigits(number->Negative, number->Digits, number->Scale, -number->ZeroScale);
    if (!value) {
        return ParseStatus::Overflow;
    }
    result = *value;
    return ParseStatus::Success;
}

} // namespace Detail

bool TryParse(std::u16string_view s, NumberStyles style, const Globalization::CultureInfo& culture,
              double& result) {
    return ParseFloating(s, style, culture.NumberFormat(), result);
}

bool TryParse(std::u16string_view s, double& result) {
    return ParseFloating(s, FloatingDefault, CurrentInfo(), result);
}

bool TryParse(std::u16string_view s, NumberStyles style, const Globalization::CultureInfo& culture,
              float& result) {
    return ParseFloating(s, style, culture.NumberFormat(), result);
}

bool TryParse(std::u16string_view s, float& result) {
    return ParseFloating(s, FloatingDefault, CurrentInfo(), result);
}

bool TryParse(std::u16string_view s, NumberStyles style, const Globalization::CultureInfo& culture,
              Decimal& result) {
    return Detail::ParseDecimal(s, style, culture.NumberFormat(), result) == Detail::ParseStatus::Success;
}

bool TryParse(std::u16string_view s, Decimal& result) {
    return Detail::ParseDecimal(s, NumberStyles::Number, CurrentInfo(), result) ==
           Detail::ParseStatus::Success;
}

template <Detail::FormattedInteger T>
bool TryParse(std::u16string_view s, NumberStyles style, const Globalization::CultureInfo& culture,
              T& result) {
    return ParseInteger(s, style, culture.NumberFormat(), result);
}

template <Detail::FormattedInteger T>
bool TryParse(std::u16string_view s, T& result) {
    return ParseInteger(s, NumberStyles::Integer, CurrentInfo(), result);
}

// The integer types the header promises.
template bool TryParse(std::u16string_view, NumberStyles, const Globalization::CultureInfo&, std::int8_t&);
template bool TryParse(std::u16string_view, NumberStyles, const Globalization::CultureInfo&, std::uint8_t&);
template bool TryParse(std::u16string_view, NumberStyles, const Globalization::CultureInfo&, std::int16_t&);
template bool TryParse(std::u16string_view, NumberStyles, const Globalization::CultureInfo&, std::uint16_t&);
template bool TryParse(std::u16string_view, NumberStyles, const Globalization::CultureInfo&, std::int32_t&);
template bool TryParse(std::u16string_view, NumberStyles, const Globalization::CultureInfo&, std::uint32_t&);
template bool TryParse(std::u16string_view, NumberStyles, const Globalization::CultureInfo&, std::int64_t&);
template bool TryParse(std::u16string_view, NumberStyles, const Globalization::CultureInfo&, std::uint64_t&);
template bool TryParse(std::u16string_view, std::int8_t&);
template bool TryParse(std::u16string_view, std::uint8_t&);
template bool TryParse(std::u16string_view, std::int16_t&);
template bool TryParse(std::u16string_view, std::uint16_t&);
template bool TryParse(std::u16string_view, std::int32_t&);
template bool TryParse(std::u16string_view, std::uint32_t&);
template bool TryParse(std::u16string_view, std::int64_t&);
template bool TryParse(std::u16string_view, std::uint64_t&);

} // namespace System
