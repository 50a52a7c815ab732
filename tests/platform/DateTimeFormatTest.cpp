#include "ostrel/platform/DateTime.h"

#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/StringFormat.h"
#include "ostrel/platform/globalization/CultureInfo.h"

#include "platform/TestCultures.h"
#include "platform/TestTimeZone.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using System::DateTime;
using System::DateTimeKind;
using System::FormatException;
using System::Globalization::CultureInfo;

// 2026-12-22 (a Tuesday) 10:05:07.1234567
const DateTime Sample = DateTime(2026, 12, 22, 10, 5, 7, 123).AddTicks(4567);

struct Case {
    std::u16string_view format;
    std::u16string_view expected;
};

void ExpectFormats(DateTime value, const CultureInfo& culture, std::span<const Case> cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(value.ToString(c.format, culture), c.expected)
            << testing::PrintToString(std::u16string(c.format));
    }
}

TEST(DateTimeFormatTest, StandardFormatsOfTheInvariantCulture) {
    const Case cases[] = {
        {u"d", u"12/22/2026"},
        {u"D", u"Tuesday, 22 December 2026"},
        {u"f", u"Tuesday, 22 December 2026 10:05"},
        {u"F", u"Tuesday, 22 December 2026 10:05:07"},
        {u"g", u"12/22/2026 10:05"},
        {u"G", u"12/22/2026 10:05:07"},
        {u"", u"12/22/2026 10:05:07"},
        {u"m", u"December 22"},
        {u"M", u"December 22"},
        {u"o", u"2026-12-22T10:05:07.1234567"},
        {u"O", u"2026-12-22T10:05:07.1234567"},
        {u"r", u"Tue, 22 Dec 2026 10:05:07 GMT"},
        {u"R", u"Tue, 22 Dec 2026 10:05:07 GMT"},
        {u"s", u"2026-12-22T10:05:07"},
        {u"t", u"10:05"},
        {u"T", u"10:05:07"},
        {u"u", u"2026-12-22 10:05:07Z"},
        {u"y", u"2026 December"},
        {u"Y", u"2026 December"},
    };
    ExpectFormats(Sample, CultureInfo::InvariantCulture(), cases);
}

TEST(DateTimeFormatTest, StandardFormatsOfTheJapaneseCulture) {
    const Case cases[] = {
        {u"d", u"2026/12/22"},
        {u"D", u"2026年12月22日"},
        {u"f", u"2026年12月22日 10:05"},
        {u"F", u"2026年12月22日 10:05:07"},
        {u"g", u"2026/12/22 10:05"},
        {u"G", u"2026/12/22 10:05:07"},
        {u"M", u"12月22日"},
        {u"t", u"10:05"},
        {u"T", u"10:05:07"},
        {u"Y", u"2026年12月"},
        // The culture-independent forms stay English.
        {u"R", u"Tue, 22 Dec 2026 10:05:07 GMT"},
        {u"o", u"2026-12-22T10:05:07.1234567"},
    };
    ExpectFormats(Sample, CultureInfo::Japanese(), cases);
    // Single-digit hours have no leading zero in ja-JP.
    EXPECT_EQ(DateTime(2026, 1, 5, 9, 3, 0).ToString(u"G", CultureInfo::Japanese()), u"2026/01/05 9:03:00");
    EXPECT_EQ(DateTime(2026, 1, 5, 9, 3, 0).ToString(u"G", CultureInfo::InvariantCulture()),
              u"01/05/2026 09:03:00");
}

TEST(DateTimeFormatTest, CustomFormats) {
    const Case cases[] = {
        {u"yyyy/MM/dd HH:mm:ss", u"2026/12/22 10:05:07"},
        {u"yyMMdd", u"261222"},
        {u"y yy yyy yyyy yyyyy", u"26 26 2026 2026 02026"},
        {u"M MM MMM MMMM MMMMM", u"12 12 Dec December December"},
        {u"d dd ddd dddd", u"22 22 Tue Tuesday"},
        {u"h hh H HH hhh", u"10 10 10 10 10"},
        {u"m mm s ss", u"5 05 7 07"},
        {u"f ff fff ffff fffff ffffff fffffff", u"1 12 123 1234 12345 123456 1234567"},
        {u"F FF FFF FFFFFFF", u"1 12 123 1234567"},
        {u"tt t", u"AM A"},
        {u"g gg", u"A.D. A.D."},
        {u"'yyyy' \"MM\" \\d", u"yyyy MM d"},
        {u"'it''s'", u"its"},
        {u"'a\\'b'", u"a'b"},
        {u"%d", u"22"},
        {u"%M/%d", u"12/22"},
        {u"dd.MM.yyyy", u"22.12.2026"},
        {u"[HH]", u"[10]"},
    };
    ExpectFormats(Sample, CultureInfo::InvariantCulture(), cases);
}

