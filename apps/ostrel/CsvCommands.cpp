/*
 * Translates between CSV or tab-separated records and JSON arrays of strings, one array per line.
 * Both directions take their input from `ReadInput`, which bounds its size and checks its
 * encoding, and both gather their whole result before printing, so refused input leaves `out`
 * empty. Text is UTF-8 outside and UTF-16 for the `StringConvert` functions.
 */
#include "CsvCommands.h"

#include "ostrel/platform/Utf.h"
#include "ostrel/text/StringConvertRecords.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <istream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::App {
namespace {

namespace StringConvert = Math::StringConvert;
using System::Text::Utf16ToUtf8;
using System::Text::Utf8ToUtf16;

// Standard input as UTF-16, or nothing (with the reason on `err`) when it is
// too large or not well-formed UTF-8.
std::optional<std::u16string> ReadInput(std::istream& in, std::ostream& err) {
    std::string bytes;
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked per block, so oversized input is given up at most one block past the limit
        // instead of being read to its end.
        if (bytes.size() > CsvInputLimit) {
            err << "ostrel csv: the input is larger than " << (CsvInputLimit >> 20) << " MiB\n";
            return std::nullopt;
        }
    }
    std::u16string text = Utf8ToUtf16(bytes);
    // Malformed bytes do not survive the way to UTF-16 and back, so a difference reveals them. A
    // genuine U+FFFD in the input comes back as the same bytes and passes.
    if (Utf16ToUtf8(text) != bytes) {
        err << "ostrel csv: the input is not well-formed UTF-8\n";
        return std::nullopt;
    }
    return text;
}

int RunSplit(const CsvArguments& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
    const std::u16string delimiterText = Utf8ToUtf16(arguments.Delimiter);
    const char16_t delimiter = arguments.Tab ? u'\t' : delimiterText.empty() ? u'\0' : delimiterText[0];
    // The size counts UTF-16 units, so an empty delimiter is refused, and so is a character that
    // needs a surrogate pair. U+FFFD is what malformed bytes turn into. With `--tab` the
    // `--delimiter` text is ignored.
    if (!arguments.Tab && (delimiterText.size() != 1 || delimiter == u'"' || delimiter == u'\r' ||
                           delimiter == u'\n' || delimiterText == u"\uFFFD")) {
        err << "ostrel csv split: the delimiter must be one character other than '\"' and a line break\n";
        return 2;
    }
    const std::optional<std::u16string> text = ReadInput(in, err);
    if (!text) {
        return 2;
    }
    const auto records = StringConvert::detail::SplitCsvRecords(*text, delimiter);
    if (!records) {
        err << "ostrel csv split: a quoted field is not closed at the end of the input\n";
        return 2;
    }
    for (const std::vector<std::u16string>& record : *records) {
        nlohmann::json fields = nlohmann::json::array();
        for (const std::u16string& field : record) {
            fields.push_back(Utf16ToUtf8(field));
        }
        // `dump` escapes line breaks inside fields, so a record stays on one output line even when
        // its CSV form spanned several. It throws on malformed UTF-8, which `ReadInput` has ruled
        // out.
        out << fields.dump() << '\n';
    }
    return 0;
}

// The fields of one input line of `join`, or nothing when it is not a JSON
// array of strings.
std::optional<std::vector<std::u16string>> ReadRecord(std::string_view line) {
    // With exceptions turned off a syntax error yields a discarded value, which is not an array
    // either, so both cases leave by the same return.
    const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
    if (!parsed.is_array()) {
        return std::nullopt;
    }
    std::vector<std::u16string> fields;
    for (const nlohmann::json& field : parsed) {
        // Numbers and null are refused, not converted: `["a",1]` is no record.
        if (!field.is_string()) {
            return std::nullopt;
        }
        fields.push_back(Utf8ToUtf16(field.get_ref<const std::string&>()));
    }
    return fields;
}

int RunJoin(const CsvArguments& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
    const std::optional<std::u16string> text = ReadInput(in, err);
    if (!text) {
        return 2;
    }
    const std::string bytes = Utf16ToUtf8(*text);
    std::vector<std::string> lines;
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // Without a final line feed `find` returns `npos`, the largest value, and `min` turns it
        // into the end of the text. For "[]\n[]" the ends are 2 and 5, and `start` then becomes 6
        // and stops the loop.
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        const std::string_view line = std::string_view(bytes).substr(start, end - start);
        start = end + 1;
        ++number;
        // Blank lines are skipped but have been counted, so the number in a message matches the
        // input. The "\r" makes an empty line with a CRLF ending blank too.
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
            continue;
        }
        const std::optional<std::vector<std::u16string>> fields = ReadRecord(line);
        if (!fields) {
            err << "ostrel csv join: line " << number << " is not a JSON array of strings\n";
            return 2;
        }
        lines.push_back(Utf16ToUtf8(arguments.Tab ? StringConvert::GetTabString(*fields)
                                                  : StringConvert::GetCsvString(*fields)));
    }
    for (const std::string& line : lines) {
        out << line << '\n';
    }
    return 0;
}

} // namespace

CLI::App* AddCsvCommands(CLI::App& app, CsvArguments& arguments) {
    CLI::App* csv =
        app.add_subcommand("csv", "Read and write CSV lines (standard input to standard output, UTF-8)");
    csv->require_subcommand(1);
    CLI::App* split = csv->add_subcommand(
        "split",
        "Print each CSV record as a JSON array of strings on a line; quoted fields may hold line breaks");
    split->add_option("--delimiter", arguments.Delimiter, "The field delimiter (default ,)")
        ->type_name("CHAR");
    split->add_flag("--tab", arguments.Tab, "Tab-separated records");
    CLI::App* join = csv->add_subcommand("join", "Print each line's JSON array of strings as a CSV line");
    // Shares `arguments.Tab` with `split`; just one of the two subcommands can be given.
    join->add_flag("--tab", arguments.Tab, "Tab-separated lines");
    return csv;
}

int RunCsv(const CLI::App& csv, const CsvArguments& arguments, std::istream& in, std::ostream& out,
           std::ostream& err) {
    if (csv.get_subcommand("split")->parsed()) {
        return RunSplit(arguments, in, out, err);
    }
    return RunJoin(arguments, in, out, err);
}

} // namespace Ostrel::App
