#include "ostrel/text/StringConvertGuid.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

namespace StringConvert = Ostrel::Math::StringConvert;
using System::Guid;

__extension__ typedef unsigned __int128 Uint128;

// The compressed text is the GUID's 128 bits, read in the order of its "D"
// text, written as 22 base-64 digits: an oracle independent of the six groups.
std::u16string Reference(const Guid& guid) {
    const std::u16string hex = guid.ToString(u"N");
    Uint128 value = 0;
    for (const char16_t c : hex) {
        value = value * 16 + static_cast<unsigned>(c <= u'9' ? c - u'0' : c - u'a' + 10);
    }
    std::u16string text(22, u'0');
    for (int i = 21; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] =
            StringConvert::uidConversionTable64[static_cast<std::size_t>(value % 64)];
        value /= 64;
    }
    return text;
}

TEST(StringConvertGuidTest, EncodesTheBitsAsBase64Digits) {
    std::u16string text;
    ASSERT_TRUE(StringConvert::UuidToGuid(Guid::Empty, text));
    EXPECT_EQ(text, std::u16string(22, u'0'));
    ASSERT_TRUE(StringConvert::UuidToGuid(Guid::Parse(u"ffffffff-ffff-ffff-ffff-ffffffffffff"), text));
    EXPECT_EQ(text, u"3" + std::u16string(21, u'$'));
    ASSERT_TRUE(StringConvert::UuidToGuid(Guid::Parse(u"00000000-0000-0000-0000-000000000041"), text));
    EXPECT_EQ(text, std::u16string(20, u'0') + u"11");

    std::mt19937_64 random(21);
    for (int i = 0; i < 200; ++i) {
        std::array<std::uint8_t, 16> bytes{};
        for (std::uint8_t& b : bytes) {
            b = static_cast<std::uint8_t>(random());
        }
        const Guid guid{std::span<const std::uint8_t>(bytes)};
        ASSERT_TRUE(StringConvert::UuidToGuid(guid, text));
        ASSERT_EQ(text, Reference(guid)) << testing::PrintToString(guid.ToString());
        Guid back;
        ASSERT_TRUE(StringConvert::GuidToUuid(text, back));
        ASSERT_EQ(back, guid);
    }
}

TEST(StringConvertGuidTest, DecodingTheZeroTextGivesTheZeroGuid) {
    Guid guid = Guid::NewGuid();
    ASSERT_TRUE(StringConvert::GuidToUuid(std::u16string(22, u'0'), guid));
    EXPECT_EQ(guid, Guid::Empty);
}

// Rejected: wrong lengths, characters outside the alphabet (U+0141 once read
// as «A» by its low byte) and a first digit above «3», which once wrapped.
TEST(StringConvertGuidTest, RejectsTextsThatEncodeNoGuid) {
    const std::u16string valid = u"3" + std::u16string(21, u'$');
    const std::u16string rejected[] = {
        std::u16string(21, u'0'),
        std::u16string(23, u'0'),
        u"",
        u"\u0141" + std::u16string(21, u'0'),
        std::u16string(21, u'0') + u"\u0141",
        std::u16string(21, u'0') + u"-",
        std::u16string(21, u'0') + u"\u0030\u0300",
        u"4" + std::u16string(21, u'0'),
        std::u16string(22, u'$'),
        u"z" + std::u16string(21, u'A'),
    };
    const Guid sentinel = Guid::Parse(u"00112233-4455-6677-8899-aabbccddeeff");
    for (const std::u16string& text : rejected) {
        Guid guid = sentinel;
        EXPECT_FALSE(StringConvert::GuidToUuid(text, guid)) << testing::PrintToString(text);
        EXPECT_EQ(guid, sentinel);
    }
    Guid guid;
    ASSERT_TRUE(StringConvert::GuidToUuid(valid, guid));
    EXPECT_EQ(guid.ToString(u"N"), u"ffffffffffffffffffffffffffffffff");
}

} // namespace
