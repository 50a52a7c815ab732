#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
} // namespace CLI

namespace Ostrel::App {

/// The command line as CLI11's `parse` takes it (reversed, program name dropped), with `--`
/// put before an expression of `calc` that starts with '-', so that `calc "-(-1)"` is not read
/// as an option.
[[nodiscard]] std::vector<std::string> ProgramArguments(int argc, const char* const* argv);

/// The message for a command line that names no known subcommand where one is required
/// (`ostrel bogus`, `ostrel polygon aera`): the word given and the choices; empty when that is
/// not what went wrong.
[[nodiscard]] std::string UnknownSubcommand(const CLI::App& app);

/// Flushes standard output and turns a failed write into exit code 1 with a message: a full
/// disk or a closed pipe must not pass for success. `code` when everything was written.
[[nodiscard]] int FinishOutput(int code, std::ostream& out, std::ostream& err);

/// Writes a file through `write`, or standard output for "-"; checks the writes and the
/// close. False, with a message naming `who`, when any of it fails or the path is empty.
[[nodiscard]] bool WriteOutputFile(const std::string& path, const std::function<void(std::ostream&)>& write,
                                   std::string_view who, std::ostream& err);

} // namespace Ostrel::App
