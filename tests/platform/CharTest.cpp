#include "ostrel/platform/Char.h"

#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/globalization/CharUnicodeInfo.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using System::Globalization::UnicodeCategory;
namespace Char = System::Char;
namespace CharUnicodeInfo = System::Globalization::CharUnicodeInfo;

TEST(CharTest, CategoriesAndTheClassifiersOnThem) {
    struct Case {
        char16_t c;
        UnicodeCategory category;
    };
    const Case cases[] = {
        {u'A', UnicodeCategory::UppercaseLetter},
        {u'Ａ', UnicodeCategory::UppercaseLetter},
        {u'a', UnicodeCategory::LowercaseLetter},
        {u'\u01C5', UnicodeCategory::TitlecaseLetter},
        {u'ー', UnicodeCategory::ModifierLetter},
        {u'ｰ', UnicodeCategory::ModifierLetter},
        {u'あ', UnicodeCategory::OtherLetter},
        {u'ｱ', UnicodeCategory::OtherLetter},
        {u'漢', UnicodeCategory::OtherLetter},
        {u'\u0301', UnicodeCategory::NonSpacingMark},
        {u'\u3099', UnicodeCategory::NonSpacingMark},
        {u'\u0903', UnicodeCategory::SpacingCombiningMark},
        {u'\u20DD', UnicodeCategory::EnclosingMark},
        {u'7', UnicodeCategory::DecimalDigitNumber},
        {u'７', UnicodeCategory::DecimalDigitNumber},
        {u'\u0663', UnicodeCategory::DecimalDigitNumber},
        {u'Ⅻ', UnicodeCategory::LetterNumber},
        {u'〇', UnicodeCategory::LetterNumber},
        {u'①', UnicodeCategory::OtherNumber},
        {u'½', UnicodeCategory::OtherNumber},
        {u' ', UnicodeCategory::SpaceSeparator},
        {u'\u3000', UnicodeCategory::SpaceSeparator},
        {u'\u2028', UnicodeCategory::LineSeparator},
        {u'\u2029', UnicodeCategory::ParagraphSeparator},
        {u'\t', UnicodeCategory::Control},
        {u'\u0085', UnicodeCategory::Control},
        {u'\u200B', UnicodeCategory::Format},
        {u'\uFEFF', UnicodeCategory::Format},
        {u'\xD800', UnicodeCategory::Surrogate},
        {u'\xDFFF', UnicodeCategory::Surrogate},
        {u'\uE000', UnicodeCategory::PrivateUse},
        {u'\uF8FF', UnicodeCategory::PrivateUse},
        {u'_', UnicodeCategory::ConnectorPunctuation},
        {u'-', UnicodeCategory::DashPunctuation},
        {u'(', UnicodeCategory::OpenPunctuation},
        {u'「', UnicodeCategory::OpenPunctuation},
        {u')', UnicodeCategory::ClosePunctuation},
        {u'«', UnicodeCategory::InitialQuotePunctuation},
        {u'»', UnicodeCategory::FinalQuotePunctuation},
        {u'!', UnicodeCategory::OtherPunctuation},
        {u'、', UnicodeCategory::OtherPunctuation},
        {u'・', UnicodeCategory::OtherPunctuation},
        {u'+', UnicodeCategory::MathSymbol},
        {u'×', UnicodeCategory::MathSymbol},
        {u'¥', UnicodeCategory::CurrencySymbol},
        {u'^', UnicodeCategory::ModifierSymbol},
        {u'©', UnicodeCategory::OtherSymbol},
        {u'◢', UnicodeCategory::OtherSymbol},
        {u'\u0378', UnicodeCategory::OtherNotAssigned},
    };
    for (const auto& c : cases) {
        const int code = c.c;
        const auto category = static_cast<int>(c.category);
        EXPECT_EQ(Char::GetUnicodeCategory(c.c), c.category) << std::hex << code;
        EXPECT_EQ(CharUnicodeInfo::GetUnicodeCategory(c.c), c.category) << std::hex << code;
        EXPECT_EQ(Char::IsLetter(c.c), category <= 4) << std::hex << code;
        EXPECT_EQ(Char::IsDigit(c.c), c.category == UnicodeCategory::DecimalDigitNumber) << std::hex << code;
        EXPECT_EQ(Char::IsLetterOrDigit(c.c), category <= 4 || category == 8) << std::hex << code;
        EXPECT_EQ(Char::IsNumber(c.c), category >= 8 && category <= 10) << std::hex << code;
        EXPECT_EQ(Char::IsSeparator(c.c), category >= 11 && category <= 13) << std::hex << code;
        EXPECT_EQ(Char::IsControl(c.c), c.category == UnicodeCategory::Control) << std::hex << code;
        EXPECT_EQ(Char::IsPunctuation(c.c), category >= 18 && category <= 24) << std::hex << code;
        EXPECT_EQ(Char::IsSymbol(c.c), category >= 25 && category <= 28) << std::hex << code;
        EXPECT_EQ(Char::IsUpper(c.c), c.category == UnicodeCategory::UppercaseLetter) << std::hex << code;
        EXPECT_EQ(Char::IsLower(c.c), c.category == UnicodeCategory::LowercaseLetter) << std::hex << code;
        EXPECT_EQ(Char::IsSurrogate(c.c), c.category == UnicodeCategory::Surrogate) << std::hex << code;
    }
}

