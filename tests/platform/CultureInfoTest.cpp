#include "ostrel/platform/globalization/CultureInfo.h"

#include "ostrel/platform/NumberText.h"

#include "platform/TestCultures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using System::Globalization::CultureInfo;
using System::Globalization::DateTimeFormatInfo;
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

TEST(CultureInfoTest, DateFormsOfJapaneseAndInvariant) {
    const CultureInfo ja = CultureInfo::Japanese();
    const DateTimeFormatInfo& japanese = ja.DateTimeFormat();
    EXPECT_EQ(japanese.ShortDatePattern, u"yyyy/MM/dd");
    EXPECT_EQ(japanese.LongDatePattern, u"yyyy'年'M'月'd'日'");
    EXPECT_EQ(japanese.ShortTimePattern, u"H:mm");
    EXPECT_EQ(japanese.LongTimePattern, u"H:mm:ss");
    EXPECT_EQ(japanese.AMDesignator, u"午前");
    EXPECT_EQ(japanese.PMDesignator, u"午後");
    EXPECT_EQ(japanese.DayNames[0], u"日曜日");
    EXPECT_EQ(japanese.AbbreviatedDayNames[6], u"土");
    EXPECT_EQ(japanese.MonthNames[11], u"12月");
    EXPECT_EQ(japanese.MonthNames[12], u"");

    const DateTimeFormatInfo& invariant = CultureInfo::InvariantCulture().DateTimeFormat();
    EXPECT_EQ(invariant.ShortDatePattern, u"MM/dd/yyyy");
    EXPECT_EQ(invariant.LongDatePattern, u"dddd, dd MMMM yyyy");
    EXPECT_EQ(invariant.FullDateTimePattern, u"dddd, dd MMMM yyyy HH:mm:ss");
    EXPECT_EQ(invariant.DateSeparator, u"/");
    EXPECT_EQ(invariant.TimeSeparator, u":");
    EXPECT_EQ(invariant.DayNames[2], u"Tuesday");
    EXPECT_EQ(invariant.AbbreviatedMonthNames[0], u"Jan");

    // A culture made without date forms has the invariant ones; the name picks
    // the comparison and case mapping.
    const CultureInfo comma = OstrelTest::CommaCulture();
    EXPECT_EQ(comma.DateTimeFormat().ShortDatePattern, u"MM/dd/yyyy");
    EXPECT_EQ(comma.CompareInfo().Name(), u"xx-COMMA");
    EXPECT_EQ(ja.CompareInfo().Name(), u"ja-JP");
    EXPECT_EQ(ja.TextInfo().CultureName(), u"ja-JP");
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

TEST(CultureInfoTest, CurrentCultureIsPerThread) {
    const OstrelTest::CurrentCultureGuard guard(OstrelTest::CommaCulture());
    std::u16string otherThread;
    std::thread([&] { otherThread = CultureInfo::CurrentCulture().Name(); }).join();
    EXPECT_EQ(otherThread, u"ja-JP"); // a thread that set none follows the default
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), u"xx-COMMA");
    EXPECT_EQ(CultureInfo::DefaultThreadCurrentCulture().Name(), u"ja-JP");
}

TEST(CultureInfoTest, ADefaultPublishedWhileOthersFormatIsSeenWhole) {
    const CultureInfo comma = OstrelTest::CommaCulture();
    const CultureInfo japanese = CultureInfo::Japanese();
    const std::u16string commaText = System::ToString(-1234.5, u"N1");
    std::atomic<bool> stop{false};
    std::atomic<int> unexpected{0};
    std::atomic<int> sawComma{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            for (int i = 0; i < 5000 && !stop.load(); ++i) {
                const std::u16string text = System::ToString(-1234.5, u"N1");
                if (text == u"\u22121.234,5") {
                    ++sawComma;
                } else if (text != commaText) {
                    ++unexpected;
                }
            }
        });
    }
    for (int i = 0; i < 200; ++i) {
        CultureInfo::SetDefaultThreadCurrentCulture(i % 2 == 0 ? comma : japanese);
        std::this_thread::yield();
    }
    stop = true;
    for (std::thread& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(unexpected.load(), 0);
    EXPECT_EQ(CultureInfo::DefaultThreadCurrentCulture().Name(), u"ja-JP");
    // The new default reaches threads that set no culture of their own.
    CultureInfo::SetDefaultThreadCurrentCulture(comma);
    std::u16string text;
    std::thread([&] { text = System::ToString(-1234.5, u"N1"); }).join();
    EXPECT_EQ(text, u"\u22121.234,5");
    CultureInfo::SetDefaultThreadCurrentCulture(japanese);
}

} // namespace
