#include "ostrel/platform/Decimal.h"

#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/MidpointRounding.h"
#include "ostrel/platform/globalization/CultureInfo.h"
#include "ostrel/platform/globalization/NumberStyles.h"

#include "platform/TestCultures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using System::Decimal;
using System::MidpointRounding;
using System::Globalization::CultureInfo;
using System::Globalization::NumberStyles;

const CultureInfo& Invariant() {
    return CultureInfo::InvariantCulture();
}

Decimal Dec(std::u16string_view text) {
    return Decimal::Parse(text, NumberStyles::Number, Invariant());
}

// The invariant general text: digits, sign and scale at once.
std::u16string Text(Decimal d) {
    return d.ToString(Invariant());
}

constexpr std::int32_t SignBit = std::numeric_limits<std::int32_t>::min();

TEST(DecimalTest, LayoutIsThatOfDotNet) {
    static_assert(sizeof(Decimal) == 16 && std::is_trivially_copyable_v<Decimal>);
    // flags, high, low, middle 32 bits.
    const Decimal d(0x11111111, 0x22222222, 0x33333333, true, 5);
    const auto words = std::bit_cast<std::array<std::uint32_t, 4>>(d);
    EXPECT_EQ(words, (std::array<std::uint32_t, 4>{0x80050000U, 0x33333333U, 0x11111111U, 0x22222222U}));
    EXPECT_EQ(Decimal::GetBits(d), (std::array<std::int32_t, 4>{0x11111111, 0x22222222, 0x33333333,
                                                                static_cast<std::int32_t>(0x80050000U)}));
    EXPECT_EQ(Decimal::GetBits(Dec(u"1.50")), (std::array<std::int32_t, 4>{150, 0, 0, 0x00020000}));
    EXPECT_EQ(Decimal::GetBits(Decimal::MaxValue), (std::array<std::int32_t, 4>{-1, -1, -1, 0}));
    EXPECT_EQ(Dec(u"1.500").Scale(), 3);
    EXPECT_EQ(Decimal(Decimal::GetBits(d)), d);
}

TEST(DecimalTest, ConstructionFromIntegersAndParts) {
    EXPECT_EQ(Text(Decimal(std::numeric_limits<std::int32_t>::min())), u"-2147483648");
    EXPECT_EQ(Text(Decimal(std::numeric_limits<std::int64_t>::min())), u"-9223372036854775808");
    EXPECT_EQ(Text(Decimal(std::numeric_limits<std::uint64_t>::max())), u"18446744073709551615");
    EXPECT_EQ(Text(Decimal(std::int8_t{-128})), u"-128");
    EXPECT_EQ(Text(Decimal(std::uint16_t{65535})), u"65535");
    EXPECT_EQ(Text(Decimal(u'A')), u"65");
    EXPECT_EQ(Text(Decimal()), u"0");
    EXPECT_EQ(Decimal::GetBits(Decimal(-1)), (std::array<std::int32_t, 4>{1, 0, 0, SignBit}));
    EXPECT_EQ(Text(Decimal(12345, 0, 0, false, 2)), u"123.45");
    EXPECT_EQ(Text(Decimal(-1, -1, -1, true, 28)), u"-7.9228162514264337593543950335");
    EXPECT_EQ(Decimal::One, Decimal(1));
    EXPECT_EQ(Decimal::MinusOne, Decimal(-1));
    EXPECT_EQ(Decimal::MinValue, -Decimal::MaxValue);

    try {
        (void)Decimal(1, 0, 0, false, 29);
        ADD_FAILURE() << "no exception";
    } catch (const System::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "scale");
    }
    for (const std::int32_t flags : {0x001D0000, 0x00000001, 0x40000000, 0x7F000000}) {
        EXPECT_THROW((void)Decimal(std::array<std::int32_t, 4>{1, 0, 0, flags}), System::ArgumentException)
            << flags;
    }
    EXPECT_EQ(Text(Decimal(std::array<std::int32_t, 4>{5, 0, 0, SignBit | 0x00010000})), u"-0.5");
}

