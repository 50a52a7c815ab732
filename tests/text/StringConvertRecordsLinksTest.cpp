/*
 * Works through the text format that embeds links as
 * {#Link#}name:entity:property:type:value{#/Link#} between plain stretches. Dividing turns such a
 * text into components and joining turns them back, while other helpers show only the values or
 * drop and renumber links by entity ID. The last test reads the separate notation for an entity ID
 * with an external ID.
 */
#include "ostrel/text/StringConvertRecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace SC = Ostrel::Math::StringConvert;

using Ostrel::Math::StringConvert::FormatComponent;
using Texts = std::vector<std::u16string>;
using Optionals = std::vector<std::optional<std::u16string>>;

namespace {

// A plain segment has null in its four link fields. A link has them set, even if to empty text,
// and that is how the two kinds differ in a comparison.
FormatComponent Plain(std::u16string value) {
    return FormatComponent{std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::move(value)};
}

FormatComponent Link(std::u16string name, std::u16string entity, std::u16string property, std::u16string type,
                     std::u16string value) {
    return FormatComponent{std::move(name), std::move(entity), std::move(property), std::move(type),
                           std::move(value)};
}

} // namespace

TEST(StringConvertRecordsLinks, DividesPlainAndLinkSegments) {
    struct Case {
        std::u16string_view text;
        std::vector<FormatComponent> segments;
    };
    // Only the first four colons separate fields, so the value x:y keeps its own. A closed link
    // with fewer colons becomes plain text without its markers, whereas an unclosed link or a
    // stray end marker stays in the text as written.
    const Case cases[] = {
        {u"a{#Link#}L:1:2:T:x:y{#/Link#}b", {Plain(u"a"), Link(u"L", u"1", u"2", u"T", u"x:y"), Plain(u"b")}},
        {u"a{#Link#}L:1{#/Link#}", {Plain(u"a"), Plain(u"L:1")}},
        {u"a{#Link#}L:1:2:T:x", {Plain(u"a"), Plain(u"{#Link#}L:1:2:T:x")}},
        {u"{#Link#}::::{#/Link#}{#Link#}{#/Link#}", {Link(u"", u"", u"", u"", u""), Plain(u"")}},
        {u"x{#/Link#}", {Plain(u"x{#/Link#}")}},
        {u"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SC::DivStringFormat(c.text), c.segments) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(StringConvertRecordsLinks, FiveListFormsMatchTheComponents) {
    // The lists start with an entry each to show that the call appends and does not clear them.
    // They grow in step, with null for the link fields of the plain segment.
    Optionals names{u"old"};
    Optionals entities{u"0"};
    Optionals properties{u"0"};
    Optionals types{u"0"};
    Texts values{u"kept"};
    SC::DivStringFormat(u"a{#Link#}L:1:2:T:v{#/Link#}", names, entities, properties, types, values);
    EXPECT_EQ(names, (Optionals{u"old", std::nullopt, u"L"}));
    EXPECT_EQ(entities, (Optionals{u"0", std::nullopt, u"1"}));
    EXPECT_EQ(properties, (Optionals{u"0", std::nullopt, u"2"}));
    EXPECT_EQ(types, (Optionals{u"0", std::nullopt, u"T"}));
    EXPECT_EQ(values, (Texts{u"kept", u"a", u"v"}));
    // Missing entries read as null: the short lists still join every value.
    EXPECT_EQ(SC::JoinStringFormat(Optionals{std::nullopt, u"L"}, Optionals{std::nullopt, u"1"}, Optionals{},
                                   Optionals{}, Texts{u"a", u"v", u"b"}),
              u"a{#Link#}L:1:::v{#/Link#}b");
}

TEST(StringConvertRecordsLinks, JoinsSegmentsBack) {
    EXPECT_EQ(SC::JoinStringFormat(u"L", u"1", u"2", u"T", u"x:y"), u"{#Link#}L:1:2:T:x:y{#/Link#}");
    const std::u16string text = u"a{#Link#}L:1:2:T:x:y{#/Link#}b{#Link#}M:3:4:U:{#/Link#}";
    EXPECT_EQ(SC::JoinStringFormat(SC::DivStringFormat(text)), text);
    EXPECT_EQ(SC::JoinStringFormat(Texts{u"a", u"", u"b"}), u"ab");
}

TEST(StringConvertRecordsLinks, DisplayedFormConcatenatesValues) {
    // The link's name is not displayed, only its value 25A. The suffix (書式付き) is removed from the
    // plain text after it.
    EXPECT_EQ(
        SC::GetDisplayNameOfStringFormat(u"口径{#Link#}サイズ(書式付き):1:2:T:25A{#/Link#}サイズ(書式付き)"),
        u"口径25Aサイズ");
    EXPECT_EQ(SC::GetDisplayNameOfStringFormat(u""), u"");
}

TEST(StringConvertRecordsLinks, InvalidLinksBecomePlainText) {
    EXPECT_EQ(SC::RemoveInvalidLinksFromStringFormat(u"A{#Link#}L:5:P:T:v{#/Link#}B", {}), u"AvB");
    // The second argument lists the entity IDs that are still valid: 5 is absent, so its link
    // shrinks to the value v, while the link to 6 is kept whole.
    EXPECT_EQ(
        SC::RemoveInvalidLinksFromStringFormat(u"{#Link#}L:5:P:T:v{#/Link#}{#Link#}M:6:P:T:w{#/Link#}", {6}),
        u"v{#Link#}M:6:P:T:w{#/Link#}");
    // The map leads from old to new entity IDs. Entity 5 becomes 42, and 7 has no entry, so its
    // link is reduced to the value w.
    EXPECT_EQ(
        SC::ReplaceLinksFromStringFormat(u"{#Link#}L:5:P:T:v{#/Link#}-{#Link#}M:7:P:T:w{#/Link#}", {{5, 42}}),
        u"{#Link#}L:42:P:T:v{#/Link#}-w");
}

TEST(StringConvertRecordsLinks, EntityAndExternalIDs) {
    struct Case {
        std::u16string_view text;
        std::uint32_t entity;
        std::uint32_t external;
    };
    // Of two numbers the first is the external ID and the second the entity ID; a single number is
    // the entity ID. A third part is ignored, and text that is no number gives 0 for both.
    const Case cases[] = {{u"3-17", 17, 3}, {u"3-17-9", 17, 3}, {u"17", 17, 0}, {u"", 0, 0}, {u"x", 0, 0}};
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a call that left the output unset would be
        // noticed.
        std::uint32_t external = 99;
        EXPECT_EQ(SC::GetEntityIDAndExternalID(c.text, external), c.entity);
        EXPECT_EQ(external, c.external);
    }
}
