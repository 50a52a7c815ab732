#include "NumberDigits.h"

#include "WideUnsigned.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>
#include <type_traits>

namespace System::Detail {
namespace {

// Digits of the exact decimal expansion: a double has at most 767 significant
// digits, a float at most 112.
template <typename T>
constexpr int ExactDigits = std::is_same_v<T, float> ? 120 : 770;

// Room for a scientific form with the exact digits: sign, digits, point, 'e',
// exponent sign and three exponent digits.
using CharBuffer = std::array<char, 800>;

// The digits and decimal exponent of the scientific text "d[.ddd]e±xx" that
// std::to_chars writes, into `digits` (which has room for the whole text);
// returns the number of digits.
std::size_t ScientificDigits(const char* first, const char* last, char* digits, int& exponent) {
    // The exponent is at the end: 'e', a sign and two or three digits.
    const char* e = last - 1;
    while (e > first && *e != 'e') {
        --e;
    }
    exponent = 0;
    for (const char* p = e + 2; p < last; ++p) {
        exponent = exponent * 10 + (*p - '0');
    }
    if (e[1] == '-') {
        exponent = -exponent;
    }
    // The first digit, then the decimals after the point.
    digits[0] = first[0];
    std::size_t count = 1;
    for (const char* p = first + 2; p < e; ++p) {
        digits[count++] = *p;
    }
    return count;
}

// Keeps the first `position` of the `count` digits at `digits`, rounding half
// away from zero on the digit that follows, and drops trailing zeros; returns
// how many digits remain (0 when the number rounds to zero). A carry past the
// first digit adds a place to `scale`.
std::size_t RoundDigitArray(char* digits, std::size_t count, int position, int& scale) {
    std::size_t kept = position > 0 ? std::min(static_cast<std::size_t>(position), count) : 0;
    const bool atPosition = position >= 0 && kept == static_cast<std::size_t>(position);
    if (atPosition && kept < count && digits[kept] >= '5') {
        while (kept > 0 && digits[kept - 1] == '9') {
            --kept;
        }
        if (kept > 0) {
            ++digits[kept - 1];
        } else {
            // Every kept digit was a 9 (or none was kept): the carry adds a place.
            ++scale;
            digits[0] = '1';
            kept = 1;
        }
    } else {
        while (kept > 0 && digits[kept - 1] == '0') {
            --kept;
        }
    }
    return kept;
}

// Reads the scientific text "d[.ddd]e±xx" written by std::to_chars for a
// non-negative value.
NumberDigits FromScientific(const char* first, const char* last, bool negative) {
    NumberDigits number;
    number.Negative = negative;
    CharBuffer digits; // written before it is read
    int exponent = 0;
    std::size_t count = ScientificDigits(first, last, digits.data(), exponent);
    if (count == 0 || digits[0] == '0') {
        return number; // zero: std::to_chars writes no other leading zero
    }
    while (digits[count - 1] == '0') {
        --count;
    }
    number.Digits.assign(digits.data(), count);
    number.Scale = exponent + 1;
    return number;
}

// Reads the fixed-point text "ddd[.ddd]" written by std::to_chars.
NumberDigits FromFixed(const char* first, const char* last, bool negative) {
    NumberDigits number;
    number.Negative = negative;
    int integerDigits = 0;
    bool afterPoint = false;
    for (const char* p = first; p != last; ++p) {
        if (*p == '.') {
            afterPoint = true;
        } else if (number.Digits.empty() && *p == '0') {
            integerDigits -= afterPoint ? 1 : 0;
        } else {
            number.Digits.push_back(*p);
            integerDigits += afterPoint ? 0 : 1;
        }
    }
    const auto lastNonZero = number.Digits.find_last_not_of('0');
    if (lastNonZero == std::string::npos) {
        number.Digits.clear();
        return number;
    }
    number.Digits.erase(lastNonZero + 1);
    number.Scale = integerDigits;
    return number;
}

template <typename T>
NumberDigits Shortest(T value) {
    CharBuffer buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::scientific);
    return FromScientific(buffer.data(), result.ptr, std::signbit(value));
}

// `value` correctly rounded (ties to even) to `significant` digits.
template <typename T>
NumberDigits Precision(T value, int significant) {
    CharBuffer buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::scientific, significant - 1);
    return FromScientific(buffer.data(), result.ptr, std::signbit(value));
}

template <typename T>
NumberDigits Rounded(T value, int significant) {
    if constexpr (std::is_same_v<T, double>) {
        ShortDigits digits;
        if (RoundedFromShortest(value, significant, digits)) {
            NumberDigits number;
            number.Negative = digits.Negative;
            number.Digits.assign(digits.Digits.data(), digits.Count);
            number.Scale = digits.Scale;
            return number;
        }
    }
    // Twenty more correctly rounded digits decide the rounding at `significant`
    // unless they read 5000…0: that may be an exact tie or a value just above
    // or below one, which only the exact expansion tells apart.
    constexpr int guard = 20;
    NumberDigits number = Precision(value, significant + guard);
    if (number.Digits.size() == static_cast<std::size_t>(significant) + 1 && number.Digits.back() == '5') {
        number = Precision(value, ExactDigits<T>);
    }
    RoundDigits(number, significant);
    return number;
}

