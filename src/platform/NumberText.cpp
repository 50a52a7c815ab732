#include "ostrel/platform/NumberText.h"

#include "CustomFormat.h"
#include "NumberDigits.h"
#include "StandardFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace System {
namespace {

using Detail::NumberDigits;
using Globalization::NumberFormatInfo;

// Significant digits of the floating types as .NET Framework prints them:
// `General` by default, `Precise` for "G" asking for more than `General` digits
// and for "E" asking for more than `General` - 1 decimals.
template <typename T>
struct FloatingDigits;
template <>
struct FloatingDigits<double> {
    static constexpr int General = 15;
    static constexpr int Precise = 17;
};
template <>
struct FloatingDigits<float> {
    static constexpr int General = 7;
    static constexpr int Precise = 9;
};

// The digits every format but "R" starts from: the exact value rounded to the
// type's default precision, so that digits past the 15th (7th for float) print
// as zeros; the format then rounds these digits again to what it prints.
template <typename T>
NumberDigits DefaultDigits(T value) {
    return Detail::RoundedDigits(value, FloatingDigits<T>::General);
}

template <typename T>
NumberDigits PreciseDigits(T value) {
    return Detail::RoundedDigits(value, FloatingDigits<T>::Precise);
}

template <typename T>
std::u16string FormatFloating(T value, std::u16string_view format, const NumberFormatInfo& info) {
    constexpr int general = FloatingDigits<T>::General;
    constexpr int precise = FloatingDigits<T>::Precise;
    const auto standard = format.empty() ? std::optional<Detail::StandardFormat>(std::in_place)
                                         : Detail::ParseStandardFormat(format);
    const char16_t letter = standard ? Detail::ToUpperAscii(standard->Letter) : u'\0';
    switch (letter) {
    case u'\0': // custom
    case u'G':
    case u'R':
    case u'E':
    case u'F':
    case u'N':
    case u'P':
    case u'C':
        break;
    default:
        Detail::ThrowInvalidFormat(format);
    }
    if (std::isnan(value)) {
        return info.NaNSymbol;
    }
    if (std::isinf(value)) {
        return value < 0 ? info.NegativeInfinitySymbol : info.PositiveInfinitySymbol;
    }
    if (!standard) {
        return Detail::FormatCustom(DefaultDigits(value), format, info);
    }
    const bool lower = standard->Letter != letter;
    const char16_t exponentChar = lower ? u'e' : u'E';
    switch (letter) {
    case u'R': {
        // Shortest round-trip digits. The layout switches to scientific form
        // where "G" of the default precision would, or, for a value that needs
        // more digits than that, where the precise form would.
        NumberDigits number = Detail::ShortestDigits(value);
        const bool fitsGeneral = number.Digits.size() <= static_cast<std::size_t>(general);
        return Detail::FormatGeneral(std::move(number), 0, fitsGeneral ? general : precise, u'E', info);
    }
    case u'G': {
        const int digits = standard->Precision > 0 ? standard->Precision : general;
        if constexpr (std::is_same_v<T, double>) {
            // The default precision is the common case: its digits stay on the stack.
            Detail::ShortDigits shortDigits;
            if (digits == general && Detail::RoundedFromShortest(value, general, shortDigits)) {
                return Detail::LayoutGeneral(shortDigits.View(), shortDigits.Scale, shortDigits.Negative,
                                             general, exponentChar, info, true);
            }
        }
        NumberDigits number = digits > general ? PreciseDigits(value) : DefaultDigits(value);
        return Detail::FormatGeneral(std::move(number), digits, digits, exponentChar, info);
    }
    case u'E': {
        const int decimals = standard->Precision >= 0 ? standard->Precision : 6;
        NumberDigits number = decimals + 1 > general ? PreciseDigits(value) : DefaultDigits(value);
        return Detail::FormatExponential(std::move(number), decimals, exponentChar, info);
    }
    case u'F':
        return Detail::FormatFixed(DefaultDigits(value),
                                   Detail::DecimalsOrDefault(standard->Precision, info.NumberDecimalDigits),
                                   info);
    case u'N':
        return Detail::FormatGrouped(DefaultDigits(value),
                                     Detail::DecimalsOrDefault(standard->Precision, info.NumberDecimalDigits),
                                     info);
    case u'P':
        return Detail::FormatPercent(
            DefaultDigits(value), Detail::DecimalsOrDefault(standard->Precision, info.PercentDecimalDigits),
            info);
    default: // 'C'
        return Detail::FormatCurrency(
            DefaultDigits(value), Detail::DecimalsOrDefault(standard->Precision, info.CurrencyDecimalDigits),
            info);
    }
}

// The formats shared by integers and decimals, on the exact digits `number`:
// custom formats and the letters G (with a precision), E, F, N, P and C.
std::u16string FormatExactDigits(NumberDigits number, const std::optional<Detail::StandardFormat>& standard,
                                 std::u16string_view format, const NumberFormatInfo& info) {
    if (!standard) {
        return Detail::FormatCustom(std::move(number), format, info);
    }
    const char16_t letter = Detail::ToUpperAscii(standard->Letter);
    const char16_t exponentChar = standard->Letter != letter ? u'e' : u'E';
    switch (letter) {
    case u'G':
        return Detail::FormatGeneral(std::move(number), standard->Precision, standard->Precision,
                                     exponentChar, info);
    case u'E':
        return Detail::FormatExponential(
            std::move(number), standard->Precision >= 0 ? standard->Precision : 6, exponentChar, info);
    case u'F':
        return Detail::FormatFixed(std::move(number),
                                   Detail::DecimalsOrDefault(standard->Precision, info.NumberDecimalDigits),
                                   info);
    case u'N':
        return Detail::FormatGrouped(std::move(number),
                                     Detail::DecimalsOrDefault(standard->Precision, info.NumberDecimalDigits),
                                     info);
    case u'P':
        return Detail::FormatPercent(
            std::move(number), Detail::DecimalsOrDefault(standard->Precision, info.PercentDecimalDigits),
            info);
    case u'C':
        return Detail::FormatCurrency(
            std::move(number), Detail::DecimalsOrDefault(standard->Precision, info.CurrencyDecimalDigits),
            info);
    default:
        Detail::ThrowInvalidFormat(format);
    }
}

// An integer as its magnitude and sign, plus its two's complement bit pattern
// in the width of its type for the hexadecimal format.
struct IntegerValue {
    std::uint64_t Magnitude = 0;
    bool Negative = false;
    std::uint64_t Bits = 0;
};

template <typename T>
IntegerValue MakeInteger(T value) {
    IntegerValue result;
    using Unsigned = std::make_unsigned_t<T>;
    result.Bits = static_cast<Unsigned>(value);
    if constexpr (std::is_signed_v<T>) {
        result.Negative = value < 0;
        // Negating in the unsigned type is exact even for the type's minimum.
        result.Magnitude = result.Negative ? static_cast<Unsigned>(Unsigned{0} - static_cast<Unsigned>(value))
                                           : static_cast<Unsigned>(value);
    } else {
        result.Magnitude = value;
    }
    return result;
}

std::u16string PaddedDigits(std::uint64_t value, int base, int minDigits, bool upper) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, base);
    const auto count = static_cast<int>(result.ptr - buffer.data());
    std::u16string out(static_cast<std::size_t>(std::max(0, minDigits - count)), u'0');
    for (const char* p = buffer.data(); p != result.ptr; ++p) {
        out += static_cast<char16_t>(upper ? Detail::ToUpperAscii(static_cast<char16_t>(*p)) : *p);
    }
    return out;
}

