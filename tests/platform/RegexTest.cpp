#include "ostrel/platform/regex/Regex.h"

#include "ostrel/platform/Exceptions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace {

using System::ArgumentException;
using System::ArgumentOutOfRangeException;
using System::RegexMatchTimeoutException;
using System::Text::RegularExpressions::Match;
using System::Text::RegularExpressions::Regex;
using System::Text::RegularExpressions::RegexOptions;

std::string Show(std::u16string_view text) {
    return testing::PrintToString(std::u16string(text));
}

std::vector<std::u16string> Values(const std::vector<Match>& matches) {
    std::vector<std::u16string> values;
    values.reserve(matches.size());
    for (const Match& match : matches) {
        values.push_back(match.Value());
    }
    return values;
}

TEST(RegexTest, IsMatchWithOptions) {
    struct Case {
        std::u16string_view pattern;
        std::u16string_view input;
        RegexOptions options;
        bool expected;
    };
    const Case cases[] = {
        {u"^\\d+$", u"１２３٣", RegexOptions::None, true}, // any Unicode decimal digit
        {u"^\\d+$", u"①", RegexOptions::None, false},
        {u"^\\w+$", u"漢字かなカナ_x9", RegexOptions::None, true},
        {u"^\\s$", u"\u3000", RegexOptions::None, true},
        {u"^abc$", u"x\nabc\ny", RegexOptions::None, false},
        {u"^abc$", u"x\nabc\ny", RegexOptions::Multiline, true},
        {u"abc$", u"abc\n", RegexOptions::None, true},
        {u"^a.c$", u"a\nc", RegexOptions::None, false},
        {u"^a.c$", u"a\nc", RegexOptions::Singleline, true},
        {u"^a.c$", u"a\rc", RegexOptions::None, true}, // only "\n" ends a line
        {u"ABC", u"xabcx", RegexOptions::None, false},
        {u"ABC", u"xabcx", RegexOptions::IgnoreCase, true},
        {u"ｱ", u"ア", RegexOptions::IgnoreCase, false},
        {u"a b # comment", u"ab", RegexOptions::IgnorePatternWhitespace, true},
        {u"a b", u"ab", RegexOptions::None, false},
        {u"(?i)abc", u"ABC", RegexOptions::None, true},
        {u"\\bcat\\b", u"a cat.", RegexOptions::None, true},
        {u"(?<=\\$)\\d+", u"cost $12", RegexOptions::None, true},
        {u"^(\\w)\\1$", u"aa", RegexOptions::None, true},
        {u"^\\p{Hiragana}+$", u"ひらがな", RegexOptions::None, true},
        {u"", u"", RegexOptions::None, true},
        {u"x", u"", RegexOptions::Compiled | RegexOptions::CultureInvariant, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Regex(c.pattern, c.options).IsMatch(c.input), c.expected)
            << Show(c.pattern) << " " << Show(c.input);
    }
}

TEST(RegexTest, DotNetSyntaxThatIcuReadsOtherwise) {
    struct Case {
        std::u16string_view pattern;
        std::u16string_view input;
        std::u16string_view match;
    };
    const Case cases[] = {
        {u"\\{#Link#\\}|{#/Link#}", u"a{#/Link#}", u"{#/Link#}"}, // braces that are no quantifier are literal
        {u"a}b", u"xa}b", u"a}b"},
        {u"x{", u"x{", u"x{"},
        {u"a{,2}", u"a{,2}", u"a{,2}"},
        {u"a{2}", u"aaa", u"aa"},
        {u"a{1,}b", u"aaab", u"aaab"},
        {u"[{}]+", u"x{}", u"{}"},
        {u"\\p{Lu}+", u"abCD", u"CD"},
        {u"a\\0b", std::u16string_view(u"a\0b", 3), std::u16string_view(u"a\0b", 3)},
        {u"\\012", u"\n", u"\n"},
        {u"(?'w'x)\\k'w'", u"axx", u"xx"},
        {u"\\Q{a}\\E", u"{a}", u"{a}"},
    };
    for (const auto& c : cases) {
        const Match match = Regex(c.pattern).Match(c.input);
        EXPECT_TRUE(match.Success()) << Show(c.pattern);
        EXPECT_EQ(match.Value(), c.match) << Show(c.pattern);
    }
    EXPECT_EQ(Regex(u"(?'w'x)").Match(u"x").Groups()[u"w"].Value(), u"x");
}

