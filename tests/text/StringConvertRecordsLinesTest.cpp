/*
 * Covers small text helpers: normalising or removing line breaks, controls and white space,
 * comparing strings and lists, and building Japanese labels for zones and entity lists. The tests
 * share no state, and several run a table of inputs with expected outputs.
 */
#include "ostrel/text/StringConvertRecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace SC = Ostrel::Math::StringConvert;

using Texts = std::vector<std::u16string>;

// Carriage returns of the text stay: «a\r\rb» once lost one.
TEST(StringConvertRecordsLines, OnlyLineFeedsGainACarriageReturn) {
    struct Case {
        std::u16string_view text;
        std::u16string_view replaced;
    };
    // A line feed gains a carriage return only if none stands right before it, so two line feeds
    // become two full pairs while \r\r\n stays as it is.
    const Case cases[] = {
        {u"a\nb\r\nc", u"a\r\nb\r\nc"}, {u"a\r\rb", u"a\r\rb"}, {u"\n\n", u"\r\n\r\n"},
        {u"\r\r\n", u"\r\r\n"},         {u"a\r", u"a\r"},       {u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SC::ReplaceLFtoCRLF(c.text), c.replaced);
    }
    EXPECT_EQ(SC::ReplaceLFtoCRLF(std::nullopt), std::nullopt);
}

TEST(StringConvertRecordsLines, RemovesLineBreaksControlsAndWhiteSpace) {
    EXPECT_EQ(SC::RemoveReturnCode(u"a\r\nb\nc\r"), u"abc");
    EXPECT_EQ(SC::RemoveAfterReturnCode(u"ab\ncd\ref"), u"ab");
    EXPECT_EQ(SC::RemoveAfterReturnCode(u"ab\rcd"), u"ab");
    // The literal is split because a hexadecimal escape takes every hex digit that follows, and
    // \x85c would be one character. The zero-width space and the lone surrogate are not control
    // characters, so they stay.
    EXPECT_EQ(SC::RemoveControl(u"a\tb\x7F\x85"
                                u"c\u200B\xD800"),
              u"abc\u200B\xD800");
    EXPECT_EQ(SC::RemoveWhiteSpaces(u" a\u3000b\tc\u00A0"), u"abc");
    EXPECT_EQ(SC::RemoveWhiteSpaces(std::nullopt), std::nullopt);
    EXPECT_EQ(SC::ConvertYenToSpace(u"C:\\a\\b"), u"C: a b");
}

TEST(StringConvertRecordsLines, Comparisons) {
    EXPECT_TRUE(SC::IsEqualString(u"", u""));
    EXPECT_TRUE(SC::IsEqualString(u"a", u"a"));
    EXPECT_FALSE(SC::IsEqualString(u"a", u"A"));
    EXPECT_FALSE(SC::IsEqualString(u"", u"a"));
    EXPECT_TRUE(SC::IsEqualStringArray(Texts{}, Texts{}));
    EXPECT_FALSE(SC::IsEqualStringArray(Texts{}, Texts{u""}));
    EXPECT_TRUE(SC::IsEqualStringArray(Texts{u"a", u""}, Texts{u"a", u""}));
    EXPECT_FALSE(SC::IsEqualStringArray(Texts{u"a"}, Texts{u"a", u"b"}));
    // The second argument is a set of characters: × alone is enough for a match, and an empty set
    // matches nothing.
    EXPECT_TRUE(SC::ContainsOfAny(u"200×100", u"x×"));
    EXPECT_FALSE(SC::ContainsOfAny(u"abc", u"xyz"));
    EXPECT_FALSE(SC::ContainsOfAny(u"abc", u""));
}

TEST(StringConvertRecordsLines, OutsideZoneName) {
    EXPECT_EQ(SC::AddOutsideZoneName(u"系統", u""), u"系統未設定");
    EXPECT_EQ(SC::AddOutsideZoneName(u"系統", u"給水"), u"給水、系統未設定");
    EXPECT_EQ(SC::AddOutsideZoneName(u"系統", u"給水", u"/"), u"給水/系統未設定");
}

// Whether a component is named whole once depended on which entry came first.
TEST(StringConvertRecordsLines, EntityListSummaryDoesNotDependOnOrder) {
    struct Case {
        Texts entries;
        std::u16string_view summary;
    };
    // The component is the text before the first dot. If it is the only one, the last parts of its
    // entries are listed with duplicates kept. Among several, one that is only partly listed is
    // marked (一部), and an entry naming it whole, at any position, removes the mark. Components
    // keep the order of their first appearance.
    const Case cases[] = {
        {{}, u""},
        {{u"A", u"A.x"}, u"A"},
        {{u"A.x", u"A"}, u"A"},
        {{u"A.x", u"A.y"}, u"x、y"},
        {{u"A.b.x", u"A.y", u"A.y"}, u"x、y、y"},
        {{u"A.x", u"B"}, u"A(一部)、B"},
        {{u"B", u"A.x", u"A"}, u"B、A"},
        {{u"A.x", u"B.y", u"A"}, u"A、B(一部)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SC::ToStringEntityList(c.entries), c.summary);
    }
}
