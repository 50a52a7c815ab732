#include "ostrel/platform/DateTime.h"

#include "ostrel/platform/Exceptions.h"

#include "platform/TestTimeZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

namespace {

using System::ArgumentException;
using System::ArgumentOutOfRangeException;
using System::DateTime;
using System::DateTimeKind;
using System::DayOfWeek;

TEST(DateTimeTest, TicksAndFieldsOfKnownDays) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        std::int64_t ticks;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 0, 0, 0, 0, 621355968000000000, DayOfWeek::Thursday, 1},
        {2000, 1, 1, 0, 0, 0, 0, 630822816000000000, DayOfWeek::Saturday, 1},
        {2026, 12, 22, 0, 0, 0, 0, 639334944000000000, DayOfWeek::Tuesday, 356},
        {2024, 2, 29, 13, 45, 30, 250, 638448111302500000, DayOfWeek::Thursday, 60},
        {2000, 12, 31, 0, 0, 0, 0, 631138176000000000, DayOfWeek::Sunday, 366},
        {9999, 12, 31, 23, 59, 59, 999, 3155378975999990000, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        const DateTime value(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        EXPECT_EQ(value.Ticks(), c.ticks) << c.year << "-" << c.month << "-" << c.day;
        const DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
        EXPECT_EQ(back.Millisecond(), c.millisecond);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(back.Date(), DateTime(c.year, c.month, c.day));
    }
    EXPECT_EQ(DateTime::MaxValue.Ticks(), 3155378975999999999);
    EXPECT_EQ(DateTime::MaxValue, DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999));
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime::UnixEpoch, DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::UnixEpoch.Kind(), DateTimeKind::Utc);
}

TEST(DateTimeTest, ConstructionRejectsDaysAndTimesThatDoNotExist) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
    };
    const Case cases[] = {
        {2026, 2, 29, 0, 0, 0, 0}, {2024, 2, 30, 0, 0, 0, 0},   {1900, 2, 29, 0, 0, 0, 0},
        {2026, 4, 31, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0},       {10000, 1, 1, 0, 0, 0, 0},
        {2026, 0, 1, 0, 0, 0, 0},  {2026, 13, 1, 0, 0, 0, 0},   {2026, 1, 0, 0, 0, 0, 0},
        {2026, 1, 1, 24, 0, 0, 0}, {2026, 1, 1, 0, 60, 0, 0},   {2026, 1, 1, 0, 0, 60, 0},
        {2026, 1, 1, -1, 0, 0, 0}, {2026, 1, 1, 0, 0, 0, 1000}, {2026, 1, 1, 0, 0, 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_THROW((void)DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond),
                     ArgumentOutOfRangeException)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":"
            << c.second;
    }
    EXPECT_NO_THROW((void)DateTime(2000, 2, 29));
    EXPECT_THROW((void)DateTime(-1), ArgumentOutOfRangeException);
    EXPECT_THROW((void)DateTime(DateTime::MaxValue.Ticks() + 1), ArgumentOutOfRangeException);
    try {
        (void)DateTime(-1);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "ticks");
    }
    EXPECT_THROW((void)DateTime(0, static_cast<DateTimeKind>(3)), ArgumentException);
}

TEST(DateTimeTest, CalendarHelpers) {
    struct Case {
        int year, month, days;
        bool leap;
    };
    const Case cases[] = {
        {2026, 2, 28, false}, {2024, 2, 29, true},  {1900, 2, 28, false},  {2000, 2, 29, true},
        {2026, 1, 31, false}, {2026, 4, 30, false}, {9999, 12, 31, false}, {1, 1, 31, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTime::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
    }
    EXPECT_THROW((void)DateTime::DaysInMonth(2026, 13), ArgumentOutOfRangeException);
    EXPECT_THROW((void)DateTime::DaysInMonth(0, 1), ArgumentOutOfRangeException);
    EXPECT_THROW((void)DateTime::IsLeapYear(10000), ArgumentOutOfRangeException);
}

TEST(DateTimeTest, AddingKeepsTheKindAndChecksTheRange) {
    const DateTime start(2024, 1, 31, 10, 0, 0, DateTimeKind::Utc);
    const DateTime leapDay = DateTime::SpecifyKind(DateTime(2024, 2, 29), DateTimeKind::Utc);
    struct Case {
        DateTime result;
        DateTime expected;
    };
    const Case cases[] = {
        {start.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0)},
        {start.AddMonths(13), DateTime(2025, 2, 28, 10, 0, 0)},
        {start.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0)},
        {start.AddMonths(-12 * 2023), DateTime(1, 1, 31, 10, 0, 0)},
        {leapDay.AddYears(1), DateTime(2025, 2, 28)},
        {leapDay.AddYears(-4), DateTime(2020, 2, 29)},
        {start.AddDays(1.5), DateTime(2024, 2, 1, 22, 0, 0)},
        {start.AddDays(-0.25), DateTime(2024, 1, 31, 4, 0, 0)},
        {start.AddHours(-10.5), DateTime(2024, 1, 30, 23, 30, 0)},
        {start.AddMinutes(90), DateTime(2024, 1, 31, 11, 30, 0)},
        {start.AddSeconds(0.001), DateTime(2024, 1, 31, 10, 0, 0, 1)},
        {start.AddMilliseconds(0.00001), start}, // a tenth of a tick rounds towards zero
        {start.AddMilliseconds(0.00019), start.AddTicks(1)},
        {start.AddTicks(-1), DateTime(2024, 1, 31, 9, 59, 59, 999).AddTicks(9999)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result, c.expected) << c.result.Ticks() << " vs " << c.expected.Ticks();
        EXPECT_EQ(c.result.Kind(), DateTimeKind::Utc);
    }
    EXPECT_THROW((void)DateTime::MaxValue.AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW((void)DateTime::MinValue.AddTicks(-1), ArgumentOutOfRangeException);
    EXPECT_THROW((void)DateTime::MinValue.AddTicks(std::numeric_limits<std::int64_t>::min()),
                 ArgumentOutOfRangeException);
    EXPECT_THROW((void)DateTime::MinValue.AddMonths(-1), ArgumentOutOfRangeException);
    EXPECT_THROW((void)DateTime::MaxValue.AddYears(1), ArgumentOutOfRangeException);
    EXPECT_THROW((void)start.AddMonths(120001), ArgumentOutOfRangeException);
    EXPECT_THROW((void)start.AddYears(-10001), ArgumentOutOfRangeException);
    EXPECT_THROW((void)start.AddDays(std::nan("")), ArgumentOutOfRangeException);
    EXPECT_THROW((void)start.AddDays(std::numeric_limits<double>::infinity()), ArgumentOutOfRangeException);
    EXPECT_THROW((void)start.AddDays(1e300), ArgumentOutOfRangeException);
    EXPECT_THROW((void)DateTime::MaxValue.AddDays(1), ArgumentOutOfRangeException);
}

