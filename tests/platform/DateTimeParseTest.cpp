#include "ostrel/platform/DateTime.h"

#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/globalization/CultureInfo.h"

#include "platform/TestCultures.h"
#include "platform/TestTimeZone.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace {

using System::ArgumentException;
using System::DateTime;
using System::DateTimeKind;
using System::FormatException;
using System::Globalization::CultureInfo;
using System::Globalization::DateTimeStyles;

std::string Show(std::u16string_view text) {
    return testing::PrintToString(std::u16string(text));
}

TEST(DateTimeParseTest, CommonFormsOfTheInvariantCulture) {
    struct Case {
        std::u16string_view text;
        DateTime expected;
    };
    const Case cases[] = {
        {u"2026-12-22", DateTime(2026, 12, 22)},
        {u"2026-12-22T10:05:07", DateTime(2026, 12, 22, 10, 5, 7)},
        {u"2026-12-22T10:05:07.1234567", DateTime(2026, 12, 22, 10, 5, 7, 123).AddTicks(4567)},
        {u"2026-12-22T10:05:07.5", DateTime(2026, 12, 22, 10, 5, 7, 500)},
        {u"2026-12-22T10:05", DateTime(2026, 12, 22, 10, 5, 0)},
        {u"2026-12-22 10:05:07", DateTime(2026, 12, 22, 10, 5, 7)},
        {u"2026/12/22", DateTime(2026, 12, 22)},
        {u"2026/12/22 10:05:07", DateTime(2026, 12, 22, 10, 5, 7)},
        {u"2026/1/5", DateTime(2026, 1, 5)},
        {u"2026/1/5 9:03", DateTime(2026, 1, 5, 9, 3, 0)},
        {u"2026.12.22", DateTime(2026, 12, 22)},
        {u"12/22/2026", DateTime(2026, 12, 22)},
        {u"12/22/2026 10:05:07 PM", DateTime(2026, 12, 22, 22, 5, 7)},
        {u"12/22/2026 12:30 am", DateTime(2026, 12, 22, 0, 30, 0)},
        {u"12/22/26", DateTime(2026, 12, 22)},
        {u"12/22/49", DateTime(2049, 12, 22)},
        {u"12/22/50", DateTime(1950, 12, 22)},
        {u"2026/12", DateTime(2026, 12, 1)},
        {u"22 December 2026", DateTime(2026, 12, 22)},
        {u"Dec 22, 2026", DateTime(2026, 12, 22)},
        {u"December 22, 2026 10:05:07", DateTime(2026, 12, 22, 10, 5, 7)},
        {u"22-Dec-2026", DateTime(2026, 12, 22)},
        {u"22 dec 2026", DateTime(2026, 12, 22)},
        {u"2026 December", DateTime(2026, 12, 1)},
        {u"Tuesday, 22 December 2026", DateTime(2026, 12, 22)},
        {u"Tuesday, 22 December 2026 10:05:07", DateTime(2026, 12, 22, 10, 5, 7)},
        {u"2026年12月22日", DateTime(2026, 12, 22)},
        {u"2026年12月22日 10時5分7秒", DateTime(2026, 12, 22, 10, 5, 7)},
        {u"2026年12月", DateTime(2026, 12, 1)},
        {u"  \t2026-12-22 10:05 \u3000", DateTime(2026, 12, 22, 10, 5, 0)},
        {u"0001-01-01T00:00:00", DateTime::MinValue},
        {u"9999-12-31T23:59:59.9999999", DateTime::MaxValue},
        {u"2024-02-29", DateTime(2024, 2, 29)},
    };
    for (const auto& c : cases) {
        DateTime result(1, DateTimeKind::Utc);
        EXPECT_TRUE(DateTime::TryParse(c.text, CultureInfo::InvariantCulture(), result)) << Show(c.text);
        EXPECT_EQ(result.Ticks(), c.expected.Ticks()) << Show(c.text);
        EXPECT_EQ(result.Kind(), DateTimeKind::Unspecified) << Show(c.text);
    }
}

