#include "ostrel/platform/Decimal.h"
#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/NumberText.h"
#include "ostrel/platform/globalization/CultureInfo.h"

#include "platform/FormatCases.h"
#include "platform/TestCultures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;
using System::Decimal;
using System::FormatException;
using System::ToString;
using System::Globalization::CultureInfo;
using System::Globalization::NumberFormatInfo;
using System::Globalization::NumberStyles;

using OstrelTest::Case;
using OstrelTest::ExpectAll;
using OstrelTest::Invariant;

Decimal Dec(std::u16string_view text) {
    return Decimal::Parse(text, NumberStyles::Number, Invariant());
}

TEST(CustomFormatTest, PlaceholdersAndDecimalPoint) {
    const Case<double> cases[] = {
        {123.0, u"00000", u"00123"},
        {1.2, u"0.00", u"1.20"},
        {1.2, u"00.00", u"01.20"},
        {0.56, u"0.0", u"0.6"},
        {1.2, u"#.##", u"1.2"},
        {0.01, u"#.##", u".01"},
        {0.01, u"0.##", u"0.01"},
        {123.0, u"#####", u"123"},
        {123456.0, u"[##-##-##]", u"[12-34-56]"},
        {1234567890.0, u"(###) ###-####", u"(123) 456-7890"},
        {1.5, u"000", u"002"},
        {0.5, u"0", u"1"},
        {-0.5, u"0", u"-1"},
        {0.4, u"0", u"0"},
        {34.5, u"00", u"35"},
        {123.456, u".00", u"123.46"},
        {0.5, u".00", u".50"},
        {1.234, u"0.0.0", u"1.23"},
        {5.0, u"#.##", u"5"},
        {5.0, u"a#b", u"a5b"},
        {-5.0, u"$0", u"-$5"},
        {-5.0, u"abc", u"-abc"},
        // Zero with '#' only prints nothing, as .NET does.
        {0.0, u"#.##", u""},
        {0.0, u"0.00", u"0.00"},
        {0.004, u"#,##0.##", u"0"},
        {0.005, u"#,##0.##", u"0.01"},
        // A negative value that rounds to zero loses its sign (.NET Framework).
        {-0.001, u"0.00", u"0.00"},
        {-0.001, u"#,##0.##", u"0"},
        // Doubles keep 15 significant digits, as .NET Framework formats them.
        {0.1 + 0.2, u"0.00000000000000000000", u"0.30000000000000000000"},
        {123456789012345678.0, u"#,##0", u"123,456,789,012,346,000"},
        {1.005, u"0.00", u"1.01"},
    };
    ExpectAll(cases, Invariant());
}

TEST(CustomFormatTest, GroupingAndScaling) {
    const Case<double> cases[] = {
        {1234567890.0, u"#,#", u"1,234,567,890"},
        {1234567.891, u"#,##0.00", u"1,234,567.89"},
        {-1234567.891, u"#,##0.00", u"-1,234,567.89"},
        {12.0, u"#,###,##0", u"12"},
        {0.0, u"#,##0", u"0"},
        {1234.0, u",##0", u"1234"}, // a leading comma is neither grouping nor scaling
        {1234567890.0, u"#,,", u"1235"},
        {1234567890.0, u"#,,,", u"1"},
        {1234567890.0, u"#,##0,,", u"1,235"},
        {1234567890.0, u"0,.0", u"1234567.9"},
        {1234567.0, u"#,##0,.00", u"1,234.57"},
        {0.086, u"#0.##%", u"8.6%"},
        {0.086, u"%#0.##", u"%8.6"},
        {0.00354, u"#0.## \u2030", u"3.54 \u2030"},
        {12345678.0, u"#,##0,%", u"1,234,568%"},
        {0.5, u"0%%", u"5000%%"},
    };
    ExpectAll(cases, Invariant());
}

TEST(CustomFormatTest, Exponents) {
    const Case<double> cases[] = {
        {86000.0, u"0.###E+0", u"8.6E+4"},
        {86000.0, u"0.###E+000", u"8.6E+004"},
        {86000.0, u"0.###E-000", u"8.6E004"},
        {0.00086, u"0.###E-0", u"8.6E-4"},
        {0.00086, u"0.###E+0", u"8.6E-4"},
        {1234.0, u"0E0", u"1E3"},
        {1234.0, u"0e+0", u"1e+3"},
        {1234.0, u"00E0", u"12E2"},
        {12345.0, u"##0.0E0", u"123.5E2"},
        {0.00012, u"0.0E-00", u"1.2E-04"},
        {-1234.0, u"0.0E0", u"-1.2E3"},
        {0.0, u"0.0E+0", u"0.0E+0"},
        {1.0, u"0E+00000000000", u"1E+0000000000"}, // at most ten exponent digits
        // Only the first exponent is one; an 'E' without zeros is a letter.
        {1234.0, u"0E0 E0", u"1E3 E0"},
        {5.0, u"0E", u"5E"},
        {5.0, u"0E+", u"5E+"},
        {5.0, u"0e+#", u"0e+5"},
    };
    ExpectAll(cases, Invariant());
}