TEST(RegexTest, MatchValueIndexAndGroups) {
    const Match match = Regex(u"(\\d+)-(\\d+)").Match(u"電話 03-1234 です");
    ASSERT_TRUE(match.Success());
    EXPECT_EQ(match.Value(), u"03-1234");
    EXPECT_EQ(match.Index(), 3);
    EXPECT_EQ(match.Length(), 7);
    ASSERT_EQ(match.Groups().Count(), 3);
    EXPECT_EQ(match.Groups()[0].Value(), u"03-1234");
    EXPECT_EQ(match.Groups()[1].Value(), u"03");
    EXPECT_EQ(match.Groups()[1].Index(), 3);
    EXPECT_EQ(match.Groups()[2].Value(), u"1234");
    EXPECT_EQ(match.Groups()[2].Index(), 6);
    EXPECT_FALSE(match.Groups()[3].Success());
    EXPECT_FALSE(match.Groups()[-1].Success());

    // Positions count UTF-16 code units.
    EXPECT_EQ(Regex(u"a").Match(u"😀a").Index(), 2);

    const Match failed = Regex(u"z").Match(u"abc");
    EXPECT_FALSE(failed.Success());
    EXPECT_EQ(failed.Index(), 0);
    EXPECT_EQ(failed.Length(), 0);
    EXPECT_EQ(failed.Value(), u"");
    EXPECT_FALSE(failed.NextMatch().Success());

    const Match optional = Regex(u"(a)?b").Match(u"b");
    EXPECT_TRUE(optional.Success());
    EXPECT_FALSE(optional.Groups()[1].Success());
    EXPECT_EQ(optional.Groups()[1].Value(), u"");

    // The match keeps its text alive.
    Match kept;
    {
        const std::u16string text = u"temporary 42";
        kept = Regex(u"\\d+").Match(text);
    }
    EXPECT_EQ(kept.Value(), u"42");
}

TEST(RegexTest, GroupsAreNumberedAsInDotNet) {
    // Unnamed groups first, then the named ones.
    const Match match = Regex(u"(?<year>\\d{4})/(\\d\\d)/(?<day>\\d\\d)").Match(u"on 2026/12/22");
    ASSERT_EQ(match.Groups().Count(), 4);
    EXPECT_EQ(match.Groups()[1].Value(), u"12");
    EXPECT_EQ(match.Groups()[2].Value(), u"2026");
    EXPECT_EQ(match.Groups()[3].Value(), u"22");
    EXPECT_EQ(match.Groups()[u"year"].Value(), u"2026");
    EXPECT_EQ(match.Groups()[u"day"].Value(), u"22");
    EXPECT_EQ(match.Groups()[u"1"].Value(), u"12");
    EXPECT_FALSE(match.Groups()[u"month"].Success());

    const Match explicitOnly = Regex(u"(a)(?<n>b)(c)", RegexOptions::ExplicitCapture).Match(u"abc");
    ASSERT_EQ(explicitOnly.Groups().Count(), 2);
    EXPECT_EQ(explicitOnly.Groups()[1].Value(), u"b");
    EXPECT_EQ(explicitOnly.Groups()[u"n"].Value(), u"b");

    // A "(?<" in a class or after an escape names no group.
    const Match literal = Regex(u"[(?<x>]\\(?<y>(z)").Match(u"x<y>z");
    ASSERT_TRUE(literal.Success());
    EXPECT_EQ(literal.Groups().Count(), 2);
    EXPECT_FALSE(literal.Groups()[u"x"].Success());
}

TEST(RegexTest, MatchesAndNextMatch) {
    struct Case {
        std::u16string_view pattern;
        std::u16string_view input;
        std::vector<std::u16string> values;
        std::vector<int> indexes;
    };
    const Case cases[] = {
        {u"\\d+", u"a1b22c333", {u"1", u"22", u"333"}, {1, 3, 6}},
        {u"a*", u"baaa", {u"", u"aaa", u""}, {0, 1, 4}},
        {u"", u"ab", {u"", u"", u""}, {0, 1, 2}},
        {u"x", u"abc", {}, {}},
        {u"\\p{Nd}", u"１a２", {u"１", u"２"}, {0, 2}},
        {u"x*", u"😀x", {u"", u"x", u""}, {0, 2, 3}}, // no empty match inside a surrogate pair
    };
    for (const auto& c : cases) {
        const Regex regex(c.pattern);
        const std::vector<Match> matches = regex.Matches(c.input);
        EXPECT_EQ(Values(matches), c.values) << Show(c.pattern);
        std::vector<int> indexes;
        for (const Match& match : matches) {
            indexes.push_back(match.Index());
        }
        EXPECT_EQ(indexes, c.indexes) << Show(c.pattern);

        std::vector<std::u16string> walked;
        walked.reserve(c.values.size());
        for (Match match = regex.Match(c.input); match.Success() && walked.size() < 10;
             match = match.NextMatch()) {
            walked.push_back(match.Value());
        }
        EXPECT_EQ(walked, c.values) << Show(c.pattern);
    }

    const Regex digit(u"\\d");
    EXPECT_EQ(digit.Match(u"1a2", 1).Index(), 2);
    EXPECT_TRUE(Regex(u"(?<=a)b").Match(u"ab", 1).Success()); // look-behind sees the text before startat
    EXPECT_TRUE(digit.IsMatch(u"1a2", 3) == false);
    EXPECT_THROW((void)digit.Match(u"1a2", 4), ArgumentOutOfRangeException);
    EXPECT_THROW((void)digit.IsMatch(u"1a2", -1), ArgumentOutOfRangeException);
}

