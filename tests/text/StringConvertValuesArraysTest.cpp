#include "ostrel/text/StringConvertValues.h"

#include "ostrel/math/vector/Point.h"
#include "ostrel/platform/DateTime.h"
#include "ostrel/platform/Decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace SC = Ostrel::Math::StringConvert;

TEST(StringConvertValuesArrays, SplitKeepsEmptyPieces) {
    EXPECT_EQ(SC::SplitToInt32(u"1,,3", u','), (std::vector<std::int32_t>{1, 0, 3}));
    EXPECT_EQ(SC::SplitToInt32(u",", u','), (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(SC::SplitToInt32(u"7", u','), (std::vector<std::int32_t>{7}));
    EXPECT_TRUE(SC::SplitToInt32(u"", u',').empty());
    EXPECT_EQ(SC::SplitToDouble(u"1.5;x;-2", u';'), (std::vector<double>{1.5, 0.0, -2.0}));
    EXPECT_EQ(SC::SplitToBoolean(u"true|no|FALSE|True", u'|'), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(SC::SplitToChar(u"a/bc//d", u'/'), (std::vector<char16_t>{u'a', u'\0', u'\0', u'd'}));
    EXPECT_EQ(SC::SplitToByte(u"1 2 300", u' '), (std::vector<std::uint8_t>{1, 2, 0}));
    EXPECT_EQ(SC::SplitToSByte(u"-1 x", u' '), (std::vector<std::int8_t>{-1, 0}));
    EXPECT_EQ(SC::SplitToDecimal(u"1.5:2", u':'),
              (std::vector<System::Decimal>{System::Decimal(15) / 10, 2}));
    const std::vector<System::DateTime> dates = SC::SplitToDateTime(u"2020/01/02;bad", u';');
    ASSERT_EQ(dates.size(), 2U);
    EXPECT_EQ(dates[0], System::DateTime(2020, 1, 2));
    EXPECT_EQ(dates[1], System::DateTime::MinValue);
}

TEST(StringConvertValuesArrays, ArraysSplitAtComma) {
    // A comma inside a number cannot be a group separator here: it cuts the text.
    EXPECT_EQ(SC::ToDoubleArray(u"1,234.5"), (std::vector<double>{1.0, 234.5}));
    EXPECT_EQ(SC::ToInt16Array(u"1,-2"), (std::vector<std::int16_t>{1, -2}));
    EXPECT_EQ(SC::ToInt64Array(u"9223372036854775807"), (std::vector<std::int64_t>{9223372036854775807}));
    EXPECT_EQ(SC::ToUInt16Array(u"1,-1"), (std::vector<std::uint16_t>{1, 0}));
    EXPECT_EQ(SC::ToUInt32Array(u"4294967295,"), (std::vector<std::uint32_t>{4294967295U, 0}));
    EXPECT_EQ(SC::ToUInt64Array(u"5"), (std::vector<std::uint64_t>{5}));
    EXPECT_EQ(SC::ToSingleArray(u"0.5,x"), (std::vector<float>{0.5f, 0.0f}));
    EXPECT_EQ(SC::ToBooleanArray(u"True,x"), (std::vector<bool>{true, false}));
    EXPECT_EQ(SC::ToByteArray(u"1,2"), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(SC::ToCharArray(u"a,b"), (std::vector<char16_t>{u'a', u'b'}));
    EXPECT_EQ(SC::ToInt32Array(u"1,2,3"), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(SC::ToDoubleArray(u"").empty());

    const std::vector<std::u16string> texts = {u"1.5", u"", u"x", u"-3"};
    EXPECT_EQ(SC::ToDoubleArray(std::span<const std::u16string>(texts)),
              (std::vector<double>{1.5, 0, 0, -3}));
    EXPECT_TRUE(SC::ToDoubleArray(std::span<const std::u16string>()).empty());
}

TEST(StringConvertValuesArrays, JoinWritesEachElementsText) {
    const std::vector<double> numbers = {1.5, -2.0, 1e20, 0.1};
    EXPECT_EQ(SC::Join(numbers, u';'), u"1.5;-2;1E+20;0.1");
    EXPECT_EQ(SC::ToString(numbers), u"1.5,-2,1E+20,0.1");
    const std::vector<float> singles = {0.1f};
    EXPECT_EQ(SC::ToString(singles), u"0.1"); // 7 digits for floats
    const std::vector<std::u16string> words = {u"a", u"", u"b"};
    EXPECT_EQ(SC::Join(std::span<const std::u16string>(words), u'|'), u"a||b");
    const std::vector<bool> flags = {true, false};
    EXPECT_EQ(SC::ToString(flags), u"True,False");
    const std::vector<char16_t> chars = {u'x', u'y'};
    EXPECT_EQ(SC::ToString(chars), u"x,y");
    const std::vector<std::int32_t> ints = {1, -2};
    EXPECT_EQ(SC::ToString(std::span<const std::int32_t>(ints)), u"1,-2");
    const std::vector<Ostrel::Math::Point> points = {Ostrel::Math::Point(1, 2, 3)};
    EXPECT_EQ(SC::ToString(points), Ostrel::Math::Point(1, 2, 3).ToString());
    EXPECT_EQ(SC::ToString(std::span<const double>()), u"");
}

TEST(StringConvertValuesArrays, GetVersionPacksFourBytes) {
    struct Case {
        std::u16string_view text;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {u"1.2.3.4", 0x01020304U},
        {u"1.2", 0x01020000U},
        {u"", 0U},
        {u"256.1", 0x00010000U},
        {u"1.2.3.4.5", 0x01020304U},
        {u"-1.0", 0xFF000000U},
        {u"1.x.3", 0x01000300U},
        {u"255.255.255.255", 0xFFFFFFFFU},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SC::GetVersion(c.text), c.expected) << std::string(c.text.begin(), c.text.end());
    }
}
