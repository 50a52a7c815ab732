#pragma once

#include "ostrel/platform/EnumNames.h"

namespace System::Globalization {

/// How date and time text is read, with the .NET flag values.
enum class DateTimeStyles : int {
    None = 0,
    AllowLeadingWhite = 0x0001,  ///< Exact parsing: white space may precede the text.
    AllowTrailingWhite = 0x0002, ///< Exact parsing: white space may follow the text.
    AllowInnerWhite = 0x0004,    ///< Exact parsing: extra white space between the fields.
    AllowWhiteSpaces = AllowLeadingWhite | AllowTrailingWhite | AllowInnerWhite,
    NoCurrentDateDefault = 0x0008, ///< A text without a date gives 0001-01-01, not today.
    AdjustToUniversal = 0x0010,    ///< The result is UTC (kind Utc) instead of local time.
    AssumeLocal = 0x0020,          ///< A text without a time zone is local time.
    AssumeUniversal = 0x0040,      ///< A text without a time zone is UTC.
    RoundtripKind = 0x0080,        ///< A "Z" text stays UTC, an offset becomes local, none stays unspecified.
};

/// The union of two style sets.
constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
    return static_cast<DateTimeStyles>(static_cast<int>(a) | static_cast<int>(b));
}

/// The intersection of two style sets.
constexpr DateTimeStyles operator&(DateTimeStyles a, DateTimeStyles b) {
    return static_cast<DateTimeStyles>(static_cast<int>(a) & static_cast<int>(b));
}

/// Whether `styles` contains every flag of `flag`.
constexpr bool HasFlag(DateTimeStyles styles, DateTimeStyles flag) {
    return (styles & flag) == flag;
}

} // namespace System::Globalization

namespace Ostrel::Math {

/// The members of `System::Globalization::DateTimeStyles`.
template <>
struct EnumNames<System::Globalization::DateTimeStyles> {
    using S = System::Globalization::DateTimeStyles;
    static constexpr std::array<EnumName<S>, 10> Values = {{
        {u"None", S::None},
        {u"AllowLeadingWhite", S::AllowLeadingWhite},
        {u"AllowTrailingWhite", S::AllowTrailingWhite},
        {u"AllowInnerWhite", S::AllowInnerWhite},
        {u"AllowWhiteSpaces", S::AllowWhiteSpaces},
        {u"NoCurrentDateDefault", S::NoCurrentDateDefault},
        {u"AdjustToUniversal", S::AdjustToUniversal},
        {u"AssumeLocal", S::AssumeLocal},
        {u"AssumeUniversal", S::AssumeUniversal},
        {u"RoundtripKind", S::RoundtripKind},
    }};
};

} // namespace Ostrel::Math
