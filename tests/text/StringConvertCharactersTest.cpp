#include "ostrel/text/StringConvertCharacters.h"

#include "ostrel/text/PrivateCharCode.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace SC = Ostrel::Math::StringConvert;
using SC::NumberType;

TEST(StringConvertCharactersSets, HaveTheirMembersInOrder) {
    struct Case {
        std::u16string_view set;
        std::size_t size;
        char16_t first;
        char16_t last;
    };
    const Case cases[] = {
        {SC::halfNumbers, 10, u'0', u'9'},   {SC::fullNumbers, 10, u'０', u'９'},
        {SC::halfAlphaS, 26, u'a', u'z'},    {SC::halfAlphaL, 26, u'A', u'Z'},
        {SC::fullAlphaS, 26, u'ａ', u'ｚ'},  {SC::fullAlphaL, 26, u'Ａ', u'Ｚ'},
        {SC::circleNumbers, 20, u'①', u'⑳'}, {SC::fullirohaH, 48, u'い', u'ん'},
        {SC::fullaiueoH, 48, u'あ', u'ん'},  {SC::fullirohaK, 48, u'イ', u'ン'},
        {SC::fullaiueoK, 48, u'ア', u'ン'},  {SC::halfirohaK, 46, u'ｲ', u'ﾝ'},
        {SC::halfaiueoK, 46, u'ｱ', u'ﾝ'},    {SC::fullKana, 56, u'ア', u'ー'},
        {SC::halfKana, 56, u'ｱ', u'ｰ'},      {SC::fullDKana, 25, u'ガ', u'ポ'},
        {SC::halfDKana, 50, u'ｶ', u'ﾟ'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.set.size(), c.size) << testing::PrintToString(c.set);
        EXPECT_EQ(c.set.front(), c.first);
        EXPECT_EQ(c.set.back(), c.last);
    }
}

TEST(StringConvertCharactersSets, StringNumberTypeIsTheCommonSet) {
    struct Case {
        std::u16string_view text;
        NumberType expected;
    };
    const Case cases[] = {
        {u"", NumberType::None},           {u"0129", NumberType::HalfNumber},
        {u"０９", NumberType::FullNumber}, {u"az", NumberType::HalfAlphaS},
        {u"AZ", NumberType::HalfAlphaL},   {u"ａｚ", NumberType::FullAlphaS},
        {u"ＡＺ", NumberType::FullAlphaL}, {u"①⑳", NumberType::CircleNumbers},
        {u"A1", NumberType::None},         {u"Ab", NumberType::None},
        {u"--", NumberType::None},         {u"\U0001F600", NumberType::None},
        {u"\xD800", NumberType::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SC::GetStringNumberType(c.text), c.expected) << testing::PrintToString(c.text);
    }
}

struct CountCase {
    std::u16string_view text;
    std::u16string_view expected;
};

TEST(StringConvertCharactersCount, CountsTheTrailingRunUp) {
    const CountCase cases[] = {
        {u"", u""},
        {u"A1", u"A2"},
        {u"007", u"008"},
        {u"099", u"100"},
        {u"０９", u"１０"},
        {u"B", u"C"},
        {u"Z", u"Z"},
        {u"abc9", u"abc10"},
        {u"9", u"10"},
        {u"①", u"②"},
        {u"⑳", u"⑳"},
        {u"配管ｂ", u"配管ｃ"},
        {u"2147483647", u"2147483648"},
        {u"99999999999999999999", u"100000000000000000000"},
        {u"0099999999999", u"0100000000000"},
        {u"-", u"-"},
        {u"\xD800"
         u"9",
         u"\xD800"
         u"10"},
        {u"\U0001F600", u"\U0001F600"},
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(SC::GetCountupText(c.text), c.expected) << testing::PrintToString(c.text);
    }
}

TEST(StringConvertCharactersCount, CountsTheTrailingRunDownToTheFloor) {
    const CountCase cases[] = {
        {u"", u""},
        {u"1", u"0"},
        {u"0", u"0"},
        {u"a", u"a"},
        {u"ｂ", u"ａ"},
        {u"②", u"①"},
        {u"A1", u"A0"},
        {u"010", u"009"},
        {u"100", u"99"},
        {u"１０", u"９"},
        {u"2147483648", u"2147483647"},
        {u"100000000000000000000", u"99999999999999999999"},
        {u"000", u"000"},
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(SC::GetCountDownText(c.text), c.expected) << testing::PrintToString(c.text);
    }
}

