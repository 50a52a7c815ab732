#include "ostrel/platform/Guid.h"

#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/StringFormat.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

using System::ArgumentException;
using System::FormatException;
using System::Guid;

const std::u16string_view SampleText = u"00112233-4455-6677-8899-aabbccddeeff";

Guid Sample() {
    return Guid(0x00112233, 0x4455, 0x6677, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF);
}

std::string Show(std::u16string_view text) {
    return testing::PrintToString(std::u16string(text));
}

TEST(GuidTest, TheFirstThreeFieldsAreLittleEndian) {
    const std::array<std::uint8_t, 16> expected{0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                                0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    EXPECT_EQ(Sample().ToByteArray(), expected);
    EXPECT_EQ(Guid(std::span<const std::uint8_t>(expected)), Sample());
    EXPECT_EQ(Guid::Parse(SampleText).ToByteArray(), expected);
    EXPECT_EQ(Guid(SampleText), Sample());
    EXPECT_EQ(Guid().ToByteArray(), (std::array<std::uint8_t, 16>{}));
    EXPECT_EQ(Guid::Empty.ToString(), u"00000000-0000-0000-0000-000000000000");

    const std::vector<std::uint8_t> fifteen(15, 0);
    try {
        (void)Guid(std::span<const std::uint8_t>(fifteen));
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "b");
    }
}

