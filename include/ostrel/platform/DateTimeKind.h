#pragma once

namespace System {

/// Whether a `DateTime` is a local time, a UTC time or neither, with the .NET values.
enum class DateTimeKind : int {
    Unspecified = 0, ///< Neither local nor UTC.
    Utc = 1,         ///< Coordinated universal time.
    Local = 2,       ///< The local time of the process's time zone.
};

} // namespace System
