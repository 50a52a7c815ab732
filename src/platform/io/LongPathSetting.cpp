#include "ostrel/platform/io/LongPathSetting.h"

#include "ostrel/platform/Utf.h"

#include <cstdlib>

namespace System::IO::LongPathSetting {

std::optional<std::u16string> Read() {
    const char* value = std::getenv(VariableName);
    if (value == nullptr) {
        return std::nullopt;
    }
    return Text::Utf8ToUtf16(value);
}

} // namespace System::IO::LongPathSetting