TEST(CustomFormatTest, SectionsAndTheirZeroRule) {
    const Case<double> cases[] = {
        {1234.0, u"##;(##)", u"1234"},
        {-1234.0, u"##;(##)", u"(1234)"},
        {0.0, u"##;(##);**Zero**", u"**Zero**"},
        {19.95, u"$#,##0.00;($#,##0.00);Zero", u"$19.95"},
        {-19.95, u"$#,##0.00;($#,##0.00);Zero", u"($19.95)"},
        {0.0, u"$#,##0.00;($#,##0.00);Zero", u"Zero"},
        {-5.0, u"0;-0", u"-5"},
        // Two sections: a negative value that rounds to zero in the second
        // section prints with the first.
        {-0.001, u"0.0;(0.0)", u"0.0"},
        {-0.05, u"0.0;(0.0)", u"(0.1)"},
        {-0.4, u"0.00;(0)", u"0.00"},
        {0.0, u"0.0;(0.0)", u"0.0"},
        // Three sections: a value that rounds to zero in the first or second
        // section prints with the third.
        {0.004, u"0.00;(0.00);zero", u"zero"},
        {-0.004, u"0.00;(0.00);zero", u"zero"},
        {-0.001, u"+#,##0.##;-#,##0.##;+#,##0.##", u"+0"},
        {-250.25, u"+#,##0.##;-#,##0.##;+#,##0.##", u"-250.25"},
        {3500.0, u"+#,##0.##;-#,##0.##;+#,##0.##", u"+3,500"},
        // Empty or missing sections fall back to the first, which prints the sign.
        {-1.5, u"0.0;;zero", u"-1.5"},
        {0.0, u"0.0;;zero", u"zero"},
        {-1.5, u"0.0;", u"-1.5"},
        {0.0, u"0.0;(0.0);", u"0.0"},
        {-1.0, u";x", u"x"},
        // Sections past the third are ignored.
        {0.0, u"a;b;c;d", u"c"},
    };
    ExpectAll(cases, Invariant());
}

TEST(CustomFormatTest, LiteralsAndEscapes) {
    const Case<double> cases[] = {
        {123.0, u"\\#\\#\\# ##0 dollars and \\0\\0 cents \\#\\#\\#", u"### 123 dollars and 00 cents ###"},
        {68.0, u"# 'degrees'", u"68 degrees"},
        {68.0, u"#\" degrees\"", u"68 degrees"},
        {68.0, u"'#'#", u"#68"},
        {5.0, u"0'abc", u"5abc"}, // an unclosed quote runs to the end
        {5.0, u"0\\", u"5"},      // a lone trailing backslash prints nothing
        {5.0, u"0''", u"5"},
        {5.0, u"0\"'\"", u"5'"},
        {5.0, u"0';';(0)", u"5;"},    // a quoted ';' does not end the section
        {-5.0, u"0\\;x;(0)", u"(5)"}, // nor an escaped one
        {5.0, u"0\\;x;(0)", u"5;x"},
        {5.0, u"0\0abc"sv, u"5"}, // U+0000 ends the format, as in .NET
        {5.0, u"G1x", u"G1x"},    // not a standard format: letters are literal
        {5.0, u"\u00C9", u"\u00C9"},
        {1.5, u" F2", u" F2"},
        {1.5, u"F100", u"F102"}, // a letter with three digits is a custom format
    };
    ExpectAll(cases, Invariant());
}

