#include "ostrel/text/StringConvertValues.h"

#include "platform/TestCultures.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

namespace SC = Ostrel::Math::StringConvert;

TEST(StringConvertValuesFormat, CommaSeparatedKeepsTheFraction) {
    struct Case {
        double number;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {1234567.25, u"1,234,567.25"},
        {1234567.0, u"1,234,567"},
        {-1234.5, u"-1,234.5"},
        {999.125, u"999.125"},
        {0.0, u"0"},
        {-0.5, u"-0.5"}, // the sign of a number between −1 and 0 is kept
        {1e15, u"1,000,000,000,000,000"},
        {1.5e20, u"1.5E+20"},
        {std::numeric_limits<double>::quiet_NaN(), u"NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SC::ConvertToCommaSeparated(c.number), c.expected) << c.number;
    }
}

TEST(StringConvertValuesFormat, HeightWithAndWithoutFloor) {
    struct Case {
        std::u16string_view floor;
        double height;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {u"1FL", 300, u"1FL+300"},
        {u"1FL", -300, u"1FL-300"},
        {u"1FL", 0, u"1FL+0"},
        {u"", 0.5, u"Z=0.5"},
        {u"", 1234.567, u"Z=1,234.57"},
        {u"", -1500, u"Z=-1,500"},
        {u"B1", 12345.5, u"B1+12,345.5"},
        {u"2FL", -0.001, u"2FL+0"},
        {u"", 0, u"Z=0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SC::ToStringFromHeight(c.floor, c.height), c.expected) << c.height;
    }
}

TEST(StringConvertValuesFormat, HeightUsesTheCurrentCulture) {
    const OstrelTest::CurrentCultureGuard guard(OstrelTest::CommaCulture());
    EXPECT_EQ(SC::ToStringFromHeight(u"", 1234.5), u"Z=1.234,5");
    EXPECT_EQ(SC::ToStringFromHeight(u"1FL", -1234.5), u"1FL-1.234,5");
}
