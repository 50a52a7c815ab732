#include "ostrel/platform/NumberParse.h"

#include "ostrel/platform/Decimal.h"
#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/NumberText.h"
#include "ostrel/platform/globalization/CultureInfo.h"
#include "ostrel/platform/globalization/NumberStyles.h"

#include "platform/TestCultures.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;
using System::TryParse;
using System::Globalization::CultureInfo;
using System::Globalization::NumberFormatInfo;
using System::Globalization::NumberStyles;

constexpr NumberStyles FloatDefault = NumberStyles::Float | NumberStyles::AllowThousands;

const CultureInfo& Invariant() {
    return CultureInfo::InvariantCulture();
}

std::string Show(std::u16string_view text) {
    return testing::PrintToString(std::u16string(text));
}

// The parsed value, or nullopt on failure; a failed parse must leave the
// out-parameter as it was.
template <typename T>
std::optional<T> Parse(std::u16string_view s, NumberStyles style, const CultureInfo& culture) {
    const T sentinel = T{42};
    T result = sentinel;
    if (!TryParse(s, style, culture, result)) {
        EXPECT_EQ(result, sentinel) << "out-parameter written on failure";
        return std::nullopt;
    }
    return result;
}

struct DoubleCase {
    std::u16string_view text;
    NumberStyles style;
    std::optional<double> expected;
};

TEST(NumberParseTest, DoubleTexts) {
    const DoubleCase cases[] = {
        {u"1.5", FloatDefault, 1.5},
        {u" \t1.5\r\n ", FloatDefault, 1.5},
        {u"-1.5", FloatDefault, -1.5},
        {u"+1.5", FloatDefault, 1.5},
        {u"1,234.5", FloatDefault, 1234.5},
        {u"1,,2,", FloatDefault, 12.0},
        {u".5", FloatDefault, 0.5},
        {u"5.", FloatDefault, 5.0},
        {u"1e3", FloatDefault, 1000.0},
        {u"1E+3", FloatDefault, 1000.0},
        {u"25e-3", FloatDefault, 0.025},
        {u"-0.000123e+2", FloatDefault, -0.0123},
        {u"000123.4500", FloatDefault, 123.45},
        {u"123\0\0"sv, FloatDefault, 123.0},
        {u"1.7976931348623157e308", FloatDefault, std::numeric_limits<double>::max()},
        {u"4.9e-324", FloatDefault, std::numeric_limits<double>::denorm_min()},
        {u"0.1", FloatDefault, 0.1},
        // Failures.
        {u"", FloatDefault, std::nullopt},
        {u"   ", FloatDefault, std::nullopt},
        {u"-", FloatDefault, std::nullopt},
        {u".", FloatDefault, std::nullopt},
        {u"e5", FloatDefault, std::nullopt},
        {u",12", FloatDefault, std::nullopt},
        {u"1 2", FloatDefault, std::nullopt},
        {u"1.2.3", FloatDefault, std::nullopt},
        {u"1.2,3", FloatDefault, std::nullopt},
        {u"- 1", FloatDefault, std::nullopt},
        {u"--1", FloatDefault, std::nullopt},
        {u"1-", FloatDefault, std::nullopt},
        {u"(1)", FloatDefault, std::nullopt},
        {u"1.5e", FloatDefault, std::nullopt},
        {u"1.5e+", FloatDefault, std::nullopt},
        {u"0x10", FloatDefault, std::nullopt},
        {u"1\u00A0", FloatDefault, std::nullopt},
        {u"123\0 4"sv, FloatDefault, std::nullopt},
        {u"\u0661", FloatDefault, std::nullopt},
        // Overflow fails; underflow reads as zero.
        {u"1e400", FloatDefault, std::nullopt},
        {u"1.7976931348623159e308", FloatDefault, std::nullopt},
        {u"1e99999999999", FloatDefault, std::nullopt},
        {u"1e-400", FloatDefault, 0.0},
        {u"2e-324", FloatDefault, 0.0},
        // Styles.
        {u"1,000", NumberStyles::Float, std::nullopt},
        {u" 1", NumberStyles::None, std::nullopt},
        {u"-1", NumberStyles::AllowDecimalPoint, std::nullopt},
        {u"1.5", NumberStyles::Integer, std::nullopt},
        {u"1e5", NumberStyles::Number, std::nullopt},
        {u"1.5-", NumberStyles::Number, -1.5},
        {u"1.5 -", NumberStyles::Number, -1.5},
        {u"-1.5-", NumberStyles::Number, std::nullopt},
        {u"(1.5)", NumberStyles::Currency, -1.5},
        {u"(1.5", NumberStyles::Currency, std::nullopt},
        {u"(-1.5)", NumberStyles::Currency, std::nullopt},
        {u"\u00A41,234.5", NumberStyles::Currency, 1234.5},
        {u"1,234.5\u00A4", NumberStyles::Currency, 1234.5},
        {u"-\u00A4 1.5", NumberStyles::Currency, -1.5},
        {u"\u00A41\u00A4", NumberStyles::Currency, std::nullopt},
        {u"1e3", NumberStyles::Any, 1000.0},
    };
    for (const auto& c : cases) {
        const auto actual = Parse<double>(c.text, c.style, Invariant());
        ASSERT_EQ(actual.has_value(), c.expected.has_value()) << Show(c.text);
        if (actual) {
            EXPECT_EQ(*actual, *c.expected) << Show(c.text);
        }
    }
}