TEST(DateTimeParseTest, EverythingElseFailsAndResetsTheResult) {
    const std::u16string_view texts[] = {
        u"",
        u"   ",
        u"abc",
        u"2026",
        u"Dec",
        u"Tuesday",
        u"10",
        u"PM",
        u"2026-02-29",
        u"2026-02-31",
        u"2026-13-01",
        u"2026-00-10",
        u"0000-01-01",
        u"10000-01-01",
        u"2026-12-22T24:00:00",
        u"2026-12-22T10:60",
        u"2026-12-22T10:05:60",
        u"2026-12-22T10:05:07.12345678",
        u"2026-12-22 junk",
        u"2026-12-22T",
        u"2026//12/22",
        u"1/2/3/4",
        u"22/12/2026",
        u"12/22/2026 13:00 PM",
        u"PM 12/22/2026",
        u"Monday, 22 December 2026",
        u"Decx 22 2026",
        u"22 Foo 2026",
        u"2026-12-22T10:05:07+15:00",
        u"2026-12-22T10:05:07+09:0",
        u"2026-12-22T10:05:07Zulu",
        u"12345/12/22",
        u"2026/123/1",
        u"10:05:07:09",
        u"2026-12-22 10:05 10:06",
        u"2026年13月1日",
        u"2026年12月22",
        u"12月22日 2026",
        u"Dec 22 2026 Jan",
        u"2026-12-22T10:05:07+09:00Z",
        u"0001-01-01T00:00:00+09:00",
        u"9999-12-31T23:59:59-09:00",
        u"\xD800",
        u"2026\u200B-12-22",
        u"1/Z1/2",
        u"2T2z1",
        u"11z2",
        u"2026-12-22Z",
        u"10:05Z 2026-12-22",
        u"2026-12-22T10:05Z PM",
        u"2026-12-22T2026",
    };
    for (const auto text : texts) {
        DateTime result(12345);
        EXPECT_FALSE(DateTime::TryParse(text, CultureInfo::InvariantCulture(), result)) << Show(text);
        EXPECT_EQ(result, DateTime::MinValue) << Show(text);
        EXPECT_THROW((void)DateTime::Parse(text, CultureInfo::InvariantCulture()), FormatException)
            << Show(text);
    }
}

TEST(DateTimeParseTest, TheCultureDecidesTheOrderOfSmallNumbersAndAddsItsNames) {
    const CultureInfo ja = CultureInfo::Japanese();
    struct Case {
        std::u16string_view text;
        DateTime japanese; // MinValue: fails
        DateTime invariant;
    };
    const Case cases[] = {
        {u"26/12/22", DateTime(2026, 12, 22), DateTime::MinValue},
        {u"12/10/26", DateTime(2012, 10, 26), DateTime(2026, 12, 10)},
        {u"12/22/2026", DateTime(2026, 12, 22), DateTime(2026, 12, 22)},
        {u"2026/12/22 午後 3:05", DateTime(2026, 12, 22, 15, 5, 0), DateTime::MinValue},
        {u"2026/12/22 3:05 PM", DateTime(2026, 12, 22, 15, 5, 0), DateTime(2026, 12, 22, 15, 5, 0)},
        {u"2026年12月22日火曜日", DateTime(2026, 12, 22), DateTime::MinValue},
        {u"2026年12月22日 午前10時5分", DateTime(2026, 12, 22, 10, 5, 0), DateTime::MinValue},
        {u"2026年12月22日月曜日", DateTime::MinValue, DateTime::MinValue},
    };
    for (const auto& c : cases) {
        DateTime result;
        EXPECT_EQ(DateTime::TryParse(c.text, ja, result), c.japanese != DateTime::MinValue) << Show(c.text);
        EXPECT_EQ(result, c.japanese) << Show(c.text);
        EXPECT_EQ(DateTime::TryParse(c.text, CultureInfo::InvariantCulture(), result),
                  c.invariant != DateTime::MinValue)
            << Show(c.text);
        EXPECT_EQ(result, c.invariant) << Show(c.text);
    }
    // The current culture is the default.
    OstrelTest::CurrentCultureGuard guard(ja);
    EXPECT_EQ(DateTime::Parse(u"26/12/22"), DateTime(2026, 12, 22));
}

