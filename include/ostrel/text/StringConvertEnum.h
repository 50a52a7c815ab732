#pragma once

#include "ostrel/platform/EnumNames.h"
#include "ostrel/platform/NumberParse.h"
#include "ostrel/platform/globalization/CultureInfo.h"
#include "ostrel/platform/globalization/NumberStyles.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Ostrel::Math::StringConvert {

namespace detail {

/// `text` without the white space around it.
[[nodiscard]] std::u16string_view TrimWhiteSpace(std::u16string_view text);

/// The value of the enumeration text `str`: a number of the underlying type,
/// or member names separated by ',' whose values are or-ed; nothing when a
/// piece names no member.
template <typename T>
[[nodiscard]] std::optional<T> ParseEnum(std::u16string_view str) {
    using Underlying = std::underlying_type_t<T>;
    const std::u16string_view text = TrimWhiteSpace(str);
    if (text.empty()) {
        return std::nullopt;
    }
    const char16_t first = text.front();
    if ((first >= u'0' && first <= u'9') || first == u'-' || first == u'+') {
        Underlying number{};
        if (System::TryParse(text, System::Globalization::NumberStyles::Integer,
                             System::Globalization::CultureInfo::InvariantCulture(), number)) {
            return static_cast<T>(number);
        }
    }
    Underlying bits{};
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(u',', start);
        const std::u16string_view piece = TrimWhiteSpace(text.substr(
            start, comma == std::u16string_view::npos ? std::u16string_view::npos : comma - start));
        bool found = false;
        for (const EnumName<T>& member : EnumNames<T>::Values) {
            if (member.Name == piece) {
                bits = static_cast<Underlying>(bits | static_cast<Underlying>(member.Value));
                found = true;
                break;
            }
        }
        if (!found) {
            return std::nullopt;
        }
        if (comma == std::u16string_view::npos) {
            return static_cast<T>(bits);
        }
        start = comma + 1;
    }
}

} // namespace detail

/// The member named by `str` (case-sensitive; «A, B» or-s the values of the
/// flags A and B; a number gives that value); the value 0 for an empty text or
/// one that names no member or overflows the underlying type. The names come
/// from the enumeration's `EnumNames<T>` specialisation, which every public
/// enumeration of the library has in its own header.
template <typename T>
requires std::is_enum_v<T>
[[nodiscard]] T ToEnum(std::u16string_view str) {
    return detail::ParseEnum<T>(str).value_or(static_cast<T>(0));
}

} // namespace Ostrel::Math::StringConvert