std::u16string FormatDecimal(const IntegerValue& value, int minDigits, const NumberFormatInfo& info) {
    std::u16string out;
    if (value.Negative) {
        out += info.NegativeSign;
    }
    out += PaddedDigits(value.Magnitude, 10, std::max(minDigits, 1), false);
    return out;
}

std::u16string FormatInteger(const IntegerValue& value, std::u16string_view format,
                             const NumberFormatInfo& info) {
    const auto standard = Detail::ParseStandardFormat(format);
    if (standard) {
        const char16_t letter = Detail::ToUpperAscii(standard->Letter);
        const bool lower = standard->Letter != letter;
        if (letter == u'G' && standard->Precision <= 0) {
            return FormatDecimal(value, 1, info);
        }
        if (letter == u'D') {
            return FormatDecimal(value, standard->Precision, info);
        }
        if (letter == u'X') {
            return PaddedDigits(value.Bits, 16, std::max(standard->Precision, 1), !lower);
        }
    }
    return FormatExactDigits(Detail::IntegerDigits(value.Magnitude, value.Negative), standard, format, info);
}

std::u16string FormatDecimalNumber(const Decimal& value, std::u16string_view format,
                                   const NumberFormatInfo& info) {
    const auto standard = Detail::ParseStandardFormat(format);
    NumberDigits number = Detail::DecimalDigits(value);
    if (standard && Detail::ToUpperAscii(standard->Letter) == u'G' && standard->Precision < 0) {
        // Without a precision a decimal prints every digit of its scale and
        // never switches to scientific form, as .NET does.
        return Detail::FormatGeneralDecimal(number, info);
    }
    if (standard && Detail::ToUpperAscii(standard->Letter) == u'G' && standard->Precision == 0) {
        // "G0" is the decimal's full precision of 29 digits.
        return FormatExactDigits(std::move(number), Detail::StandardFormat{standard->Letter, 29}, format,
                                 info);
    }
    return FormatExactDigits(std::move(number), standard, format, info);
}