TEST(DateTimeParseTest, TimeZonesAndStyles) {
    const OstrelTest::TimeZoneGuard zone("JST-9");
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    struct Case {
        std::u16string_view text;
        DateTimeStyles styles;
        DateTime expected;
        DateTimeKind kind;
    };
    const Case cases[] = {
        {u"2026-12-22T10:05:07Z", DateTimeStyles::None, DateTime(2026, 12, 22, 19, 5, 7),
         DateTimeKind::Local},
        {u"2026-12-22T10:05:07+09:00", DateTimeStyles::None, DateTime(2026, 12, 22, 10, 5, 7),
         DateTimeKind::Local},
        {u"2026-12-22T10:05:07-05:00", DateTimeStyles::None, DateTime(2026, 12, 23, 0, 5, 7),
         DateTimeKind::Local},
        {u"2026-12-22T10:05:07+0530", DateTimeStyles::None, DateTime(2026, 12, 22, 13, 35, 7),
         DateTimeKind::Local},
        {u"2026-12-22 10:05 +01", DateTimeStyles::None, DateTime(2026, 12, 22, 18, 5, 0),
         DateTimeKind::Local},
        {u"2026-12-22 10:05 PM -01:00", DateTimeStyles::None, DateTime(2026, 12, 23, 8, 5, 0),
         DateTimeKind::Local},
        {u"Tue, 22 Dec 2026 10:05:07 GMT", DateTimeStyles::None, DateTime(2026, 12, 22, 19, 5, 7),
         DateTimeKind::Local},
        {u"2026-12-22T10:05:07 UTC", DateTimeStyles::None, DateTime(2026, 12, 22, 19, 5, 7),
         DateTimeKind::Local},
        {u"2026-12-22T10:05:07+09:00", DateTimeStyles::AdjustToUniversal, DateTime(2026, 12, 22, 1, 5, 7),
         DateTimeKind::Utc},
        {u"2026-12-22T10:05:07Z", DateTimeStyles::RoundtripKind, DateTime(2026, 12, 22, 10, 5, 7),
         DateTimeKind::Utc},
        {u"2026-12-22T10:05:07+01:00", DateTimeStyles::RoundtripKind, DateTime(2026, 12, 22, 18, 5, 7),
         DateTimeKind::Local},
        {u"2026-12-22T10:05:07", DateTimeStyles::RoundtripKind, DateTime(2026, 12, 22, 10, 5, 7),
         DateTimeKind::Unspecified},
        {u"2026-12-22T10:05:07", DateTimeStyles::AdjustToUniversal, DateTime(2026, 12, 22, 10, 5, 7),
         DateTimeKind::Unspecified},
        {u"2026-12-22T10:05:07", DateTimeStyles::AssumeLocal, DateTime(2026, 12, 22, 10, 5, 7),
         DateTimeKind::Local},
        {u"2026-12-22T10:05:07", DateTimeStyles::AssumeLocal | DateTimeStyles::AdjustToUniversal,
         DateTime(2026, 12, 22, 1, 5, 7), DateTimeKind::Utc},
        {u"2026-12-22T10:05:07", DateTimeStyles::AssumeUniversal, DateTime(2026, 12, 22, 19, 5, 7),
         DateTimeKind::Local},
        {u"2026-12-22T10:05:07", DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal,
         DateTime(2026, 12, 22, 10, 5, 7), DateTimeKind::Utc},
        {u"10:05 PM", DateTimeStyles::NoCurrentDateDefault, DateTime(1, 1, 1, 22, 5, 0),
         DateTimeKind::Unspecified},
    };
    for (const auto& c : cases) {
        DateTime result;
        EXPECT_TRUE(DateTime::TryParse(c.text, invariant, c.styles, result)) << Show(c.text);
        EXPECT_EQ(result, c.expected) << Show(c.text);
        EXPECT_EQ(result.Kind(), c.kind) << Show(c.text);
    }
    DateTime result;
    const DateTimeStyles contradictory[] = {
        DateTimeStyles::AssumeLocal | DateTimeStyles::AssumeUniversal,
        DateTimeStyles::RoundtripKind | DateTimeStyles::AdjustToUniversal,
        DateTimeStyles::RoundtripKind | DateTimeStyles::AssumeLocal,
        static_cast<DateTimeStyles>(0x100),
    };
    for (const auto styles : contradictory) {
        EXPECT_THROW((void)DateTime::TryParse(u"2026-12-22", invariant, styles, result), ArgumentException);
    }
}

