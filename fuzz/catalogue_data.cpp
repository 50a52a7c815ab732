// Fuzzes the catalogue generator's reading and writing on arbitrary data files: nothing may crash or
// hang. Every accepted constant has an identifier name and a class path under a catalogue root, its
// text is well-formed UTF-8, written back in the escaped form it reads again as the same constant,
// and its C++ literal has no raw control character or unescaped quote.
#include "CatalogueData.h"
#include "CatalogueWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Ostrel::CatalogueTool;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckLiteral(std::string_view body) {
    for (std::size_t i = 0; i < body.size(); ++i) {
        const auto byte = static_cast<unsigned char>(body[i]);
        Check(byte >= 0x20 && byte != 0x7F);
        if (body[i] == '\\') {
            ++i; // the escaped character
            Check(i < body.size());
        } else {
            Check(body[i] != '"');
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<Diagnostic> diagnostics;
    const std::vector<CatalogueFile> files{ReadCatalogue(text, "Fuzz.tsv", diagnostics)};
    CheckCatalogues(files, diagnostics);

    std::string again;
    for (const Constant& constant : files[0].Constants) {
        Check(IsIdentifier(constant.Name) && constant.LookupName().ends_with("::" + constant.Name));
        CheckLiteral(ToLiteralBody(constant.Text));
        again += constant.ClassPath + "\t" + constant.Name + "\t" + EscapeText(constant.Text) + "\n";
    }
    std::vector<Diagnostic> none;
    const CatalogueFile reread = ReadCatalogue(again, "Fuzz.tsv", none);
    Check(none.empty() && reread.Constants.size() == files[0].Constants.size());
    for (std::size_t i = 0; i < reread.Constants.size(); ++i) {
        Check(reread.Constants[i].ClassPath == files[0].Constants[i].ClassPath);
        Check(reread.Constants[i].Name == files[0].Constants[i].Name);
        Check(reread.Constants[i].Text == files[0].Constants[i].Text);
    }
    if (diagnostics.empty()) {
        Check(!WriteHeader(files[0]).empty() && !WriteTable(files, "Fuzz").empty());
    }
    return 0;
}