TEST(CustomFormatTest, OtherValueTypes) {
    const Case<float> floats[] = {
        {0.1f, u"0.000000000", u"0.100000000"}, // 7 significant digits
        {1234567.875f, u"#,##0.00", u"1,234,568.00"},
        {-2.5f, u"0;(0)", u"(3)"},
    };
    ExpectAll(floats, Invariant());
    const Case<std::int32_t> ints[] = {
        {1234567, u"#,##0.00", u"1,234,567.00"},
        {42, u"000000", u"000042"},
        {-5, u"0;(0)", u"(5)"},
        {0, u"0;(0);zero", u"zero"},
        {std::numeric_limits<std::int32_t>::min(), u"#,##0", u"-2,147,483,648"},
        {1234, u"0.0E+0", u"1.2E+3"},
        {15, u"#%", u"1500%"},
        {1500, u"0,K", u"2K"},
    };
    ExpectAll(ints, Invariant());
    const Case<std::int64_t> longs[] = {
        {std::numeric_limits<std::int64_t>::min(), u"#,##0", u"-9,223,372,036,854,775,808"},
        {123456789012345678, u"0", u"123456789012345678"}, // every digit of an integer
    };
    ExpectAll(longs, Invariant());
    const Case<std::uint64_t> ulongs[] = {
        {std::numeric_limits<std::uint64_t>::max(), u"0", u"18446744073709551615"},
    };
    ExpectAll(ulongs, Invariant());
    const Case<Decimal> decimals[] = {
        {Dec(u"1.50"), u"0.00", u"1.50"},
        {Dec(u"1.50"), u"#.##", u"1.5"},
        {Dec(u"0.125"), u"0.00", u"0.13"}, // formatting rounds half away from zero
        {Dec(u"-0.125"), u"0.00", u"-0.13"},
        {Dec(u"1234.5678"), u"#,##0.0", u"1,234.6"},
        {Dec(u"0.00"), u"0.##", u"0"},
        {Dec(u"-0.001"), u"0.00;(0.00);zero", u"zero"},
        {Decimal::MaxValue, u"#,##0", u"79,228,162,514,264,337,593,543,950,335"},
        {Decimal::MinValue, u"0.0E+0", u"-7.9E+28"},
        {Dec(u"0.1234567890123456789012345678"), u"0.000000000000000000000000000000",
         u"0.123456789012345678901234567800"},
    };
    ExpectAll(decimals, Invariant());
}

TEST(CustomFormatTest, CultureSymbolsAndGroupSizes) {
    const CultureInfo comma = OstrelTest::CommaCulture();
    const Case<double> cases[] = {
        {1234.5, u"#,##0.00", u"1.234,50"},
        {-1234.5, u"#,##0.00", u"\u22121.234,50"},
        {1.5e-5, u"0.0E+0", u"1,5E\u22125"},
    };
    ExpectAll(cases, comma);

    NumberFormatInfo info;
    info.NumberGroupSizes = {3, 2};
    info.PercentSymbol = std::u16string(u"pct");
    info.PerMilleSymbol = std::u16string(u"pm");
    const CultureInfo indian(u"xx", info);
    const Case<double> grouped[] = {
        {1234567.0, u"#,##0", u"12,34,567"},
        {0.5, u"0%", u"50pct"},
        {0.5, u"0\u2030", u"500pm"},
    };
    ExpectAll(grouped, indian);

    NumberFormatInfo ungrouped;
    ungrouped.NumberGroupSizes = {0};
    EXPECT_EQ(ToString(1234567.0, u"#,##0", CultureInfo(u"xx", ungrouped)), u"1234567");
    NumberFormatInfo noSeparator;
    noSeparator.NumberGroupSeparator.clear();
    EXPECT_EQ(ToString(1234567.0, u"#,##0", CultureInfo(u"xx", noSeparator)), u"1234567");
}

TEST(CustomFormatTest, NonFiniteValuesPrintTheirSymbols) {
    EXPECT_EQ(ToString(std::numeric_limits<double>::quiet_NaN(), u"#,##0.00", Invariant()), u"NaN");
    EXPECT_EQ(ToString(-std::numeric_limits<double>::infinity(), u"0;(0)", Invariant()), u"-Infinity");
    EXPECT_EQ(ToString(std::numeric_limits<float>::infinity(), u"0.0", Invariant()), u"Infinity");
}

TEST(CustomFormatTest, HugeFormatsStayBounded) {
    const std::size_t n = 1000000;
    const std::u16string zeros(n, u'0');
    const std::u16string text = ToString(1.5, zeros, Invariant());
    ASSERT_EQ(text.size(), n);
    EXPECT_EQ(text.substr(n - 3), u"002");

    std::u16string decimals = u"0.";
    decimals.append(n, u'0');
    EXPECT_EQ(ToString(std::int32_t{7}, decimals, Invariant()).size(), n + 2);

    std::u16string grouped = u"#,";
    grouped.append(n, u'0');
    EXPECT_EQ(ToString(1.0, grouped, Invariant()).size(), n + (n - 1) / 3);

    // Each '%' multiplies by 100: two more digits per percent sign.
    std::u16string percents = u"0";
    percents.append(n, u'%');
    EXPECT_EQ(ToString(1.0, percents, Invariant()).size(), 2 * n + 1 + n);

    const std::u16string tooLong((std::size_t{1} << 24) + 1, u'#');
    EXPECT_THROW((void)ToString(1.0, tooLong, Invariant()), FormatException);
}

} // namespace
