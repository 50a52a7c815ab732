/*
 * Cuts format text with embedded links into FormatComponent segments and writes such segments back
 * as text. A link is an opening tag, four fields each followed by a colon, a value and a closing
 * tag; what lies outside the tags is plain. DivStringFormat does the cutting in text order, and
 * the JoinStringFormat overloads do the reverse. The two link editors run both through
 * RewriteLinks, which lets a callback keep, alter or reject a link, and a rejected link survives
 * as its bare value. No state outlives a call.
 */
#include "ostrel/text/StringConvertRecords.h"

#include "ostrel/catalogue/LanguageText.h"
#include "ostrel/platform/NumberText.h"
#include "ostrel/text/StringConvertValues.h"

#include <cstddef>
#include <utility>

namespace Ostrel::Math::StringConvert {

namespace {

constexpr std::size_t npos = std::u16string_view::npos;
// Counts the value as a field, so a link needs LinkFieldCount - 1 = 4 colons.
constexpr std::size_t LinkFieldCount = 5;

FormatComponent Plain(std::u16string_view text) {
    FormatComponent component;
    component.Value = std::u16string(text);
    return component;
}

// The segment of the text between the tags: a link when it has five fields,
// else plain text.
FormatComponent ReadLink(std::u16string_view inner) {
    // Holds the first four colons; later ones belong to the value. «a:b:c:d:e:f» gives 1, 3, 5, 7,
    // so EntityID is substr(2, 1) = «b» and Value is substr(8) = «e:f».
    std::size_t colons[LinkFieldCount - 1];
    std::size_t start = 0;
    for (std::size_t& colon : colons) {
        colon = inner.find(u':', start);
        if (colon == npos) {
            // With fewer than four colons the inner text is kept but its tags are not, so joining
            // the segments again does not restore them.
            return Plain(inner);
        }
        start = colon + 1;
    }
    // The four optional fields are set together, even when their text is empty; the link editors
    // rely on this when they dereference EntityID.
    FormatComponent link;
    link.LinkName = std::u16string(inner.substr(0, colons[0]));
    link.EntityID = std::u16string(inner.substr(colons[0] + 1, colons[1] - colons[0] - 1));
    link.PropertyID = std::u16string(inner.substr(colons[1] + 1, colons[2] - colons[1] - 1));
    link.ParameterType = std::u16string(inner.substr(colons[2] + 1, colons[3] - colons[2] - 1));
    link.Value = std::u16string(inner.substr(colons[3] + 1));
    return link;
}

// The first four fields must hold no colon, because ReadLink cuts at the first four it meets; the
// value may hold some, but not the closing tag, which would end the link early.
void AppendLink(std::u16string& text, std::u16string_view linkName, std::u16string_view entityID,
                std::u16string_view propertyID, std::u16string_view parameterType,
                std::u16string_view value) {
    text.append(TextLinkTagS);
    for (const std::u16string_view field : {linkName, entityID, propertyID, parameterType}) {
        text.append(field);
        text.push_back(u':');
    }
    text.append(value);
    text.append(TextLinkTagE);
}

// A link's missing fields are written as empty text with their colons kept, so ReadLink still
// finds four of them.
void AppendSegment(std::u16string& text, const FormatComponent& component) {
    if (component.IsPlain()) {
        text.append(component.Value);
        return;
    }
    AppendLink(text, *component.LinkName, component.EntityID.value_or(std::u16string()),
               component.PropertyID.value_or(std::u16string()),
               component.ParameterType.value_or(std::u16string()), component.Value);
}

// An index past the end and an unset entry both read as empty text. The view points into `fields`,
// which must outlive it.
std::u16string_view FieldAt(std::span<const std::optional<std::u16string>> fields, std::size_t index) {
    return index < fields.size() && fields[index] ? std::u16string_view(*fields[index])
                                                  : std::u16string_view();
}

// Value is left alone, so the reader still sees the link's text once the link is gone.
void MakePlain(FormatComponent& segment) {
    segment.LinkName.reset();
    segment.EntityID.reset();
    segment.PropertyID.reset();
    segment.ParameterType.reset();
}

// `rewrite` receives the segment by reference and may change it; returning false turns the link
// into plain text. Plain segments are skipped before the call, so the callback can count on the
// link fields being set.
template <typename Rewrite>
std::u16string RewriteLinks(std::u16string_view format, Rewrite rewrite) {
    std::vector<FormatComponent> segments = DivStringFormat(format);
    for (FormatComponent& segment : segments) {
        if (!segment.IsPlain() && !rewrite(segment)) {
            MakePlain(segment);
        }
    }
    // The clean-up that merges adjacent plain segments and drops empty ones
    // leaves the joined text as it is, so the segments are joined directly.
    return JoinStringFormat(segments);
}

} // namespace

// Each pass either moves `p` forward or ends the loop. Empty input gives no segments, and a tag
// pair with nothing between gives an empty plain one.
std::vector<FormatComponent> DivStringFormat(std::u16string_view value) {
    std::vector<FormatComponent> segments;
    std::size_t p = 0;
    while (p < value.size()) {
        const std::size_t tag = value.find(TextLinkTagS, p);
        if (tag == npos) {
            segments.push_back(Plain(value.substr(p)));
            break;
        }
        // Text before a tag becomes its own segment; the next pass then finds the same tag at `p`
        // and reads the link.
        if (tag > p) {
            segments.push_back(Plain(value.substr(p, tag - p)));
            p = tag;
            continue;
        }
        const std::size_t innerStart = tag + TextLinkTagS.size();
        const std::size_t close = value.find(TextLinkTagE, innerStart);
        // An opening tag without a closing one is ordinary text, so the rest is kept from the tag
        // itself onwards.
        if (close == npos) {
            segments.push_back(Plain(value.substr(p)));
            break;
        }
        segments.push_back(ReadLink(value.substr(innerStart, close - innerStart)));
        p = close + TextLinkTagE.size();
    }
    return segments;
}

// Appends one entry per segment to all five lists and does not clear them, so they stay parallel
// only if they had equal lengths before. A plain segment leaves unset entries in the first four.
void DivStringFormat(std::u16string_view value, std::vector<std::optional<std::u16string>>& linkNames,
                     std::vector<std::optional<std::u16string>>& entityIDs,
                     std::vector<std::optional<std::u16string>>& propertyIDs,
                     std::vector<std::optional<std::u16string>>& parameterTypes,
                     std::vector<std::u16string>& values) {
    for (FormatComponent& segment : DivStringFormat(value)) {
        linkNames.push_back(std::move(segment.LinkName));
        entityIDs.push_back(std::move(segment.EntityID));
        propertyIDs.push_back(std::move(segment.PropertyID));
        parameterTypes.push_back(std::move(segment.ParameterType));
        values.push_back(std::move(segment.Value));
    }
}

std::u16string JoinStringFormat(std::u16string_view linkName, std::u16string_view entityID,
                                std::u16string_view propertyID, std::u16string_view parameterType,
                                std::u16string_view value) {
    std::u16string text;
    AppendLink(text, linkName, entityID, propertyID, parameterType, value);
    return text;
}

// `values` sets the number of segments. The other lists may be shorter: a missing link name makes
// the segment plain, and other missing fields are written empty.
std::u16string JoinStringFormat(std::span<const std::optional<std::u16string>> linkNames,
                                std::span<const std::optional<std::u16string>> entityIDs,
                                std::span<const std::optional<std::u16string>> propertyIDs,
                                std::span<const std::optional<std::u16string>> parameterTypes,
                                std::span<const std::u16string> values) {
    std::u16string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i < linkNames.size() && linkNames[i]) {
            AppendLink(text, *linkNames[i], FieldAt(entityIDs, i), FieldAt(propertyIDs, i),
                       FieldAt(parameterTypes, i), values[i]);
        } else {
            text.append(values[i]);
        }
    }
    return text;
}

