#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Reading and checking text catalogue data files for the catalogue generator.
///
/// A data file holds one constant a line in three tab-separated fields: the
/// qualified class path (under `Ostrel::LanguageText`, `Ostrel::StringKey` or
/// `Ostrel::Math::LanguageText`), the constant name and the text. The text may
/// use the escapes `\\`, `\t`, `\n` and `\r`. Lines starting with `#` and blank
/// lines are skipped; a UTF-8 byte order mark and CR line ends are accepted.
namespace Ostrel::CatalogueTool {

/// One constant of a data file, with where it was read.
struct Constant {
    std::string ClassPath; ///< Qualified class path, e.g. "Ostrel::LanguageText::Math".
    std::string Name;      ///< Constant name, e.g. "Text01".
    std::string Text;      ///< The text, UTF-8, escapes resolved.
    std::string File;      ///< The data file it was read from.
    int Line = 0;          ///< Its line in that file, from 1.

    /// The name below `Ostrel::` that look-up uses, e.g. "LanguageText::Math::Text01".
    [[nodiscard]] std::string LookupName() const;
};

/// The constants of one data file, in file order.
struct CatalogueFile {
    std::string Path;   ///< The data file as named to the generator.
    std::string Header; ///< The generated header's file name, e.g. "LanguageText.h".
    std::vector<Constant> Constants;
};

/// A refusal, printed as "file:line: error: message" (line 0: the file as a whole).
struct Diagnostic {
    std::string File;
    int Line = 0;
    std::string Message;

    [[nodiscard]] std::string ToString() const;
};

/// The catalogue roots a class path may start with.
inline constexpr std::string_view Roots[] = {"Ostrel::LanguageText", "Ostrel::StringKey",
                                             "Ostrel::Math::LanguageText"};

/// True when `name` is an ASCII C++ identifier that is neither a keyword nor reserved.
[[nodiscard]] bool IsIdentifier(std::string_view name);

/// `text` in a data file's escaped form (backslash, tab, line feed and carriage return escaped), so that
/// it stays one field of one line; reading it back gives `text` again.
[[nodiscard]] std::string EscapeText(std::string_view text);

/// Reads the data file `path` whose contents are `text`; refusals are appended to `diagnostics`
/// and the refused lines left out.
[[nodiscard]] CatalogueFile ReadCatalogue(std::string_view text, const std::string& path,
                                          std::vector<Diagnostic>& diagnostics);

/// Checks the files together: duplicate qualified names, a name that is also a class path, and two
/// files that would write the same header.
void CheckCatalogues(const std::vector<CatalogueFile>& files, std::vector<Diagnostic>& diagnostics);

} // namespace Ostrel::CatalogueTool
