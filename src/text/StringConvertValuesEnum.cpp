#include "ostrel/text/StringConvertEnum.h"

#include "ostrel/platform/Char.h"

namespace Ostrel::Math::StringConvert::detail {

std::u16string_view TrimWhiteSpace(std::u16string_view text) {
    return System::Char::TrimWhiteSpace(text);
}

} // namespace Ostrel::Math::StringConvert::detail
