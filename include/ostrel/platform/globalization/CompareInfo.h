#pragma once

#include "ostrel/platform/globalization/CompareOptions.h"

#include <string>
#include <string_view>
#include <utility>

namespace System::Globalization {

/// Culture-sensitive string comparison on an ICU collator of the culture's
/// language (the root collator for the invariant culture), as .NET's
/// `CompareInfo` does it.
///
/// The default comparison sees every difference .NET's does: base letters,
/// diacritics, case, kana type and width (the collator runs at quaternary
/// strength, where the Japanese tailoring keeps kana type; width, which that
/// tailoring leaves to the identical level, breaks ties by the root order).
/// Each `Ignore…` option folds the strings before they are compared, so that it
/// ignores only its own difference: `IgnoreCase` case folding, `IgnoreWidth`
/// the full- and half-width compatibility forms, `IgnoreKanaType` katakana to
/// hiragana, `IgnoreNonSpace` the non-spacing marks of the canonical
/// decomposition (accents, voicing marks), `IgnoreSymbols` white space,
/// punctuation and symbols. Collators are made once per culture, shared, and
/// safe to use from any thread. ICU failures raise `std::runtime_error`.
class CompareInfo {
public:
    /// The comparison of the culture named `name` ("" for the invariant culture).
    explicit CompareInfo(std::u16string name) : name_(std::move(name)) {}

    /// The comparison of the culture named `name`.
    [[nodiscard]] static CompareInfo GetCompareInfo(std::u16string_view name) {
        return CompareInfo(std::u16string(name));
    }

    /// The culture name.
    [[nodiscard]] const std::u16string& Name() const noexcept { return name_; }

    /// A negative number, 0 or a positive number as `string1` sorts before,
    /// equal to or after `string2`. `ArgumentException` ("options") for an
    /// undefined flag or `Ordinal`/`OrdinalIgnoreCase` combined with others.
    [[nodiscard]] int Compare(std::u16string_view string1, std::u16string_view string2,
                              CompareOptions options = CompareOptions::None) const;

private:
    std::u16string name_;
};

} // namespace System::Globalization
