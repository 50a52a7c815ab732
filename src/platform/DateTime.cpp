#include "ostrel/platform/DateTime.h"

#include "DateTimeCalendar.h"
#include "LocalTime.h"

#include "ostrel/platform/Exceptions.h"

#include <cmath>
#include <cstdint>

namespace System {
namespace {

constexpr std::int64_t MaxTicks = DateTime::MaxValue.Ticks();

[[noreturn]] void ThrowAddOutOfRange() {
    throw ArgumentOutOfRangeException(
        "value", "The added or subtracted value results in an un-representable DateTime.");
}

void CheckKind(DateTimeKind kind) {
    if (kind != DateTimeKind::Unspecified && kind != DateTimeKind::Utc && kind != DateTimeKind::Local) {
        throw ArgumentException("Invalid DateTimeKind value.", "kind");
    }
}

std::int64_t CheckedDateTicks(int year, int month, int day) {
    if (!Calendar::IsValidDate(year, month, day)) {
        throw ArgumentOutOfRangeException(
            "", "Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    return Calendar::DateToTicks(year, month, day);
}

std::int64_t CheckedTimeTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw ArgumentOutOfRangeException(
            "", "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    return Calendar::TimeToTicks(hour, minute, second);
}

std::int64_t Clamp(std::int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks);
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw ArgumentOutOfRangeException(
            "ticks", "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
    CheckKind(kind);
}

DateTime::DateTime(int year, int month, int day) : ticks_(CheckedDateTicks(year, month, day)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(CheckedDateTicks(year, month, day) + CheckedTimeTicks(hour, minute, second)), kind_(kind) {
    CheckKind(kind);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(CheckedDateTicks(year, month, day) + CheckedTimeTicks(hour, minute, second)), kind_(kind) {
    if (millisecond < 0 || millisecond > 999) {
        throw ArgumentOutOfRangeException("millisecond", "Valid values are between 0 and 999, inclusive.");
    }
    ticks_ += millisecond * TicksPerMillisecond;
    CheckKind(kind);
}

DateTime DateTime::Date() const noexcept {
    return DateTime(ticks_ - ticks_ % TicksPerDay, kind_, Unchecked{});
}

int DateTime::Year() const noexcept {
    return Calendar::TicksToDate(ticks_).Year;
}

int DateTime::Month() const noexcept {
    return Calendar::TicksToDate(ticks_).Month;
}

int DateTime::Day() const noexcept {
    return Calendar::TicksToDate(ticks_).Day;
}

int DateTime::DayOfYear() const noexcept {
    return Calendar::TicksToDate(ticks_).DayOfYear;
}

System::DayOfWeek DateTime::DayOfWeek() const noexcept {
    // 0001-01-01 was a Monday.
    return static_cast<System::DayOfWeek>((ticks_ / TicksPerDay + 1) % 7);
}

int DateTime::Hour() const noexcept {
    return static_cast<int>(ticks_ / TicksPerHour % 24);
}

int DateTime::Minute() const noexcept {
    return static_cast<int>(ticks_ / TicksPerMinute % 60);
}

int DateTime::Second() const noexcept {
    return static_cast<int>(ticks_ / TicksPerSecond % 60);
}

int DateTime::Millisecond() const noexcept {
    return static_cast<int>(ticks_ / TicksPerMillisecond % 1000);
}

DateTime DateTime::Now() {
    const std::int64_t utc = LocalTime::UtcNowTicks();
    return DateTime(Clamp(utc + LocalTime::OffsetAtUtc(utc)), DateTimeKind::Local, Unchecked{});
}

DateTime DateTime::UtcNow() {
    return DateTime(Clamp(LocalTime::UtcNowTicks()), DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::Today() {
    return Now().Date();
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    if (value > MaxTicks - ticks_ || value < -ticks_) {
        ThrowAddOutOfRange();
    }
    return DateTime(ticks_ + value, kind_, Unchecked{});
}

namespace {

// The ticks of `value` units of `ticksPerUnit` each: the whole units exactly,
// the fraction to the tick rounded towards zero. NaN and values past the whole
// range are out of range.
std::int64_t UnitsToTicks(double value, std::int64_t ticksPerUnit) {
    const std::int64_t maxUnits = MaxTicks / ticksPerUnit; // whole units only
    if (!(std::fabs(value) <= static_cast<double>(maxUnits))) {
        ThrowAddOutOfRange();
    }
    const double whole = std::trunc(value);
    return static_cast<std::int64_t>(whole) * ticksPerUnit +
           static_cast<std::int64_t>((value - whole) * static_cast<double>(ticksPerUnit));
}

} // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(UnitsToTicks(value, TicksPerMillisecond));
}

DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(UnitsToTicks(value, TicksPerSecond));
}

DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(UnitsToTicks(value, TicksPerMinute));
}

DateTime DateTime::AddHours(double value) const {
    return AddTicks(UnitsToTicks(value, TicksPerHour));
}

DateTime DateTime::AddDays(double value) const {
    return AddTicks(UnitsToTicks(value, TicksPerDay));
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) {
        throw ArgumentOutOfRangeException("months", "Months value must be between +/-120000.");
    }
    const Calendar::YearMonthDay date = Calendar::TicksToDate(ticks_);
    const int monthIndex = date.Year * 12 + (date.Month - 1) + months; // months since year 0
    const int year = monthIndex / 12;
    const int month = monthIndex % 12 + 1;
    if (monthIndex < 0 || year < 1 || year > 9999) {
        throw ArgumentOutOfRangeException(
            "months", "The added or subtracted value results in an un-representable DateTime.");
    }
    const int lastDay = Calendar::DaysInMonth(year, month);
    const int day = date.Day > lastDay ? lastDay : date.Day;
    return DateTime(Calendar::DateToTicks(year, month, day) + ticks_ % TicksPerDay, kind_, Unchecked{});
}

DateTime DateTime::AddYears(int value) const {
    if (value < -10000 || value > 10000) {
        throw ArgumentOutOfRangeException("years", "Years value must be between +/-10000.");
    }
    const Calendar::YearMonthDay date = Calendar::TicksToDate(ticks_);
    const int year = date.Year + value;
    if (year < 1 || year > 9999) {
        throw ArgumentOutOfRangeException(
            "years", "The added or subtracted value results in an un-representable DateTime.");
    }
    const int lastDay = Calendar::DaysInMonth(year, date.Month);
    const int day = date.Day > lastDay ? lastDay : date.Day;
    return DateTime(Calendar::DateToTicks(year, date.Month, day) + ticks_ % TicksPerDay, kind_, Unchecked{});
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        throw ArgumentOutOfRangeException("month", "Month must be between one and twelve.");
    }
    if (year < 1 || year > 9999) {
        throw ArgumentOutOfRangeException("year", "Year must be between 1 and 9999.");
    }
    return Calendar::DaysInMonth(year, month);
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) {
        throw ArgumentOutOfRangeException("year", "Year must be between 1 and 9999.");
    }
    return Calendar::IsLeapYear(year);
}

int DateTime::Compare(DateTime t1, DateTime t2) noexcept {
    return t1.ticks_ < t2.ticks_ ? -1 : (t1.ticks_ > t2.ticks_ ? 1 : 0);
}

int DateTime::GetHashCode() const noexcept {
    return static_cast<int>(static_cast<std::uint32_t>(ticks_) ^ static_cast<std::uint32_t>(ticks_ >> 32));
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    return DateTime(Clamp(ticks_ + LocalTime::OffsetAtUtc(ticks_)), DateTimeKind::Local, Unchecked{});
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    return DateTime(Clamp(ticks_ - LocalTime::OffsetAtLocal(ticks_)), DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) {
    CheckKind(kind);
    return DateTime(value.ticks_, kind, Unchecked{});
}

} // namespace System