TEST(DateTimeFormatTest, HoursDesignatorsAndFractionsAtTheEdges) {
    struct ValueCase {
        DateTime value;
        std::u16string_view format;
        std::u16string_view expected;
    };
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    const ValueCase cases[] = {
        {DateTime(2026, 1, 2, 0, 4, 0), u"h:mm tt|H|HH", u"12:04 AM|0|00"},
        {DateTime(2026, 1, 2, 12, 0, 0), u"h tt|hh t", u"12 PM|12 P"},
        {DateTime(2026, 1, 2, 13, 0, 0), u"h hh tt", u"1 01 PM"},
        {DateTime(2026, 1, 2, 23, 59, 59), u"hh:mm:ss tt", u"11:59:59 PM"},
        // An all-zero "F" fraction prints nothing and takes its decimal point with it.
        {DateTime(2026, 1, 2, 3, 4, 5), u"ss.FFF|ss.fff", u"05|05.000"},
        {DateTime(2026, 1, 2, 3, 4, 5, 500), u"ss.FFF", u"05.5"},
        {DateTime(2009, 1, 2), u"y|yy|yyy", u"9|09|2009"},
        {DateTime(5, 1, 2), u"y|yy|yyy|yyyy", u"5|05|005|0005"},
        {DateTime(1, 1, 1), u"o", u"0001-01-01T00:00:00.0000000"},
        {DateTime::MaxValue, u"o", u"9999-12-31T23:59:59.9999999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(c.format, invariant), c.expected)
            << testing::PrintToString(std::u16string(c.format));
    }
}

TEST(DateTimeFormatTest, JapaneseNamesAndCultureSeparators) {
    const Case japanese[] = {
        {u"dddd ddd", u"火曜日 火"},
        {u"MMMM MMM", u"12月 12月"},
        {u"yyyy'年'M'月'd'日' tt h:mm", u"2026年12月22日 午前 10:05"},
        {u"gg yyyy", u"西暦 2026"},
    };
    ExpectFormats(Sample, CultureInfo::Japanese(), japanese);
    EXPECT_EQ(Sample.AddHours(5).ToString(u"tth時", CultureInfo::Japanese()), u"午後3時");

    System::Globalization::DateTimeFormatInfo info;
    info.DateSeparator = std::u16string(u"-");
    info.TimeSeparator = std::u16string(u".");
    const CultureInfo dotted(u"xx-DOT", System::Globalization::NumberFormatInfo{}, info);
    const Case separators[] = {
        {u"yyyy/MM/dd HH:mm", u"2026-12-22 10.05"},
        {u"yyyy'/'MM\\/dd", u"2026/12/22"},
        {u"d", u"12-22-2026"},
    };
    ExpectFormats(Sample, dotted, separators);
    // The culture-independent formats keep their own separators.
    EXPECT_EQ(Sample.ToString(u"s", dotted), u"2026-12-22T10:05:07");
}

TEST(DateTimeFormatTest, TimeZoneSpecifiersFollowTheKind) {
    const OstrelTest::TimeZoneGuard zone("JST-9");
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    const DateTime local = DateTime::SpecifyKind(Sample, DateTimeKind::Local);
    const DateTime utc = DateTime::SpecifyKind(Sample, DateTimeKind::Utc);
    EXPECT_EQ(local.ToString(u"o", invariant), u"2026-12-22T10:05:07.1234567+09:00");
    EXPECT_EQ(utc.ToString(u"o", invariant), u"2026-12-22T10:05:07.1234567Z");
    EXPECT_EQ(Sample.ToString(u"o", invariant), u"2026-12-22T10:05:07.1234567");
    EXPECT_EQ(local.ToString(u"z|zz|zzz|K", invariant), u"+9|+09|+09:00|+09:00");
    EXPECT_EQ(utc.ToString(u"z|zzz|K|KK", invariant), u"+0|+00:00|Z|ZZ");
    EXPECT_EQ(Sample.ToString(u"zzz|[K]", invariant), u"+09:00|[]");
    // "U" converts to UTC first; "u" and "R" print the value as it is.
    EXPECT_EQ(local.ToString(u"U", invariant), u"Tuesday, 22 December 2026 01:05:07");
    EXPECT_EQ(local.ToString(u"u", invariant), u"2026-12-22 10:05:07Z");

    const OstrelTest::TimeZoneGuard west("PST8");
    EXPECT_EQ(local.ToString(u"zzz|z", invariant), u"-08:00|-8");
}

TEST(DateTimeFormatTest, MalformedFormatsRaise) {
    const std::u16string_view formats[] = {u"Q",     u"x",      u"ffffffff", u"FFFFFFFF", u"'abc",
                                           u"\"abc", u"yyyy\\", u"%",        u"%%",       u"dd'\\"};
    for (const auto format : formats) {
        EXPECT_THROW((void)Sample.ToString(format, CultureInfo::InvariantCulture()), FormatException)
            << testing::PrintToString(std::u16string(format));
    }
}

TEST(DateTimeFormatTest, ShortcutsUseTheCurrentCulture) {
    OstrelTest::CurrentCultureGuard guard(CultureInfo::Japanese());
    EXPECT_EQ(Sample.ToString(), u"2026/12/22 10:05:07");
    EXPECT_EQ(Sample.ToString(u"D"), u"2026年12月22日");
    EXPECT_EQ(Sample.ToShortDateString(), u"2026/12/22");
    EXPECT_EQ(Sample.ToLongDateString(), u"2026年12月22日");
    EXPECT_EQ(Sample.ToShortTimeString(), u"10:05");
    EXPECT_EQ(Sample.ToLongTimeString(), u"10:05:07");
    EXPECT_EQ(Sample.ToString(CultureInfo::InvariantCulture()), u"12/22/2026 10:05:07");
}

TEST(DateTimeFormatTest, CompositeFormatItems) {
    const std::vector<System::FormatArg> args{Sample};
    EXPECT_EQ(System::String::Format(CultureInfo::Japanese(), u"{0}|{0:yyMMdd}|{0,12:t}|{0:D}", args),
              u"2026/12/22 10:05:07|261222|       10:05|2026年12月22日");
    EXPECT_THROW((void)System::String::Format(CultureInfo::InvariantCulture(), u"{0:Q}", args),
                 FormatException);
}

} // namespace
