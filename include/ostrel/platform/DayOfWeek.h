#pragma once

#include "ostrel/platform/EnumNames.h"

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

namespace Ostrel::Math {

/// The members of `System::DayOfWeek`.
template <>
struct EnumNames<System::DayOfWeek> {
    using D = System::DayOfWeek;
    static constexpr std::array<EnumName<D>, 7> Values = {{
        {u"Sunday", D::Sunday},
        {u"Monday", D::Monday},
        {u"Tuesday", D::Tuesday},
        {u"Wednesday", D::Wednesday},
        {u"Thursday", D::Thursday},
        {u"Friday", D::Friday},
        {u"Saturday", D::Saturday},
    }};
};

} // namespace Ostrel::Math