TEST(DateTimeParseTest, ATimeAloneIsToday) {
    DateTime result;
    const DateTime before = DateTime::Today();
    ASSERT_TRUE(DateTime::TryParse(u"10:05:07", CultureInfo::InvariantCulture(), result));
    const DateTime after = DateTime::Today();
    EXPECT_TRUE(result.Date() == before || result.Date() == after);
    EXPECT_EQ(result.TimeOfDayTicks(), DateTime(1, 1, 1, 10, 5, 7).Ticks());
}

TEST(DateTimeParseTest, FormattedTextReadsBack) {
    const OstrelTest::TimeZoneGuard zone("JST-9");
    const DateTime value = DateTime(2026, 12, 22, 15, 5, 7, 123).AddTicks(4567);
    const CultureInfo ja = CultureInfo::Japanese();
    for (const DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        const DateTime original = DateTime::SpecifyKind(value, kind);
        DateTime result;
        ASSERT_TRUE(
            DateTime::TryParse(original.ToString(u"o", ja), ja, DateTimeStyles::RoundtripKind, result));
        EXPECT_EQ(result.Ticks(), original.Ticks());
        EXPECT_EQ(result.Kind(), kind);
    }
    const DateTime seconds(2026, 12, 22, 15, 5, 7);
    for (const auto* culture : {&CultureInfo::InvariantCulture(), &ja}) {
        for (const std::u16string_view format : {u"G", u"F", u"s", u"yyyy/MM/dd HH:mm:ss"}) {
            DateTime result;
            const std::u16string text = seconds.ToString(format, *culture);
            EXPECT_TRUE(DateTime::TryParse(text, *culture, result)) << Show(text);
            EXPECT_EQ(result, seconds) << Show(text);
        }
        DateTime result;
        EXPECT_TRUE(DateTime::TryParse(seconds.ToString(u"D", *culture), *culture, result));
        EXPECT_EQ(result, seconds.Date());
    }
}

