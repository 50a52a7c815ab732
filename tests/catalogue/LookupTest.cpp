/*
 * Tests the run-time catalogue: Lookup finds one text by its full name, Entries gives the whole
 * table and List gives the part that shares a prefix. A leading Ostrel:: is optional in both kinds
 * of query, and a name that is not found gives an empty result without an exception.
 */
#include "ostrel/catalogue/Lookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace {

namespace Catalogue = Ostrel::Catalogue;
using Catalogue::Entry;

TEST(CatalogueLookup, FindsOnlyWholeQualifiedNames) {
    struct Case {
        std::u16string_view name;
        std::optional<std::u16string_view> text;
    };
    const Case cases[] = {
        {u"LanguageText::Math::Text03", u"サイズ"},
        {u"Ostrel::LanguageText::Math::Text03", u"サイズ"},
        {u"::Ostrel::Math::LanguageText::StringConvert::RoomCategoryText", u"部屋"},
        {u"LanguageText::Math::Text0", std::nullopt},                 // a prefix of a name
        {u"LanguageText::Math::Text031", std::nullopt},               // longer than a name
        {u"LanguageText::Math", std::nullopt},                        // a class, not a constant
        {u"languagetext::math::text01", std::nullopt},                // names are case-sensitive
        {u"Math::LanguageText::TemplateEdit::Error03", std::nullopt}, // a withdrawn number
        {u"", std::nullopt},
        {u"Ostrel::", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Catalogue::Lookup(c.name), c.text);
    }
}

TEST(CatalogueLookup, EntriesAreSortedAndUnique) {
    const std::span<const Entry> entries = Catalogue::Entries();
    ASSERT_GE(entries.size(), 40U);
    // The predicate accepts a neighbour that is not strictly greater, so one pass catches both
    // wrong order and duplicates.
    EXPECT_TRUE(std::adjacent_find(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
                    return !(a.Name < b.Name);
                }) == entries.end());
}

TEST(CatalogueLookup, ListsByPrefix) {
    const std::span<const Entry> edit = Catalogue::List(u"Ostrel::Math::LanguageText::TemplateEdit::");
    // 5 errors, 2 formats and 6 texts, which sort in that order and so fix the first and last
    // names below.
    ASSERT_EQ(edit.size(), 13U);
    EXPECT_EQ(edit.front().Name, u"Math::LanguageText::TemplateEdit::Error01");
    EXPECT_EQ(edit.back().Name, u"Math::LanguageText::TemplateEdit::Text06");
    // The empty prefix matches every name.
    EXPECT_EQ(Catalogue::List(u"").size(), Catalogue::Entries().size());
    EXPECT_EQ(Catalogue::List(u"Math::LanguageText::Font").size(), 2U);
    EXPECT_TRUE(Catalogue::List(u"StringKey::Nothing").empty());
    EXPECT_TRUE(Catalogue::List(u"zzz").empty());
}

} // namespace