std::u16string JoinStringFormat(std::span<const FormatComponent> list) {
    std::u16string text;
    for (const FormatComponent& component : list) {
        AppendSegment(text, component);
    }
    return text;
}

std::u16string JoinStringFormat(std::span<const std::u16string> values) {
    std::u16string text;
    for (const std::u16string& value : values) {
        text.append(value);
    }
    return text;
}

// Replaces Text02 by Text03 before the split, so the change reaches link values too, then joins
// the values and drops tags and link fields.
std::u16string GetDisplayNameOfStringFormat(std::u16string_view format) {
    constexpr std::u16string_view formattedSize = ::Ostrel::LanguageText::Math::Text02;
    constexpr std::u16string_view size = ::Ostrel::LanguageText::Math::Text03;
    std::u16string replaced;
    std::size_t start = 0;
    // `start` moves past the matched text, so inserted text is not searched again. Text02 must not
    // be empty, or `start` would stand still.
    for (std::size_t at = format.find(formattedSize); at != npos; at = format.find(formattedSize, start)) {
        replaced.append(format.substr(start, at - start));
        replaced.append(size);
        start = at + formattedSize.size();
    }
    replaced.append(format.substr(start));
    std::u16string display;
    for (const FormatComponent& segment : DivStringFormat(replaced)) {
        display.append(segment.Value);
    }
    return display;
}

// ToUInt32 reads an ID that is not a number as 0, so such a link stays only when `enableIDs`
// contains 0.
std::u16string RemoveInvalidLinksFromStringFormat(std::u16string_view format,
                                                  const std::unordered_set<std::uint32_t>& enableIDs) {
    return RewriteLinks(
        format, [&](const FormatComponent& link) { return enableIDs.contains(ToUInt32(*link.EntityID)); });
}

// A link whose ID has no entry in the map is flattened to its value rather than kept. With the
// entry 7 to 9, a link to «7» becomes a link to «9» with its other fields unchanged.
std::u16string
ReplaceLinksFromStringFormat(std::u16string_view format,
                             const std::unordered_map<std::uint32_t, std::uint32_t>& replacedIDs) {
    return RewriteLinks(format, [&](FormatComponent& link) {
        const auto found = replacedIDs.find(ToUInt32(*link.EntityID));
        if (found == replacedIDs.end()) {
            return false;
        }
        link.EntityID = System::ToString(found->second);
        return true;
    });
}

// With two or more numbers the first is the external ID and the second the result: 12 and 345 set
// `externalID` to 12 and return 345. A single number is the result itself with `externalID` 0, and
// without numbers both are 0.
std::uint32_t GetEntityIDAndExternalID(std::u16string_view string, std::uint32_t& externalID) {
    const std::vector<std::uint32_t> numbers = SplitToUInt32(string, u'-');
    externalID = numbers.size() >= 2 ? numbers[0] : 0U;
    if (numbers.empty()) {
        return 0U;
    }
    return numbers.size() >= 2 ? numbers[1] : numbers[0];
}

} // namespace Ostrel::Math::StringConvert