TEST(DateTimeParseTest, ExactFormats) {
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    const CultureInfo ja = CultureInfo::Japanese();
    const DateTimeStyles none = DateTimeStyles::None;
    const DateTimeStyles noToday = DateTimeStyles::NoCurrentDateDefault;
    struct Case {
        std::u16string_view text;
        std::u16string_view format;
        const CultureInfo* culture;
        DateTimeStyles styles;
        DateTime expected; // MinValue: fails
    };
    const Case cases[] = {
        {u"2026/12/22", u"yyyy/MM/dd", &invariant, none, DateTime(2026, 12, 22)},
        {u"2026/1/22", u"yyyy/MM/dd", &invariant, none, DateTime::MinValue},
        {u"2026/1/22", u"yyyy/M/d", &invariant, none, DateTime(2026, 1, 22)},
        {u"2026/12/22", u"yyyy/M/d", &invariant, none, DateTime(2026, 12, 22)},
        {u"26/12/22", u"yyyy/MM/dd", &invariant, none, DateTime::MinValue},
        {u"261222", u"yyMMdd", &invariant, none, DateTime(2026, 12, 22)},
        {u"20261222", u"yyyyMMdd", &invariant, none, DateTime(2026, 12, 22)},
        {u"22 Dec 2026", u"dd MMM yyyy", &invariant, none, DateTime(2026, 12, 22)},
        {u"22 DECEMBER 2026", u"dd MMMM yyyy", &invariant, none, DateTime(2026, 12, 22)},
        {u"Tuesday 2026-12-22", u"dddd yyyy-MM-dd", &invariant, none, DateTime(2026, 12, 22)},
        {u"Monday 2026-12-22", u"dddd yyyy-MM-dd", &invariant, none, DateTime::MinValue},
        {u"10:05 PM", u"hh:mm tt", &invariant, noToday, DateTime(1, 1, 1, 22, 5, 0)},
        {u"12:05 AM", u"hh:mm tt", &invariant, noToday, DateTime(1, 1, 1, 0, 5, 0)},
        {u"13:05 PM", u"HH:mm tt", &invariant, noToday, DateTime::MinValue},
        {u"10:05:07.1", u"HH:mm:ss.FFF", &invariant, noToday, DateTime(1, 1, 1, 10, 5, 7, 100)},
        {u"10:05:07.", u"HH:mm:ss.FFF", &invariant, noToday, DateTime(1, 1, 1, 10, 5, 7)},
        {u"10:05:07.12", u"HH:mm:ss.fff", &invariant, noToday, DateTime::MinValue},
        {u"2026-12-22T10:05:07.1234567", u"o", &invariant, none,
         DateTime(2026, 12, 22, 10, 5, 7, 123).AddTicks(4567)},
        {u"2026-12-22T10:05:07.123", u"o", &invariant, none, DateTime::MinValue},
        {u"2026-12-22T10:05:07", u"s", &invariant, none, DateTime(2026, 12, 22, 10, 5, 7)},
        {u"2026-12-22 10:05:07Z", u"u", &invariant, none, DateTime(2026, 12, 22, 10, 5, 7)},
        {u"Tue, 22 Dec 2026 10:05:07 GMT", u"R", &invariant, none, DateTime(2026, 12, 22, 10, 5, 7)},
        {u"2026年12月22日", u"D", &ja, none, DateTime(2026, 12, 22)},
        {u"2026/12/22 9:03:00", u"G", &ja, none, DateTime(2026, 12, 22, 9, 3, 0)},
        {u"2026/12/22 午後 3:05", u"yyyy/MM/dd tt h:mm", &ja, none, DateTime(2026, 12, 22, 15, 5, 0)},
        {u"2026/12/22", u"yyyy'/'MM'/'dd", &invariant, none, DateTime(2026, 12, 22)},
        {u"2026", u"yyyy", &invariant, none, DateTime(2026, 1, 1)},
        {u"2026-02-29", u"yyyy-MM-dd", &invariant, none, DateTime::MinValue},
        {u"2026/12/22 2026", u"yyyy/MM/dd yyyy", &invariant, none, DateTime(2026, 12, 22)},
        {u"2026/12/22 2025", u"yyyy/MM/dd yyyy", &invariant, none, DateTime::MinValue},
        {u" 2026/12/22", u"yyyy/MM/dd", &invariant, none, DateTime::MinValue},
        {u" 2026/12/22", u"yyyy/MM/dd", &invariant, DateTimeStyles::AllowLeadingWhite,
         DateTime(2026, 12, 22)},
        {u"2026/12/22 ", u"yyyy/MM/dd", &invariant, DateTimeStyles::AllowTrailingWhite,
         DateTime(2026, 12, 22)},
        {u"2026/12/22   10:05", u"yyyy/MM/dd HH:mm", &invariant, none, DateTime::MinValue},
        {u"2026/12/22   10:05", u"yyyy/MM/dd HH:mm", &invariant, DateTimeStyles::AllowInnerWhite,
         DateTime(2026, 12, 22, 10, 5, 0)},
        {u"2026/12/22x", u"yyyy/MM/dd", &invariant, DateTimeStyles::AllowWhiteSpaces, DateTime::MinValue},
        {u"2026-12-22", u"yyyy/MM/dd", &invariant, none, DateTime::MinValue},
        {u"A.D. 2026", u"g yyyy", &invariant, none, DateTime(2026, 1, 1)},
        {u"2026/12/22", u"", &invariant, none, DateTime::MinValue},
        {u"2026/12/22", u"Q", &invariant, none, DateTime::MinValue},
        {u"2026/12/22", u"yyyy/MM/dd'", &invariant, none, DateTime::MinValue},
    };
    for (const auto& c : cases) {
        DateTime result;
        const bool ok = DateTime::TryParseExact(c.text, c.format, *c.culture, c.styles, result);
        EXPECT_EQ(ok, c.expected != DateTime::MinValue) << Show(c.text) << " " << Show(c.format);
        EXPECT_EQ(result, c.expected) << Show(c.text) << " " << Show(c.format);
    }

    const std::array<std::u16string_view, 2> formats{u"yyyy/MM/dd", u"yyyyMMdd"};
    EXPECT_EQ(DateTime::ParseExact(u"20261222", formats, invariant, none), DateTime(2026, 12, 22));
    EXPECT_THROW((void)DateTime::ParseExact(u"2026-12-22", formats, invariant, none), FormatException);
    EXPECT_THROW((void)DateTime::ParseExact(u"2026/12/22", u"", invariant), FormatException);
    EXPECT_THROW((void)DateTime::ParseExact(u"2026/12/22", u"yyyy/MM/dd", invariant,
                                            DateTimeStyles::AssumeLocal | DateTimeStyles::AssumeUniversal),
                 ArgumentException);
    DateTime result;
    EXPECT_TRUE(DateTime::TryParseExact(u"12/22", u"MM/dd", invariant, none, result));
    EXPECT_EQ(result, DateTime(DateTime::Now().Year(), 12, 22));
}

