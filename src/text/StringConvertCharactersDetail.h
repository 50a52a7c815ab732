#pragma once

#include "ostrel/text/StringConvertCharacters.h"

#include <optional>
#include <string>
#include <string_view>

/// Members of the character-set utilities used inside the library only.
namespace Ostrel::Math::StringConvert::detail {

/// The first numbering set that contains `oneText`, in the order of `NumberType`; else `None`.
[[nodiscard]] NumberType GetNumberType(char16_t oneText);
/// The set string of `type`; nullopt for `None` (and any value outside the enumeration).
[[nodiscard]] std::optional<std::u16string_view> GetTextDim(NumberType type);
/// A trailing run counted up by one (see `GetCountupText`).
[[nodiscard]] std::u16string Countup(std::u16string_view run);
/// A trailing run counted down by one (see `GetCountDownText`).
[[nodiscard]] std::u16string CountDown(std::u16string_view run);
/// The bijective base-N value of `text` over `set` (N its size): 0 for "", −1
/// when a character is not in the set or the value exceeds 2147483647.
[[nodiscard]] int GetNumberTypeToInt(std::u16string_view text, std::u16string_view set);
/// The value 0–9 of a half or full digit; −1 for any other code unit.
[[nodiscard]] constexpr int DigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'０' && c <= u'９') {
        return c - u'０';
    }
    return -1;
}

} // namespace Ostrel::Math::StringConvert::detail
