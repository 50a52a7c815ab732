#include "ostrel/platform/NumberText.h"

#include "ostrel/platform/Decimal.h"
#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/NumberParse.h"
#include "ostrel/platform/globalization/CultureInfo.h"

#include "platform/FormatCases.h"
#include "platform/TestCultures.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using System::FormatException;
using System::ToString;
using System::Globalization::CultureInfo;
using System::Globalization::NumberFormatInfo;

using OstrelTest::Case;
using OstrelTest::ExpectAll;
using OstrelTest::Invariant;

constexpr double Third = 1.0 / 3.0;
constexpr double DoubleMax = std::numeric_limits<double>::max();

TEST(NumberTextTest, DoubleGeneralPrintsFifteenDigitsAndSwitchesToScientific) {
    const Case<double> cases[] = {
        {0.0, u"", u"0"},
        {-0.0, u"", u"0"},
        {1.0, u"", u"1"},
        {-1.5, u"", u"-1.5"},
        {0.1 + 0.2, u"", u"0.3"},
        {Third, u"", u"0.333333333333333"},
        {2.0 / 3.0, u"", u"0.666666666666667"},
        {12345.6789, u"G", u"12345.6789"},
        {123456789012345.0, u"", u"123456789012345"},
        {1e15, u"", u"1E+15"},
        {999999999999999.9, u"", u"1E+15"},
        {123456789012345678.0, u"", u"1.23456789012346E+17"},
        {0.0001, u"", u"0.0001"},
        {0.00001, u"", u"1E-05"},
        {-0.00001, u"G", u"-1E-05"},
        {-1.5e-10, u"", u"-1.5E-10"},
        {1e100, u"", u"1E+100"},
        {DoubleMax, u"", u"1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), u"", u"4.94065645841247E-324"},
        {1.0, u"G0", u"1"},
        // 2^-22 = 2.384185791015625E-07 exactly: a tie at the 15th digit rounds away from zero.
        {0x1p-22, u"", u"2.38418579101563E-07"},
    };
    ExpectAll(cases, Invariant());
}

// The exact value of |x| rounded half away from zero to 15 significant digits,
// from its full expansion (a double has at most 767 significant digits), as
// "d.dddddddddddddd" and the exponent of the first digit.
std::pair<std::string, int> Exact15(double x) {
    std::array<char, 800> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
                                   std::chars_format::scientific, 767)
                         .ptr;
    const std::string text(buffer.data(), end);
    std::string digits = text.substr(0, 1) + text.substr(2, text.find('e') - 2);
    int exponent = std::stoi(text.substr(text.find('e') + 1));
    const bool up = digits[15] >= '5';
    digits.resize(15);
    if (up) {
        int i = 14;
        for (; i >= 0 && digits[i] == '9'; --i) {
            digits[i] = '0';
        }
        if (i < 0) {
            digits = "100000000000000";
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    return {digits.substr(0, 1) + "." + digits.substr(1), exponent};
}

TEST(NumberTextTest, FifteenDigitsAreThoseOfTheExactValue) {
    // Random bit patterns, random reals, and doubles next to decimals of 16
    // digits ending in 5: those sit on the midpoints of the 15-digit rounding,
    // where the shortest digits alone cannot decide.
    std::mt19937_64 random(20240614);
    std::uniform_real_distribution<double> real(-1e6, 1e6);
    std::uniform_int_distribution<std::int64_t> fifteen(100000000000000, 999999999999999);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int k = 0; k < 60000; ++k) {
        double x = 0;
        switch (k % 3) {
        case 0:
            x = std::bit_cast<double>(random());
            break;
        case 1:
            x = real(random);
            break;
        default: {
            const std::string text =
                std::to_string(fifteen(random)) + "5e" + std::to_string(exponent(random));
            (void)std::from_chars(text.data(), text.data() + text.size(), x);
            const int step = static_cast<int>(random() % 3) - 1;
            x = step == 0 ? x : std::nextafter(x, step * std::numeric_limits<double>::infinity());
            break;
        }
        }
        if (!std::isfinite(x) || x == 0.0) {
            continue;
        }
        const std::u16string printed = ToString(x, u"E14", Invariant());
        const std::string narrow(printed.begin(), printed.end());
        const auto [digits, exp] = Exact15(x);
        const std::size_t start = x < 0 ? 1 : 0;
        ASSERT_EQ(narrow.substr(start, 16), digits) << narrow;
        ASSERT_EQ(std::stoi(narrow.substr(start + 17)), exp) << narrow;
        // The general format prints the same digits.
        double back = 0;
        ASSERT_TRUE(System::TryParse(ToString(x, u"", Invariant()),
                                     System::Globalization::NumberStyles::Float, Invariant(), back));
        ASSERT_EQ(ToString(back, u"E14", Invariant()), printed);
    }
}

TEST(NumberTextTest, DoubleGeneralWithPrecision) {
    const Case<double> cases[] = {
        {1234.5678, u"G3", u"1.23E+03"},
        {1234.5678, u"G4", u"1235"},
        {1234.5678, u"g3", u"1.23e+03"},
        {0.000012345, u"G3", u"1.23E-05"},
        {100.0, u"G2", u"1E+02"},
        {100.0, u"G3", u"100"},
        {9.5, u"G1", u"1E+01"},
        {0.0001, u"G1", u"0.0001"},
        {0.1, u"G16", u"0.1"},
        // Beyond 15 digits the correctly rounded 17-digit form is printed.
        {0.1, u"G17", u"0.10000000000000001"},
        {Third, u"G17", u"0.33333333333333331"},
        {0.1 + 0.2, u"G17", u"0.30000000000000004"},
        {1e23, u"G17", u"9.9999999999999992E+22"},
    };
    ExpectAll(cases, Invariant());
}

TEST(NumberTextTest, DoubleRoundTripPrintsTheShortestDigits) {
    const Case<double> cases[] = {
        {0.1, u"R", u"0.1"},
        {0.1 + 0.2, u"R", u"0.30000000000000004"},
        {Third, u"R", u"0.3333333333333333"},
        {-0.0, u"R", u"0"},
        {1e15, u"R", u"1E+15"},
        {123456789012345.0, u"R", u"123456789012345"},
        // 16 digits: laid out as the 17-digit form would be.
        {1234567890123456.0, u"R", u"1234567890123456"},
        {12345678901234567890.0, u"R", u"1.2345678901234567E+19"},
        {1e-5, u"R", u"1E-05"},
        {DoubleMax, u"R", u"1.7976931348623157E+308"},
        {1e20, u"r", u"1E+20"},
    };
    ExpectAll(cases, Invariant());
}

TEST(NumberTextTest, DoubleFixedRoundsHalfAwayFromZeroOnTheDecimalDigits) {
    const Case<double> cases[] = {
        {0.5, u"F0", u"1"},
        {1.5, u"F0", u"2"},
        {2.5, u"F0", u"3"},
        {-2.5, u"F0", u"-3"},
        {0.125, u"F2", u"0.13"},
        {1.005, u"F2", u"1.01"},
        {1.0625, u"F3", u"1.063"},
        {9.995, u"F2", u"10.00"},
        {-0.005, u"F2", u"-0.01"},
        {-0.004, u"F2", u"0.00"},
        {-0.0001, u"F2", u"0.00"},
        {0.0, u"F3", u"0.000"},
        {-1.0, u"f3", u"-1.000"},
        {1234.5678, u"F", u"1234.57"},
        {1234.5678, u"F0", u"1235"},
        {1e21, u"F0", u"1000000000000000000000"},
        // Digits past the fifteenth print as zeros.
        {123456789012345678.0, u"F0", u"123456789012346000"},
        {Third, u"F20", u"0.33333333333333300000"},
    };
    ExpectAll(cases, Invariant());
}

TEST(NumberTextTest, DoubleNumberGroupsTheIntegerPart) {
    const Case<double> cases[] = {
        {1234.5678, u"N", u"1,234.57"},
        {1234.5678, u"N0", u"1,235"},
        {-1234.5678, u"N1", u"-1,234.6"},
        {1234567.891, u"n3", u"1,234,567.891"},
        {123.0, u"N2", u"123.00"},
        {0.5, u"N0", u"1"},
        {-0.001, u"N2", u"0.00"},
        {999.9996, u"N3", u"1,000.000"},
        {1e15, u"N0", u"1,000,000,000,000,000"},
    };
    ExpectAll(cases, Invariant());
}

TEST(NumberTextTest, DoubleExponentialHasAtLeastThreeExponentDigits) {
    const Case<double> cases[] = {
        {1234.5678, u"E", u"1.234568E+003"}, {1234.5678, u"e2", u"1.23e+003"},
        {0.0, u"E", u"0.000000E+000"},       {-0.0, u"E2", u"0.00E+000"},
        {-0.000123, u"E3", u"-1.230E-004"},  {1e-300, u"E0", u"1E-300"},
        {12345.0, u"E0", u"1E+004"},         {9.99, u"E1", u"1.0E+001"},
        {DoubleMax, u"E", u"1.797693E+308"}, {Third, u"E16", u"3.3333333333333331E-001"},
    };
    ExpectAll(cases, Invariant());
}

TEST(NumberTextTest, NonFiniteValuesPrintTheCultureSymbols) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const std::u16string_view format : {u"", u"R", u"F2", u"E", u"N0", u"g5"}) {
        EXPECT_EQ(ToString(nan, format, Invariant()), u"NaN");
        EXPECT_EQ(ToString(inf, format, Invariant()), u"Infinity");
        EXPECT_EQ(ToString(-inf, format, Invariant()), u"-Infinity");
        EXPECT_EQ(ToString(std::numeric_limits<float>::infinity(), format, Invariant()), u"Infinity");
    }
    NumberFormatInfo info;
    info.NaNSymbol = u"非数値";
    info.NegativeInfinitySymbol = u"-∞";
    const CultureInfo culture(u"xx", info);
    EXPECT_EQ(ToString(nan, u"", culture), u"非数値");
    EXPECT_EQ(ToString(-inf, u"F2", culture), u"-∞");
}

