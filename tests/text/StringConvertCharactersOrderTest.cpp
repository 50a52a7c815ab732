#include "ostrel/text/StringConvertCharacters.h"

#include "ostrel/platform/globalization/CompareInfo.h"
#include "ostrel/platform/globalization/CultureInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace SC = Ostrel::Math::StringConvert;
using SC::CompareType;
using SC::IntegerStringList;
using SC::NumberStringList;

TEST(StringConvertCharactersDivide, SplitsTrailingDigits) {
    struct Case {
        std::u16string_view text;
        bool found;
        std::u16string_view string;
        int number;
    };
    const Case cases[] = {
        {u"ab12", true, u"ab", 12},
        {u"12", true, u"", 12},
        {u"a-5", true, u"a-", 5},
        {u"a１2", true, u"a", 12},
        {u"ab", false, u"ab", 0},
        {u"a1b", false, u"a1b", 0},
        {u"", false, u"", 0},
        {u"x99999999999", true, u"x", INT_MAX},
        {u"x0000000000007", true, u"x", 7},
    };
    for (const Case& c : cases) {
        std::u16string string = u"old";
        int number = -9;
        EXPECT_EQ(SC::DivideStringNumber(c.text, string, number), c.found) << testing::PrintToString(c.text);
        EXPECT_EQ(string, c.string);
        EXPECT_EQ(number, c.number);
    }
}

TEST(StringConvertCharactersDivide, SplitsNumbersAndText) {
    struct Case {
        std::u16string_view text;
        IntegerStringList expected;
    };
    const Case cases[] = {
        {u"ab12cd", {u"ab", 12, u"cd"}},
        {u"", {}},
        {u"12", {12}},
        {u"007x", {7, u"x"}},
        {u"1２3-4", {123, u"-", 4}},
        {u"99999999999", {INT_MAX}},
        {u"①\xD800", {u"①\xD800"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SC::DivideNumberAndString(c.text), c.expected) << testing::PrintToString(c.text);
    }
    const NumberStringList doubles = {u"ab", 12.0, u".", 5.0};
    EXPECT_EQ(SC::DivideString(u"ab12.5"), doubles);
    EXPECT_EQ(SC::DivideString(u"12345678901234567890"), (NumberStringList{1.2345678901234567e19}));
    EXPECT_EQ(SC::DivideString(std::u16string(400, u'9')),
              (NumberStringList{std::numeric_limits<double>::infinity()}));
}

TEST(StringConvertCharactersDivide, SplitsDecimalsTheCultureReads) {
    struct Case {
        std::u16string_view text;
        NumberStringList expected;
    };
    const Case cases[] = {
        {u"W1.5x-2", {u"W", 1.5, u"x", -2.0}},
        {u"a.5b", {u"a", 0.5, u"b"}},
        {u"3.", {3.0}},
        {u"x１２y3", {u"x１２y", 3.0}},
        {u"--1", {u"-", -1.0}},
        {u"abc", {u"abc"}},
        {u"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SC::DivideStringToDecimal(c.text), c.expected) << testing::PrintToString(c.text);
    }
}

TEST(StringConvertCharactersCompare, OrdersLabelsNaturally) {
    struct Case {
        std::u16string_view a;
        std::u16string_view b;
        int expected;
    };
    const Case cases[] = {
        {u"A2", u"A10", -1},
        {u"A", u"1", 1},
        {u"A10", u"A10", 0},
        {u"配管2", u"配管10", -1},
        {u"配管12-3.dwg", u"配管12-10.dwg", -1},
        {u"2147483648", u"1", 1},
        {u"99999999999999999999", u"99999999999999999998", 1},
        {u"00012", u"9", 1},
        {u"A１０", u"A9", 1},
        {u"a", u"a1", -1},
        {u"A01", u"A1", -1},
        {u"", u"", 0},
        {u"", u"a", -1},
        {u"a", u"b", -1},
        {u"\xD800", u"\xDC00", 0},
        // Texts that share a start up to the middle of a run.
        {u"12a", u"123", -1},
        {u"x19", u"x2", 1},
        {u"x0019", u"x002", 1},
        {u"ab1", u"ac1", -1},
        {u"a1b", u"a1", 1},
        {u"A12", u"A1２", -1},
    };
    for (const Case& c : cases) {
        const int forward = SC::CompareIndexString(c.a, c.b);
        const int backward = SC::CompareIndexString(c.b, c.a);
        if (c.expected == 0 && c.a != c.b) {
            // Texts the culture sees as equal only need to agree both ways.
            EXPECT_EQ(forward, -backward) << testing::PrintToString(c.a);
            continue;
        }
        EXPECT_EQ(forward, c.expected) << testing::PrintToString(c.a) << " " << testing::PrintToString(c.b);
        EXPECT_EQ(backward, -c.expected);
    }
}

TEST(StringConvertCharactersCompare, TextRunsFollowTheCulture) {
    // Without digits a label is one text run, so the order is the culture's own,
    // also when a pair is asked again or the other way round.
    const std::u16string_view texts[] = {u"a",
                                         u"A",
                                         u"b",
                                         u"ab",
                                         u"ア",
                                         u"ｱ",
                                         u"あ",
                                         u"配管",
                                         u"Ａ",
                                         u"-x",
                                         u".dwg",
                                         u"\xD800",
                                         u"é",
                                         u"e\u0301",
                                         u"aaaaaaaaaaaaaaaaaaaaa",
                                         u"aaaaaaaaaaaaaaaaaaaab"};
    const auto& compare = System::Globalization::CultureInfo::CurrentCulture().CompareInfo();
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::u16string_view a : texts) {
            for (const std::u16string_view b : texts) {
                const int expected = compare.Compare(a, b);
                EXPECT_EQ(SC::CompareIndexString(a, b), expected < 0 ? -1 : (expected > 0 ? 1 : 0))
                    << testing::PrintToString(a) << " " << testing::PrintToString(b);
            }
        }
    }
}

