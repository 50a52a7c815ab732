// ostrel_catalogue: turns text catalogue data files into C++ headers of named
// constants and the library's look-up table.
//
//   ostrel_catalogue --header-dir DIR --table FILE.cpp DATA.tsv...
//
// Writes DIR/<stem>.h for each data file and FILE.cpp with the table over all
// of them. Refusals are printed as "file:line: error: message"; then nothing is
// written and the exit code is 1. Unchanged outputs are left untouched.
#include "CatalogueData.h"
#include "CatalogueWriter.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Ostrel::CatalogueTool;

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

int Usage() {
    std::cerr << "usage: ostrel_catalogue --header-dir DIR --table FILE.cpp DATA.tsv...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string headerDir;
    std::string table;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if ((arg == "--header-dir" || arg == "--table") && i + 1 < argc) {
            (arg == "--table" ? table : headerDir) = argv[++i];
        } else if (arg.starts_with("--")) {
            return Usage();
        } else {
            inputs.emplace_back(arg);
        }
    }
    if (headerDir.empty() || table.empty() || inputs.empty()) {
        return Usage();
    }

    std::vector<Diagnostic> diagnostics;
    std::vector<CatalogueFile> files;
    for (const std::string& input : inputs) {
        const std::optional<std::string> text = ReadFile(input);
        if (!text) {
            diagnostics.push_back({input, 0, "cannot read the file"});
            continue;
        }
        files.push_back(ReadCatalogue(*text, input, diagnostics));
    }
    CheckCatalogues(files, diagnostics);
    for (const Diagnostic& diagnostic : diagnostics) {
        std::cerr << diagnostic.ToString() << '\n';
    }
    if (!diagnostics.empty()) {
        return 1;
    }

    std::error_code error;
    std::filesystem::create_directories(headerDir, error);
    bool written = !error;
    for (const CatalogueFile& file : files) {
        written =
            written && WriteIfChanged(std::filesystem::path(headerDir) / file.Header, WriteHeader(file));
    }
    written = written && WriteIfChanged(table, WriteTable(files));
    if (!written) {
        std::cerr << "ostrel_catalogue: cannot write into " << headerDir << " or " << table << '\n';
        return 1;
    }
    return 0;
}
