#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
} // namespace CLI

namespace Ostrel::App {

/// The command lines of `ostrel guid compress|expand` and `ostrel protect|unprotect`, as typed.
struct GuidProtectArguments {
    CLI::App* Compress = nullptr;   ///< `guid compress`.
    CLI::App* Expand = nullptr;     ///< `guid expand`.
    CLI::App* Protect = nullptr;    ///< `protect`.
    CLI::App* Unprotect = nullptr;  ///< `unprotect`.
    std::vector<std::string> Texts; ///< The GUID texts; standard input's lines when none are given.
    std::string Scope = "user";     ///< «user» or «machine».
    std::string Entropy;            ///< Extra secret bound to the protected text (UTF-8), empty for none.

    /// Whether one of the commands was chosen.
    [[nodiscard]] bool Parsed() const;
};

/// Adds `guid compress|expand`, `protect` and `unprotect` to `app`, storing what is typed in `arguments`.
void AddGuidProtectCommands(CLI::App& app, GuidProtectArguments& arguments);

/// Runs the chosen command: GUIDs from the arguments or `in`'s lines, protected
/// text from all of `in`, results to `out`; 2 on bad input.
int RunGuidProtect(const GuidProtectArguments& arguments, std::istream& in, std::ostream& out,
                   std::ostream& err);

} // namespace Ostrel::App
