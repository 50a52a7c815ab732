/*
 * Two command families share one arguments struct: GUID text conversion, with one result line per
 * text, and encryption or decryption of the whole of standard input. AddGuidProtectCommands must
 * run first, because it sets the subcommand pointers that Parsed and RunGuidProtect dereference;
 * after the command line is parsed, RunGuidProtect picks the handler. Results go to `out`,
 * messages to `err`, and refused input gives exit code 2. Text is UTF-8 at the streams and UTF-16
 * in the library calls.
 */
#include "GuidProtectCommands.h"

#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/Guid.h"
#include "ostrel/platform/Utf.h"
#include "ostrel/text/StringConvertGuid.h"
#include "ostrel/text/StringConvertProtect.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <istream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Ostrel::App {
namespace {

namespace StringConvert = Math::StringConvert;
using System::Text::Utf16ToUtf8;
using System::Text::Utf8ToUtf16;

// The largest protected text the program reads: far beyond any password or connection string.
constexpr std::size_t MaximumProtectInput = 16U << 20;

// Typed texts take precedence, and `in` is then left unread. An empty input line stays in the
// list, so it goes through the parser like the others.
std::vector<std::string> GuidTexts(const GuidProtectArguments& arguments, std::istream& in) {
    if (!arguments.Texts.empty()) {
        return arguments.Texts;
    }
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // getline strips the '\n' alone; the '\r' of a Windows line ending would otherwise count
        // as part of the GUID text.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// Converts one text at a time and stops at the first bad one, when the earlier results are already
// in `out`: if the second of three is bad, one line is printed and the code is 2. No texts at all
// print nothing and return 0.
int RunGuid(const GuidProtectArguments& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
    const bool compress = arguments.Compress->parsed();
    for (const std::string& text : GuidTexts(arguments, in)) {
        System::Guid guid;
        std::u16string result;
        if (compress) {
            if (!System::Guid::TryParse(Utf8ToUtf16(text), guid)) {
                err << "ostrel guid compress: \"" << text << "\" is not a GUID\n";
                return 2;
            }
            (void)StringConvert::UuidToGuid(guid, result);
        } else {
            // The library's names run opposite to what one may expect: GuidToUuid reads the
            // 22-character text, and UuidToGuid above produces it.
            if (!StringConvert::GuidToUuid(Utf8ToUtf16(text), guid)) {
                err << "ostrel guid expand: \"" << text << "\" is not a 22-character compressed GUID\n";
                return 2;
            }
            result = guid.ToString();
        }
        out << Utf16ToUtf8(result) << '\n';
    }
    return 0;
}

// All of `in`, or null when it exceeds the limit.
std::optional<std::string> ReadAll(std::istream& in) {
    std::string text;
    char buffer[65536];
    // The last read usually hits the end and fails with a partial chunk, which gcount still
    // reports. For 70000 bytes the first read delivers 65536, the second fails with 4464 that are
    // kept, and the third gets 0 and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked after each chunk, so `text` outgrows the limit by at most one buffer; exactly 16
        // MiB is still accepted.
        if (text.size() > MaximumProtectInput) {
            return std::nullopt;
        }
    }
    return text;
}

int RunProtect(const GuidProtectArguments& arguments, std::istream& in, std::ostream& out,
               std::ostream& err) {
    const bool protect = arguments.Protect->parsed();
    const char* name = protect ? "ostrel protect" : "ostrel unprotect";
    const std::optional<std::string> input = ReadAll(in);
    if (!input) {
        err << name << ": the input is larger than " << (MaximumProtectInput >> 20) << " MiB\n";
        return 2;
    }
    const std::u16string text = Utf8ToUtf16(*input);
    // Malformed UTF-8 does not survive the trip to UTF-16 and back unchanged, so comparing with
    // the original bytes detects it before anything is encrypted or decrypted.
    if (Utf16ToUtf8(text) != *input) {
        err << name << ": the input is not UTF-8 text\n";
        return 2;
    }
    const auto scope = arguments.Scope == "machine" ? StringConvert::DataProtectionScope::LocalMachine
                                                    : StringConvert::DataProtectionScope::CurrentUser;
    const std::vector<std::uint8_t> entropy(arguments.Entropy.begin(), arguments.Entropy.end());
    if (protect) {
        const std::optional<std::u16string> sealed = StringConvert::Protect(text, entropy, scope, true);
        if (!sealed) {
            err << name << ": there is nothing to protect on standard input\n";
            return 2;
        }
        out << Utf16ToUtf8(*sealed) << '\n';
        return 0;
    }
    try {
        const std::optional<std::u16string> plain = StringConvert::Unprotect(text, entropy, scope, true);
        if (!plain) {
            err << name << ": there is nothing to unprotect on standard input\n";
            return 2;
        }
        // No newline is added, unlike after the Base64 above: the output is the protected text
        // itself, including any final newline it had.
        out << Utf16ToUtf8(*plain);
        return 0;
    } catch (const System::FormatException&) {
        err << name << ": the input is not Base64 text\n";
    } catch (const System::CryptographicException& e) {
        err << name << ": " << e.what() << '\n';
    }
    return 2;
}

// Both commands bind to the same Scope and Entropy fields, which works because one run handles one
// of them; an omitted option leaves the struct's default.
void AddProtectOptions(CLI::App& command, GuidProtectArguments& arguments) {
    command.add_option("--scope", arguments.Scope, "Whose key: user (default) or machine")
        ->check(CLI::IsMember({"user", "machine"}));
    command.add_option("--entropy", arguments.Entropy,
                       "An extra secret bound to the text; unprotecting needs the same one");
}

} // namespace

bool GuidProtectArguments::Parsed() const {
    return Compress->parsed() || Expand->parsed() || Protect->parsed() || Unprotect->parsed();
}

// CLI11 keeps references to the fields of `arguments` and writes to them during parsing, so the
// struct must stay in place until then. The subcommands belong to `app`.
void AddGuidProtectCommands(CLI::App& app, GuidProtectArguments& arguments) {
    CLI::App* guid = app.add_subcommand("guid", "Convert GUIDs to and from the 22-character IFC text");
    guid->require_subcommand(1);
    arguments.Compress = guid->add_subcommand("compress", "GUID text (any .NET form) -> 22-character text");
    arguments.Expand = guid->add_subcommand("expand", "22-character text -> GUID text");
    for (CLI::App* command : {arguments.Compress, arguments.Expand}) {
        command->add_option("TEXT", arguments.Texts, "The texts; standard input's lines when none are given");
    }
    arguments.Protect = app.add_subcommand(
        "protect", "Encrypt standard input (UTF-8) for this user or machine; Base64 to standard output");
    arguments.Unprotect =
        app.add_subcommand("unprotect", "Decrypt the Base64 text of `protect` from standard input");
    AddProtectOptions(*arguments.Protect, arguments);
    AddProtectOptions(*arguments.Unprotect, arguments);
}

int RunGuidProtect(const GuidProtectArguments& arguments, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    if (arguments.Compress->parsed() || arguments.Expand->parsed()) {
        return RunGuid(arguments, in, out, err);
    }
    // Whatever is not a `guid` command lands here, and RunProtect takes anything but `protect` as
    // `unprotect`; call this after Parsed() has returned true.
    return RunProtect(arguments, in, out, err);
}

} // namespace Ostrel::App
