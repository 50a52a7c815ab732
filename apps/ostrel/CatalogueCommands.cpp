/*
 * Looks up named texts and prints them, either one text or all entries under a prefix. The
 * catalogue works in UTF-16 and the command line in UTF-8, so names are converted on the way in
 * and texts on the way out. `AddCatalogueCommands` returns the `text` command, which
 * `RunCatalogue` needs after parsing to choose between the two.
 */
#include "CatalogueCommands.h"

#include "CatalogueData.h"

#include "ostrel/catalogue/Lookup.h"
#include "ostrel/platform/Utf.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace Ostrel::App {
namespace {

using System::Text::Utf16ToUtf8;
using System::Text::Utf8ToUtf16;

int RunLookup(const std::string& name, std::ostream& out, std::ostream& err) {
    const std::optional<std::u16string_view> text = Catalogue::Lookup(Utf8ToUtf16(name));
    if (!text) {
        err << "ostrel text lookup: no constant is named \"" << name << "\"\n";
        return 2;
    }
    // Printed unescaped, unlike in `RunList`, so a text with line breaks takes several lines here.
    out << Utf16ToUtf8(*text) << '\n';
    return 0;
}

int RunList(const std::string& prefix, std::ostream& out, std::ostream& err) {
    const std::span<const Catalogue::Entry> entries = Catalogue::List(Utf8ToUtf16(prefix));
    if (entries.empty()) {
        err << "ostrel text list: no constant's name starts with \"" << prefix << "\"\n";
        return 2;
    }
    for (const Catalogue::Entry& entry : entries) {
        // Escaping keeps a tab or line break inside a text from being taken for the separator or
        // the end of the entry.
        out << Utf16ToUtf8(entry.Name) << '\t' << CatalogueTool::EscapeText(Utf16ToUtf8(entry.Text)) << '\n';
    }
    return 0;
}

} // namespace

CLI::App* AddCatalogueCommands(CLI::App& app, CatalogueArguments& arguments) {
    CLI::App* text = app.add_subcommand("text", "The text catalogues: the library's named texts and keys");
    // With exactly one subcommand demanded, `RunCatalogue` can treat whatever is not `lookup` as
    // `list`.
    text->require_subcommand(1);
    CLI::App* lookup = text->add_subcommand("lookup", "Print the text of a constant");
    lookup->add_option("NAME", arguments.Name, "Qualified name, e.g. LanguageText::Math::Text01")->required();
    CLI::App* list = text->add_subcommand("list", "List the constants as NAME<TAB>TEXT, sorted by name");
    list->add_option("PREFIX", arguments.Prefix,
                     "Only names starting with this, e.g. Math::LanguageText::Font");
    return text;
}

int RunCatalogue(const CLI::App& text, const CatalogueArguments& arguments, std::ostream& out,
                 std::ostream& err) {
    if (text.got_subcommand("lookup")) {
        return RunLookup(arguments.Name, out, err);
    }
    return RunList(arguments.Prefix, out, err);
}

} // namespace Ostrel::App