TEST(RegexTest, ReplaceWithDotNetSubstitutions) {
    struct Case {
        std::u16string_view pattern;
        std::u16string_view input;
        std::u16string_view replacement;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {u"(\\w+)@(\\w+)", u"user@host", u"$2 at $1", u"host at user"},
        {u"(\\w+)@(\\w+)", u"user@host", u"${2}${1}", u"hostuser"},
        {u"(?<u>\\w+)@(?<h>\\w+)", u"user@host", u"${h}.${u}", u"host.user"},
        {u"b", u"abc", u"[$0|$&]", u"a[b|b]c"},
        {u"b", u"abc", u"[$`|$']", u"a[a|c]c"},
        {u"b", u"abc", u"[$_]", u"a[abc]c"},
        {u"(a)(b)?", u"ac", u"[$+]", u"[]c"},
        {u"b", u"abc", u"$$", u"a$c"},
        {u"b", u"abc", u"$", u"a$c"},
        {u"b", u"abc", u"$x", u"a$xc"},
        {u"(b)", u"abc", u"$2", u"a$2c"},
        {u"(b)", u"abc", u"$10", u"a$10c"},
        {u"(b)", u"abc", u"${nope}", u"a${nope}c"},
        {u"(b)", u"abc", u"${1", u"a${1c"},
        {u"(b)", u"abc", u"\\1", u"a\\1c"},
        {u"(a)|(b)", u"ab", u"[$1$2]", u"[a][b]"},
        {u"", u"ab", u"-", u"-a-b-"},
        {u"\\s+", u"a  b\u3000c", u" ", u"a b c"},
        {u"x", u"abc", u"-", u"abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Regex(c.pattern).Replace(c.input, c.replacement), c.expected)
            << Show(c.pattern) << " " << Show(c.replacement);
    }
    const Regex a(u"a");
    EXPECT_EQ(a.Replace(u"aaa", u"b", 2), u"bba");
    EXPECT_EQ(a.Replace(u"aaa", u"b", 0), u"aaa");
    EXPECT_EQ(a.Replace(u"aaa", u"b", -1), u"bbb");
    EXPECT_THROW((void)a.Replace(u"aaa", u"b", -2), ArgumentOutOfRangeException);
    EXPECT_EQ(
        Regex(u"\\d+").Replace(
            u"a1b22", [](const Match& m) { return std::u16string(u"<").append(m.Value()).append(u">"); }),
        u"a<1>b<22>");
    EXPECT_THROW((void)a.Replace(u"a", System::Text::RegularExpressions::MatchEvaluator()),
                 System::ArgumentNullException);
}

TEST(RegexTest, SplitIncludesCapturedGroups) {
    struct Case {
        std::u16string_view pattern;
        std::u16string_view input;
        int count;
        std::vector<std::u16string> expected;
    };
    const Case cases[] = {
        {u"-", u"a-b-c", 0, {u"a", u"b", u"c"}},
        {u"(-)", u"a-b-c", 0, {u"a", u"-", u"b", u"-", u"c"}},
        {u"(x)?-", u"a-b", 0, {u"a", u"b"}},
        {u"-", u"-a-", 0, {u"", u"a", u""}},
        {u"x", u"abc", 0, {u"abc"}},
        {u"", u"abc", 0, {u"", u"a", u"b", u"c", u""}},
        {u"-", u"a-b-c", 2, {u"a", u"b-c"}},
        {u"-", u"a-b-c", 1, {u"a-b-c"}},
        {u"\\s*,\\s*", u"1 , 2,3", 0, {u"1", u"2", u"3"}},
        {u"×", u"200×100", 0, {u"200", u"100"}},
        {u"-", u"", 0, {u""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Regex(c.pattern).Split(c.input, c.count), c.expected)
            << Show(c.pattern) << " " << Show(c.input);
    }
    EXPECT_THROW((void)Regex(u"-").Split(u"a", -1), ArgumentOutOfRangeException);
}

TEST(RegexTest, EscapeMakesAnyTextLiteral) {
    EXPECT_EQ(Regex::Escape(u"a.b*c"), u"a\\.b\\*c");
    EXPECT_EQ(Regex::Escape(u" #\t\n\r\f"), u"\\ \\#\\t\\n\\r\\f");
    EXPECT_EQ(Regex::Escape(u"]}漢"), u"]}漢");
    const std::u16string_view tricky = u"\\*+?|{[()^$.# \t]}x\u3000";
    const std::u16string pattern = std::u16string(u"^").append(Regex::Escape(tricky)).append(u"$");
    EXPECT_TRUE(Regex(pattern).IsMatch(tricky));
    EXPECT_TRUE(Regex(Regex::Escape(tricky), RegexOptions::IgnorePatternWhitespace).IsMatch(tricky));
}

TEST(RegexTest, BadPatternsAndOptionsRaise) {
    const std::u16string_view patterns[] = {u"(", u")", u"[a-", u"a{2,1}", u"*a", u"\\q", u"(?<1a>x)", u"\\"};
    for (const auto pattern : patterns) {
        try {
            (void)Regex(pattern);
            ADD_FAILURE() << Show(pattern);
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.ParamName(), "pattern") << Show(pattern);
            EXPECT_NE(std::string(e.what()).find("offset"), std::string::npos);
        }
    }
    for (const auto options : {RegexOptions::RightToLeft, RegexOptions::ECMAScript,
                               RegexOptions::NonBacktracking, static_cast<RegexOptions>(0x8000)}) {
        EXPECT_THROW((void)Regex(u"a", options), ArgumentOutOfRangeException);
    }
    EXPECT_THROW((void)Regex(u"a", RegexOptions::None, std::chrono::milliseconds(0)),
                 ArgumentOutOfRangeException);
}

TEST(RegexTest, CatastrophicPatternsEndWithATimeout) {
    const std::u16string_view pattern = u"^(a+)+$";
    const Regex regex(pattern, RegexOptions::None, std::chrono::milliseconds(20));
    const std::u16string input = std::u16string(40, u'a') + u"!";
    try {
        (void)regex.IsMatch(input);
        FAIL();
    } catch (const RegexMatchTimeoutException& e) {
        EXPECT_EQ(e.Pattern(), pattern);
    }
    EXPECT_THROW((void)regex.Replace(input, u"x"), RegexMatchTimeoutException);
    EXPECT_THROW((void)regex.Split(input), RegexMatchTimeoutException);
    // Deep backtracking stops at the memory limit instead of growing without bound.
    std::u16string deep;
    for (int i = 0; i < 1000000; ++i) {
        deep.append(u"ab");
    }
    EXPECT_THROW((void)Regex(u"(a|b)*c").IsMatch(deep), RegexMatchTimeoutException);
    EXPECT_TRUE(regex.IsMatch(u"aaa")); // the same regex still works
}

TEST(RegexTest, PropertiesAndStaticShortcuts) {
    const Regex regex(u"a+", RegexOptions::IgnoreCase, std::chrono::milliseconds(500));
    EXPECT_EQ(regex.ToString(), u"a+");
    EXPECT_EQ(regex.Options(), RegexOptions::IgnoreCase);
    EXPECT_EQ(regex.MatchTimeout(), std::chrono::milliseconds(500));
    EXPECT_EQ(Regex(u"x").MatchTimeout(), Regex::DefaultMatchTimeout);
    Regex copy(u"x");
    copy = regex; // copies share the compiled pattern
    EXPECT_TRUE(copy.IsMatch(u"AAA"));

    EXPECT_TRUE(Regex::IsMatch(u"xAy", u"a", RegexOptions::IgnoreCase));
    EXPECT_EQ(Regex::Match(u"x12y", u"\\d+").Value(), u"12");
    EXPECT_EQ(Values(Regex::Matches(u"a1b2", u"\\d")), (std::vector<std::u16string>{u"1", u"2"}));
    EXPECT_EQ(Regex::Replace(u"a1b2", u"\\d", u"#"), u"a#b#");
    EXPECT_EQ(Regex::Split(u"a1b2c", u"\\d"), (std::vector<std::u16string>{u"a", u"b", u"c"}));
}

} // namespace
