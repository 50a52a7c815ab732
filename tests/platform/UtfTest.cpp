#include "ostrel/platform/Utf.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;
using System::Text::Utf16ToUtf8;
using System::Text::Utf8ToUtf16;

TEST(UtfTest, WellFormedTextRoundTrips) {
    struct Case {
        std::string_view utf8;
        std::u16string_view utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"a\0b"sv, u"a\0b"sv},
        {"日本語ｶﾅ", u"日本語ｶﾅ"},
        {"\xC2\xA5 \xE2\x88\x92", u"\u00A5 \u2212"},
        {"\xF0\x9D\x84\x9E", u"\U0001D11E"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
    }
}

TEST(UtfTest, IllFormedInputBecomesReplacementCharacters) {
    struct Case {
        std::string_view utf8;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {"\xFF", u"\uFFFD"},
        {"a\xC3", u"a\uFFFD"},
        {"\xE6\x97x", u"\uFFFDx"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"\x80\x80", u"\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.expected) << testing::PrintToString(std::string(c.utf8));
    }
    EXPECT_EQ(Utf16ToUtf8(u"\xD800"), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf16ToUtf8(u"a\xDC00"
                          "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Utf16ToUtf8(u"\xD83D"), "\xEF\xBF\xBD");
}

} // namespace