TEST(DecimalTest, ConstructionFromDoubleKeepsFifteenDigits) {
    struct Case {
        double value;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {0.1, u"0.1"},
        {1.0 / 3.0, u"0.333333333333333"},
        {2.0 / 3.0, u"0.666666666666667"},
        {0.5, u"0.5"},
        {100.0, u"100"},
        {-1234.5678, u"-1234.5678"},
        {1e15, u"1000000000000000"},
        {123456789012345678.0, u"123456789012346000"},
        {1e28, u"10000000000000000000000000000"},
        {7.9e28, u"79000000000000000000000000000"},
        {1e-28, u"0.0000000000000000000000000001"},
        {1.23456789e-20, u"0.0000000000000000000123456789"},
        {4e-29, u"0"},
        {-0.0, u"0"},
        // 2^-22 = 2.384185791015625E-07: a tie at the 15th digit goes to the even digit.
        {0x1p-22, u"0.000000238418579101562"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(Decimal(c.value)), c.expected) << c.value;
    }
    EXPECT_EQ(Decimal::GetBits(Decimal(-0.0))[3], 0); // no sign, no scale
    EXPECT_EQ(Decimal::GetBits(Decimal(-1e-30))[3], 0);
    // 2^96 is past the largest decimal; the double nearest MaxValue is 2^96.
    for (const double bad :
         {0x1p96, 7.922816251426434e28, -1e29, std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW((void)Decimal(bad), System::OverflowException) << bad;
    }
}

TEST(DecimalTest, ConstructionFromFloatKeepsSevenDigits) {
    EXPECT_EQ(Text(Decimal(0.1f)), u"0.1");
    EXPECT_EQ(Text(Decimal(1.0f / 3.0f)), u"0.3333333");
    EXPECT_EQ(Text(Decimal(16777216.0f)), u"16777220");
    EXPECT_EQ(Text(Decimal(-2.5f)), u"-2.5");
    EXPECT_EQ(Text(Decimal(1e-30f)), u"0");
    EXPECT_THROW((void)Decimal(std::numeric_limits<float>::max()), System::OverflowException);
    EXPECT_THROW((void)Decimal(std::numeric_limits<float>::quiet_NaN()), System::OverflowException);
}

TEST(DecimalTest, ConversionsToFloatingAndIntegers) {
    EXPECT_EQ(Decimal::ToDouble(Dec(u"0.1")), 0.1);
    EXPECT_EQ(Decimal::ToDouble(Dec(u"-1234.5678")), -1234.5678);
    EXPECT_EQ(Decimal::ToDouble(Decimal::MaxValue), 7.922816251426434e28);
    EXPECT_EQ(Decimal::ToDouble(Dec(u"1.0000000000000000000000000001")), 1.0);
    EXPECT_TRUE(std::signbit(Decimal::ToDouble(Decimal(0, 0, 0, true, 3))));
    EXPECT_EQ(Decimal::ToSingle(Dec(u"0.1")), 0.1f);
    EXPECT_EQ(static_cast<double>(Dec(u"2.5")), 2.5);
    EXPECT_EQ(static_cast<float>(Dec(u"-2.5")), -2.5f);

    EXPECT_EQ(Decimal::ToInt32(Dec(u"123.99")), 123);
    EXPECT_EQ(Decimal::ToInt32(Dec(u"-123.99")), -123);
    EXPECT_EQ(Decimal::ToInt32(Dec(u"2147483647.9")), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Decimal::ToInt32(Dec(u"-2147483648.9")), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Decimal::ToInt64(Dec(u"-9223372036854775808")), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Decimal::ToUInt64(Dec(u"18446744073709551615.9")), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(Decimal::ToUInt32(Dec(u"-0.5")), 0U);
    EXPECT_EQ(Decimal::ToByte(Dec(u"255.5")), 255);
    EXPECT_EQ(Decimal::ToSByte(Dec(u"-128")), -128);
    EXPECT_EQ(Decimal::ToInt16(Dec(u"-32768")), -32768);
    EXPECT_EQ(Decimal::ToUInt16(Dec(u"65535")), 65535);
    EXPECT_EQ(static_cast<int>(Dec(u"-7.5")), -7);
    EXPECT_EQ(static_cast<long long>(Dec(u"1000000000000000000.5")), 1000000000000000000LL);

    EXPECT_THROW((void)Decimal::ToInt32(Dec(u"2147483648")), System::OverflowException);
    EXPECT_THROW((void)Decimal::ToInt32(Dec(u"-2147483649")), System::OverflowException);
    EXPECT_THROW((void)Decimal::ToInt64(Decimal::MaxValue), System::OverflowException);
    EXPECT_THROW((void)Decimal::ToUInt64(Dec(u"18446744073709551616")), System::OverflowException);
    EXPECT_THROW((void)Decimal::ToUInt32(Dec(u"-1")), System::OverflowException);
    EXPECT_THROW((void)Decimal::ToByte(Dec(u"256")), System::OverflowException);
    EXPECT_THROW((void)Decimal::ToSByte(Dec(u"128")), System::OverflowException);
    EXPECT_THROW((void)Decimal::ToInt16(Dec(u"32768")), System::OverflowException);
    EXPECT_THROW((void)Decimal::ToUInt16(Dec(u"-1")), System::OverflowException);
    try {
        (void)Decimal::ToInt32(Dec(u"10000000000"));
        ADD_FAILURE() << "no exception";
    } catch (const System::OverflowException& e) {
        EXPECT_EQ(std::string(e.what()), "Value was either too large or too small for an Int32.");
    }
}

struct ArithmeticCase {
    std::u16string_view a;
    char op;
    std::u16string_view b;
    std::u16string_view expected; // empty: OverflowException
};

Decimal Apply(Decimal a, char op, Decimal b) {
    switch (op) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    case '/':
        return a / b;
    default:
        return a % b;
    }
}

TEST(DecimalTest, ArithmeticKeepsScalesAndRoundsToEven) {
    const std::u16string_view max = u"79228162514264337593543950335";
    const ArithmeticCase cases[] = {
        // Sums keep the larger scale; results too long lose decimals, ties to even.
        {u"1.1", '+', u"2.20", u"3.30"},
        {u"1", '+', u"0.00", u"1.00"},
        {u"-1.5", '+', u"1.5", u"0.0"},
        {u"0.1", '+', u"0.2", u"0.3"},
        {u"1", '+', u"0.0000000000000000000000000001", u"1.0000000000000000000000000001"},
        {u"10", '+', u"0.0000000000000000000000000001", u"10.000000000000000000000000000"},
        {u"10", '+', u"0.0000000000000000000000000005", u"10.000000000000000000000000000"},
        {u"10", '+', u"0.0000000000000000000000000015", u"10.000000000000000000000000002"},
        {max, '+', u"0.4", max},
        {u"79228162514264337593543950334", '+', u"0.5", u"79228162514264337593543950334"},
        {u"79228162514264337593543950333", '+', u"0.5", u"79228162514264337593543950334"},
        {max, '+', u"0.5", u""},
        {max, '+', u"1", u""},
        {u"5", '-', u"7.25", u"-2.25"},
        {u"1.00", '-', u"1", u"0.00"},
        {u"-79228162514264337593543950335", '-', u"1", u""},
        // Products add the scales.
        {u"1.0", '*', u"1.00", u"1.000"},
        {u"-2.5", '*', u"4", u"-10.0"},
        {u"0.1", '*', u"0.1", u"0.01"},
        {u"0.00000000000001", '*', u"0.000000000000015", u"0.0000000000000000000000000002"},
        {u"0.000000000000025", '*', u"0.00000000000001", u"0.0000000000000000000000000002"},
        {u"0.0000000000000001", '*', u"0.0000000000000001", u"0.0000000000000000000000000000"},
        {u"3", '*', u"0.3333333333333333333333333333", u"0.9999999999999999999999999999"},
        {u"1.2345678901234567890123456789", '*', u"1.1", u"1.3580246791358024679135802468"},
        {max, '*', u"0.1", u"7922816251426433759354395033.5"},
        {max, '*', u"2", u""},
        {u"-1", '*', u"0", u"0"},
        // Quotients: exact ones keep the operands' scale, others as many digits as fit.
        {u"1", '/', u"3", u"0.3333333333333333333333333333"},
        {u"2", '/', u"3", u"0.6666666666666666666666666667"},
        {u"10", '/', u"3", u"3.3333333333333333333333333333"},
        {u"100", '/', u"3", u"33.333333333333333333333333333"},
        {u"1", '/', u"7", u"0.1428571428571428571428571429"},
        {u"1", '/', u"4", u"0.25"},
        {u"1.0", '/', u"8", u"0.125"},
        {u"6.0", '/', u"3", u"2.0"},
        {u"6", '/', u"3.0", u"2"},
        {u"1.00", '/', u"1", u"1.00"},
        {u"1", '/', u"0.25", u"4"},
        {u"100", '/', u"0.01", u"10000"},
        {u"7", '/', u"-2", u"-3.5"},
        {u"0.00", '/', u"5", u"0.00"},
        {u"1", '/', max, u"0"},
        {max, '/', u"1", max},
        {max, '/', u"0.5", u""},
        {u"1", '/', u"0.0000000000000000000000000001", u"10000000000000000000000000000"},
        // Remainders: exact, the dividend's sign, the larger scale.
        {u"5.5", '%', u"2", u"1.5"},
        {u"-5.5", '%', u"2", u"-1.5"},
        {u"5.5", '%', u"-2", u"1.5"},
        {u"5", '%', u"2.0", u"1.0"},
        {u"4", '%', u"2", u"0"},
        {u"-4", '%', u"2", u"0"},
        {u"7.9", '%', u"0.3", u"0.1"},
        {max, '%', u"2", u"1"},
        {u"1", '%', max, u"1"},
    };
    for (const auto& c : cases) {
        const std::string what = testing::PrintToString(std::u16string(c.a)) + " " + c.op + " " +
                                 testing::PrintToString(std::u16string(c.b));
        if (c.expected.empty()) {
            EXPECT_THROW((void)Apply(Dec(c.a), c.op, Dec(c.b)), System::OverflowException) << what;
        } else {
            EXPECT_EQ(Text(Apply(Dec(c.a), c.op, Dec(c.b))), c.expected) << what;
        }
    }
    // A zero result has no sign.
    EXPECT_EQ(Decimal::GetBits(Dec(u"-1.5") + Dec(u"1.5"))[3], 0x00010000);
    EXPECT_EQ(Decimal::GetBits(Dec(u"-4") % Dec(u"2"))[3], 0);

    EXPECT_THROW((void)(Decimal(1) / Decimal()), System::DivideByZeroException);
    EXPECT_THROW((void)(Decimal(1) % Dec(u"0.00")), System::DivideByZeroException);
}

TEST(DecimalTest, ArithmeticIdentitiesOnRandomValues) {
    // Values of at most 12 digits and 6 decimals: sums, products and the
    // remainder identity are exact, so they must hold to the last digit.
    std::mt19937_64 random(20240612);
    std::uniform_int_distribution<std::int64_t> mantissa(-999999999999, 999999999999);
    std::uniform_int_distribution<int> scale(0, 6);
    for (int k = 0; k < 2000; ++k) {
        const std::int64_t ma = mantissa(random);
        const std::int64_t mb = mantissa(random);
        const auto sa = static_cast<std::uint8_t>(scale(random));
        const auto sb = static_cast<std::uint8_t>(scale(random));
        const auto make = [](std::int64_t m, std::uint8_t s) {
            const auto magnitude = static_cast<std::uint64_t>(m < 0 ? -m : m);
            return Decimal(static_cast<std::int32_t>(magnitude), static_cast<std::int32_t>(magnitude >> 32),
                           0, m < 0, s);
        };
        const Decimal a = make(ma, sa);
        const Decimal b = make(mb, sb);
        ASSERT_EQ(a + b - b, a);
        ASSERT_EQ((a + b).Scale(), std::max(sa, sb));
        ASSERT_EQ((a * b).Scale(), sa + sb);
        if (b != Decimal()) {
            ASSERT_EQ(a * b / b, a);
            ASSERT_EQ(Decimal::Truncate(a / b) * b + a % b, a)
                << testing::PrintToString(Text(a)) << " % " << testing::PrintToString(Text(b));
        }
        ASSERT_EQ(a < b, static_cast<long double>(ma) / std::pow(10.0L, sa) <
                             static_cast<long double>(mb) / std::pow(10.0L, sb));
    }
}

TEST(DecimalTest, Rounding) {
    struct Case {
        std::u16string_view value;
        int decimals;
        MidpointRounding mode;
        std::u16string_view expected;
    };
    const auto even = MidpointRounding::ToEven;
    const auto away = MidpointRounding::AwayFromZero;
    const Case cases[] = {
        {u"2.5", 0, even, u"2"},
        {u"3.5", 0, even, u"4"},
        {u"-2.5", 0, even, u"-2"},
        {u"2.5", 0, away, u"3"},
        {u"-2.5", 0, away, u"-3"},
        {u"2.51", 0, even, u"3"},
        {u"2.50000000000000000000000001", 0, even, u"3"},
        {u"1.2345", 2, even, u"1.23"},
        {u"1.235", 2, even, u"1.24"},
        {u"1.245", 2, even, u"1.24"},
        {u"1.245", 2, away, u"1.25"},
        {u"1.2000", 2, even, u"1.20"},
        {u"1.2", 5, even, u"1.2"},
        {u"-1.2351", 2, even, u"-1.24"},
        {u"9.99", 1, even, u"10.0"},
        {u"7.9228162514264337593543950335", 0, even, u"8"},
        {u"-1.29", 1, MidpointRounding::ToZero, u"-1.2"},
        {u"1.21", 1, MidpointRounding::ToNegativeInfinity, u"1.2"},
        {u"-1.21", 1, MidpointRounding::ToNegativeInfinity, u"-1.3"},
        {u"1.21", 1, MidpointRounding::ToPositiveInfinity, u"1.3"},
        {u"-1.29", 1, MidpointRounding::ToPositiveInfinity, u"-1.2"},
        {u"1.20", 1, MidpointRounding::ToPositiveInfinity, u"1.2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(Decimal::Round(Dec(c.value), c.decimals, c.mode)), c.expected)
            << testing::PrintToString(std::u16string(c.value)) << " " << c.decimals;
    }
    EXPECT_EQ(Text(Decimal::Round(Dec(u"2.5"))), u"2");
    EXPECT_EQ(Text(Decimal::Round(Dec(u"2.345"), 2)), u"2.34");
    EXPECT_EQ(Text(Decimal::Round(Dec(u"2.5"), MidpointRounding::AwayFromZero)), u"3");
    EXPECT_EQ(Text(Decimal::Truncate(Dec(u"-1.9"))), u"-1");
    EXPECT_EQ(Text(Decimal::Floor(Dec(u"-1.1"))), u"-2");
    EXPECT_EQ(Text(Decimal::Floor(Dec(u"1.9"))), u"1");
    EXPECT_EQ(Text(Decimal::Floor(Dec(u"-0.5"))), u"-1");
    EXPECT_EQ(Text(Decimal::Ceiling(Dec(u"1.1"))), u"2");
    EXPECT_EQ(Text(Decimal::Ceiling(Dec(u"-0.5"))), u"0");
    EXPECT_EQ(Text(Decimal::Truncate(Decimal::MaxValue)), u"79228162514264337593543950335");

    for (const int decimals : {-1, 29, 1000}) {
        try {
            (void)Decimal::Round(Decimal::One, decimals);
            ADD_FAILURE() << decimals;
        } catch (const System::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "decimals");
        }
    }
    try {
        (void)Decimal::Round(Decimal::One, 2, static_cast<MidpointRounding>(7));
        ADD_FAILURE() << "no exception";
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "mode");
    }
}

