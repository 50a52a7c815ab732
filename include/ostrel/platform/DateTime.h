#pragma once

#include "ostrel/platform/DateTimeKind.h"
#include "ostrel/platform/DayOfWeek.h"
#include "ostrel/platform/globalization/CultureInfo.h"
#include "ostrel/platform/globalization/DateTimeStyles.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace System {

/// A date and time of the Gregorian calendar from 0001-01-01 00:00:00 to
/// 9999-12-31 23:59:59.9999999, counted in ticks of 100 ns from the start, with
/// a kind (unspecified, UTC or local), as .NET's `DateTime`.
///
/// Comparison looks at the ticks only, not at the kind. Local time is the C
/// library's (`localtime_r` with the process's `TZ`); offsets from UTC are
/// taken in whole minutes, as .NET's time zones have them.
///
/// Text: `ToString` takes the .NET standard formats ("d", "D", "f", "F", "g",
/// "G", "M", "O", "R", "s", "t", "T", "u", "U", "Y") and custom formats. `Parse`
/// and `TryParse` read the lenient forms described at `TryParse`; `ParseExact`
/// and `TryParseExact` read text that matches a given format.
class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10000;                 ///< Ticks in a millisecond.
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000; ///< Ticks in a second.
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;        ///< Ticks in a minute.
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;          ///< Ticks in an hour.
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;             ///< Ticks in a day.

    static const DateTime MinValue;  ///< 0001-01-01 00:00:00 (ticks 0), the default value.
    static const DateTime MaxValue;  ///< 9999-12-31 23:59:59.9999999.
    static const DateTime UnixEpoch; ///< 1970-01-01 00:00:00 UTC.

    /// `MinValue`.
    constexpr DateTime() noexcept = default;
    /// The time `ticks` × 100 ns after `MinValue`; `ArgumentOutOfRangeException`
    /// outside the range ("ticks") or for an undefined kind ("kind").
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Midnight of the given day; `ArgumentOutOfRangeException` for a day that
    /// does not exist (31 February, year 0 or 10000).
    DateTime(int year, int month, int day);
    /// The given day and time of day (hour 0–23, minute and second 0–59).
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    /// The given day and time of day with milliseconds 0–999 ("millisecond").
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// The count of 100-ns ticks since `MinValue`.
    [[nodiscard]] constexpr std::int64_t Ticks() const noexcept { return ticks_; }
    /// Whether the value is local time, UTC or neither.
    [[nodiscard]] constexpr DateTimeKind Kind() const noexcept { return kind_; }
    /// The same day at midnight, of the same kind.
    [[nodiscard]] DateTime Date() const noexcept;
    /// The year, 1–9999.
    [[nodiscard]] int Year() const noexcept;
    /// The month, 1–12.
    [[nodiscard]] int Month() const noexcept;
    /// The day of the month, 1–31.
    [[nodiscard]] int Day() const noexcept;
    /// The day of the year, 1–366.
    [[nodiscard]] int DayOfYear() const noexcept;
    /// The day of the week.
    [[nodiscard]] System::DayOfWeek DayOfWeek() const noexcept;
    /// The hour, 0–23.
    [[nodiscard]] int Hour() const noexcept;
    /// The minute, 0–59.
    [[nodiscard]] int Minute() const noexcept;
    /// The second, 0–59.
    [[nodiscard]] int Second() const noexcept;
    /// The millisecond, 0–999.
    [[nodiscard]] int Millisecond() const noexcept;
    /// The ticks since midnight.
    [[nodiscard]] std::int64_t TimeOfDayTicks() const noexcept { return ticks_ % TicksPerDay; }

    /// The current local time (kind Local).
    [[nodiscard]] static DateTime Now();
    /// The current UTC time (kind Utc).
    [[nodiscard]] static DateTime UtcNow();
    /// Midnight of the current local day (kind Local).
    [[nodiscard]] static DateTime Today();

    /// The value moved by `value` ticks; `ArgumentOutOfRangeException` ("value")
    /// when the result leaves the range. The kind is kept, as by every Add member.
    [[nodiscard]] DateTime AddTicks(std::int64_t value) const;
    /// The value moved by a (fractional) number of milliseconds, to the tick
    /// (fractions below a tick are dropped, as in .NET 7 and later).
    [[nodiscard]] DateTime AddMilliseconds(double value) const;
    /// The value moved by a (fractional) number of seconds.
    [[nodiscard]] DateTime AddSeconds(double value) const;
    /// The value moved by a (fractional) number of minutes.
    [[nodiscard]] DateTime AddMinutes(double value) const;
    /// The value moved by a (fractional) number of hours.
    [[nodiscard]] DateTime AddHours(double value) const;
    /// The value moved by a (fractional) number of days.
    [[nodiscard]] DateTime AddDays(double value) const;
    /// The value moved by whole months (±120000), the day clamped to the
    /// length of the new month ("months").
    [[nodiscard]] DateTime AddMonths(int months) const;
    /// The value moved by whole years (±10000); 29 February becomes 28
    /// February in a common year ("years").
    [[nodiscard]] DateTime AddYears(int value) const;

    /// The number of days of a month; `ArgumentOutOfRangeException` for a year
    /// outside 1–9999 ("year") or a month outside 1–12 ("month").
    [[nodiscard]] static int DaysInMonth(int year, int month);
    /// Whether `year` (1–9999, else `ArgumentOutOfRangeException`) is a leap year.
    [[nodiscard]] static bool IsLeapYear(int year);

    /// −1, 0 or 1 as `t1` is earlier than, equal to or later than `t2`.
    [[nodiscard]] static int Compare(DateTime t1, DateTime t2) noexcept;
    /// −1, 0 or 1 as this value is earlier than, equal to or later than `value`.
    [[nodiscard]] int CompareTo(DateTime value) const noexcept { return Compare(*this, value); }
    /// Whether both values have the same ticks.
    [[nodiscard]] bool Equals(DateTime value) const noexcept { return ticks_ == value.ticks_; }
    /// The .NET hash of the ticks.
    [[nodiscard]] int GetHashCode() const noexcept;
    /// Equality of the ticks (the kind is ignored).
    friend constexpr bool operator==(DateTime a, DateTime b) noexcept { return a.ticks_ == b.ticks_; }
    /// Order of the ticks (the kind is ignored).
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) noexcept {
        return a.ticks_ <=> b.ticks_;
    }

    /// The value as local time: UTC and unspecified values are converted (an
    /// unspecified value counts as UTC), local values are returned as they are.
    /// A result outside the range is clamped to `MinValue` or `MaxValue`.
    [[nodiscard]] DateTime ToLocalTime() const;
    /// The value as UTC: local and unspecified values are converted (an
    /// unspecified value counts as local time). Clamped like `ToLocalTime`.
    [[nodiscard]] DateTime ToUniversalTime() const;
    /// The same ticks with another kind.
    [[nodiscard]] static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

    /// The text in the general format "G" of the current culture.
    [[nodiscard]] std::u16string ToString() const;
    /// The text in the general format "G" of `culture`.
    [[nodiscard]] std::u16string ToString(const Globalization::CultureInfo& culture) const;
    /// The text in `format` (empty means "G") of the current culture.
    [[nodiscard]] std::u16string ToString(std::u16string_view format) const;
    /// The text in `format` of `culture`; `FormatException` for an unknown
    /// standard format, an unclosed quote, a dangling "\" or "%", or more than
    /// seven "f" or "F".
    [[nodiscard]] std::u16string ToString(std::u16string_view format,
                                          const Globalization::CultureInfo& culture) const;
    /// The text in the format "d" of the current culture.
    [[nodiscard]] std::u16string ToShortDateString() const;
    /// The text in the format "D" of the current culture.
    [[nodiscard]] std::u16string ToLongDateString() const;
    /// The text in the format "t" of the current culture.
    [[nodiscard]] std::u16string ToShortTimeString() const;
    /// The text in the format "T" of the current culture.
    [[nodiscard]] std::u16string ToLongTimeString() const;

    /// `TryParse` in the current culture, raising `FormatException` on failure.
    [[nodiscard]] static DateTime Parse(std::u16string_view s);
    /// `TryParse` in `culture`, raising `FormatException` on failure.
    [[nodiscard]] static DateTime
    Parse(std::u16string_view s, const Globalization::CultureInfo& culture,
          Globalization::DateTimeStyles styles = Globalization::DateTimeStyles::None);
    /// `TryParse` in the current culture.
    static bool TryParse(std::u16string_view s, DateTime& result);
    /// `TryParse` in `culture` without styles.
    static bool TryParse(std::u16string_view s, const Globalization::CultureInfo& culture, DateTime& result);
    /// Reads a date and time written in one of the common forms; on failure
    /// `result` becomes `MinValue` and the result is false.
    ///
    /// White space around and between the parts is free. A date is three
    /// numbers separated by "/", "-" or "." (year first when it has three or
    /// four digits, else in the order of the culture's short date pattern, and
    /// month-day-year when only the last has four digits), two numbers (month
    /// and day of this year, or year and month), a month name (English or the
    /// culture's, full or abbreviated) with a day and/or a year ("22 December
    /// 2026", "Dec 22, 2026", "22-Dec-2026"), or numbers marked with "年", "月"
    /// and "日". A day name may come first and must match the date. A year of
    /// one or two digits is 1950–2049. A time is "H:mm", "H:mm:ss" or
    /// "H:mm:ss.fffffff" (one to seven digits), or "H時m分s秒", after "T" or white
    /// space, with "AM"/"PM" or the culture's designators, and may end the
    /// text with "Z", "GMT", "UTC" or an offset "±hh", "±hh:mm", "±hhmm" (up to
    /// 14 hours). A time alone is today's (0001-01-01 with `NoCurrentDateDefault`).
    ///
    /// A text with a time zone is converted to local time (kind Local), or to
    /// UTC with `AdjustToUniversal`; `RoundtripKind` keeps "Z" as UTC;
    /// `AssumeLocal` and `AssumeUniversal` give a zone to a text without one.
    /// Contradictory styles raise `ArgumentException` ("styles").
    static bool TryParse(std::u16string_view s, const Globalization::CultureInfo& culture,
                         Globalization::DateTimeStyles styles, DateTime& result);

    /// `TryParseExact`, raising `FormatException` on failure.
    [[nodiscard]] static DateTime
    ParseExact(std::u16string_view s, std::u16string_view format, const Globalization::CultureInfo& culture,
               Globalization::DateTimeStyles styles = Globalization::DateTimeStyles::None);
    /// `TryParseExact` over several formats, raising `FormatException` on failure.
    [[nodiscard]] static DateTime ParseExact(std::u16string_view s,
                                             std::span<const std::u16string_view> formats,
                                             const Globalization::CultureInfo& culture,
                                             Globalization::DateTimeStyles styles);
    /// Reads text that matches `format` (a standard or custom format) exactly:
    /// "yyyy" takes four digits, "MM" two, "M" one or two, "fff" three, "FFF"
    /// up to three, "MMM"/"dddd" the culture's names in any letter case, "tt"
    /// its designators, "zzz"/"K" an offset, "/" and ":" the culture's
    /// separators; other characters must match. White space is free only where
    /// the `Allow…White` styles say. Fields that the format lacks default to
    /// today (no date at all), this year (no year), 1 (no month, no day) and 0.
    static bool TryParseExact(std::u16string_view s, std::u16string_view format,
                              const Globalization::CultureInfo& culture, Globalization::DateTimeStyles styles,
                              DateTime& result);
    /// `TryParseExact` with the first of `formats` that matches.
    static bool TryParseExact(std::u16string_view s, std::span<const std::u16string_view> formats,
                              const Globalization::CultureInfo& culture, Globalization::DateTimeStyles styles,
                              DateTime& result);

private:
    struct Unchecked {};
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, Unchecked) noexcept
        : ticks_(ticks), kind_(kind) {}

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{3155378975999999999, DateTimeKind::Unspecified, Unchecked{}};
inline constexpr DateTime DateTime::UnixEpoch{621355968000000000, DateTimeKind::Utc, Unchecked{}};

static_assert(std::is_trivially_copyable_v<DateTime>);
static_assert(std::is_standard_layout_v<DateTime>);

} // namespace System

/// Hashes a `DateTime` by its ticks, as `GetHashCode`.
template <>
struct std::hash<System::DateTime> {
    std::size_t operator()(System::DateTime value) const noexcept {
        return std::hash<std::int64_t>{}(value.Ticks());
    }
};
