#include "ostrel/platform/globalization/CultureInfo.h"

#include "platform/TestCultures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using System::Globalization::CultureInfo;
using System::Globalization::NumberFormatInfo;

TEST(CultureInfoTest, JapaneseHasTheJaJpNumberConventions) {
    const CultureInfo ja = CultureInfo::Japanese();
    const NumberFormatInfo& info = ja.NumberFormat();
    EXPECT_EQ(ja.Name(), u"ja-JP");
    EXPECT_EQ(info.NumberDecimalSeparator, u".");
    EXPECT_EQ(info.NumberGroupSeparator, u",");
    EXPECT_EQ(info.NumberGroupSizes, std::vector<int>{3});
    EXPECT_EQ(info.NaNSymbol, u"NaN");
    EXPECT_EQ(info.PositiveInfinitySymbol, u"Infinity");
    EXPECT_EQ(info.NegativeInfinitySymbol, u"-Infinity");
    EXPECT_EQ(info.CurrencySymbol, u"\u00A5");
    EXPECT_EQ(info.CurrencyDecimalDigits, 0);
    EXPECT_EQ(info.CurrencyNegativePattern, 1);
    EXPECT_EQ(info.PercentNegativePattern, 1);
    EXPECT_EQ(info.PercentPositivePattern, 1);
}

TEST(CultureInfoTest, InvariantHasNoNameAndTheDefaultConventions) {
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    const NumberFormatInfo& info = invariant.NumberFormat();
    EXPECT_TRUE(invariant.Name().empty());
    EXPECT_EQ(info.NumberDecimalSeparator, u".");
    EXPECT_EQ(info.NumberGroupSeparator, u",");
    EXPECT_EQ(info.CurrencySymbol, u"\u00A4");
    EXPECT_EQ(info.CurrencyDecimalDigits, 2);
    EXPECT_EQ(info.PercentNegativePattern, 0);
    EXPECT_EQ(info.NumberNegativePattern, 1);
}

TEST(CultureInfoTest, CurrentCultureStartsAsJapanese) {
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), u"ja-JP");
}

TEST(CultureInfoTest, SetCurrentCultureTakesACopy) {
    CultureInfo culture = OstrelTest::CommaCulture();
    {
        OstrelTest::CurrentCultureGuard guard(culture);
        culture = CultureInfo::Japanese(); // the caller's object changes afterwards
        EXPECT_EQ(CultureInfo::CurrentCulture().Name(), u"xx-COMMA");
        EXPECT_EQ(CultureInfo::CurrentCulture().NumberFormat().NumberDecimalSeparator, u",");

        // Setting the current culture to itself keeps it intact.
        CultureInfo::SetCurrentCulture(CultureInfo::CurrentCulture());
        EXPECT_EQ(CultureInfo::CurrentCulture().NumberFormat().NegativeSign, u"\u2212");
    }
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), u"ja-JP");
}

} // namespace
