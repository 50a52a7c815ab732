#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace Ostrel::App {

/// What `ostrel convert` was asked to do.
struct ConvertArguments {
    std::string input;  ///< The document to read, `-` for standard input.
    std::string output; ///< Where to write, `-` for standard output.
    std::string to;     ///< `json` or `cbor`; empty: by the output's extension (`.cbor`), else JSON.
    int indent = -1;    ///< JSON indentation; below 0 writes one line.
};

/// Adds `ostrel convert` to the program.
CLI::App* AddConvertCommand(CLI::App& app, ConvertArguments& arguments);

/// `ostrel convert IN OUT`: reads a document (JSON or CBOR, told apart by its first byte), checks it
/// strictly as the type its envelope names, and writes it in the other encoding; 2 on bad input.
int RunConvert(const ConvertArguments& arguments, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace Ostrel::App