TEST(NumberTextTest, FloatPrintsSevenDigitsFromItsOwnShortestForm) {
    const Case<float> cases[] = {
        {0.1f, u"", u"0.1"},
        {1.0f / 3.0f, u"", u"0.3333333"},
        {-0.0f, u"", u"0"},
        {1234567.0f, u"", u"1234567"},
        {12345678.0f, u"", u"1.234568E+07"},
        {16777216.0f, u"", u"1.677722E+07"},
        {1234568.5f, u"", u"1234569"},
        {std::numeric_limits<float>::max(), u"", u"3.402823E+38"},
        {1e-5f, u"", u"1E-05"},
        {0.1f, u"R", u"0.1"},
        {16777216.0f, u"R", u"16777216"},
        {std::numeric_limits<float>::max(), u"R", u"3.4028235E+38"},
        {0.1f, u"F10", u"0.1000000000"},
        {0.1f, u"G9", u"0.100000001"},
        {1.1f, u"E8", u"1.10000002E+000"},
        {2.675f, u"F2", u"2.68"},
        {123456.7f, u"N1", u"123,456.7"},
        {1.0e10f, u"F0", u"10000000000"},
    };
    ExpectAll(cases, Invariant());
}

TEST(NumberTextTest, IntegerFormats) {
    const Case<std::int32_t> cases32[] = {
        {0, u"", u"0"},
        {-42, u"", u"-42"},
        {-5, u"g", u"-5"},
        {std::numeric_limits<std::int32_t>::min(), u"", u"-2147483648"},
        {42, u"D5", u"00042"},
        {-42, u"d5", u"-00042"},
        {0, u"D0", u"0"},
        {255, u"X", u"FF"},
        {255, u"x4", u"00ff"},
        {-1, u"X", u"FFFFFFFF"},
        {std::numeric_limits<std::int32_t>::min(), u"X", u"80000000"},
        {1234567, u"N0", u"1,234,567"},
        {1234567, u"N", u"1,234,567.00"},
        {-1234, u"F1", u"-1234.0"},
        {1234567, u"E", u"1.234567E+006"},
        {1250, u"E1", u"1.3E+003"},
        {std::numeric_limits<std::int32_t>::max(), u"E", u"2.147484E+009"},
        {123456, u"G3", u"1.23E+05"},
        {123, u"G5", u"123"},
    };
    ExpectAll(cases32, Invariant());
    // The narrow widths print their own bit pattern in hexadecimal.
    const Case<std::int16_t> cases16[] = {{-1, u"X", u"FFFF"},
                                          {-1234, u"N0", u"-1,234"},
                                          {std::numeric_limits<std::int16_t>::min(), u"", u"-32768"}};
    ExpectAll(cases16, Invariant());
    const Case<std::int8_t> cases8[] = {{-128, u"X", u"80"}, {-1, u"x4", u"00ff"}, {-5, u"000", u"-005"}};
    ExpectAll(cases8, Invariant());
    EXPECT_EQ(ToString(std::uint8_t{255}, u"D5", Invariant()), u"00255");
    EXPECT_EQ(ToString(std::uint16_t{65535}, u"#,##0", Invariant()), u"65,535");
    const Case<std::int64_t> cases64[] = {
        {-1, u"X", u"FFFFFFFFFFFFFFFF"},
        {std::numeric_limits<std::int64_t>::min(), u"", u"-9223372036854775808"},
        {std::numeric_limits<std::int64_t>::min(), u"N0", u"-9,223,372,036,854,775,808"},
        {std::numeric_limits<std::int64_t>::max(), u"D20", u"09223372036854775807"},
    };
    ExpectAll(cases64, Invariant());
    const Case<std::uint32_t> casesU32[] = {
        {std::numeric_limits<std::uint32_t>::max(), u"", u"4294967295"},
        {std::numeric_limits<std::uint32_t>::max(), u"X", u"FFFFFFFF"},
    };
    ExpectAll(casesU32, Invariant());
    const Case<std::uint64_t> casesU64[] = {
        {std::numeric_limits<std::uint64_t>::max(), u"", u"18446744073709551615"},
        {std::numeric_limits<std::uint64_t>::max(), u"x", u"ffffffffffffffff"},
        {std::numeric_limits<std::uint64_t>::max(), u"E19", u"1.8446744073709551615E+019"},
    };
    ExpectAll(casesU64, Invariant());
}

