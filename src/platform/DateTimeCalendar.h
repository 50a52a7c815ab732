#pragma once

#include <cstdint>

/// The proleptic Gregorian calendar arithmetic behind `DateTime`, for days from
/// 0001-01-01 to 9999-12-31.
namespace System::Calendar {

inline constexpr std::int64_t TicksPerSecond = 10000000;
inline constexpr std::int64_t TicksPerDay = 86400 * TicksPerSecond;

/// A calendar day and its place in the year.
struct YearMonthDay {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int DayOfYear = 1;
};

/// Whether `year` is a Gregorian leap year.
[[nodiscard]] constexpr bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

/// The number of days of `month` (1–12) in `year`.
[[nodiscard]] constexpr int DaysInMonth(int year, int month) {
    constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

/// Whether the day exists between 0001-01-01 and 9999-12-31.
[[nodiscard]] constexpr bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

/// The ticks of midnight of a valid day.
[[nodiscard]] constexpr std::int64_t DateToTicks(int year, int month, int day) {
    constexpr int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const std::int64_t y = year - 1;
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + before[month - 1] + day - 1;
    if (month > 2 && IsLeapYear(year)) {
        ++days;
    }
    return days * TicksPerDay;
}

/// The ticks of a time of day.
[[nodiscard]] constexpr std::int64_t TimeToTicks(int hour, int minute, int second) {
    return (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond;
}

/// The day that contains the non-negative tick count `ticks`.
[[nodiscard]] constexpr YearMonthDay TicksToDate(std::int64_t ticks) {
    int n = static_cast<int>(ticks / TicksPerDay); // days since 0001-01-01
    const int y400 = n / 146097;
    n -= y400 * 146097;
    int y100 = n / 36524;
    if (y100 == 4) {
        y100 = 3; // the last day of a 400-year cycle
    }
    n -= y100 * 36524;
    const int y4 = n / 1461;
    n -= y4 * 1461;
    int y1 = n / 365;
    if (y1 == 4) {
        y1 = 3; // the last day of a leap year
    }
    n -= y1 * 365;
    YearMonthDay date;
    date.Year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    date.DayOfYear = n + 1;
    int month = 1;
    while (month < 12 && n >= DaysInMonth(date.Year, month)) {
        n -= DaysInMonth(date.Year, month);
        ++month;
    }
    date.Month = month;
    date.Day = n + 1;
    return date;
}

} // namespace System::Calendar
