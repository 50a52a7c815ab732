#pragma once

#include <optional>
#include <string>

namespace System::IO::LongPathSetting {

/// The environment variable that stands for Windows' «LongPathsEnabled»
/// registry value on this system; off unless it is set to «1».
inline constexpr const char* VariableName = "OSTREL_LONG_PATHS_ENABLED";

/// The text of the `VariableName` environment variable, null when it is not set.
[[nodiscard]] std::optional<std::u16string> Read();

} // namespace System::IO::LongPathSetting
