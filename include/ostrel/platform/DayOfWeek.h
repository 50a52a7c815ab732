#pragma once

namespace System {

/// The day of the week, with the .NET values (Sunday is 0).
enum class DayOfWeek : int {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

} // namespace System
