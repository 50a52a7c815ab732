/*
 * Finds a catalogue text by exact name and lists the entries under a prefix, both by binary
 * search, so the entries must be sorted by `Name` in code-unit order.
 */
#include "ostrel/catalogue/Lookup.h"

#include "catalogue/CatalogueTable.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace Ostrel::Catalogue {

namespace {

// The name below `Ostrel::`, accepting a fully qualified one.
std::u16string_view BelowRoot(std::u16string_view name) {
    for (const std::u16string_view root :
         {std::u16string_view(u"::Ostrel::"), std::u16string_view(u"Ostrel::")}) {
        if (name.starts_with(root)) {
            // At most one root is removed: «::Ostrel::Math::X» gives «Math::X», while «Ostrel»
            // without the colons stays whole.
            return name.substr(root.size());
        }
    }
    return name;
}

bool NameBefore(const Entry& entry, std::u16string_view name) {
    return entry.Name < name;
}

} // namespace

std::span<const Entry> Entries() noexcept {
    return detail::CatalogueTable;
}

std::optional<std::u16string_view> Lookup(std::span<const Entry> entries,
                                          std::u16string_view qualifiedName) noexcept {
    const std::u16string_view name = BelowRoot(qualifiedName);
    const auto at = std::lower_bound(entries.begin(), entries.end(), name, NameBefore);
    // The search stops at the first name not less than `name`, which may be a different, later
    // one, hence the equality test.
    if (at == entries.end() || at->Name != name) {
        return std::nullopt;
    }
    return at->Text;
}

std::optional<std::u16string_view> Lookup(std::u16string_view qualifiedName) noexcept {
    return Lookup(Entries(), qualifiedName);
}

std::span<const Entry> List(std::span<const Entry> entries, std::u16string_view prefix) noexcept {
    const std::u16string_view start = BelowRoot(prefix);
    const auto first = std::lower_bound(entries.begin(), entries.end(), start, NameBefore);
    // Names sharing a prefix are adjacent in sorted order, so the first mismatch ends the run; an
    // empty prefix, which «Ostrel::» also becomes, selects every entry.
    const auto last = std::find_if(first, entries.end(),
                                   [start](const Entry& entry) { return !entry.Name.starts_with(start); });
    return {first, last};
}

std::span<const Entry> List(std::u16string_view prefix) noexcept {
    return List(Entries(), prefix);
}

} // namespace Ostrel::Catalogue
