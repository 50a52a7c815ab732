#include "ostrel/platform/globalization/CompareInfo.h"

#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/globalization/CultureInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using System::Globalization::CompareInfo;
using System::Globalization::CompareOptions;
using System::Globalization::CultureInfo;

int Sign(int value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

std::string Show(std::u16string_view a, std::u16string_view b) {
    return testing::PrintToString(std::u16string(a)) + " vs " + testing::PrintToString(std::u16string(b));
}

TEST(CompareInfoTest, EachOptionIgnoresOnlyItsOwnDifference) {
    constexpr CompareOptions None = CompareOptions::None;
    constexpr CompareOptions Case = CompareOptions::IgnoreCase;
    constexpr CompareOptions Kana = CompareOptions::IgnoreKanaType;
    constexpr CompareOptions Width = CompareOptions::IgnoreWidth;
    constexpr CompareOptions NonSpace = CompareOptions::IgnoreNonSpace;
    constexpr CompareOptions Symbols = CompareOptions::IgnoreSymbols;
    struct Item {
        std::u16string_view a;
        std::u16string_view b;
        CompareOptions options;
        bool equal;
    };
    const Item items[] = {
        {u"abc", u"abc", None, true},
        {u"a", u"A", None, false},
        {u"a", u"A", Case, true},
        {u"あ", u"ア", None, false},
        {u"あ", u"ア", Kana, true},
        {u"あ", u"ア", Case | Width, false},
        {u"ア", u"ｱ", None, false},
        {u"ア", u"ｱ", Width, true},
        {u"ア", u"ｱ", Kana, false},
        {u"ｶﾞｷﾞ", u"ガギ", Width, true},
        {u"ｶﾞ", u"が", Kana | Width, true},
        {u"ｱ", u"あ", Kana, false},
        {u"A", u"Ａ", None, false},
        {u"A", u"Ａ", Width, true},
        {u"a", u"Ａ", Width, false},
        {u"a", u"Ａ", Width | Case, true},
        {u"a", u"Ａ", Case, false},
        {u"123", u"１２３", Width, true},
        {u" ", u"\u3000", None, false},
        {u" ", u"\u3000", Width, true},
        {u"か", u"が", None, false},
        {u"か", u"が", NonSpace, true},
        {u"は", u"ぱ", NonSpace, true},
        {u"e", u"é", None, false},
        {u"e", u"é", NonSpace, true},
        {u"e", u"É", NonSpace, false},
        {u"e", u"É", NonSpace | Case, true},
        {u"a-b c", u"abc", None, false},
        {u"a-b c", u"abc", Symbols, true},
        {u"¥1,000", u"1000", Symbols, true},
        {u"「あ」", u"あ", Symbols, true},
        {u"ぁ", u"あ", CompareOptions::IgnoreCase | Kana | Width | NonSpace | Symbols, false},
        // Canonically equivalent texts are equal; ignorable code points do not count.
        {u"\u304B\u3099", u"が", None, true},
        {u"e\u0301", u"é", None, true},
        {u"a\u00ADb", u"ab", None, true},
        {u"あいう", u"アイウ", CompareOptions::StringSort, false},
    };
    const CultureInfo ja = CultureInfo::Japanese();
    for (const auto* culture : {&ja, &CultureInfo::InvariantCulture()}) {
        const CompareInfo compare = culture->CompareInfo();
        for (const auto& item : items) {
            const int forward = compare.Compare(item.a, item.b, item.options);
            const int backward = compare.Compare(item.b, item.a, item.options);
            EXPECT_EQ(forward == 0, item.equal)
                << Show(item.a, item.b) << " options " << static_cast<int>(item.options) << " culture "
                << testing::PrintToString(culture->Name());
            EXPECT_EQ(Sign(forward), -Sign(backward)) << Show(item.a, item.b);
        }
    }
}

TEST(CompareInfoTest, JapaneseOrder) {
    // Latin before kana, kana in gojūon order with hiragana before katakana,
    // kana before kanji; numbers inside text are compared as text.
    const std::vector<std::u16string> expected{u"A10",  u"A2", u"abc", u"あ", u"ア",
                                               u"あい", u"か", u"が",  u"さ", u"亜"};
    std::vector<std::u16string> shuffled{u"さ",   u"亜", u"が",  u"A2",  u"ア",
                                         u"あい", u"か", u"abc", u"A10", u"あ"};
    const CompareInfo ja = CultureInfo::Japanese().CompareInfo();
    std::sort(shuffled.begin(), shuffled.end(),
              [&](const std::u16string& a, const std::u16string& b) { return ja.Compare(a, b) < 0; });
    EXPECT_EQ(shuffled, expected);
    EXPECT_LT(ja.Compare(u"a", u"A"), 0);
    EXPECT_LT(ja.Compare(u"", u"a"), 0);
    EXPECT_EQ(ja.Compare(u"", u""), 0);
}

TEST(CompareInfoTest, OrdinalComparisons) {
    const CompareInfo compare = CompareInfo::GetCompareInfo(u"ja-JP");
    struct Item {
        std::u16string_view a;
        std::u16string_view b;
        int ordinal;
        int ignoreCase;
    };
    const Item items[] = {
        {u"a", u"B", 1, -1},
        {u"abc", u"ABC", 1, 0},
        {u"ab", u"abc", -1, -1},
        {u"ａ", u"Ａ", 1, 0},
        {u"\u0131", u"I", 1, 1},
        {u"ß", u"SS", 1, 1},
        {u"\U00010428", u"\U00010400", 1, 0},
        {u"\uFFFD", u"\U00010000", 1, 1},
        {u"", u"", 0, 0},
    };
    for (const auto& item : items) {
        EXPECT_EQ(compare.Compare(item.a, item.b, CompareOptions::Ordinal), item.ordinal)
            << Show(item.a, item.b);
        EXPECT_EQ(compare.Compare(item.a, item.b, CompareOptions::OrdinalIgnoreCase), item.ignoreCase)
            << Show(item.a, item.b);
    }
}

TEST(CompareInfoTest, InvalidOptionsRaise) {
    const CompareInfo compare = CultureInfo::InvariantCulture().CompareInfo();
    for (const auto options : {CompareOptions::Ordinal | CompareOptions::IgnoreCase,
                               CompareOptions::OrdinalIgnoreCase | CompareOptions::IgnoreWidth,
                               static_cast<CompareOptions>(0x100), static_cast<CompareOptions>(-1)}) {
        try {
            (void)compare.Compare(u"a", u"b", options);
            ADD_FAILURE() << static_cast<int>(options);
        } catch (const System::ArgumentException& e) {
            EXPECT_EQ(e.ParamName(), "options");
        }
    }
}

TEST(CompareInfoTest, SharedCollatorsWorkFromSeveralThreadsAndManyCultures) {
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            const CompareInfo ja(u"ja-JP");
            const CompareInfo other(t % 2 == 0 ? u"en-US" : u"de-DE");
            for (int i = 0; i < 300; ++i) {
                if (ja.Compare(u"あ", u"ア", CompareOptions::IgnoreKanaType) != 0 ||
                    ja.Compare(u"か", u"さ") >= 0 ||
                    other.Compare(u"a", u"B", CompareOptions::IgnoreCase) >= 0) {
                    ++wrong;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong.load(), 0);
    // More cultures than the cache keeps still compare correctly.
    for (int i = 0; i < 80; ++i) {
        std::u16string name(u"x-test");
        name.push_back(static_cast<char16_t>(u'a' + i % 26));
        name.push_back(static_cast<char16_t>(u'a' + i / 26));
        EXPECT_LT(CompareInfo(name).Compare(u"a", u"b"), 0);
    }
    EXPECT_LT(CompareInfo(u"not a culture \u00E9").Compare(u"a", u"b"), 0);
}

} // namespace