TEST(CharTest, WhiteSpaceIsTheDotNetSet) {
    const std::u16string_view white =
        u"\t\n\v\f\r \u0085\u00A0\u1680\u2000\u200A\u2028\u2029\u202F\u205F\u3000";
    for (const char16_t c : white) {
        EXPECT_TRUE(Char::IsWhiteSpace(c)) << std::hex << static_cast<int>(c);
    }
    const std::u16string_view notWhite = u"a_\u0000\u0008\u001C\u200B\u200D\uFEFF\u180E\u00AD";
    for (const char16_t c : notWhite) {
        EXPECT_FALSE(Char::IsWhiteSpace(c)) << std::hex << static_cast<int>(c);
    }
}

TEST(CharTest, NumericValues) {
    struct Case {
        char16_t c;
        double value;
    };
    const Case cases[] = {
        {u'0', 0},  {u'9', 9},  {u'５', 5},  {u'\u0663', 3}, {u'½', 0.5},     {u'¼', 0.25},
        {u'Ⅻ', 12}, {u'ⅻ', 12}, {u'①', 1},   {u'⑳', 20},     {u'〇', 0},      {u'²', 2},
        {u'a', -1}, {u'A', -1}, {u'一', -1}, {u'万', -1},    {u'\xD800', -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Char::GetNumericValue(c.c), c.value) << std::hex << static_cast<int>(c.c);
        EXPECT_EQ(CharUnicodeInfo::GetNumericValue(c.c), c.value) << std::hex << static_cast<int>(c.c);
    }
    EXPECT_EQ(CharUnicodeInfo::GetDecimalDigitValue(u'７'), 7);
    EXPECT_EQ(CharUnicodeInfo::GetDecimalDigitValue(u'①'), -1);
}

TEST(CharTest, StringOverloadsReadSurrogatePairs) {
    const std::u16string_view text =
        u"a\U0001D7D8\xD800"; // MATHEMATICAL DOUBLE-STRUCK DIGIT ZERO, then a lone lead
    EXPECT_EQ(CharUnicodeInfo::GetUnicodeCategory(text, 0), UnicodeCategory::LowercaseLetter);
    EXPECT_EQ(CharUnicodeInfo::GetUnicodeCategory(text, 1), UnicodeCategory::DecimalDigitNumber);
    EXPECT_EQ(CharUnicodeInfo::GetUnicodeCategory(text, 2), UnicodeCategory::Surrogate);
    EXPECT_EQ(CharUnicodeInfo::GetUnicodeCategory(text, 3), UnicodeCategory::Surrogate);
    EXPECT_EQ(CharUnicodeInfo::GetNumericValue(text, 1), 0);
    EXPECT_EQ(CharUnicodeInfo::GetNumericValue(text, 0), -1);
    EXPECT_THROW((void)CharUnicodeInfo::GetUnicodeCategory(text, 4), System::ArgumentOutOfRangeException);
    EXPECT_THROW((void)CharUnicodeInfo::GetNumericValue(text, -1), System::ArgumentOutOfRangeException);
}

TEST(CharTest, Surrogates) {
    EXPECT_TRUE(Char::IsHighSurrogate(u'\xD800'));
    EXPECT_TRUE(Char::IsHighSurrogate(u'\xDBFF'));
    EXPECT_FALSE(Char::IsHighSurrogate(u'\xDC00'));
    EXPECT_TRUE(Char::IsLowSurrogate(u'\xDC00'));
    EXPECT_TRUE(Char::IsLowSurrogate(u'\xDFFF'));
    EXPECT_FALSE(Char::IsLowSurrogate(u'\xD7FF'));
    EXPECT_FALSE(Char::IsSurrogate(u'\uE000'));
    EXPECT_TRUE(Char::IsSurrogatePair(u'\xD83D', u'\xDE00'));
    EXPECT_FALSE(Char::IsSurrogatePair(u'\xDE00', u'\xD83D'));
}

TEST(CharTest, InvariantCaseMapping) {
    struct Case {
        char16_t c;
        char16_t upper;
        char16_t lower;
    };
    const Case cases[] = {
        {u'a', u'A', u'a'},
        {u'Z', u'Z', u'z'},
        {u'ａ', u'Ａ', u'ａ'},
        {u'Ω', u'Ω', u'ω'},
        {u'ß', u'ß', u'ß'},
        {u'\u0131', u'\u0131', u'\u0131'},
        {u'\u0130', u'\u0130', u'\u0130'},
        {u'あ', u'あ', u'あ'},
        {u'\xD801', u'\xD801', u'\xD801'},
        {u'ǅ', u'Ǆ', u'ǆ'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Char::ToUpperInvariant(c.c), c.upper) << std::hex << static_cast<int>(c.c);
        EXPECT_EQ(Char::ToLowerInvariant(c.c), c.lower) << std::hex << static_cast<int>(c.c);
    }
}

} // namespace