TEST(StringConvertCharactersCount, NextTextCarriesLikeAnOdometer) {
    struct Case {
        std::optional<std::u16string_view> text;
        std::optional<std::u16string> expected;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {u"", u""},
        {u"A", u"B"},
        {u"Z", u"AA"},
        {u"AZ", u"BA"},
        {u"ZZ", u"AAA"},
        {u"⑳", u"①①"},
        {u"19", u"20"},
        {u"99", u"000"},
        {u"ｚ", u"ａａ"},
        {u"A1", u"A1"},
        {u"\xDC00", u"\xDC00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SC::GetNextText(c.text), c.expected) << testing::PrintToString(c.text);
    }
}

TEST(StringConvertCharactersCount, MaxTextPrefersLongerThenGreater) {
    struct Case {
        std::u16string_view text;
        std::u16string_view check;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {u"AB", u"B", u"AB"},  {u"B", u"AB", u"AB"}, {u"AC", u"AB", u"AC"},
        {u"AB", u"AC", u"AC"}, {u"9", u"10", u"10"}, {u"A", u"1", u"A"},
        {u"1", u"A", u"1"},    {u"-", u"--", u"-"},  {u"", u"A", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SC::GetMaxText(c.text, c.check), c.expected);
    }
}

TEST(StringConvertCharactersIntegers, ReadsBijectiveBase26) {
    struct Case {
        std::u16string_view text;
        int (*convert)(std::u16string_view);
        int expected;
    };
    const Case cases[] = {
        {u"A", SC::GetHalfAlphaLToInt, 1},
        {u"Z", SC::GetHalfAlphaLToInt, 26},
        {u"AA", SC::GetHalfAlphaLToInt, 27},
        {u"AB", SC::GetHalfAlphaLToInt, 28},
        {u"FXSHRXW", SC::GetHalfAlphaLToInt, INT_MAX},
        {u"FXSHRXX", SC::GetHalfAlphaLToInt, -1},
        {u"ZZZZZZZZZZZZZZZZ", SC::GetHalfAlphaLToInt, -1},
        {u"Ab", SC::GetHalfAlphaLToInt, -1},
        {u"", SC::GetHalfAlphaLToInt, -1},
        {u"ab", SC::GetHalfAlphaLToInt, -1},
        {u"ab", SC::GetHalfAlphaSToInt, 28},
        {u"ａｂ", SC::GetFullAlphaSToInt, 28},
        {u"ＡＢ", SC::GetFullAlphaLToInt, 28},
        {u"AB", SC::GetFullAlphaLToInt, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.convert(c.text), c.expected) << testing::PrintToString(c.text);
    }
}

TEST(StringConvertCharactersIntegers, WritesBijectiveBase26AndReadsItBack) {
    EXPECT_EQ(SC::GetHalfAlphaLToString(28), u"AB");
    EXPECT_EQ(SC::GetHalfAlphaLToString(26), u"Z");
    EXPECT_EQ(SC::GetHalfAlphaLToString(0), u"");
    EXPECT_EQ(SC::GetHalfAlphaLToString(-3), u"");
    EXPECT_EQ(SC::GetHalfAlphaLToString(INT_MAX), u"FXSHRXW");
    EXPECT_EQ(SC::GetFullAlphaSToString(27), u"ａａ");
    struct Pair {
        std::u16string (*write)(int);
        int (*read)(std::u16string_view);
    };
    const Pair pairs[] = {{SC::GetHalfAlphaSToString, SC::GetHalfAlphaSToInt},
                          {SC::GetHalfAlphaLToString, SC::GetHalfAlphaLToInt},
                          {SC::GetFullAlphaSToString, SC::GetFullAlphaSToInt},
                          {SC::GetFullAlphaLToString, SC::GetFullAlphaLToInt}};
    for (const Pair& p : pairs) {
        for (int value : {1, 25, 26, 27, 676, 702, 703, 18278, 18279, 123456789, INT_MAX}) {
            EXPECT_EQ(p.read(p.write(value)), value);
        }
    }
}

TEST(StringConvertCharactersWidth, ConvertsDigitsBetweenSets) {
    struct Case {
        std::u16string_view text;
        NumberType type;
        std::u16string_view half;
    };
    // Full form → half form, per type; members past the tenth have no digit and stay.
    const Case toHalf[] = {
        {u"０９x", NumberType::FullNumber, u"09x"}, {u"①⑩⑪⑳", NumberType::CircleNumbers, u"09⑪⑳"},
        {u"ajz", NumberType::HalfAlphaS, u"09z"},   {u"Ａ１", NumberType::FullAlphaL, u"0１"},
        {u"０", NumberType::None, u"０"},           {u"\xD800", NumberType::FullNumber, u"\xD800"},
    };
    for (const Case& c : toHalf) {
        EXPECT_EQ(SC::ToHalfNumber(c.text, c.type), c.half) << testing::PrintToString(c.text);
    }
    const Case toFull[] = {
        {u"09x", NumberType::FullNumber, u"０９x"}, {u"0123", NumberType::HalfAlphaS, u"abcd"},
        {u"19", NumberType::CircleNumbers, u"②⑩"},  {u"5", NumberType::None, u"5"},
        {u"", NumberType::FullNumber, u""},
    };
    for (const Case& c : toFull) {
        EXPECT_EQ(SC::ToFullNumber(c.text, c.type), c.half) << testing::PrintToString(c.text);
    }
}

TEST(StringConvertCharactersWidth, MakesHalfWidthKanaFullWidth) {
    struct Case {
        std::u16string_view text;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {u"ｶﾞｷﾞｮｰ", u"ガギョー"},
        {u"ﾊﾟｲﾌﾟ", u"パイプ"},
        {u"ｳﾞ", u"ウﾞ"},
        {u"ﾞｶ", u"ﾞカ"},
        {u"ｶﾞ", u"ガ"},
        {u"abcアｱ", u"abcアア"},
        {u"ｶ\xD800ﾞ", u"カ\xD800ﾞ"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SC::ToFullKana(c.text), c.expected) << testing::PrintToString(c.text);
    }
    EXPECT_EQ(SC::ToFullKana(SC::halfKana), SC::fullKana);
    EXPECT_EQ(SC::ToFullKana(SC::halfDKana), SC::fullDKana);
}

TEST(StringConvertCharactersGroups, OfferSevenLabelGroups) {
    const auto groups = SC::GetStringListBySpecificGroup();
    ASSERT_EQ(groups.size(), 7u);
    struct Case {
        int key;
        std::size_t size;
        std::u16string_view first;
        std::u16string_view last;
    };
    // The iroha katakana keep all 48 members of their set, ン included.
    const Case cases[] = {
        {0, 48, u"イ", u"ン"}, {1, 48, u"ア", u"ン"}, {2, 48, u"い", u"ん"}, {3, 48, u"あ", u"ん"},
        {4, 26, u"Ａ", u"Ｚ"}, {5, 26, u"ａ", u"ｚ"}, {6, 9, u"１", u"９"},
    };
    for (const Case& c : cases) {
        const auto& list = groups.at(c.key);
        ASSERT_EQ(list.size(), c.size) << c.key;
        EXPECT_EQ(list.front(), c.first);
        EXPECT_EQ(list.back(), c.last);
    }
}

TEST(StringConvertCharactersAnsi, CountsCodePage932Bytes) {
    struct Case {
        char16_t character;
        bool half;
    };
    const Case cases[] = {
        {u'A', true}, {u'ｱ', true}, {u'ア', false}, {u'漢', false}, {u'\0', false}, {u'\uFFFF', true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SC::IsHalfWidthCharacter(c.character), c.half) << static_cast<int>(c.character);
    }
    EXPECT_EQ(SC::GetLengthOfAnsi(u"aｱア漢"), 6);
    EXPECT_EQ(SC::GetLengthOfAnsi(u"\U0001F600"), 1);
    EXPECT_EQ(SC::GetLengthOfAnsi(u""), 0);
}

TEST(StringConvertCharactersSlope, ReplacesTheSlopeMarks) {
    const std::u16string text{u'a', Ostrel::Math::PrivateCharCode::SlopeUp, u'b',
                              Ostrel::Math::PrivateCharCode::SlopeDown};
    EXPECT_EQ(SC::ConvertSlopeSymbol(text), u"a◢b◣");
    EXPECT_EQ(SC::ConvertSlopeSymbol(u""), u"");
    EXPECT_EQ(SC::ConvertSlopeSymbol(std::nullopt), std::nullopt);
}
