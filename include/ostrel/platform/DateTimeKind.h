#pragma once

#include "ostrel/platform/EnumNames.h"

namespace System {

/// Whether a `DateTime` is a local time, a UTC time or neither, with the .NET values.
enum class DateTimeKind : int {
    Unspecified = 0, ///< Neither local nor UTC.
    Utc = 1,         ///< Coordinated universal time.
    Local = 2,       ///< The local time of the process's time zone.
};

} // namespace System

namespace Ostrel::Math {

/// The members of `System::DateTimeKind`.
template <>
struct EnumNames<System::DateTimeKind> {
    static constexpr std::array<EnumName<System::DateTimeKind>, 3> Values = {{
        {u"Unspecified", System::DateTimeKind::Unspecified},
        {u"Utc", System::DateTimeKind::Utc},
        {u"Local", System::DateTimeKind::Local},
    }};
};

} // namespace Ostrel::Math