const NumberFormatInfo& CurrentInfo() {
    return Globalization::CultureInfo::CurrentCulture().NumberFormat();
}

} // namespace

std::u16string ToString(double value, std::u16string_view format, const Globalization::CultureInfo& culture) {
    return FormatFloating(value, format, culture.NumberFormat());
}

std::u16string ToString(double value, std::u16string_view format) {
    return FormatFloating(value, format, CurrentInfo());
}

std::u16string ToString(float value, std::u16string_view format, const Globalization::CultureInfo& culture) {
    return FormatFloating(value, format, culture.NumberFormat());
}

std::u16string ToString(float value, std::u16string_view format) {
    return FormatFloating(value, format, CurrentInfo());
}

template <Detail::FormattedInteger T>
std::u16string ToString(T value, std::u16string_view format, const Globalization::CultureInfo& culture) {
    return FormatInteger(MakeInteger(value), format, culture.NumberFormat());
}

template <Detail::FormattedInteger T>
std::u16string ToString(T value, std::u16string_view format) {
    return FormatInteger(MakeInteger(value), format, CurrentInfo());
}

// The integer types the header promises.
template std::u16string ToString(std::int8_t, std::u16string_view, const Globalization::CultureInfo&);
template std::u16string ToString(std::uint8_t, std::u16string_view, const Globalization::CultureInfo&);
template std::u16string ToString(std::int16_t, std::u16string_view, const Globalization::CultureInfo&);
template std::u16string ToString(std::uint16_t, std::u16string_view, const Globalization::CultureInfo&);
template std::u16string ToString(std::int32_t, std::u16string_view, const Globalization::CultureInfo&);
template std::u16string ToString(std::uint32_t, std::u16string_view, const Globalization::CultureInfo&);
template std::u16string ToString(std::int64_t, std::u16string_view, const Globalization::CultureInfo&);
template std::u16string ToString(std::uint64_t, std::u16string_view, const Globalization::CultureInfo&);
template std::u16string ToString(std::int8_t, std::u16string_view);
template std::u16string ToString(std::uint8_t, std::u16string_view);
template std::u16string ToString(std::int16_t, std::u16string_view);
template std::u16string ToString(std::uint16_t, std::u16string_view);
template std::u16string ToString(std::int32_t, std::u16string_view);
template std::u16string ToString(std::uint32_t, std::u16string_view);
template std::u16string ToString(std::int64_t, std::u16string_view);
template std::u16string ToString(std::uint64_t, std::u16string_view);

std::u16string ToString(const Decimal& value, std::u16string_view format,
                        const Globalization::CultureInfo& culture) {
    return FormatDecimalNumber(value, format, culture.NumberFormat());
}

std::u16string ToString(const Decimal& value, std::u16string_view format) {
    return FormatDecimalNumber(value, format, CurrentInfo());
}

} // namespace System