TEST(GuidTest, TextForms) {
    struct Case {
        std::u16string_view format;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {u"", u"00112233-4455-6677-8899-aabbccddeeff"},
        {u"D", u"00112233-4455-6677-8899-aabbccddeeff"},
        {u"d", u"00112233-4455-6677-8899-aabbccddeeff"},
        {u"N", u"00112233445566778899aabbccddeeff"},
        {u"n", u"00112233445566778899aabbccddeeff"},
        {u"B", u"{00112233-4455-6677-8899-aabbccddeeff}"},
        {u"P", u"(00112233-4455-6677-8899-aabbccddeeff)"},
        {u"X", u"{0x00112233,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sample().ToString(c.format), c.expected) << Show(c.format);
        Guid parsed;
        EXPECT_TRUE(Guid::TryParse(c.expected, parsed)) << Show(c.expected);
        EXPECT_EQ(parsed, Sample());
        if (!c.format.empty()) {
            EXPECT_EQ(Guid::ParseExact(c.expected, c.format), Sample()) << Show(c.format);
        }
    }
    EXPECT_EQ(Sample().ToString(), SampleText);
    for (const std::u16string_view format : {u"Z", u"DD", u"x ", u"G"}) {
        EXPECT_THROW((void)Sample().ToString(format), FormatException) << Show(format);
    }
}

TEST(GuidTest, ParsingAcceptsEveryFormInAnyCaseWithWhiteSpaceAround) {
    const std::u16string_view texts[] = {
        u"00112233-4455-6677-8899-AABBCCDDEEFF",
        u"  00112233445566778899AaBbCcDdEeFf\t",
        u"\n{00112233-4455-6677-8899-aabbccddeeff} ",
        u"(00112233-4455-6677-8899-aabbccddeeff)",
        u"{0x112233,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}}",
        u" { 0X00112233 , 0x4455,0x6677, { 0x88,0x99,0xAA,0xbb,0xcc,0xdd,0xee,0xff } } ",
    };
    for (const auto text : texts) {
        Guid parsed;
        EXPECT_TRUE(Guid::TryParse(text, parsed)) << Show(text);
        EXPECT_EQ(parsed, Sample()) << Show(text);
    }
}

TEST(GuidTest, MalformedTextFailsAndGivesEmpty) {
    const std::u16string_view texts[] = {
        u"",
        u"   ",
        u"00112233-4455-6677-8899-aabbccddeef",
        u"00112233-4455-6677-8899-aabbccddeefff",
        u"0011223344556677-8899-aabbccddeeff",
        u"00112233-4455-6677-8899aabbccddeeff0",
        u"0011223344556677889 9aabbccddeeff",
        u"0011223344556677889gaabbccddeeff",
        u"00112233445566778899aabbccddeef",
        u"+0112233-4455-6677-8899-aabbccddeeff",
        u"{00112233-4455-6677-8899-aabbccddeeff",
        u"{00112233-4455-6677-8899-aabbccddeeff)",
        u"(00112233-4455-6677-8899-aabbccddeeff}",
        u"{00112233445566778899aabbccddeeff}",
        u"{0x001122334,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}}",
        u"{0x00112233,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee}}",
        u"{0x00112233,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}",
        u"{00112233,4455,6677,{88,99,aa,bb,cc,dd,ee,ff}}",
        u"\uFF10\uFF10112233-4455-6677-8899-aabbccddeeff",
    };
    for (const auto text : texts) {
        Guid parsed = Sample();
        EXPECT_FALSE(Guid::TryParse(text, parsed)) << Show(text);
        EXPECT_EQ(parsed, Guid::Empty) << Show(text);
        EXPECT_THROW((void)Guid::Parse(text), FormatException) << Show(text);
    }
}

TEST(GuidTest, ExactParsingReadsOnlyTheNamedForm) {
    Guid parsed = Sample();
    EXPECT_FALSE(Guid::TryParseExact(SampleText, u"N", parsed));
    EXPECT_EQ(parsed, Guid::Empty);
    EXPECT_FALSE(Guid::TryParseExact(SampleText, u"B", parsed));
    EXPECT_TRUE(Guid::TryParseExact(u" 00112233445566778899aabbccddeeff ", u"n", parsed));
    EXPECT_EQ(parsed, Sample());
    EXPECT_FALSE(Guid::TryParseExact(SampleText, u"Q", parsed));
    EXPECT_FALSE(Guid::TryParseExact(SampleText, u"", parsed));
    EXPECT_THROW((void)Guid::ParseExact(SampleText, u"Q"), FormatException);
    EXPECT_THROW((void)Guid::ParseExact(SampleText, u"DD"), FormatException);
    EXPECT_THROW((void)Guid::ParseExact(SampleText, u"P"), FormatException);
}

TEST(GuidTest, OrderingComparesTheFieldsAsUnsignedNumbers) {
    // Ordered by field value, not by the stored bytes: the first field of `high`
    // is larger although its first stored byte is smaller.
    const Guid high = Guid::Parse(u"01000000-0000-0000-0000-000000000000");
    const Guid low = Guid::Parse(u"00000002-0000-0000-0000-000000000000");
    EXPECT_GT(high, low);
    EXPECT_EQ(high.CompareTo(low), 1);
    EXPECT_EQ(low.CompareTo(high), -1);
    struct Case {
        std::u16string_view smaller;
        std::u16string_view larger;
    };
    const Case cases[] = {
        {u"7fffffff-0000-0000-0000-000000000000", u"80000000-0000-0000-0000-000000000000"},
        {u"00000000-7fff-0000-0000-000000000000", u"00000000-8000-0000-0000-000000000000"},
        {u"00000000-0001-ffff-0000-000000000000", u"00000000-0002-0000-0000-000000000000"},
        {u"00000000-0000-0000-00ff-000000000000", u"00000000-0000-0000-0100-000000000000"},
        {u"00000000-0000-0000-0000-0000000000fe", u"00000000-0000-0000-0000-0000000000ff"},
    };
    for (const auto& c : cases) {
        EXPECT_LT(Guid::Parse(c.smaller), Guid::Parse(c.larger)) << Show(c.smaller);
        EXPECT_EQ(Guid::Parse(c.larger).CompareTo(Guid::Parse(c.smaller)), 1) << Show(c.larger);
    }
    EXPECT_EQ(Sample().CompareTo(Sample()), 0);
    EXPECT_TRUE(Sample().Equals(Guid(SampleText)));
    EXPECT_NE(Sample(), Guid::Empty);
}

TEST(GuidTest, HashCodeCombinesTheFourWords) {
    // Words 0x00112233, 0x66774455, 0xbbaa9988, 0xffeeddcc.
    EXPECT_EQ(Sample().GetHashCode(), 0x22222222);
    EXPECT_EQ(Guid::Empty.GetHashCode(), 0);
    EXPECT_EQ(std::hash<Guid>{}(Sample()), std::hash<Guid>{}(Guid(SampleText)));
}

TEST(GuidTest, NewGuidIsRandomVersionFour) {
    std::set<Guid> seen;
    for (int i = 0; i < 200; ++i) {
        const Guid guid = Guid::NewGuid();
        const std::u16string text = guid.ToString();
        EXPECT_EQ(text[14], u'4') << Show(text);
        EXPECT_NE(std::u16string_view(u"89ab").find(text[19]), std::u16string_view::npos) << Show(text);
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 200U);
    const std::unordered_set<Guid> hashed(seen.begin(), seen.end());
    EXPECT_EQ(hashed.size(), 200U);
}

TEST(GuidTest, CompositeFormatItems) {
    EXPECT_EQ(System::String::Format(u"{0}|{0:N}|{0:B}", Sample()),
              u"00112233-4455-6677-8899-aabbccddeeff|00112233445566778899aabbccddeeff|"
              u"{00112233-4455-6677-8899-aabbccddeeff}");
    EXPECT_THROW((void)System::String::Format(u"{0:Z}", Sample()), FormatException);
}

} // namespace
