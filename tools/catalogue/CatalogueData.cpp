/*
 * Reads catalogue data files into constants and checks them for clashes. ReadCatalogue strips the
 * byte order mark, splits the text into lines, and passes each line through a UTF-8 check and then
 * ReadFields, which checks the class path and name and resolves the escapes. The small helpers
 * return an empty string for success or the reason for refusal, and ReadCatalogue adds the file
 * and line to make a Diagnostic. CheckCatalogues runs afterwards on all files at once, because
 * duplicate names and headers can span files. Bad input is collected, not thrown, so one run can
 * report many faults.
 */
#include "CatalogueData.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::CatalogueTool {

namespace {

// The C++20 keywords and alternative tokens: a constant or class of one of these names would not compile.
constexpr std::string_view Keywords[] = {
    "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
    "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
    "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
    "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
    "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
    "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
    "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
    "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
    "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
    "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
    "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
    "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
    "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
    "xor_eq"};

// Header names the library's own include folder already uses.
constexpr std::string_view ReservedHeaders[] = {"Lookup.h"};

// Compares plain ranges so that the answer does not depend on the locale, and the bytes of a
// non-ASCII letter are never taken for letters.
bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// The byte offset of the first ill-formed UTF-8 sequence in `text`, or npos.
std::size_t FindInvalidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t i = 0;
    while (i < length) {
        // U8_NEXT moves i past the sequence it reads, so the start is kept to report where the bad
        // one begins.
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        // U8_NEXT sets c to a negative value for an ill-formed sequence, including one cut short
        // by the end of the text.
        if (c < 0) {
            return static_cast<std::size_t>(start);
        }
    }
    return std::string_view::npos;
}

// Keeps empty pieces and returns at least one part, even for empty text; callers count on this to
// notice a missing field or name. "Ostrel::StringKey::" split at "::" gives "Ostrel", "StringKey"
// and "". The parts are views into `text`, which has to outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        // For the last piece `at` is npos, so the count is larger than what is left and substr
        // stops at the end of the text.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + separator.size();
    }
}

// Resolves the escapes of a text field into `text`; says why not on an unknown or unfinished escape.
std::string Unescape(std::string_view field, std::string& text) {
    text.clear();
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            text.push_back(field[i]);
            continue;
        }
        // Steps on to the character after the backslash, and has to check for the end before the
        // switch reads it.
        if (++i == field.size()) {
            return "the text ends in a lone backslash (write \\\\ for one backslash)";
        }
        switch (field[i]) {
        case '\\':
            text.push_back('\\');
            break;
        case 't':
            text.push_back('\t');
            break;
        case 'n':
            text.push_back('\n');
            break;
        case 'r':
            text.push_back('\r');
            break;
        default:
            return std::string("unknown escape \\") + field[i] +
                   " in the text (the escapes are \\\\, \\t, \\n and \\r)";
        }
    }
    return {};
}

// Why `path` is not a class path under one of the roots, or empty when it is one.
std::string CheckClassPath(std::string_view path) {
    // The pieces are checked before the root, so a path such as "Ostrel::StringKey::" is refused
    // for its empty last piece and not for its root.
    for (const std::string_view part : Split(path, "::")) {
        if (!IsIdentifier(part)) {
            return "the class path \"" + std::string(path) + "\" has \"" + std::string(part) +
                   "\", which is not an identifier";
        }
    }
    for (const std::string_view root : Roots) {
        // Needs the root, then "::", then at least one more character. "Ostrel::StringKey" alone
        // is too short, and "Ostrel::StringKeys::Debug" fails because "s:" follows the root's 17
        // characters. The size test comes first, so the substr position is always within the path.
        if (path.size() > root.size() + 2 && path.starts_with(root) && path.substr(root.size(), 2) == "::") {
            return {};
        }
    }
    return "the class path \"" + std::string(path) +
           "\" must name a class under Ostrel::LanguageText, Ostrel::StringKey or Ostrel::Math::LanguageText";
}

// Reads the three fields of `line` into `constant`; says why not when they are not sound.
std::string ReadFields(std::string_view line, Constant& constant) {
    // A tab always separates fields, so a tab inside the text must be written as \t; a raw one
    // gives a fourth field and the line is refused.
    const std::vector<std::string_view> fields = Split(line, "\t");
    if (fields.size() != 3) {
        return "expected 3 tab-separated fields (class path, name, text), found " +
               std::to_string(fields.size());
    }
    constant.ClassPath = fields[0];
    constant.Name = fields[1];
    if (std::string problem = CheckClassPath(fields[0]); !problem.empty()) {
        return problem;
    }
    if (!IsIdentifier(fields[1])) {
        return "the name \"" + constant.Name + "\" is not an identifier";
    }
    // The escapes are resolved last, so a line with several faults reports only the first: field
    // count, class path, name, then text.
    return Unescape(fields[2], constant.Text);
}

std::string Location(const Constant& constant) {
    return constant.File + ":" + std::to_string(constant.Line);
}

} // namespace

std::string Constant::LookupName() const {
    constexpr std::string_view prefix = "Ostrel::";
    // Cuts off the first 8 characters without looking at them. That holds for constants from
    // ReadCatalogue, whose class path has been checked against the roots, each of which starts
    // with "Ostrel::"; a constant built by hand has to keep the same rule.
    return ClassPath.substr(prefix.size()) + "::" + Name;
}