template <typename T>
NumberDigits Nearest(T value, int significant, int maxDecimals) {
    NumberDigits number = Precision(value, significant);
    // The decimal place of the last significant digit; when that is finer than
    // `maxDecimals`, round at `maxDecimals` instead. (A carry that added a place
    // to the digits gives the same result at the coarser place.)
    if (!number.Digits.empty() && significant - number.Scale > maxDecimals) {
        CharBuffer buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                          std::chars_format::fixed, maxDecimals);
        number = FromFixed(buffer.data(), result.ptr, std::signbit(value));
    }
    return number;
}

constexpr std::uint32_t Billion = 1000000000U;

} // namespace

// The shortest digits D lie within half an ulp of the value, and decimals of 15
// significant digits are more than four ulps apart, so D rounds as the exact
// value does: D itself when it has at most `significant` digits, and otherwise
// D rounded, unless D ends exactly on the midpoint of that rounding (one digit
// more, a 5). There, as in `Rounded`, twenty correctly rounded guard digits
// decide unless they read 5000…0.
bool RoundedFromShortest(double value, int significant, ShortDigits& digits) {
    if (significant < 1 || significant > 15 || !(std::isnormal(value) || value == 0.0)) {
        return false;
    }
    digits.Count = 0;
    digits.Scale = 0;
    digits.Negative = false;
    if (value == 0.0) {
        return true; // zero has no sign
    }
    // The shortest form has at most 17 digits and a three-digit exponent; the
    // guarded one 35 digits.
    std::array<char, 48> text; // written before it is read
    const double magnitude = std::fabs(value);
    auto result =
        std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific);
    int exponent = 0;
    std::size_t count = ScientificDigits(text.data(), result.ptr, digits.Digits.data(), exponent);
    if (count == static_cast<std::size_t>(significant) + 1 && digits.Digits[count - 1] == '5') {
        constexpr int guard = 20;
        result = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                               std::chars_format::scientific, significant + guard - 1);
        count = ScientificDigits(text.data(), result.ptr, digits.Digits.data(), exponent);
        while (count > 0 && digits.Digits[count - 1] == '0') {
            --count;
        }
        if (count == static_cast<std::size_t>(significant) + 1 && digits.Digits[count - 1] == '5') {
            return false; // an exact tie or nearly: only the exact expansion tells
        }
    }
    digits.Negative = value < 0;
    digits.Scale = exponent + 1;
    digits.Count = RoundDigitArray(digits.Digits.data(), count, significant, digits.Scale);
    return true;
}

NumberDigits ShortestDigits(double value) {
    return Shortest(value);
}

NumberDigits ShortestDigits(float value) {
    return Shortest(value);
}

NumberDigits RoundedDigits(double value, int significant) {
    return Rounded(value, significant);
}

NumberDigits RoundedDigits(float value, int significant) {
    return Rounded(value, significant);
}

NumberDigits NearestDigits(double value, int significant, int maxDecimals) {
    return Nearest(value, significant, maxDecimals);
}

NumberDigits NearestDigits(float value, int significant, int maxDecimals) {
    return Nearest(value, significant, maxDecimals);
}

NumberDigits IntegerDigits(std::uint64_t magnitude, bool negative) {
    NumberDigits number;
    number.Negative = negative;
    if (magnitude == 0) {
        return number;
    }
    CharBuffer buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    number.Digits.assign(buffer.data(), result.ptr);
    number.Scale = static_cast<int>(number.Digits.size());
    number.Digits.erase(number.Digits.find_last_not_of('0') + 1);
    return number;
}

NumberDigits DecimalDigits(const Decimal& value) {
    const auto bits = Decimal::GetBits(value);
    NumberDigits number;
    number.Negative = bits[3] < 0;
    WideUnsigned mantissa =
        WideUnsigned::From96(static_cast<std::uint32_t>(bits[0]), static_cast<std::uint32_t>(bits[1]),
                             static_cast<std::uint32_t>(bits[2]));
    // Nine digits at a time, least significant group first; a 96-bit integer
    // has at most 29 digits, four groups.
    std::array<std::uint32_t, 4> groups{};
    std::size_t groupCount = 0;
    while (!mantissa.IsZero() && groupCount < groups.size()) {
        groups[groupCount++] = mantissa.DivideBy(Billion);
    }
    CharBuffer buffer{};
    char* end = buffer.data();
    for (std::size_t i = groupCount; i-- > 0;) {
        std::array<char, 10> group{};
        const auto result = std::to_chars(group.data(), group.data() + group.size(), groups[i]);
        const auto length = static_cast<std::size_t>(result.ptr - group.data());
        if (i + 1 != groupCount) {
            end = std::fill_n(end, 9 - length, '0');
        }
        end = std::copy(group.data(), result.ptr, end);
    }
    number.Digits.assign(buffer.data(), end);
    number.Scale = static_cast<int>(number.Digits.size()) - value.Scale();
    return number;
}

void RoundDigits(NumberDigits& number, int position) {
    const std::size_t kept =
        RoundDigitArray(number.Digits.data(), number.Digits.size(), position, number.Scale);
    number.Digits.resize(kept);
    if (kept == 0) {
        number.Scale = 0;
        number.Negative = false;
    }
}

} // namespace System::Detail
