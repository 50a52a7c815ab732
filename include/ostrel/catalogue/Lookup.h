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
/// accepted. `Entries()` holds every constant the library was built with; a
/// host that generates its own catalogues apart passes its generated
/// `CatalogueTable` to the overloads that take entries.
namespace Ostrel::Catalogue {

/// One constant of the catalogues: its qualified name below `Ostrel::` and its text.
struct Entry {
    std::u16string_view Name; ///< E.g. "LanguageText::Math::Text01".
    std::u16string_view Text; ///< The constant itself.
};

/// Every constant the library was built with, sorted by name (UTF-16 code unit order).
[[nodiscard]] std::span<const Entry> Entries() noexcept;

/// The text of the constant named `qualifiedName` among `entries` (sorted by name, as the generator
/// writes a table), or `std::nullopt` when there is none.
[[nodiscard]] std::optional<std::u16string_view> Lookup(std::span<const Entry> entries,
                                                        std::u16string_view qualifiedName) noexcept;

/// The text of the constant named `qualifiedName` among `Entries()`, or `std::nullopt` when there is none.
[[nodiscard]] std::optional<std::u16string_view> Lookup(std::u16string_view qualifiedName) noexcept;

/// The entries whose names start with `prefix` (all for an empty prefix), among `entries` sorted by name.
[[nodiscard]] std::span<const Entry> List(std::span<const Entry> entries,
                                          std::u16string_view prefix) noexcept;

/// The constants whose names start with `prefix` among `Entries()` (all for an empty prefix).
[[nodiscard]] std::span<const Entry> List(std::u16string_view prefix) noexcept;

} // namespace Ostrel::Catalogue
