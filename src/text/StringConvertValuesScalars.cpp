#include "ostrel/text/StringConvertValues.h"

#include "ostrel/catalogue/LanguageText.h"

#include "ostrel/platform/Char.h"
#include "ostrel/platform/NumberParse.h"
#include "ostrel/platform/globalization/CultureInfo.h"
#include "ostrel/platform/globalization/NumberStyles.h"

#include <cstddef>
#include <string_view>

namespace Ostrel::Math::StringConvert {

namespace {

using System::Globalization::CultureInfo;
using System::Globalization::NumberStyles;

// The value of `str` read with `style` in the current culture, or the zero of
// the type when the text is empty or rejected.
template <typename T>
T Read(std::u16string_view str, NumberStyles style) {
    T value{};
    if (str.empty() || !System::TryParse(str, style, CultureInfo::CurrentCulture(), value)) {
        return T{};
    }
    return value;
}

template <typename T>
T ReadInteger(std::u16string_view str) {
    return Read<T>(str, NumberStyles::Integer);
}

template <typename T>
T ReadHex(std::u16string_view str) {
    return Read<T>(str, NumberStyles::HexNumber);
}

// Case-insensitive (ASCII) equality with a lower-case word.
bool EqualsIgnoreCase(std::u16string_view text, std::u16string_view lowerWord) {
    if (text.size() != lowerWord.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
        if (c != lowerWord[i]) {
            return false;
        }
    }
    return true;
}

std::u16string_view Trim(std::u16string_view text) {
    while (!text.empty() && System::Char::IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && System::Char::IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

bool ToBoolean(std::u16string_view str) {
    const std::u16string_view word = Trim(str);
    return EqualsIgnoreCase(word, u"true");
}

std::uint8_t ToByte(std::u16string_view str) {
    return ReadInteger<std::uint8_t>(str);
}
std::int8_t ToSByte(std::u16string_view str) {
    return ReadInteger<std::int8_t>(str);
}
std::int16_t ToInt16(std::u16string_view str) {
    return ReadInteger<std::int16_t>(str);
}
std::uint16_t ToUInt16(std::u16string_view str) {
    return ReadInteger<std::uint16_t>(str);
}
std::int32_t ToInt32(std::u16string_view str) {
    return ReadInteger<std::int32_t>(str);
}
std::uint32_t ToUInt32(std::u16string_view str) {
    return ReadInteger<std::uint32_t>(str);
}
std::int64_t ToInt64(std::u16string_view str) {
    return ReadInteger<std::int64_t>(str);
}
std::uint64_t ToUInt64(std::u16string_view str) {
    return ReadInteger<std::uint64_t>(str);
}

std::int16_t ToInt16Hex(std::u16string_view str) {
    return ReadHex<std::int16_t>(str);
}
std::uint16_t ToUInt16Hex(std::u16string_view str) {
    return ReadHex<std::uint16_t>(str);
}
std::int32_t ToInt32Hex(std::u16string_view str) {
    return ReadHex<std::int32_t>(str);
}
std::uint32_t ToUInt32Hex(std::u16string_view str) {
    return ReadHex<std::uint32_t>(str);
}
std::int64_t ToInt64Hex(std::u16string_view str) {
    return ReadHex<std::int64_t>(str);
}
std::uint64_t ToUInt64Hex(std::u16string_view str) {
    return ReadHex<std::uint64_t>(str);
}

char16_t ToChar(std::u16string_view str) {
    return str.size() == 1 ? str.front() : u'\0';
}

float ToSingle(std::u16string_view str) {
    return Read<float>(str, NumberStyles::Float | NumberStyles::AllowThousands);
}

double ToDouble(std::u16string_view str) {
    return Read<double>(str, NumberStyles::Float | NumberStyles::AllowThousands);
}

System::Decimal ToDecimal(std::u16string_view str) {
    return Read<System::Decimal>(str, NumberStyles::Number);
}

double ToDoublePositive(std::u16string_view str) {
    const double value = ToDouble(str);
    return value < 0.0 ? 0.0 : value;
}

double ToDoubleFacilitySize(std::u16string_view str) {
    if (str == ::Ostrel::LanguageText::Math::Text01) {
        return 0.0;
    }
    return ToDoublePositive(str);
}

System::DateTime ToDateTime(std::u16string_view str) {
    System::DateTime value = System::DateTime::MinValue;
    if (!TryToDateTime(str, value, false)) {
        return System::DateTime::MinValue;
    }
    return value;
}

} // namespace Ostrel::Math::StringConvert