TEST(NumberParseTest, SignOfZero) {
    double result = 1.0;
    ASSERT_TRUE(TryParse(u"-0", FloatDefault, Invariant(), result));
    EXPECT_FALSE(std::signbit(result)); // "-0" is plain zero, as .NET Framework reads it
    ASSERT_TRUE(TryParse(u"-0.0", FloatDefault, Invariant(), result));
    EXPECT_TRUE(std::signbit(result));
    ASSERT_TRUE(TryParse(u"-1e-400", FloatDefault, Invariant(), result));
    EXPECT_TRUE(std::signbit(result));
    EXPECT_EQ(result, 0.0);
}

TEST(NumberParseTest, NaNAndInfinitySymbols) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::u16string_view text;
        double expected; // NaN means NaN
    };
    const Case cases[] = {
        {u"NaN", NAN},        {u"nan", NAN},        {u" NaN ", NAN},        {u"-NaN", NAN},
        {u"+nan", NAN},       {u"Infinity", inf},   {u"INFINITY", inf},     {u"+Infinity", inf},
        {u"-Infinity", -inf}, {u"-infinity", -inf}, {u"\tInfinity\n", inf},
    };
    for (const auto& c : cases) {
        const auto actual = Parse<double>(c.text, FloatDefault, Invariant());
        ASSERT_TRUE(actual.has_value()) << Show(c.text);
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(*actual));
        } else {
            EXPECT_EQ(*actual, c.expected);
        }
    }
    for (const std::u16string_view bad : {u"Inf", u"NaN1", u"- Infinity", u"--Infinity", u"Infinity-"}) {
        EXPECT_FALSE(Parse<double>(bad, FloatDefault, Invariant()).has_value()) << Show(bad);
    }
    // White space only where the style allows it.
    EXPECT_FALSE(Parse<double>(u" NaN", NumberStyles::None, Invariant()).has_value());

    // The culture's own symbols, and the invariant ones beside them.
    NumberFormatInfo info;
    info.NaNSymbol = u"非数値";
    info.PositiveInfinitySymbol = u"+∞";
    info.NegativeInfinitySymbol = u"-∞";
    const CultureInfo culture(u"xx", info);
    EXPECT_TRUE(std::isnan(Parse<double>(u"非数値", FloatDefault, culture).value_or(0.0)));
    EXPECT_EQ(Parse<double>(u"-∞", FloatDefault, culture), -inf);
    EXPECT_EQ(Parse<double>(u"-+∞", FloatDefault, culture), -inf);
    EXPECT_EQ(Parse<double>(u"-Infinity", FloatDefault, culture), -inf);
    EXPECT_EQ(Parse<float>(u"+∞", FloatDefault, culture), std::numeric_limits<float>::infinity());
}

