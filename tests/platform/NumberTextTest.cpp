#include "ostrel/platform/NumberText.h"

#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/globalization/CultureInfo.h"

#include "platform/TestCultures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using System::FormatException;
using System::ToString;
using System::Globalization::CultureInfo;
using System::Globalization::NumberFormatInfo;

const CultureInfo& Invariant() {
    return CultureInfo::InvariantCulture();
}

template <typename T>
struct Case {
    T value;
    std::u16string_view format;
    std::u16string_view expected;
};

template <typename T, std::size_t N>
void ExpectAll(const Case<T> (&cases)[N], const CultureInfo& culture) {
    for (const auto& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format, culture), c.expected)
            << "value " << c.value << " format " << testing::PrintToString(std::u16string(c.format));
    }
}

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

TEST(NumberTextTest, MalformedOrUnknownFormatsRaiseFormatException) {
    const std::u16string_view floatingBad[] = {u"D", u"X",  u"x2",  u"Q", u"Z9",  u"F100", u"#,##0",  u"0.00",
                                               u"P", u"C2", u"G1x", u"1", u" F2", u"F 2",  u"\u00C9", u"F2 "};
    for (const auto format : floatingBad) {
        EXPECT_THROW((void)ToString(1.5, format, Invariant()), FormatException)
            << testing::PrintToString(std::u16string(format));
        EXPECT_THROW((void)ToString(1.5f, format, Invariant()), FormatException)
            << testing::PrintToString(std::u16string(format));
        // The format is checked before the value is looked at.
        EXPECT_THROW((void)ToString(std::numeric_limits<double>::quiet_NaN(), format, Invariant()),
                     FormatException);
    }
    const std::u16string_view integerBad[] = {u"R", u"P", u"C", u"Z", u"#", u"F100", u"00"};
    for (const auto format : integerBad) {
        EXPECT_THROW((void)ToString(std::int32_t{7}, format, Invariant()), FormatException)
            << testing::PrintToString(std::u16string(format));
        EXPECT_THROW((void)ToString(std::uint64_t{7}, format, Invariant()), FormatException)
            << testing::PrintToString(std::u16string(format));
    }
}

TEST(NumberTextTest, UnsupportedFormatsSaySo) {
    for (const std::u16string_view format : {u"#,##0.00", u"P1", u"C"}) {
        try {
            (void)ToString(1.5, format, Invariant());
            ADD_FAILURE() << "no exception";
        } catch (const FormatException& e) {
            EXPECT_NE(std::string(e.what()).find("not supported"), std::string::npos) << e.what();
        }
    }
}

TEST(NumberTextTest, LongestOutputsStayBounded) {
    EXPECT_EQ(ToString(DoubleMax, u"F99", Invariant()).size(), 309U + 1U + 99U);
    EXPECT_EQ(ToString(-DoubleMax, u"N99", Invariant()).size(), 1U + 309U + 102U + 1U + 99U);
    EXPECT_EQ(ToString(std::int32_t{1}, u"D99", Invariant()).size(), 99U);
    EXPECT_EQ(ToString(std::int64_t{-1}, u"X99", Invariant()).size(), 99U);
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
