#include "ostrel/text/StringConvertValues.h"

#include "ostrel/platform/DateTime.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace SC = Ostrel::Math::StringConvert;
using System::DateTime;

namespace {

std::string Narrow(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text) {
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    return out;
}

int ThisCentury() {
    return DateTime::Now().Year() / 100 * 100;
}

} // namespace

TEST(StringConvertValuesDates, JapaneseEraYears) {
    struct Case {
        std::u16string_view text;
        int year, month, day;
    };
    const Case cases[] = {
        {u"R1/4/1", 2019, 4, 1},         {u"H31/4/30", 2019, 4, 30},     {u"H31.4.30", 2019, 4, 30},
        {u"平成元年4月1日", 1989, 4, 1}, {u"令和2年1月3日", 2020, 1, 3}, {u"S64-1-7", 1989, 1, 7},
        {u"昭和1/12/25", 1926, 12, 25},  {u"T1/7/30", 1912, 7, 30},      {u"明治45年7月29日", 1912, 7, 29},
        {u"M1/10/23", 1868, 10, 23},
    };
    for (const Case& c : cases) {
        DateTime value;
        ASSERT_TRUE(SC::TryToDateTime(c.text, value, true)) << Narrow(c.text);
        EXPECT_EQ(value, DateTime(c.year, c.month, c.day)) << Narrow(c.text);
    }
}

TEST(StringConvertValuesDates, TwoDigitYearsAreOfThisCentury) {
    DateTime value;
    ASSERT_TRUE(SC::TryToDateTime(u"21/4/1", value, true));
    EXPECT_EQ(value, DateTime(ThisCentury() + 21, 4, 1));
    ASSERT_TRUE(SC::TryToDateTime(u"75.4.1", value, true));
    EXPECT_EQ(value, DateTime(ThisCentury() + 75, 4, 1));
    // Without era years the invariant parser reads month/day/year.
    EXPECT_FALSE(SC::TryToDateTime(u"75/4/1", value, false));
    ASSERT_TRUE(SC::TryToDateTime(u"4/1/75", value, true));
    EXPECT_EQ(value, DateTime(1975, 4, 1));
}

TEST(StringConvertValuesDates, FailuresLeaveTheValueAlone) {
    const DateTime marker(2000, 1, 2);
    const std::u16string_view japaneseOnly[] = {u"H31/4/30", u"平成元年4月1日", u"R1/4/1"};
    for (const std::u16string_view text : japaneseOnly) {
        DateTime value = marker;
        EXPECT_FALSE(SC::TryToDateTime(text, value, false)) << Narrow(text);
        EXPECT_FALSE(SC::TryToDateTime(text, value)) << Narrow(text);
        EXPECT_EQ(value, marker);
    }
    const std::u16string_view bad[] = {
        u"",         u"H/4/1",           u"Hx年4月1日", u"R1",         u"元年4月1日", u"H元/4/1",
        u"H31/2/30", u"H2147483647/1/1", u"123/4/1x",   u"\xD800/1/1", u"令和",
    };
    for (const std::u16string_view text : bad) {
        DateTime value = marker;
        EXPECT_FALSE(SC::TryToDateTime(text, value, true)) << Narrow(text);
        EXPECT_EQ(value, marker);
    }
}

TEST(StringConvertValuesDates, InvariantFormsAndToDateTime) {
    DateTime value;
    ASSERT_TRUE(SC::TryToDateTime(u"2026/12/22 15:05:07", value));
    EXPECT_EQ(value, DateTime(2026, 12, 22, 15, 5, 7));
    ASSERT_TRUE(SC::TryToDateTime(u"2026-12-22", value, true));
    EXPECT_EQ(value, DateTime(2026, 12, 22));
    EXPECT_EQ(SC::ToDateTime(u"2019/04/30"), DateTime(2019, 4, 30));
    EXPECT_EQ(SC::ToDateTime(u"H31/4/30"), DateTime::MinValue); // no era years here
    EXPECT_EQ(SC::ToDateTime(u""), DateTime::MinValue);
}
