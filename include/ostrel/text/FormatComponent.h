#pragma once

#include <optional>
#include <string>

namespace Ostrel::Math::StringConvert {

/// One segment of a linked text: a link to a property of an entity, or a plain
/// segment (null `LinkName`, `EntityID`, `PropertyID` and `ParameterType`,
/// its text in `Value`). A copy is a deep copy.
struct FormatComponent {
    /// The link's name; null for a plain segment.
    std::optional<std::u16string> LinkName;
    /// The linked entity's ID as written in the text; null for a plain segment.
    std::optional<std::u16string> EntityID;
    /// The linked property's ID; null for a plain segment.
    std::optional<std::u16string> PropertyID;
    /// The parameter type of the property; null for a plain segment.
    std::optional<std::u16string> ParameterType;
    /// The displayed text: the link's value, or the plain segment's text.
    std::u16string Value;

    /// True for a plain segment (no link name).
    [[nodiscard]] bool IsPlain() const noexcept { return !LinkName.has_value(); }
    /// A copy of this segment.
    [[nodiscard]] FormatComponent Clone() const { return *this; }

    friend bool operator==(const FormatComponent&, const FormatComponent&) = default;
};

} // namespace Ostrel::Math::StringConvert
