#include "ostrel/text/StringConvertEnum.h"

#include "ostrel/platform/Char.h"

namespace Ostrel::Math::StringConvert::detail {

std::u16string_view TrimWhiteSpace(std::u16string_view text) {
    while (!text.empty() && System::Char::IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && System::Char::IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace Ostrel::Math::StringConvert::detail