TEST(DecimalTest, ComparisonIgnoresScaleAndTheSignOfZero) {
    EXPECT_EQ(Dec(u"1.0"), Dec(u"1.00"));
    EXPECT_EQ(Decimal(0, 0, 0, true, 3), Decimal());
    EXPECT_EQ(Dec(u"2"), 2);
    EXPECT_NE(Dec(u"1.5"), Dec(u"1.51"));
    EXPECT_LT(Dec(u"1.5"), Dec(u"1.51"));
    EXPECT_LT(Dec(u"-2"), Dec(u"-1.5"));
    EXPECT_LT(Decimal::MinValue, Decimal::MaxValue);
    EXPECT_GT(Dec(u"0.1"), Dec(u"0.09"));
    EXPECT_GT(Dec(u"0.0000000000000000000000000001"), Decimal(0, 0, 0, true, 0));
    EXPECT_EQ(Dec(u"1.0") <=> Dec(u"1.00"), std::weak_ordering::equivalent);
    EXPECT_EQ(Decimal::Compare(Dec(u"-1"), Dec(u"1")), -1);
    EXPECT_EQ(Decimal::Compare(Dec(u"3.000"), Dec(u"3")), 0);
    EXPECT_EQ(Decimal::Compare(Decimal::MaxValue, Dec(u"7.9228162514264337593543950335")), 1);

    std::vector<Decimal> values{Dec(u"10"), Dec(u"-0.5"), Dec(u"2.25"), Dec(u"0"), Dec(u"-3"), Dec(u"2.2")};
    std::sort(values.begin(), values.end());
    std::u16string joined;
    for (const Decimal& v : values) {
        joined.append(Text(v)).append(u" ");
    }
    EXPECT_EQ(joined, u"-3 -0.5 0 2.2 2.25 10 ");
}