TEST(NumberTextTest, StandardLettersTheTypeDoesNotKnowRaiseFormatException) {
    // One ASCII letter and at most two digits is a standard format; anything
    // else is a custom format (see CustomFormatTest).
    const std::u16string_view floatingBad[] = {u"D", u"X", u"x2", u"Q", u"Z9", u"d1", u"A", u"b99"};
    for (const auto format : floatingBad) {
        EXPECT_THROW((void)ToString(1.5, format, Invariant()), FormatException)
            << testing::PrintToString(std::u16string(format));
        EXPECT_THROW((void)ToString(1.5f, format, Invariant()), FormatException)
            << testing::PrintToString(std::u16string(format));
        // The format is checked before the value is looked at.
        EXPECT_THROW((void)ToString(std::numeric_limits<double>::quiet_NaN(), format, Invariant()),
                     FormatException);
    }
    const std::u16string_view integerBad[] = {u"R", u"r5", u"Z", u"Q1"};
    for (const auto format : integerBad) {
        EXPECT_THROW((void)ToString(std::int32_t{7}, format, Invariant()), FormatException)
            << testing::PrintToString(std::u16string(format));
        EXPECT_THROW((void)ToString(std::uint64_t{7}, format, Invariant()), FormatException)
            << testing::PrintToString(std::u16string(format));
    }
    for (const std::u16string_view format : {u"R", u"D", u"X", u"Z", u"d5"}) {
        EXPECT_THROW((void)ToString(System::Decimal(7), format, Invariant()), FormatException)
            << testing::PrintToString(std::u16string(format));
    }
    try {
        (void)ToString(1.5, u"Q", Invariant());
    } catch (const FormatException& e) {
        EXPECT_EQ(std::string(e.what()), "Format specifier was invalid: \"Q\".");
    }
}