TEST(DateTimeParseTest, ExactZonesConvertToLocalTime) {
    const OstrelTest::TimeZoneGuard zone("JST-9");
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    struct Case {
        std::u16string_view text;
        std::u16string_view format;
        DateTime expected;
        DateTimeKind kind;
    };
    const Case cases[] = {
        {u"2026/12/22 10:05 +09:00", u"yyyy/MM/dd HH:mm zzz", DateTime(2026, 12, 22, 10, 5, 0),
         DateTimeKind::Local},
        {u"2026/12/22 10:05 -1", u"yyyy/MM/dd HH:mm z", DateTime(2026, 12, 22, 20, 5, 0),
         DateTimeKind::Local},
        {u"2026/12/22 10:05 +01", u"yyyy/MM/dd HH:mm zz", DateTime(2026, 12, 22, 18, 5, 0),
         DateTimeKind::Local},
        {u"2026-12-22T10:05:07.0000000Z", u"o", DateTime(2026, 12, 22, 19, 5, 7), DateTimeKind::Local},
        {u"2026-12-22T10:05:07.0000000", u"o", DateTime(2026, 12, 22, 10, 5, 7), DateTimeKind::Unspecified},
        {u"Tuesday, 22 December 2026 01:05:07", u"U", DateTime(2026, 12, 22, 10, 5, 7), DateTimeKind::Local},
    };
    for (const auto& c : cases) {
        DateTime result;
        EXPECT_TRUE(DateTime::TryParseExact(c.text, c.format, invariant, DateTimeStyles::None, result))
            << Show(c.text);
        EXPECT_EQ(result, c.expected) << Show(c.text);
        EXPECT_EQ(result.Kind(), c.kind) << Show(c.text);
    }
}

} // namespace