TEST(DecimalTest, OperatorsAndNegation) {
    Decimal d = Dec(u"1.50");
    EXPECT_EQ(Text(-d), u"-1.50");
    EXPECT_EQ(Text(+d), u"1.50");
    EXPECT_EQ(Decimal::GetBits(Decimal::Negate(Decimal()))[3], SignBit);
    d += 1;
    EXPECT_EQ(Text(d), u"2.50");
    d *= 2;
    EXPECT_EQ(Text(d), u"5.00");
    d -= Dec(u"0.5");
    d /= 3;
    EXPECT_EQ(Text(d), u"1.50");
    d %= 1;
    EXPECT_EQ(Text(d), u"0.50");
    EXPECT_EQ(Text(d++), u"0.50");
    EXPECT_EQ(Text(d), u"1.50");
    EXPECT_EQ(Text(--d), u"0.50");
    EXPECT_EQ(Text(1 + Dec(u"0.5")), u"1.5");
}

TEST(DecimalTest, ParseAndToString) {
    EXPECT_EQ(Text(Decimal::Parse(u" -1,234.50 ")), u"-1234.50"); // Number styles, ja-JP
    EXPECT_THROW((void)Decimal::Parse(u"1e5"), System::FormatException);
    EXPECT_THROW((void)Decimal::Parse(u"abc"), System::FormatException);
    EXPECT_THROW((void)Decimal::Parse(u"79228162514264337593543950336"), System::OverflowException);
    EXPECT_EQ(Text(Decimal::Parse(u"1e5", NumberStyles::Float, Invariant())), u"100000");
    EXPECT_THROW((void)Decimal::Parse(u"1", NumberStyles::HexNumber, Invariant()), System::ArgumentException);

    EXPECT_EQ(Dec(u"1.50").ToString(), u"1.50");
    EXPECT_EQ(Dec(u"1234.5").ToString(u"N2"), u"1,234.50");
    const CultureInfo comma = OstrelTest::CommaCulture();
    EXPECT_EQ(Dec(u"-1.5").ToString(comma), u"\u22121,5");
    EXPECT_EQ(Dec(u"1234.5").ToString(u"#,##0.00", comma), u"1.234,50");
    const OstrelTest::CurrentCultureGuard guard(comma);
    EXPECT_EQ(Decimal::Parse(u"1.234,5").ToString(), u"1234,5");
}

} // namespace
