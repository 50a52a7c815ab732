#include "NumberDigits.h"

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

// Reads the scientific text "d[.ddd]e±xx" written by std::to_chars.
NumberDigits FromScientific(const char* first, const char* last, bool negative) {
    NumberDigits number;
    number.Negative = negative;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            number.Digits.push_back(*p);
        }
    }
    int exponent = 0;
    if (p != last) {
        ++p; // 'e'
        (void)std::from_chars(*p == '+' ? p + 1 : p, last, exponent);
    }
    const auto firstNonZero = number.Digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        number.Digits.clear();
        return number;
    }
    number.Digits.erase(0, firstNonZero);
    number.Digits.erase(number.Digits.find_last_not_of('0') + 1);
    number.Scale = exponent + 1;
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

} // namespace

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

void RoundDigits(NumberDigits& number, int position) {
    std::string& digits = number.Digits;
    const std::size_t count = digits.size();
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
            ++number.Scale;
            digits[0] = '1';
            kept = 1;
        }
    } else {
        while (kept > 0 && digits[kept - 1] == '0') {
            --kept;
        }
    }
    digits.resize(kept);
    if (kept == 0) {
        number.Scale = 0;
        number.Negative = false;
    }
}

} // namespace System::Detail
