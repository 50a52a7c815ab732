#pragma once

#include <optional>
#include <span>
#include <string_view>

/// Run-time look-up of the text catalogues by qualified name, for tools and the
/// command-line program. The library's own code reads the constants by name at
/// compile time (`ostrel/catalogue/LanguageText.h`, `MathLanguageText.h`, and
/// the headers generated from a host's data files); nothing in it looks a text
/// up at run time.
///
/// Names are qualified below `Ostrel::`, e.g. "LanguageText::Math::Text01" or
/// "Math::LanguageText::CommonDateFormat::Date01"; a leading "Ostrel::" is also
/// accepted. The table holds every constant the library was built with.
namespace Ostrel::Catalogue {

/// One constant of the catalogues: its qualified name below `Ostrel::` and its text.
struct Entry {
    std::u16string_view Name; ///< E.g. "LanguageText::Math::Text01".
    std::u16string_view Text; ///< The constant itself.
};

/// Every constant, sorted by name (UTF-16 code unit order).
[[nodiscard]] std::span<const Entry> Entries() noexcept;

/// The text of the constant named `qualifiedName`, or `std::nullopt` when there is none.
[[nodiscard]] std::optional<std::u16string_view> Lookup(std::u16string_view qualifiedName) noexcept;

/// The constants whose qualified names start with `prefix` (all for an empty prefix), sorted by name.
[[nodiscard]] std::span<const Entry> List(std::u16string_view prefix) noexcept;

namespace detail {
/// The table generated from the data files.
[[nodiscard]] std::span<const Entry> GeneratedEntries() noexcept;
} // namespace detail

} // namespace Ostrel::Catalogue
