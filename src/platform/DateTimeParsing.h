#pragma once

#include "ostrel/platform/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

/// What the lenient and the exact date parsers share: the time zone read from
/// the text, the styles that decide what becomes of it, and small readers.
namespace System::DateTimeParsing {

/// The time zone a text names, if any.
struct Zone {
    bool Present = false;       ///< Whether the text names a zone.
    bool UtcDesignator = false; ///< "Z" or "GMT" (rather than a numeric offset).
    std::int64_t OffsetTicks = 0;
};

/// Raises `ArgumentException` ("styles") for undefined or contradictory styles.
void ValidateStyles(Globalization::DateTimeStyles styles);

/// The value of the local date and time `ticks` read with `zone` under
/// `styles`; false when the conversion leaves the range of `DateTime`.
[[nodiscard]] bool Finish(std::int64_t ticks, const Zone& zone, Globalization::DateTimeStyles styles,
                          DateTime& result);

/// The four-digit year of a one- or two-digit year (1950–2049).
[[nodiscard]] constexpr int FourDigitYear(int year) {
    return year < 50 ? 2000 + year : 1900 + year;
}

/// Whether `c` is an ASCII digit, the only digits date text uses.
[[nodiscard]] constexpr bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

/// Reads up to `maxDigits` digits at `pos` (at most nine); the count read, 0
/// when there is no digit.
[[nodiscard]] std::size_t ReadDigits(std::u16string_view text, std::size_t& pos, std::size_t maxDigits,
                                     int& value);

/// The length of `word` when the text at `pos` starts with it in any letter
/// case, else 0 (also for an empty word).
[[nodiscard]] std::size_t MatchIgnoreCase(std::u16string_view text, std::size_t pos,
                                          std::u16string_view word);

/// Reads "±h", "±hh", "±hh:mm" or "±hhmm" at `pos` (up to 14 hours).
[[nodiscard]] bool ReadOffset(std::u16string_view text, std::size_t& pos, Zone& zone);

} // namespace System::DateTimeParsing