TEST(NumberTextTest, LongestOutputsStayBounded) {
    EXPECT_EQ(ToString(DoubleMax, u"F99", Invariant()).size(), 309U + 1U + 99U);
    EXPECT_EQ(ToString(-DoubleMax, u"N99", Invariant()).size(), 1U + 309U + 102U + 1U + 99U);
    EXPECT_EQ(ToString(std::int32_t{1}, u"D99", Invariant()).size(), 99U);
    EXPECT_EQ(ToString(std::int64_t{-1}, u"X99", Invariant()).size(), 99U);
}

TEST(NumberTextTest, PercentAndCurrency) {
    const Case<double> invariant[] = {
        {0.1234, u"P", u"12.34 %"},          {0.1234, u"p1", u"12.3 %"},
        {-0.1234, u"P0", u"-12 %"},          {1.0, u"P", u"100.00 %"},
        {12.345678, u"P", u"1,234.57 %"},    {0.005, u"P0", u"1 %"},
        {-0.00001, u"P2", u"0.00 %"},        {0.0, u"P", u"0.00 %"},
        {1234.567, u"C", u"\u00A41,234.57"}, {-1234.567, u"c", u"(\u00A41,234.57)"},
        {-0.001, u"C", u"\u00A40.00"},       {1234.5, u"C0", u"\u00A41,235"},
    };
    ExpectAll(invariant, Invariant());
    const CultureInfo ja = CultureInfo::Japanese();
    const Case<double> japanese[] = {
        {0.5, u"P", u"50.00%"},           {-0.5, u"P1", u"-50.0%"},           {1234.5, u"C", u"\u00A51,235"},
        {-1234.5, u"C", u"-\u00A51,235"}, {1234.5, u"C2", u"\u00A51,234.50"},
    };
    ExpectAll(japanese, ja);
    EXPECT_EQ(ToString(std::int32_t{1}, u"P", Invariant()), u"100.00 %");
    EXPECT_EQ(ToString(std::int64_t{-3}, u"P0", Invariant()), u"-300 %");
    EXPECT_EQ(ToString(std::int32_t{1000000}, u"C", ja), u"\u00A51,000,000");
    EXPECT_EQ(ToString(std::uint32_t{5}, u"C1", Invariant()), u"\u00A45.0");
    EXPECT_EQ(ToString(std::int32_t{-5}, u"C1", Invariant()), u"(\u00A45.0)");
    EXPECT_EQ(ToString(0.25f, u"P0", Invariant()), u"25 %");
}

