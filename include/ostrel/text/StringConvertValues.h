#pragma once

#include "ostrel/platform/DateTime.h"
#include "ostrel/platform/Decimal.h"
#include "ostrel/platform/NumberText.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Lenient conversions of setting and attribute texts to values, the number
/// formatting helpers and the expression calculator of numeric input fields.
///
/// The conversions never fail: an empty text (the null text of callers that
/// have one), a text the current culture's parser rejects and a value that
/// overflows the type all give the neutral value (0, 0.0, false, U+0000,
/// `DateTime::MinValue`).
namespace Ostrel::Math::StringConvert {

/// True for «True», false for «False» (any letter case, white space around); else false.
[[nodiscard]] bool ToBoolean(std::u16string_view str);
/// A decimal integer of the current culture (white space around, leading sign); else 0.
[[nodiscard]] std::uint8_t ToByte(std::u16string_view str);
/// A decimal integer of the current culture; else 0.
[[nodiscard]] std::int8_t ToSByte(std::u16string_view str);
/// A decimal integer of the current culture; else 0.
[[nodiscard]] std::int16_t ToInt16(std::u16string_view str);
/// A decimal integer of the current culture; else 0.
[[nodiscard]] std::uint16_t ToUInt16(std::u16string_view str);
/// A decimal integer of the current culture; else 0.
[[nodiscard]] std::int32_t ToInt32(std::u16string_view str);
/// A decimal integer of the current culture; else 0.
[[nodiscard]] std::uint32_t ToUInt32(std::u16string_view str);
/// A decimal integer of the current culture; else 0.
[[nodiscard]] std::int64_t ToInt64(std::u16string_view str);
/// A decimal integer of the current culture; else 0.
[[nodiscard]] std::uint64_t ToUInt64(std::u16string_view str);
/// Hexadecimal digits only (no prefix, no sign; white space around), two's complement; else 0.
[[nodiscard]] std::int16_t ToInt16Hex(std::u16string_view str);
/// Hexadecimal digits only; else 0.
[[nodiscard]] std::uint16_t ToUInt16Hex(std::u16string_view str);
/// Hexadecimal digits only, two's complement; else 0.
[[nodiscard]] std::int32_t ToInt32Hex(std::u16string_view str);
/// Hexadecimal digits only; else 0.
[[nodiscard]] std::uint32_t ToUInt32Hex(std::u16string_view str);
/// Hexadecimal digits only, two's complement; else 0.
[[nodiscard]] std::int64_t ToInt64Hex(std::u16string_view str);
/// Hexadecimal digits only; else 0.
[[nodiscard]] std::uint64_t ToUInt64Hex(std::u16string_view str);
/// The code unit of a text of exactly one code unit; else U+0000.
[[nodiscard]] char16_t ToChar(std::u16string_view str);
/// A floating-point number of the current culture (sign, decimal point, exponent, thousands); else 0.
[[nodiscard]] float ToSingle(std::u16string_view str);
/// A floating-point number of the current culture (sign, decimal point, exponent, thousands); else 0.
[[nodiscard]] double ToDouble(std::u16string_view str);
/// A decimal number of the current culture (sign, decimal point, thousands); else 0.
[[nodiscard]] System::Decimal ToDecimal(std::u16string_view str);
/// `ToDouble`, a negative result replaced by 0.0.
[[nodiscard]] double ToDoublePositive(std::u16string_view str);
/// 0.0 for «サイズ未定» (size undecided); else `ToDouble`, a negative result replaced by 0.0.
[[nodiscard]] double ToDoubleFacilitySize(std::u16string_view str);
/// The date of `TryToDateTime(str, value, false)`; `DateTime::MinValue` when it fails.
[[nodiscard]] System::DateTime ToDateTime(std::u16string_view str);

/// Each piece of `str` cut at every `separator` (empty pieces kept) through `ToBoolean`; empty for "".
[[nodiscard]] std::vector<bool> SplitToBoolean(std::u16string_view str, char16_t separator);
/// Each piece through `ToByte`; empty for "".
[[nodiscard]] std::vector<std::uint8_t> SplitToByte(std::u16string_view str, char16_t separator);
/// Each piece through `ToSByte`; empty for "".
[[nodiscard]] std::vector<std::int8_t> SplitToSByte(std::u16string_view str, char16_t separator);
/// Each piece through `ToChar`; empty for "".
[[nodiscard]] std::vector<char16_t> SplitToChar(std::u16string_view str, char16_t separator);
/// Each piece through `ToInt16`; empty for "".
[[nodiscard]] std::vector<std::int16_t> SplitToInt16(std::u16string_view str, char16_t separator);
/// Each piece through `ToInt32`; empty for "".
[[nodiscard]] std::vector<std::int32_t> SplitToInt32(std::u16string_view str, char16_t separator);
/// Each piece through `ToInt64`; empty for "".
[[nodiscard]] std::vector<std::int64_t> SplitToInt64(std::u16string_view str, char16_t separator);
/// Each piece through `ToUInt16`; empty for "".
[[nodiscard]] std::vector<std::uint16_t> SplitToUInt16(std::u16string_view str, char16_t separator);
/// Each piece through `ToUInt32`; empty for "".
[[nodiscard]] std::vector<std::uint32_t> SplitToUInt32(std::u16string_view str, char16_t separator);
/// Each piece through `ToUInt64`; empty for "".
[[nodiscard]] std::vector<std::uint64_t> SplitToUInt64(std::u16string_view str, char16_t separator);
/// Each piece through `ToSingle`; empty for "".
[[nodiscard]] std::vector<float> SplitToSingle(std::u16string_view str, char16_t separator);
/// Each piece through `ToDouble`; empty for "".
[[nodiscard]] std::vector<double> SplitToDouble(std::u16string_view str, char16_t separator);
/// Each piece through `ToDecimal`; empty for "".
[[nodiscard]] std::vector<System::Decimal> SplitToDecimal(std::u16string_view str, char16_t separator);
/// Each piece through `ToDateTime`; empty for "".
[[nodiscard]] std::vector<System::DateTime> SplitToDateTime(std::u16string_view str, char16_t separator);

/// `SplitToBoolean` at ','.
[[nodiscard]] std::vector<bool> ToBooleanArray(std::u16string_view str);
/// `SplitToByte` at ','.
[[nodiscard]] std::vector<std::uint8_t> ToByteArray(std::u16string_view str);
/// `SplitToChar` at ','.
[[nodiscard]] std::vector<char16_t> ToCharArray(std::u16string_view str);
/// `SplitToInt16` at ','.
[[nodiscard]] std::vector<std::int16_t> ToInt16Array(std::u16string_view str);
/// `SplitToInt32` at ','.
[[nodiscard]] std::vector<std::int32_t> ToInt32Array(std::u16string_view str);
/// `SplitToInt64` at ','.
[[nodiscard]] std::vector<std::int64_t> ToInt64Array(std::u16string_view str);
/// `SplitToUInt16` at ','.
[[nodiscard]] std::vector<std::uint16_t> ToUInt16Array(std::u16string_view str);
/// `SplitToUInt32` at ','.
[[nodiscard]] std::vector<std::uint32_t> ToUInt32Array(std::u16string_view str);
/// `SplitToUInt64` at ','.
[[nodiscard]] std::vector<std::uint64_t> ToUInt64Array(std::u16string_view str);
/// `SplitToSingle` at ','.
[[nodiscard]] std::vector<float> ToSingleArray(std::u16string_view str);
/// `SplitToDouble` at ','.
[[nodiscard]] std::vector<double> ToDoubleArray(std::u16string_view str);
/// Each element through `ToDouble`; an empty span (the null array) gives an empty array.
[[nodiscard]] std::vector<double> ToDoubleArray(std::span<const std::u16string> stringArray);

namespace detail {

/// The text form of one element of `Join`: the current culture's default number
/// text, "True"/"False", the character itself, the text itself, or `ToString()`.
[[nodiscard]] std::u16string JoinText(bool value);
[[nodiscard]] std::u16string JoinText(char16_t value);
[[nodiscard]] std::u16string JoinText(std::u16string_view value);
[[nodiscard]] std::u16string JoinText(const System::DateTime& value);

template <typename T>
[[nodiscard]] std::u16string JoinText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::u16string_view>) {
        return std::u16string(std::u16string_view(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, System::Decimal>) {
        return System::ToString(value);
    } else {
        return value.ToString();
    }
}

} // namespace detail

/// The text of every element, `separator` between them (none after the last);
/// "" for an empty span (the null array).
template <typename T>
[[nodiscard]] std::u16string Join(std::span<const T> objects, char16_t separator) {
    std::u16string text;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i > 0) {
            text.push_back(separator);
        }
        text.append(detail::JoinText(objects[i]));
    }
    return text;
}