TEST(NumberParseTest, FloatTexts) {
    struct Case {
        std::u16string_view text;
        std::optional<float> expected;
    };
    const Case cases[] = {
        {u"0.1", 0.1f},
        {u"-1.5", -1.5f},
        {u"3.4028235e38", std::numeric_limits<float>::max()},
        {u"1.4e-45", std::numeric_limits<float>::denorm_min()},
        {u"16777217", 16777216.0f},
        {u"3.5e38", std::nullopt},
        {u"1e39", std::nullopt},
        {u"1e-50", 0.0f},
        {u"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parse<float>(c.text, FloatDefault, Invariant()), c.expected) << Show(c.text);
    }
}

struct IntegerCase {
    std::u16string_view text;
    NumberStyles style;
    std::optional<std::int64_t> expected;
};

TEST(NumberParseTest, Int32Texts) {
    const IntegerCase cases[] = {
        {u"0", NumberStyles::Integer, 0},
        {u" -42 ", NumberStyles::Integer, -42},
        {u"+7", NumberStyles::Integer, 7},
        {u"-0", NumberStyles::Integer, 0},
        {u"00000000000000000000000000042", NumberStyles::Integer, 42},
        {u"2147483647", NumberStyles::Integer, 2147483647},
        {u"-2147483648", NumberStyles::Integer, -2147483648LL},
        {u"2147483648", NumberStyles::Integer, std::nullopt},
        {u"-2147483649", NumberStyles::Integer, std::nullopt},
        {u"99999999999999999999999", NumberStyles::Integer, std::nullopt},
        {u"42.0", NumberStyles::Integer, std::nullopt},
        {u"1,000", NumberStyles::Integer, std::nullopt},
        {u"", NumberStyles::Integer, std::nullopt},
        {u"+", NumberStyles::Integer, std::nullopt},
        {u"4 2", NumberStyles::Integer, std::nullopt},
        // A decimal point followed only by zeros is a whole number.
        {u"42.000", NumberStyles::Number, 42},
        {u"-1,234.0-", NumberStyles::Number, std::nullopt},
        {u"1,234.0-", NumberStyles::Number, -1234},
        {u"42.5", NumberStyles::Number, std::nullopt},
        {u"0.5", NumberStyles::Number, std::nullopt},
        {u"1.5e1", NumberStyles::Float, 15},
        {u"1e9", NumberStyles::Float, 1000000000},
        {u"1e10", NumberStyles::Float, std::nullopt},
        {u"1e-1", NumberStyles::Float, std::nullopt},
        {u"(12)", NumberStyles::Currency, -12},
        // Hexadecimal: the bit pattern of the type, no sign and no prefix.
        {u"FFFFFFFF", NumberStyles::HexNumber, -1},
        {u" 7fffffff ", NumberStyles::HexNumber, 2147483647},
        {u"80000000", NumberStyles::HexNumber, -2147483648LL},
        {u"0000000000ff", NumberStyles::HexNumber, 255},
        {u"100000000", NumberStyles::HexNumber, std::nullopt},
        {u"-FF", NumberStyles::HexNumber, std::nullopt},
        {u"0xFF", NumberStyles::HexNumber, std::nullopt},
        {u"FG", NumberStyles::HexNumber, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto actual = Parse<std::int32_t>(c.text, c.style, Invariant());
        ASSERT_EQ(actual.has_value(), c.expected.has_value()) << Show(c.text);
        if (actual) {
            EXPECT_EQ(*actual, *c.expected) << Show(c.text);
        }
    }
}

TEST(NumberParseTest, WideAndUnsignedIntegerLimits) {
    using L64 = std::numeric_limits<std::int64_t>;
    using U64 = std::numeric_limits<std::uint64_t>;
    const auto integer = NumberStyles::Integer;
    EXPECT_EQ(Parse<std::int64_t>(u"9223372036854775807", integer, Invariant()), L64::max());
    EXPECT_EQ(Parse<std::int64_t>(u"-9223372036854775808", integer, Invariant()), L64::min());
    EXPECT_EQ(Parse<std::int64_t>(u"9223372036854775808", integer, Invariant()), std::nullopt);
    EXPECT_EQ(Parse<std::int64_t>(u"8000000000000000", NumberStyles::HexNumber, Invariant()), L64::min());
    EXPECT_EQ(Parse<std::uint64_t>(u"18446744073709551615", integer, Invariant()), U64::max());
    EXPECT_EQ(Parse<std::uint64_t>(u"18446744073709551616", integer, Invariant()), std::nullopt);
    EXPECT_EQ(Parse<std::uint64_t>(u"99999999999999999999", integer, Invariant()), std::nullopt);
    EXPECT_EQ(Parse<std::uint64_t>(u"FFFFFFFFFFFFFFFF", NumberStyles::HexNumber, Invariant()), U64::max());
    EXPECT_EQ(Parse<std::uint64_t>(u"10000000000000000", NumberStyles::HexNumber, Invariant()), std::nullopt);
    EXPECT_EQ(Parse<std::uint32_t>(u"4294967295", integer, Invariant()), 4294967295U);
    EXPECT_EQ(Parse<std::uint32_t>(u"4294967296", integer, Invariant()), std::nullopt);
    EXPECT_EQ(Parse<std::uint32_t>(u"-1", integer, Invariant()), std::nullopt);
    EXPECT_EQ(Parse<std::uint32_t>(u"-0", integer, Invariant()), 0U);
    EXPECT_EQ(Parse<std::uint32_t>(u"ffffffff", NumberStyles::HexNumber, Invariant()), 4294967295U);
}

TEST(NumberParseTest, NarrowIntegerLimits) {
    const auto integer = NumberStyles::Integer;
    const auto hex = NumberStyles::HexNumber;
    EXPECT_EQ(Parse<std::int8_t>(u"127", integer, Invariant()), std::int8_t{127});
    EXPECT_EQ(Parse<std::int8_t>(u"-128", integer, Invariant()), std::int8_t{-128});
    EXPECT_EQ(Parse<std::int8_t>(u"128", integer, Invariant()), std::nullopt);
    EXPECT_EQ(Parse<std::int8_t>(u"FF", hex, Invariant()), std::int8_t{-1});
    EXPECT_EQ(Parse<std::int8_t>(u"100", hex, Invariant()), std::nullopt);
    EXPECT_EQ(Parse<std::uint8_t>(u"255", integer, Invariant()), std::uint8_t{255});
    EXPECT_EQ(Parse<std::uint8_t>(u"256", integer, Invariant()), std::nullopt);
    EXPECT_EQ(Parse<std::uint8_t>(u"-1", integer, Invariant()), std::nullopt);
    EXPECT_EQ(Parse<std::int16_t>(u"-32768", integer, Invariant()), std::int16_t{-32768});
    EXPECT_EQ(Parse<std::int16_t>(u"32768", integer, Invariant()), std::nullopt);
    EXPECT_EQ(Parse<std::int16_t>(u"8000", hex, Invariant()), std::int16_t{-32768});
    EXPECT_EQ(Parse<std::uint16_t>(u"65535", integer, Invariant()), std::uint16_t{65535});
    EXPECT_EQ(Parse<std::uint16_t>(u"ffff", hex, Invariant()), std::uint16_t{65535});
    EXPECT_EQ(Parse<std::uint16_t>(u"65536", integer, Invariant()), std::nullopt);
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    EXPECT_TRUE(TryParse(u" -5 ", i8) && TryParse(u"5", u8) && TryParse(u"-5", i16) && TryParse(u"5", u16));
    EXPECT_EQ(i8 + u8 + i16 + u16, 0);
}

struct DecimalCase {
    std::u16string_view text;
    NumberStyles style;
    std::u16string_view expected; // the invariant general text; empty for failure
};

TEST(NumberParseTest, DecimalTexts) {
    const auto number = NumberStyles::Number;
    const auto floating = NumberStyles::Float;
    const DecimalCase cases[] = {
        // The text's scale is kept, trailing zeros included.
        {u"1.50", number, u"1.50"},
        {u" -1,234.5 ", number, u"-1234.5"},
        {u"1.5-", number, u"-1.5"},
        {u"0.00", number, u"0.00"},
        {u"-0", number, u"0"},
        {u"000123.4500", number, u"123.4500"},
        {u".5", number, u"0.5"},
        {u"12", NumberStyles::None, u"12"},
        {u"79228162514264337593543950335", number, u"79228162514264337593543950335"},
        {u"-79228162514264337593543950335", number, u"-79228162514264337593543950335"},
        // Digits beyond what fits round to the nearest, ties to even.
        {u"79228162514264337593543950334.5", number, u"79228162514264337593543950334"},
        {u"7922816251426433759354395033.46", number, u"7922816251426433759354395033.5"},
        {u"7922816251426433759354395033.56", number, u"7922816251426433759354395034"},
        {u"0.12345678901234567890123456785", number, u"0.1234567890123456789012345678"},
        {u"0.12345678901234567890123456775", number, u"0.1234567890123456789012345678"},
        {u"0.123456789012345678901234567850000000001", number, u"0.1234567890123456789012345679"},
        {u"1.0000000000000000000000000000000000", number, u"1.0000000000000000000000000000"},
        {u"0.00000000000000000000000000001", number, u"0.0000000000000000000000000000"},
        {u"0.00000000000000000000000000006", number, u"0.0000000000000000000000000001"},
        {u"0.00000000000000000000000000005", number, u"0.0000000000000000000000000000"},
        // Exponents where the style allows them.
        {u"1e3", floating, u"1000"},
        {u"1.5e-3", floating, u"0.0015"},
        {u"150e-2", floating, u"1.50"},
        {u"0e-5", floating, u"0.00000"},
        {u"0.0e2", floating, u"0"},
        {u"1e28", floating, u"10000000000000000000000000000"},
        {u"1e-28", floating, u"0.0000000000000000000000000001"},
        {u"1e-300", floating, u"0.0000000000000000000000000000"},
        {u"(1.5)", NumberStyles::Currency, u"-1.5"},
        {u"\u00A41,234.50", NumberStyles::Currency, u"1234.50"},
        // Failures: not a number of the style, or too large.
        {u"79228162514264337593543950336", number, u""},
        {u"79228162514264337593543950335.5", number, u""},
        {u"1e29", floating, u""},
        {u"1e99999", floating, u""},
        {u"1e3", number, u""},
        {u"1,000", floating, u""},
        {u"NaN", floating, u""},
        {u"Infinity", NumberStyles::Any, u""},
        {u"", number, u""},
        {u"1.2.3", number, u""},
        {u"- 1", number, u""},
    };
    for (const auto& c : cases) {
        System::Decimal result = System::Decimal(42);
        const bool ok = TryParse(c.text, c.style, Invariant(), result);
        ASSERT_EQ(ok, !c.expected.empty()) << Show(c.text);
        if (ok) {
            EXPECT_EQ(result.ToString(Invariant()), c.expected) << Show(c.text);
        } else {
            EXPECT_EQ(System::Decimal::GetBits(result), System::Decimal::GetBits(System::Decimal(42)));
        }
    }

    // Without a culture: Number styles in the current culture.
    const OstrelTest::CurrentCultureGuard guard(OstrelTest::CommaCulture());
    System::Decimal d;
    ASSERT_TRUE(TryParse(u"\u22121.234,50", d));
    EXPECT_EQ(d.ToString(Invariant()), u"-1234.50");
    EXPECT_FALSE(TryParse(u"1e5", d));
}

TEST(NumberParseTest, RoundTripOfRandomDecimalsThroughTheirText) {
    std::mt19937_64 random(20240613);
    const CultureInfo comma = OstrelTest::CommaCulture();
    for (int k = 0; k < 5000; ++k) {
        const auto bits = random();
        const auto scale = static_cast<std::uint8_t>(random() % 29);
        const System::Decimal d(static_cast<std::int32_t>(bits), static_cast<std::int32_t>(bits >> 32),
                                static_cast<std::int32_t>(random() >> (random() % 64)), (bits & 1) != 0,
                                scale);
        for (const CultureInfo* culture : {&Invariant(), &comma}) {
            System::Decimal back;
            ASSERT_TRUE(TryParse(d.ToString(*culture), NumberStyles::Number, *culture, back));
            ASSERT_EQ(back, d);
            ASSERT_EQ(back.Scale(), d.Scale()); // the general text keeps the scale
        }
    }
}

TEST(NumberParseTest, BadStylesRaiseArgumentException) {
    double d = 0;
    std::int32_t i = 0;
    System::Decimal m;
    EXPECT_THROW((void)TryParse(u"1", NumberStyles::HexNumber, Invariant(), m), System::ArgumentException);
    EXPECT_THROW((void)TryParse(u"1", static_cast<NumberStyles>(0x800), Invariant(), m),
                 System::ArgumentException);
    const auto hexAndSign = NumberStyles::HexNumber | NumberStyles::AllowLeadingSign;
    const auto undefined = static_cast<NumberStyles>(0x400);
    EXPECT_THROW((void)TryParse(u"1", NumberStyles::HexNumber, Invariant(), d), System::ArgumentException);
    EXPECT_THROW((void)TryParse(u"1", undefined, Invariant(), d), System::ArgumentException);
    EXPECT_THROW((void)TryParse(u"1", hexAndSign, Invariant(), i), System::ArgumentException);
    EXPECT_THROW((void)TryParse(u"1", undefined, Invariant(), i), System::ArgumentException);
}

TEST(NumberParseTest, CultureSeparatorsAndSignsAreUsed) {
    const CultureInfo comma = OstrelTest::CommaCulture();
    EXPECT_EQ(Parse<double>(u"1.234,5", FloatDefault, comma), 1234.5);
    EXPECT_EQ(Parse<double>(u"\u22121,5", FloatDefault, comma), -1.5);
    EXPECT_EQ(Parse<double>(u"1,5e\u22122", FloatDefault, comma), 0.015);
    // "." is the group separator here: "1.5" reads as 15, as .NET reads it.
    EXPECT_EQ(Parse<double>(u"1.5", FloatDefault, comma), 15.0);
    EXPECT_EQ(Parse<double>(u"-1,5", FloatDefault, comma), std::nullopt);
    EXPECT_EQ(Parse<std::int32_t>(u"1.234", NumberStyles::Number, comma), 1234);

    // A no-break space group separator also accepts a plain space.
    NumberFormatInfo info;
    info.NumberGroupSeparator = std::u16string(u"\u00A0");
    info.NumberDecimalSeparator = std::u16string(u",");
    const CultureInfo spaced(u"xx", info);
    EXPECT_EQ(Parse<double>(u"1 234,5", FloatDefault, spaced), 1234.5);
    EXPECT_EQ(Parse<double>(u"1\u00A0234,5", FloatDefault, spaced), 1234.5);

    // The Japanese currency symbol with the currency styles.
    EXPECT_EQ(Parse<double>(u"\u00A51,234", NumberStyles::Currency, CultureInfo::Japanese()), 1234.0);

    // Without a culture the current one applies.
    const OstrelTest::CurrentCultureGuard guard(comma);
    double d = 0;
    ASSERT_TRUE(TryParse(u"2,5", d));
    EXPECT_EQ(d, 2.5);
    float f = 0;
    ASSERT_TRUE(TryParse(u"\u22120,25", f));
    EXPECT_EQ(f, -0.25f);
    std::int32_t i = 0;
    EXPECT_FALSE(TryParse(u"1.000", i)); // Integer style has no group separators
    ASSERT_TRUE(TryParse(u"\u22121000", i));
    EXPECT_EQ(i, -1000);
    std::int64_t l = 0;
    std::uint32_t u = 0;
    std::uint64_t ul = 0;
    EXPECT_TRUE(TryParse(u" 12 ", l) && TryParse(u"12", u) && TryParse(u"12", ul));
    EXPECT_EQ(l + u + ul, 36U);
}

TEST(NumberParseTest, HugeInputsAreReadInOnePass) {
    const std::size_t n = 1000000;
    std::u16string ones = u"1.";
    ones.append(n, u'1');
    EXPECT_NEAR(Parse<double>(ones, FloatDefault, Invariant()).value_or(0.0), 10.0 / 9.0, 1e-15);

    std::u16string tiny = u"0.";
    tiny.append(n, u'0');
    tiny += u"1";
    EXPECT_EQ(Parse<double>(tiny, FloatDefault, Invariant()), 0.0);

    std::u16string huge = u"1";
    huge.append(n, u'0');
    EXPECT_EQ(Parse<double>(huge, FloatDefault, Invariant()), std::nullopt);
    EXPECT_EQ(Parse<std::int64_t>(huge, NumberStyles::Integer, Invariant()), std::nullopt);

    std::u16string zeros(n, u'0');
    zeros += u"7";
    EXPECT_EQ(Parse<std::int32_t>(zeros, NumberStyles::Integer, Invariant()), 7);

    std::u16string groups;
    for (std::size_t k = 0; k < n / 2; ++k) {
        groups += u"1,";
    }
    EXPECT_EQ(Parse<std::int32_t>(groups, NumberStyles::Number, Invariant()), std::nullopt);

    std::u16string exponent = u"1e";
    exponent.append(n, u'9');
    EXPECT_EQ(Parse<double>(exponent, FloatDefault, Invariant()), std::nullopt);
}

TEST(NumberParseTest, RoundTripOfRandomValuesThroughR) {
    std::mt19937_64 random(20240611);
    const CultureInfo comma = OstrelTest::CommaCulture();
    int checked = 0;
    for (int k = 0; k < 20000; ++k) {
        const auto bits = random();
        const double d = std::bit_cast<double>(bits);
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits >> 32));
        for (const CultureInfo* culture : {&Invariant(), &comma}) {
            if (std::isfinite(d)) {
                double back = 0;
                ASSERT_TRUE(TryParse(System::ToString(d, u"R", *culture), FloatDefault, *culture, back));
                ASSERT_EQ(std::bit_cast<std::uint64_t>(back), bits);
                ASSERT_TRUE(TryParse(System::ToString(d, u"G17", *culture), FloatDefault, *culture, back));
                ASSERT_EQ(back, d);
                ++checked;
            }
            if (std::isfinite(f)) {
                float back = 0;
                ASSERT_TRUE(TryParse(System::ToString(f, u"R", *culture), FloatDefault, *culture, back));
                ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(f));
                ASSERT_TRUE(TryParse(System::ToString(f, u"G9", *culture), FloatDefault, *culture, back));
                ASSERT_EQ(back, f);
            }
        }
    }
    EXPECT_GT(checked, 30000);
}

} // namespace