std::string Diagnostic::ToString() const {
    return File + ":" + (Line > 0 ? std::to_string(Line) + ":" : std::string()) + " error: " + Message;
}

bool IsIdentifier(std::string_view name) {
    // The test for an empty name has to come first, as name[0] is read right after it.
    if (name.empty() || !(IsAsciiLetter(name[0]) || name[0] == '_')) {
        return false;
    }
    if (!std::all_of(name.begin(), name.end(),
                     [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; })) {
        return false;
    }
    // Names with a double underscore or an underscore and a capital in front belong to the implementation.
    if (name.find("__") != std::string_view::npos ||
        (name.size() > 1 && name[0] == '_' && name[1] >= 'A' && name[1] <= 'Z')) {
        return false;
    }
    return std::find(std::begin(Keywords), std::end(Keywords), name) == std::end(Keywords);
}

// The inverse of Unescape, so the two switches must cover the same four characters. Escaping the
// backslash itself keeps a text made of a backslash and the letter t from being read back as a
// tab.
std::string EscapeText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped.push_back(c);
        }
    }
    return escaped;
}

CatalogueFile ReadCatalogue(std::string_view text, const std::string& path,
                            std::vector<Diagnostic>& diagnostics) {
    CatalogueFile file;
    file.Path = path;
    // The stem drops folder and extension, so "dir/Texts.tsv" gives Texts.h. Files in different
    // folders can therefore claim the same header, which CheckCatalogues looks for.
    const std::string stem = std::filesystem::path(path).stem().string();
    file.Header = stem + ".h";
    // A bad file name is recorded but does not stop the reading, so faults in the lines are
    // reported in the same run.
    if (!IsIdentifier(stem) || std::find(std::begin(ReservedHeaders), std::end(ReservedHeaders),
                                         file.Header) != std::end(ReservedHeaders)) {
        diagnostics.push_back(
            {path, 0, "the file name \"" + stem + "\" cannot name a header (an identifier, and not Lookup)"});
    }
    // Has to happen before the split, or the mark would stick to the first line and hide a "#" or
    // spoil its class path.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    int lineNumber = 0;
    for (std::string_view line : Split(text, "\n")) {
        // Counted before any line is skipped, so the numbers match what an editor shows.
        ++lineNumber;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // Also skips the empty piece that Split returns after a final line feed. Only a "#" in the
        // first column marks a comment.
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const auto refuse = [&](std::string message) {
            diagnostics.push_back({path, lineNumber, std::move(message)});
        };
        // Checked before the fields are split, because later messages quote parts of the line. The
        // reported byte counts from 1 within the line.
        if (const std::size_t bad = FindInvalidUtf8(line); bad != std::string_view::npos) {
            refuse("the line is not valid UTF-8 (byte " + std::to_string(bad + 1) + ")");
            continue;
        }
        Constant constant{{}, {}, {}, path, lineNumber};
        if (std::string problem = ReadFields(line, constant); !problem.empty()) {
            refuse(std::move(problem));
            continue;
        }
        file.Constants.push_back(std::move(constant));
    }
    return file;
}

void CheckCatalogues(const std::vector<CatalogueFile>& files, std::vector<Diagnostic>& diagnostics) {
    // Holds pointers into `files`, which stay valid because the list is not changed during the
    // call.
    std::map<std::string, const Constant*> names;
    std::set<std::string> classes;
    std::map<std::string, std::string> headers;
    for (const CatalogueFile& file : files) {
        // emplace leaves an existing entry alone, so `at` then gives the first file with this
        // header and the later file is the one reported.
        if (const auto [at, added] = headers.emplace(file.Header, file.Path); !added) {
            diagnostics.push_back(
                {file.Path, 0, "writes the same header " + file.Header + " as " + at->second});
        }
        for (const Constant& constant : file.Constants) {
            // Also keeps the first entry, so a third copy of a name is reported against the first
            // and not the second.
            const auto [at, added] = names.emplace(constant.ClassPath + "::" + constant.Name, &constant);
            if (!added) {
                diagnostics.push_back(
                    {constant.File, constant.Line,
                     "duplicate name " + at->first + " (first at " + Location(*at->second) + ")"});
            }
            // Every enclosing path is a class too.
            for (std::size_t end = constant.ClassPath.find("::"); end != std::string::npos;
                 end = constant.ClassPath.find("::", end + 2)) {
                // For "Ostrel::StringKey::Debug::Tools" this adds "Ostrel", "Ostrel::StringKey"
                // and "Ostrel::StringKey::Debug"; the full path is added after the loop.
                classes.insert(constant.ClassPath.substr(0, end));
            }
            classes.insert(constant.ClassPath);
        }
    }
    // Runs only once all classes are known, since the class that clashes with a name may come
    // later or in another file. Classes become namespaces in the generated header, and a namespace
    // cannot share its qualified name with a constant.
    for (const auto& [name, constant] : names) {
        if (classes.contains(name)) {
            diagnostics.push_back({constant->File, constant->Line, "the name " + name + " is also a class"});
        }
    }
}

} // namespace Ostrel::CatalogueTool
