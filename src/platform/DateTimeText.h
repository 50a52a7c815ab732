#pragma once

#include "ostrel/platform/globalization/DateTimeFormatInfo.h"

#include <cstddef>
#include <string>
#include <string_view>

/// What the date and time formatter and the exact parser share: the expansion
/// of the one-letter standard formats into custom patterns.
namespace System::DateTimeText {

/// A standard format as a custom pattern and the conventions it is read with.
struct StandardPattern {
    std::u16string Pattern;                                  ///< The custom pattern.
    const Globalization::DateTimeFormatInfo* Info = nullptr; ///< The culture's or the invariant conventions.
    bool Universal = false; ///< "U": the text is UTC (the formatter converts to UTC first).
};

/// The pattern of the standard format `letter` in the conventions `culture`;
/// false when `letter` is not a standard format.
[[nodiscard]] bool ExpandStandard(char16_t letter, const Globalization::DateTimeFormatInfo& culture,
                                  StandardPattern& out);

/// How many times the character at `pos` repeats from `pos` on.
[[nodiscard]] std::size_t RepeatCount(std::u16string_view format, std::size_t pos);

} // namespace System::DateTimeText