/// `Join` over a vector.
template <typename T>
[[nodiscard]] std::u16string Join(const std::vector<T>& objects, char16_t separator) {
    std::u16string text;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i > 0) {
            text.push_back(separator);
        }
        text.append(detail::JoinText(static_cast<const T&>(objects[i])));
    }
    return text;
}

/// `Join` with ','.
template <typename T>
[[nodiscard]] std::u16string ToString(std::span<const T> objects) {
    return Join(objects, u',');
}

/// `Join` with ',' over a vector.
template <typename T>
[[nodiscard]] std::u16string ToString(const std::vector<T>& objects) {
    return Join(objects, u',');
}

/// The components of «a.b.c.d» (through `SplitToInt32` at '.') packed one per
/// byte, the first in the most significant; only the low 8 bits of each count,
/// missing components are 0 and those past the fourth are ignored.
[[nodiscard]] std::uint32_t GetVersion(std::u16string_view ver);

/// `TryToDateTime(str, value, false)`.
[[nodiscard]] bool TryToDateTime(std::u16string_view str, System::DateTime& value);
/// Reads a date with the culture-invariant parser; with `isEnabledJapaneseYear`
/// also a year of a Japanese era («R1/4/1», «平成元年4月1日», «H31.4.30»)
/// or a two-digit year of the current century («21/4/1»). True and `value` set
/// on success; on failure `value` is left as it was.
[[nodiscard]] bool TryToDateTime(std::u16string_view str, System::DateTime& value,
                                 bool isEnabledJapaneseYear);

