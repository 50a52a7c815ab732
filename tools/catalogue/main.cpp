// ostrel_catalogue: turns text catalogue data files into C++ headers of named
// constants and a look-up table.
//
//   ostrel_catalogue --header-dir DIR --table FILE.h --table-namespace NS
//                    [--reference DATA.tsv]... DATA.tsv...
//
// Writes DIR/<stem>.h for each data file and FILE.h with NS::CatalogueTable over
// all of them. Reference files (the library's own, when a host generates its
// catalogues apart) are checked with the others, for duplicate names and header
// names, but nothing is written for them. Refusals are printed as
// "file:line: error: message"; then nothing is written and the exit code is 1.
// Unchanged outputs are left untouched, so dependent sources are not rebuilt.
#include "CatalogueData.h"
#include "CatalogueWriter.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Ostrel::CatalogueTool;

struct Arguments {
    std::string HeaderDir;
    std::string Table;
    std::string TableNamespace;
    std::vector<std::string> References;
    std::vector<std::string> Inputs;
};

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes `text` to `path` unless the file already holds exactly that.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
    if (ReadFile(path.string()) == text) {
        return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

bool IsQualifiedName(std::string_view name) {
    for (std::size_t start = 0;;) {
        const std::size_t end = name.find("::", start);
        if (!IsIdentifier(name.substr(start, end - start))) {
            return false;
        }
        if (end == std::string_view::npos) {
            return true;
        }
        start = end + 2;
    }
}

std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!arg.starts_with("--")) {
            arguments.Inputs.emplace_back(arg);
            continue;
        }
        if (i + 1 == argc) {
            return std::nullopt;
        }
        const std::string value = argv[++i];
        if (arg == "--header-dir") {
            arguments.HeaderDir = value;
        } else if (arg == "--table") {
            arguments.Table = value;
        } else if (arg == "--table-namespace") {
            arguments.TableNamespace = value;
        } else if (arg == "--reference") {
            arguments.References.push_back(value);
        } else {
            return std::nullopt;
        }
    }
    if (arguments.HeaderDir.empty() || arguments.Table.empty() ||
        !IsQualifiedName(arguments.TableNamespace) || arguments.Inputs.empty()) {
        return std::nullopt;
    }
    return arguments;
}

std::vector<CatalogueFile> ReadAll(const std::vector<std::string>& paths,
                                   std::vector<Diagnostic>& diagnostics) {
    std::vector<CatalogueFile> files;
    for (const std::string& path : paths) {
        const std::optional<std::string> text = ReadFile(path);
        if (!text) {
            diagnostics.push_back({path, 0, "cannot read the file"});
            continue;
        }
        files.push_back(ReadCatalogue(*text, path, diagnostics));
    }
    return files;
}

bool WriteAll(const Arguments& arguments, const std::vector<CatalogueFile>& files) {
    std::error_code error;
    std::filesystem::create_directories(arguments.HeaderDir, error);
    bool written = !error;
    for (const CatalogueFile& file : files) {
        written = written &&
                  WriteIfChanged(std::filesystem::path(arguments.HeaderDir) / file.Header, WriteHeader(file));
    }
    return written && WriteIfChanged(arguments.Table, WriteTable(files, arguments.TableNamespace));
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = Parse(argc, argv);
    if (!arguments) {
        std::cerr << "usage: ostrel_catalogue --header-dir DIR --table FILE.h --table-namespace NS "
                     "[--reference DATA.tsv]... DATA.tsv...\n";
        return 2;
    }
    std::vector<Diagnostic> diagnostics;
    const std::vector<CatalogueFile> files = ReadAll(arguments->Inputs, diagnostics);
    std::vector<CatalogueFile> checked = ReadAll(arguments->References, diagnostics);
    checked.insert(checked.end(), files.begin(), files.end());
    CheckCatalogues(checked, diagnostics);
    for (const CatalogueFile& file : files) {
        const std::filesystem::path header = std::filesystem::path(arguments->HeaderDir) / file.Header;
        if (header.lexically_normal() == std::filesystem::path(arguments->Table).lexically_normal()) {
            diagnostics.push_back({file.Path, 0, "its header " + file.Header + " would be the table's file"});
        }
    }
    for (const Diagnostic& diagnostic : diagnostics) {
        std::cerr << diagnostic.ToString() << '\n';
    }
    if (!diagnostics.empty()) {
        return 1;
    }
    if (!WriteAll(*arguments, files)) {
        std::cerr << "ostrel_catalogue: cannot write into " << arguments->HeaderDir << " or "
                  << arguments->Table << '\n';
        return 1;
    }
    return 0;
}