TEST(StringConvertCharactersCompare, SortsFileNames) {
    std::vector<std::u16string> names = {u"A10",       u"配管10.dwg", u"A2", u"B1",
                                         u"配管9.dwg", u"10",         u"A1", u"2"};
    std::sort(names.begin(), names.end(), [](const std::u16string& a, const std::u16string& b) {
        return SC::CompareIndexString(a, b) < 0;
    });
    const std::vector<std::u16string> expected = {u"2",   u"10", u"A1",        u"A2",
                                                  u"A10", u"B1", u"配管9.dwg", u"配管10.dwg"};
    EXPECT_EQ(names, expected);
}

TEST(StringConvertCharactersCompare, ComparesDivideNumberLists) {
    struct Case {
        std::u16string_view a;
        std::u16string_view b;
        int expected;
    };
    const Case cases[] = {
        {u"A2", u"A10", -1}, {u"A", u"1", 1}, {u"x1.5", u"x1.25", -1}, {u"a", u"a1", -1},
        {u"A01", u"A1", -1}, {u"", u"", 0},   {u"", u"a", -1},         {u"2147483648", u"1", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SC::CompareDivideNumber(c.a, c.b), c.expected) << testing::PrintToString(c.a);
        EXPECT_EQ(SC::CompareDivideNumber(c.b, c.a), -c.expected);
    }
    // An empty string in a given list counts as the number 0.
    EXPECT_EQ(SC::CompareDivideNumber(u"p", {u""}, u"q", {0.0}), -1);
    EXPECT_EQ(SC::CompareDivideNumber(u"p", {u""}, u"q", {-1.0}), 1);
    EXPECT_EQ(SC::CompareDivideNumber(u"p", {u""}, u"q", {u"a"}), -1);
    EXPECT_EQ(SC::CompareDivideNumber(u"", {1.0}, u"q", {1.0}), -1);
}

TEST(StringConvertCharactersCompare, CompareWordTellsWhatIsAtAnIndex) {
    const NumberStringList list = {u"ab", 2.5, u""};
    struct Case {
        int index;
        CompareType type;
        std::u16string_view str;
        double num;
    };
    const Case cases[] = {
        {0, CompareType::String, u"ab", -1.0}, {1, CompareType::Num, u"-", 2.5},
        {2, CompareType::None, u"-", -1.0},    {3, CompareType::None, u"-", -1.0},
        {-1, CompareType::None, u"-", -1.0},
    };
    for (const Case& c : cases) {
        std::u16string str = u"-";
        double num = -1.0;
        EXPECT_EQ(SC::GetCompareWord(c.index, list, str, num), c.type) << c.index;
        EXPECT_EQ(str, c.str);
        EXPECT_EQ(num, c.num);
    }
}
