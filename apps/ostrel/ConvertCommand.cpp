/*
 * Re-encodes a stored document by reading it into the C++ type it names and writing that value out
 * again, so nothing is copied through unchecked. `RunConvert` reads the input whole, parses the
 * envelope, finds the `Recode` instance for its "type" in a table and writes the resulting bytes.
 * Output is opened after all this has succeeded.
 */
#include "ConvertCommand.h"

#include "ostrel/Math.h"
#include "ostrel/serialization/Serialization.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::App {
namespace {

namespace S = Ostrel::Serialization;

/// The largest document read (bytes): ten million points in JSON fit well below it.
constexpr std::size_t MaximumDocumentSize = std::size_t{1} << 30;

/// Reads a document strictly as `T` and writes it back as JSON text or CBOR.
template <class T>
std::vector<std::uint8_t> Recode(const S::Json& envelope, bool cbor, int indent) {
    const T value = S::FromEnvelope<T>(envelope);
    if (cbor) {
        return S::ToCbor(value);
    }
    // The line feed is added to JSON only; behind a CBOR item it would be a stray extra byte.
    const std::string text = S::ToJsonText(value, indent) + "\n";
    return {text.begin(), text.end()};
}

using Recoder = std::function<std::vector<std::uint8_t>(const S::Json&, bool, int)>;

// The parameter serves only to deduce the types. The expansion makes one entry per type, from its
// stored name to its own `Recode`, so a type added to `SerializableTypes` is convertible without a
// change here.
template <class... T>
std::map<std::string, Recoder, std::less<>> Recoders(S::TypeList<T...>) {
    return {{std::string(S::TypeName<T>()), Recode<T>}...};
}

// Built on the first call and then shared. `RunConvert` compares iterators from separate calls,
// which works only because they all get the same map.
const std::map<std::string, Recoder, std::less<>>& AllRecoders() {
    static const auto table = Recoders(S::SerializableTypes{});
    return table;
}

/// The whole of `stream`, or nothing when it is larger than the bound.
std::optional<std::string> ReadAll(std::istream& stream) {
    std::string bytes;
    char buffer[65536];
    // The last, short block makes `read` fail although bytes arrived, so `gcount` has to be asked
    // too: 100000 bytes come as 65536 and then 34464.
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(stream.gcount()));
        if (bytes.size() > MaximumDocumentSize) {
            return std::nullopt;
        }
    }
    return bytes;
}

// A stored document is an object, which starts with "{" in JSON, while a CBOR map starts with a
// byte from 0xA0 to 0xBF. Empty or blank input counts as CBOR.
bool LooksLikeJson(std::string_view bytes) {
    const auto first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '{';
}

// An explicit `--to` beats the extension. The extension is matched in lower case only, and "-" as
// output means JSON.
bool WantsCbor(const ConvertArguments& arguments) {
    if (!arguments.to.empty()) {
        return arguments.to == "cbor";
    }
    return arguments.output.ends_with(".cbor");
}

} // namespace

CLI::App* AddConvertCommand(CLI::App& app, ConvertArguments& arguments) {
    CLI::App* convert = app.add_subcommand(
        "convert", "Turn a stored document between JSON and CBOR, checking it strictly as the type it names");
    convert->add_option("IN", arguments.input, "The document to read (JSON or CBOR), - for standard input")
        ->required();
    convert->add_option("OUT", arguments.output, "Where to write it, - for standard output")->required();
    convert->add_option("--to", arguments.to, "json or cbor (default: cbor for a .cbor OUT, else json)")
        ->check(CLI::IsMember({"json", "cbor"}));
    convert->add_option("--indent", arguments.indent, "Spaces of JSON indentation (default: one line)")
        ->check(CLI::Range(0, 16));
    return convert;
}

int RunConvert(const ConvertArguments& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
    std::ifstream file;
    if (arguments.input != "-") {
        file.open(arguments.input, std::ios::binary);
        if (!file) {
            err << "ostrel convert: cannot read " << arguments.input << '\n';
            return 2;
        }
    }
    const std::optional<std::string> bytes = ReadAll(arguments.input == "-" ? in : file);
    if (!bytes) {
        err << "ostrel convert: the document is larger than " << MaximumDocumentSize << " bytes\n";
        return 2;
    }
    std::vector<std::uint8_t> written;
    try {
        const S::Json envelope =
            LooksLikeJson(*bytes)
                ? S::ParseJsonText(*bytes)
                : S::ParseCbor({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
        // A document that is no object, one without a "type" string and one with an unknown name
        // all end at the table's `end()` and share one message.
        const auto type = envelope.is_object() ? envelope.find("type") : envelope.end();
        const auto recoder = type != envelope.end() && type->is_string()
                                 ? AllRecoders().find(type->get_ref<const std::string&>())
                                 : AllRecoders().end();
        if (recoder == AllRecoders().end()) {
            err << "ostrel convert: the document names no type this program stores\n";
            return 2;
        }
        written = recoder->second(envelope, WantsCbor(arguments), arguments.indent);
    } catch (const S::SerializationException& e) {
        err << "ostrel convert: " << e.what() << '\n';
        return 2;
    }
    std::ofstream target;
    if (arguments.output != "-") {
        // Opening truncates an existing file, so it waits until the conversion is done: a refused
        // document leaves the old file as it was. A failed open needs no test here, since it also
        // makes the write fail.
        target.open(arguments.output, std::ios::binary);
    }
    std::ostream& sink = arguments.output == "-" ? out : target;
    sink.write(reinterpret_cast<const char*>(written.data()), static_cast<std::streamsize>(written.size()));
    sink.flush();
    if (arguments.output != "-") {
        target.close();
    }
    // Buffered bytes may fail to reach the disk as late as `close`, so the state is tested after
    // it.
    if (!sink || (arguments.output != "-" && target.fail())) {
        err << "ostrel convert: cannot write " << arguments.output << '\n';
        return 1;
    }
    return 0;
}

} // namespace Ostrel::App
