// Fuzzes the linked-text notation. Any text must divide without crashing into
// segments whose link fields hold no ':' and whose values make the displayed
// form, which is also what invalidating every link leaves. Segments cut from
// the input (U+001E between segments, U+001F between the fields of a link)
// must divide back from their joined text, adjacent plain texts merged.
#include "FuzzInput.h"

#include "ostrel/text/StringConvertRecords.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace SC = Ostrel::Math::StringConvert;
using SC::FormatComponent;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::vector<std::u16string> Cut(std::u16string_view text, char16_t separator) {
    std::vector<std::u16string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end - start));
        if (end == std::u16string_view::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

bool Holds(std::u16string_view text, std::u16string_view part) {
    return text.find(part) != std::u16string_view::npos;
}

// The segments of the input, or nothing when a link could not be written
// unambiguously (a ':' inside its first four fields, a closing tag inside it).
std::optional<std::vector<FormatComponent>> Segments(const std::u16string& text) {
    std::vector<FormatComponent> segments;
    for (const std::u16string& piece : Cut(text, u'\x1E')) {
        std::vector<std::u16string> fields = Cut(piece, u'\x1F');
        if (fields.size() < 5) {
            segments.push_back({std::nullopt, std::nullopt, std::nullopt, std::nullopt, piece});
            continue;
        }
        std::u16string value = fields[4];
        for (std::size_t i = 5; i < fields.size(); ++i) {
            value.append(u":").append(fields[i]);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            if (Holds(fields[i], u":") || Holds(fields[i], SC::TextLinkTagE)) {
                return std::nullopt;
            }
        }
        if (Holds(value, SC::TextLinkTagE)) {
            return std::nullopt;
        }
        segments.push_back({fields[0], fields[1], fields[2], fields[3], value});
    }
    return segments;
}

std::vector<FormatComponent> MergePlain(const std::vector<FormatComponent>& segments) {
    std::vector<FormatComponent> merged;
    for (const FormatComponent& segment : segments) {
        if (segment.IsPlain() && segment.Value.empty()) {
            continue;
        }
        if (segment.IsPlain() && !merged.empty() && merged.back().IsPlain()) {
            merged.back().Value.append(segment.Value);
        } else {
            merged.push_back(segment);
        }
    }
    return merged;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = Ostrel::Fuzz::AsUtf16(data, size);

    const std::vector<FormatComponent> divided = SC::DivStringFormat(text);
    std::u16string display;
    std::size_t length = 0;
    for (const FormatComponent& segment : divided) {
        Require(segment.IsPlain() == !segment.EntityID && segment.IsPlain() == !segment.PropertyID &&
                segment.IsPlain() == !segment.ParameterType);
        if (!segment.IsPlain()) {
            Require(!Holds(*segment.LinkName, u":") && !Holds(*segment.EntityID, u":") &&
                    !Holds(*segment.PropertyID, u":") && !Holds(*segment.ParameterType, u":"));
            length += segment.LinkName->size() + segment.EntityID->size() + segment.PropertyID->size() +
                      segment.ParameterType->size();
        }
        length += segment.Value.size();
        display.append(segment.Value);
    }
    Require(length <= text.size());
    Require(SC::RemoveInvalidLinksFromStringFormat(text, {}) == display);
    if (!Holds(text, u"サイズ(書式付き)")) {
        Require(SC::GetDisplayNameOfStringFormat(text) == display);
    }
    (void)SC::ReplaceLinksFromStringFormat(text, {{0, 1}, {1, 4294967295U}});

    // An opening tag inside plain text (perhaps made by joining two) reads as a link.
    if (const auto segments = Segments(text)) {
        const std::vector<FormatComponent> merged = MergePlain(*segments);
        for (const FormatComponent& segment : merged) {
            if (segment.IsPlain() && Holds(segment.Value, SC::TextLinkTagS)) {
                return 0;
            }
        }
        Require(SC::DivStringFormat(SC::JoinStringFormat(*segments)) == merged);
    }
    return 0;
}
