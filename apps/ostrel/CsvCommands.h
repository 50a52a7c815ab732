#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace CLI {
class App;
} // namespace CLI

namespace Ostrel::App {

/// The most bytes `csv split` and `csv join` read from standard input.
inline constexpr std::size_t CsvInputLimit = std::size_t{64} << 20;

/// The command line of `ostrel csv split|join`.
struct CsvArguments {
    std::string Delimiter = ","; ///< The field delimiter of `split`, one character.
    bool Tab = false;            ///< Tab-separated lines instead of comma-separated ones.
};

/// Adds `csv split` and `csv join` to `app`, storing what is typed in `arguments`;
/// returns the `csv` command.
CLI::App* AddCsvCommands(CLI::App& app, CsvArguments& arguments);

/// `ostrel csv split|join` for the subcommand of `csv` that was parsed: `split`
/// reads CSV records (UTF-8, a line break outside quotes ends one) and prints
/// each as a JSON array of strings on a line; `join` reads such lines and
/// prints each as a CSV line. 2 on bad input.
int RunCsv(const CLI::App& csv, const CsvArguments& arguments, std::istream& in, std::ostream& out,
           std::ostream& err);

} // namespace Ostrel::App