/// The number's default text with the integer digits grouped by three with ','
/// («1,234,567.25»); a number without a fraction is rounded to an integer.
[[nodiscard]] std::u16string ConvertToCommaSeparated(double number);

/// «Z=1,234.5» without a floor name (empty), else the floor name followed by
/// the signed height («1FL+300», «1FL-300», «1FL+0»); at most two decimals,
/// thousands grouped, in the current culture.
[[nodiscard]] std::u16string ToStringFromHeight(std::u16string_view baseFloor, double height);

/// The value of an arithmetic expression of numbers, + − × ÷ (× and ÷ first,
/// left to right), parentheses and the upper-case functions MAX(a|b|…),
/// MIN(a|b|…) and SQR(x) (square root).
///
/// Characters other than digits, '.', operators, parentheses and '|' are
/// skipped («1,234» is 1234); operands side by side add up («2(3)» is 5). A NaN
/// or infinite result (division by zero) gives 0.0 with no error. An empty
/// text, a malformed number («1.2.3») or an operator without an operand («*3»)
/// sets `err` to true and gives 0.0; `err` is never cleared, and the result
/// does not depend on its incoming value. Time is linear in the length of the
/// text, and groups may nest as deep as the text allows (no recursion).
[[nodiscard]] double Calculate(std::u16string_view str, bool& err);
/// `Calculate` without the error flag.
[[nodiscard]] double Calculate(std::u16string_view str);

} // namespace Ostrel::Math::StringConvert
