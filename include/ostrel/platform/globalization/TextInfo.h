#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace System::Globalization {

/// Case mapping of a culture, as .NET's `TextInfo` does it: simple one-to-one
/// mappings per character, so the length never changes ("ß" stays "ß").
/// Turkish and Azerbaijani map "i" ⇄ "İ" and "ı" ⇄ "I"; the invariant culture
/// (an empty name) keeps "ı" and "İ" as they are; other cultures map them to
/// "I" and "i".
class TextInfo {
public:
    /// The case mapping of the culture named `cultureName`.
    explicit TextInfo(std::u16string cultureName) : cultureName_(std::move(cultureName)) {}

    /// The culture name.
    [[nodiscard]] const std::u16string& CultureName() const noexcept { return cultureName_; }

    /// `str` in upper case.
    [[nodiscard]] std::u16string ToUpper(std::u16string_view str) const;
    /// `str` in lower case.
    [[nodiscard]] std::u16string ToLower(std::u16string_view str) const;
    /// `c` in upper case.
    [[nodiscard]] char16_t ToUpper(char16_t c) const;
    /// `c` in lower case.
    [[nodiscard]] char16_t ToLower(char16_t c) const;

private:
    std::u16string cultureName_;
};

} // namespace System::Globalization
