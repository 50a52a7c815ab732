#pragma once

#include "ostrel/platform/Guid.h"

#include <string>

namespace Ostrel::Math {

/// The compact text form of globally unique identifiers: 32 lower-case
/// hexadecimal digits without hyphens or braces (the "N" format).
class GUID {
public:
    /// A stateless helper; all members are static.
    GUID() = default;

    /// A newly generated (version 4, random) identifier in the "N" format.
    [[nodiscard]] static std::u16string NewID();
    /// `guid` in the "N" format.
    [[nodiscard]] static std::u16string ToGUID(System::Guid guid);
};

} // namespace Ostrel::Math
