#pragma once

#include "ostrel/math/core/DivideSetting.h"

#include <span>
#include <string_view>

namespace Ostrel::App {

/// A division setting the program offers by name.
struct NamedDivideSetting {
    std::string_view Name;        ///< The name given on the command line.
    std::string_view Description; ///< What it is for, one line.
    Math::DivideSetting Setting;  ///< Its four fields.
};

/// The named settings: `display` (the default), `fine` and `coarse`.
[[nodiscard]] std::span<const NamedDivideSetting> DivideSettings();

/// The setting called `name`; null when there is none.
[[nodiscard]] const NamedDivideSetting* FindDivideSetting(std::string_view name);

} // namespace Ostrel::App
