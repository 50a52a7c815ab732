#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
} // namespace CLI

namespace Ostrel::App {

/// The command line of `ostrel text lookup NAME` and `ostrel text list [PREFIX]`.
struct CatalogueArguments {
    std::string Name;   ///< The qualified name to look up, e.g. "LanguageText::Math::Text01".
    std::string Prefix; ///< The start of the names to list; empty lists every constant.
};

/// Adds `text lookup` and `text list` to `app`, storing what is typed in `arguments`; returns `text`.
CLI::App* AddCatalogueCommands(CLI::App& app, CatalogueArguments& arguments);

/// Runs the `text` subcommand that was parsed: prints a constant's text, or the constants under a
/// prefix one per line as "NAME<TAB>TEXT" (the text with \\, \t, \n and \r escaped); 2 when there is none.
int RunCatalogue(const CLI::App& text, const CatalogueArguments& arguments, std::ostream& out,
                 std::ostream& err);

} // namespace Ostrel::App