TEST(DateTimeTest, ComparisonLooksAtTheTicksOnly) {
    const DateTime local(2026, 12, 22, 10, 0, 0, DateTimeKind::Local);
    const DateTime utc(2026, 12, 22, 10, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(local, utc);
    EXPECT_TRUE(local.Equals(utc));
    EXPECT_EQ(DateTime::Compare(local, utc), 0);
    EXPECT_LT(local, utc.AddTicks(1));
    EXPECT_EQ(local.CompareTo(utc.AddTicks(1)), -1);
    EXPECT_EQ(utc.AddTicks(1).CompareTo(local), 1);
    EXPECT_EQ(local.GetHashCode(), utc.GetHashCode());
    EXPECT_EQ(DateTime(0x0000000100000002).GetHashCode(), 3);
    const std::unordered_set<DateTime> set{local, utc, utc.AddDays(1)};
    EXPECT_EQ(set.size(), 2U);
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local).Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local), utc);
}

TEST(DateTimeTest, LocalTimeFollowsTheProcessTimeZone) {
    const OstrelTest::TimeZoneGuard zone("JST-9");
    const DateTime utc(2026, 12, 22, 20, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local, DateTime(2026, 12, 23, 5, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // An unspecified value counts as UTC for ToLocalTime and as local time for ToUniversalTime.
    EXPECT_EQ(DateTime(2026, 12, 22, 20, 0, 0).ToLocalTime(), local);
    EXPECT_EQ(DateTime(2026, 12, 23, 5, 0, 0).ToUniversalTime(), utc);
    // Conversions past either end are clamped.
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Utc).ToLocalTime(), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime(), DateTime::MinValue);

    const DateTime now = DateTime::Now();
    const DateTime utcNow = DateTime::UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_EQ(utcNow.Kind(), DateTimeKind::Utc);
    EXPECT_LT(std::llabs(now.Ticks() - utcNow.AddHours(9).Ticks()), DateTime::TicksPerMinute);
    const DateTime today = DateTime::Today();
    EXPECT_EQ(today.TimeOfDayTicks(), 0);
    EXPECT_TRUE(today == now.Date() || today == now.Date().AddDays(1));
}

TEST(DateTimeTest, DaylightSavingChangesUseTheRightOffset) {
    // New York: clocks go forward at 2:00 on 8 March 2026 and back at 2:00 on 1 November.
    const OstrelTest::TimeZoneGuard zone("EST5EDT,M3.2.0,M11.1.0");
    struct Case {
        DateTime local;
        DateTime utc;
    };
    const Case cases[] = {
        {DateTime(2026, 1, 15, 12, 0, 0), DateTime(2026, 1, 15, 17, 0, 0)},
        {DateTime(2026, 7, 15, 12, 0, 0), DateTime(2026, 7, 15, 16, 0, 0)},
        {DateTime(2026, 3, 8, 1, 59, 0), DateTime(2026, 3, 8, 6, 59, 0)},
        {DateTime(2026, 3, 8, 3, 0, 0), DateTime(2026, 3, 8, 7, 0, 0)},
        // The repeated hour takes standard time, as .NET does.
        {DateTime(2026, 11, 1, 1, 30, 0), DateTime(2026, 11, 1, 6, 30, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTime::SpecifyKind(c.local, DateTimeKind::Local).ToUniversalTime(), c.utc)
            << c.local.Ticks();
        EXPECT_EQ(DateTime::SpecifyKind(c.utc, DateTimeKind::Utc).ToLocalTime(), c.local) << c.utc.Ticks();
    }
    EXPECT_EQ(DateTime(2026, 11, 1, 5, 30, 0, DateTimeKind::Utc).ToLocalTime(),
              DateTime(2026, 11, 1, 1, 30, 0));
}

} // namespace
