#include "ostrel/text/StringConvertValues.h"

#include "ostrel/platform/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace SC = Ostrel::Math::StringConvert;

TEST(StringConvertValuesScalars, BooleanWordsInAnyCase) {
    struct Case {
        std::u16string_view text;
        bool expected;
    };
    const Case cases[] = {
        {u"True", true}, {u" tRuE\t", true}, {u"FALSE", false}, {u"1", false},         {u"yes", false},
        {u"", false},    {u"Truex", false},  {u"T rue", false}, {u"\u3000true", true}, // an ideographic space
                                                                                       // is white space too
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SC::ToBoolean(c.text), c.expected) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(StringConvertValuesScalars, DecimalIntegersOfTheCurrentCulture) {
    EXPECT_EQ(SC::ToInt32(u"12a"), 0);
    EXPECT_EQ(SC::ToInt32(u" 12 "), 12);
    EXPECT_EQ(SC::ToInt32(u"0x1F"), 0);
    EXPECT_EQ(SC::ToInt32(u"-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(SC::ToInt32(u"2147483648"), 0); // overflow gives the neutral value
    EXPECT_EQ(SC::ToInt32(u"1,000"), 0);      // no thousands separators in integers
    EXPECT_EQ(SC::ToInt32(u""), 0);
    EXPECT_EQ(SC::ToByte(u"255"), 255);
    EXPECT_EQ(SC::ToByte(u"256"), 0);
    EXPECT_EQ(SC::ToByte(u"-1"), 0);
    EXPECT_EQ(SC::ToSByte(u"-128"), -128);
    EXPECT_EQ(SC::ToSByte(u"128"), 0);
    EXPECT_EQ(SC::ToInt16(u"+32767"), 32767);
    EXPECT_EQ(SC::ToUInt16(u"65536"), 0);
    EXPECT_EQ(SC::ToUInt32(u"4294967295"), 4294967295U);
    EXPECT_EQ(SC::ToInt64(u"-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(SC::ToUInt64(u"18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(SC::ToUInt64(u"18446744073709551616"), 0U);
}

TEST(StringConvertValuesScalars, HexDigitsOnly) {
    EXPECT_EQ(SC::ToInt32Hex(u"1F"), 31);
    EXPECT_EQ(SC::ToInt32Hex(u" ff "), 255);
    EXPECT_EQ(SC::ToInt32Hex(u"0x1F"), 0);
    EXPECT_EQ(SC::ToInt32Hex(u"-1F"), 0);
    EXPECT_EQ(SC::ToInt32Hex(u"FFFFFFFF"), -1); // two's complement at the type's width
    EXPECT_EQ(SC::ToInt16Hex(u"8000"), std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(SC::ToInt16Hex(u"10000"), 0);
    EXPECT_EQ(SC::ToUInt16Hex(u"FFFF"), 0xFFFF);
    EXPECT_EQ(SC::ToUInt32Hex(u"DEADBEEF"), 0xDEADBEEFU);
    EXPECT_EQ(SC::ToInt64Hex(u"FFFFFFFFFFFFFFFF"), -1);
    EXPECT_EQ(SC::ToUInt64Hex(u"10000000000000000"), 0U);
    EXPECT_EQ(SC::ToUInt64Hex(u""), 0U);
}

TEST(StringConvertValuesScalars, CharOfExactlyOneCodeUnit) {
    EXPECT_EQ(SC::ToChar(u"A"), u'A');
    EXPECT_EQ(SC::ToChar(u"あ"), u'あ');
    EXPECT_EQ(SC::ToChar(u"\xD83D"), u'\xD83D'); // a lone surrogate is one code unit
    EXPECT_EQ(SC::ToChar(u"AB"), u'\0');
    EXPECT_EQ(SC::ToChar(u"😀"), u'\0'); // two code units
    EXPECT_EQ(SC::ToChar(u""), u'\0');
}

TEST(StringConvertValuesScalars, FloatingPointOfTheCurrentCulture) {
    EXPECT_EQ(SC::ToDouble(u" -1,234.5e1 "), -12345.0);
    EXPECT_EQ(SC::ToDouble(u"1.5x"), 0.0);
    EXPECT_EQ(SC::ToDouble(u"1e400"), 0.0); // overflow gives the neutral value
    EXPECT_EQ(SC::ToDouble(u""), 0.0);
    EXPECT_EQ(SC::ToSingle(u"0.1"), 0.1f);
    EXPECT_EQ(SC::ToSingle(u"1e39"), 0.0f);
    EXPECT_EQ(SC::ToDecimal(u"-1,234.50"), System::Decimal(-123450) / System::Decimal(100));
    EXPECT_EQ(System::Decimal::GetBits(SC::ToDecimal(u"1.50"))[3] >> 16 & 0xFF, 2); // the text's scale
    EXPECT_EQ(SC::ToDecimal(u"1e3"), System::Decimal());                            // no exponent in decimals
}

TEST(StringConvertValuesScalars, PositiveAndFacilitySizes) {
    struct Case {
        std::u16string_view text;
        double positive;
        double facility;
    };
    const Case cases[] = {
        {u"-5", 0.0, 0.0},  {u"12.5", 12.5, 12.5}, {u"サイズ未定", 0.0, 0.0},
        {u"abc", 0.0, 0.0}, {u"", 0.0, 0.0},       {u" 300 ", 300.0, 300.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SC::ToDoublePositive(c.text), c.positive);
        EXPECT_EQ(SC::ToDoubleFacilitySize(c.text), c.facility);
    }
}