TEST(NumberTextTest, PercentAndCurrencyPatterns) {
    NumberFormatInfo info;
    info.CurrencySymbol = std::u16string(u"$");
    const std::u16string_view currencyNegative[] = {
        u"($1,234.5)", u"-$1,234.5",  u"$-1,234.5",   u"$1,234.5-",   u"(1,234.5$)", u"-1,234.5$",
        u"1,234.5-$",  u"1,234.5$-",  u"-1,234.5 $",  u"-$ 1,234.5",  u"1,234.5 $-", u"$ 1,234.5-",
        u"$ -1,234.5", u"1,234.5- $", u"($ 1,234.5)", u"(1,234.5 $)", u"$- 1,234.5"};
    for (int pattern = 0; pattern < 17; ++pattern) {
        info.CurrencyNegativePattern = pattern;
        EXPECT_EQ(ToString(-1234.5, u"C1", CultureInfo(u"xx", info)), currencyNegative[pattern]) << pattern;
    }
    const std::u16string_view currencyPositive[] = {u"$1,234.5", u"1,234.5$", u"$ 1,234.5", u"1,234.5 $"};
    for (int pattern = 0; pattern < 4; ++pattern) {
        info.CurrencyPositivePattern = pattern;
        EXPECT_EQ(ToString(1234.5, u"C1", CultureInfo(u"xx", info)), currencyPositive[pattern]) << pattern;
    }
    const std::u16string_view percentNegative[] = {u"-50 %", u"-50%",  u"-%50",  u"%-50",
                                                   u"%50-",  u"50-%",  u"50%-",  u"-% 50",
                                                   u"50 %-", u"% 50-", u"% -50", u"50- %"};
    for (int pattern = 0; pattern < 12; ++pattern) {
        info.PercentNegativePattern = pattern;
        EXPECT_EQ(ToString(-0.5, u"P0", CultureInfo(u"xx", info)), percentNegative[pattern]) << pattern;
    }
    const std::u16string_view percentPositive[] = {u"50 %", u"50%", u"%50", u"% 50"};
    for (int pattern = 0; pattern < 4; ++pattern) {
        info.PercentPositivePattern = pattern;
        EXPECT_EQ(ToString(0.5, u"P0", CultureInfo(u"xx", info)), percentPositive[pattern]) << pattern;
    }
    // A pattern outside the table (a culture set up by hand) prints the invariant one.
    NumberFormatInfo unknown;
    unknown.CurrencyNegativePattern = 17;
    unknown.CurrencyPositivePattern = -1;
    unknown.PercentNegativePattern = 12;
    unknown.PercentPositivePattern = 4;
    const CultureInfo culture(u"xx", unknown);
    EXPECT_EQ(ToString(-1.0, u"C0", culture), u"(\u00A41)");
    EXPECT_EQ(ToString(1.0, u"C0", culture), u"\u00A41");
    EXPECT_EQ(ToString(-1.0, u"P0", culture), u"-100 %");
    EXPECT_EQ(ToString(1.0, u"P0", culture), u"100 %");

    // The percent and currency separators and group sizes are their own.
    NumberFormatInfo separators;
    separators.PercentDecimalSeparator = std::u16string(u",");
    separators.PercentGroupSeparator = std::u16string(u" ");
    separators.PercentGroupSizes = {2};
    separators.CurrencyDecimalSeparator = std::u16string(u"'");
    separators.CurrencyGroupSeparator = std::u16string(u"_");
    separators.CurrencyGroupSizes = {4};
    const CultureInfo own(u"xx", separators);
    EXPECT_EQ(ToString(123.45, u"P1", own), u"1 23 45,0 %");
    EXPECT_EQ(ToString(12345678.5, u"C1", own), u"\u00A41234_5678'5");
}

