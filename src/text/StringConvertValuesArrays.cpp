#include "ostrel/text/StringConvertValues.h"

#include "ostrel/platform/NumberText.h"

#include <cstddef>
#include <string_view>

namespace Ostrel::Math::StringConvert {

namespace {

// Every piece of `str` between separators (empty pieces kept) through
// `convert`; nothing for an empty text.
template <typename T, typename Convert>
std::vector<T> Split(std::u16string_view str, char16_t separator, Convert convert) {
    std::vector<T> values;
    if (str.empty()) {
        return values;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = str.find(separator, start);
        if (end == std::u16string_view::npos) {
            values.push_back(convert(str.substr(start)));
            return values;
        }
        values.push_back(convert(str.substr(start, end - start)));
        start = end + 1;
    }
}

} // namespace

std::vector<bool> SplitToBoolean(std::u16string_view str, char16_t separator) {
    return Split<bool>(str, separator, ToBoolean);
}
std::vector<std::uint8_t> SplitToByte(std::u16string_view str, char16_t separator) {
    return Split<std::uint8_t>(str, separator, ToByte);
}
std::vector<std::int8_t> SplitToSByte(std::u16string_view str, char16_t separator) {
    return Split<std::int8_t>(str, separator, ToSByte);
}
std::vector<char16_t> SplitToChar(std::u16string_view str, char16_t separator) {
    return Split<char16_t>(str, separator, ToChar);
}
std::vector<std::int16_t> SplitToInt16(std::u16string_view str, char16_t separator) {
    return Split<std::int16_t>(str, separator, ToInt16);
}
std::vector<std::int32_t> SplitToInt32(std::u16string_view str, char16_t separator) {
    return Split<std::int32_t>(str, separator, ToInt32);
}
std::vector<std::int64_t> SplitToInt64(std::u16string_view str, char16_t separator) {
    return Split<std::int64_t>(str, separator, ToInt64);
}
std::vector<std::uint16_t> SplitToUInt16(std::u16string_view str, char16_t separator) {
    return Split<std::uint16_t>(str, separator, ToUInt16);
}
std::vector<std::uint32_t> SplitToUInt32(std::u16string_view str, char16_t separator) {
    return Split<std::uint32_t>(str, separator, ToUInt32);
}
std::vector<std::uint64_t> SplitToUInt64(std::u16string_view str, char16_t separator) {
    return Split<std::uint64_t>(str, separator, ToUInt64);
}
std::vector<float> SplitToSingle(std::u16string_view str, char16_t separator) {
    return Split<float>(str, separator, ToSingle);
}
std::vector<double> SplitToDouble(std::u16string_view str, char16_t separator) {
    return Split<double>(str, separator, ToDouble);
}
std::vector<System::Decimal> SplitToDecimal(std::u16string_view str, char16_t separator) {
    return Split<System::Decimal>(str, separator, ToDecimal);
}
std::vector<System::DateTime> SplitToDateTime(std::u16string_view str, char16_t separator) {
    return Split<System::DateTime>(str, separator, ToDateTime);
}

std::vector<bool> ToBooleanArray(std::u16string_view str) {
    return SplitToBoolean(str, u',');
}
std::vector<std::uint8_t> ToByteArray(std::u16string_view str) {
    return SplitToByte(str, u',');
}
std::vector<char16_t> ToCharArray(std::u16string_view str) {
    return SplitToChar(str, u',');
}
std::vector<std::int16_t> ToInt16Array(std::u16string_view str) {
    return SplitToInt16(str, u',');
}
std::vector<std::int32_t> ToInt32Array(std::u16string_view str) {
    return SplitToInt32(str, u',');
}
std::vector<std::int64_t> ToInt64Array(std::u16string_view str) {
    return SplitToInt64(str, u',');
}
std::vector<std::uint16_t> ToUInt16Array(std::u16string_view str) {
    return SplitToUInt16(str, u',');
}
std::vector<std::uint32_t> ToUInt32Array(std::u16string_view str) {
    return SplitToUInt32(str, u',');
}
std::vector<std::uint64_t> ToUInt64Array(std::u16string_view str) {
    return SplitToUInt64(str, u',');
}
std::vector<float> ToSingleArray(std::u16string_view str) {
    return SplitToSingle(str, u',');
}
std::vector<double> ToDoubleArray(std::u16string_view str) {
    return SplitToDouble(str, u',');
}

std::vector<double> ToDoubleArray(std::span<const std::u16string> stringArray) {
    std::vector<double> values;
    values.reserve(stringArray.size());
    for (const std::u16string& text : stringArray) {
        values.push_back(ToDouble(text));
    }
    return values;
}

std::uint32_t GetVersion(std::u16string_view ver) {
    const std::vector<std::int32_t> parts = SplitToInt32(ver, u'.');
    std::uint32_t version = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint32_t part = i < parts.size() ? static_cast<std::uint32_t>(parts[i]) & 0xFFU : 0U;
        version |= part << (24 - 8 * i);
    }
    return version;
}

namespace detail {

std::u16string JoinText(bool value) {
    return value ? u"True" : u"False";
}
std::u16string JoinText(char16_t value) {
    return std::u16string(1, value);
}
std::u16string JoinText(std::u16string_view value) {
    return std::u16string(value);
}
std::u16string JoinText(const System::DateTime& value) {
    return value.ToString();
}

} // namespace detail

} // namespace Ostrel::Math::StringConvert