TEST(NumberTextTest, DecimalFormats) {
    const auto dec = [](std::u16string_view text) {
        return System::Decimal::Parse(text, System::Globalization::NumberStyles::Number, Invariant());
    };
    struct DecimalCase {
        System::Decimal value;
        std::u16string_view format;
        std::u16string_view expected;
    };
    const DecimalCase cases[] = {
        // The general format keeps the scale's trailing zeros and is never scientific.
        {dec(u"1.50"), u"", u"1.50"},
        {dec(u"1.50"), u"G", u"1.50"},
        {dec(u"0.00"), u"", u"0.00"},
        {System::Decimal(0, 0, 0, true, 2), u"", u"0.00"},
        {dec(u"-1.5"), u"", u"-1.5"},
        {dec(u"100"), u"", u"100"},
        {dec(u"100.00"), u"g", u"100.00"},
        {dec(u"0.00001"), u"", u"0.00001"},
        {System::Decimal(1, 0, 0, false, 28), u"", u"0.0000000000000000000000000001"},
        {System::Decimal::MaxValue, u"", u"79228162514264337593543950335"},
        {System::Decimal::MinValue, u"", u"-79228162514264337593543950335"},
        // With a precision it rounds, drops trailing zeros and may turn scientific.
        {dec(u"1.50"), u"G2", u"1.5"},
        {dec(u"1.50"), u"G1", u"2"},
        {dec(u"123456789"), u"G3", u"1.23E+08"},
        {dec(u"0.00001"), u"G0", u"1E-05"},
        {dec(u"1.50"), u"G0", u"1.5"},
        {System::Decimal::MaxValue, u"G0", u"79228162514264337593543950335"},
        {dec(u"1234.5678"), u"F2", u"1234.57"},
        {dec(u"1234.5678"), u"F", u"1234.57"},
        {dec(u"2.5"), u"F0", u"3"},
        {dec(u"-2.5"), u"F0", u"-3"},
        {dec(u"-0.001"), u"F2", u"0.00"},
        {dec(u"1.5"), u"F30", u"1.500000000000000000000000000000"},
        {dec(u"1234.5678"), u"N", u"1,234.57"},
        {System::Decimal::MaxValue, u"N0", u"79,228,162,514,264,337,593,543,950,335"},
        {dec(u"1234.5678"), u"E", u"1.234568E+003"},
        {dec(u"1234.5678"), u"e2", u"1.23e+003"},
        {System::Decimal::MaxValue, u"E", u"7.922816E+028"},
        {dec(u"0.00"), u"E2", u"0.00E+000"},
        {dec(u"1.5"), u"P", u"150.00 %"},
        {dec(u"0.1255"), u"P1", u"12.6 %"},
        {dec(u"1.5"), u"C", u"\u00A41.50"},
        {dec(u"-1.5"), u"C", u"(\u00A41.50)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format, Invariant()), c.expected)
            << testing::PrintToString(std::u16string(c.format));
    }
    EXPECT_EQ(ToString(dec(u"1234.5"), u"N1", OstrelTest::CommaCulture()), u"1.234,5");
}

TEST(NumberTextTest, CultureSymbolsAreUsedEverywhere) {
    const CultureInfo comma = OstrelTest::CommaCulture();
    const Case<double> cases[] = {
        {1.5, u"", u"1,5"},
        {-1.5, u"", u"\u22121,5"},
        {-1e-5, u"", u"\u22121E\u221205"},
        {1234.5678, u"N2", u"1.234,57"},
        {-1234.5678, u"N2", u"\u22121.234,57"},
        {1234.5678, u"F", u"1234,57"},
        {1234.5678, u"E", u"1,234568E+003"},
        {0.25, u"R", u"0,25"},
    };
    ExpectAll(cases, comma);
    EXPECT_EQ(ToString(std::int32_t{-1234567}, u"N0", comma), u"\u22121.234.567");
    EXPECT_EQ(ToString(std::int32_t{-42}, u"D4", comma), u"\u22120042");
}

TEST(NumberTextTest, GroupSizesFollowTheCulture) {
    struct GroupCase {
        std::vector<int> sizes;
        std::u16string_view expected;
    };
    const GroupCase cases[] = {
        {{3}, u"1,234,567,890"},        {{3, 2}, u"1,23,45,67,890"}, {{3, 0}, u"1234567,890"},
        {{2}, u"12,34,56,78,90"},       {{}, u"1234567890"},         {{0}, u"1234567890"},
        {{1, 2, 3}, u"1,234,567,89,0"},
    };
    for (const auto& c : cases) {
        NumberFormatInfo info;
        info.NumberGroupSizes = c.sizes;
        EXPECT_EQ(ToString(1234567890.0, u"N0", CultureInfo(u"xx", info)), c.expected) << c.sizes.size();
    }
}

TEST(NumberTextTest, NegativeNumberPatterns) {
    const std::u16string_view expected[] = {u"(1,234.5)", u"-1,234.5", u"- 1,234.5", u"1,234.5-",
                                            u"1,234.5 -"};
    for (int pattern = 0; pattern < 5; ++pattern) {
        NumberFormatInfo info;
        info.NumberNegativePattern = pattern;
        EXPECT_EQ(ToString(-1234.5, u"N1", CultureInfo(u"xx", info)), expected[pattern]) << pattern;
    }
    NumberFormatInfo unknown;
    unknown.NumberNegativePattern = 99;
    EXPECT_EQ(ToString(-1234.5, u"N1", CultureInfo(u"xx", unknown)), u"-1,234.5");
}

TEST(NumberTextTest, WithoutCultureTheCurrentCultureIsUsed) {
    EXPECT_EQ(ToString(1234.5, u"N"), u"1,234.50"); // ja-JP
    const OstrelTest::CurrentCultureGuard guard(OstrelTest::CommaCulture());
    EXPECT_EQ(ToString(1.5), u"1,5");
    EXPECT_EQ(ToString(0.5f), u"0,5");
    EXPECT_EQ(ToString(std::int32_t{1234}, u"N0"), u"1.234");
    EXPECT_EQ(ToString(std::int64_t{-1}), u"\u22121");
    EXPECT_EQ(ToString(std::uint32_t{1234}, u"F1"), u"1234,0");
    EXPECT_EQ(ToString(std::uint64_t{1234}, u"N1"), u"1.234,0");
}

} // namespace
