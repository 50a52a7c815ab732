/*
 * Handles the edges of a program run: it prepares the arguments for CLI11, words the message for a
 * mistyped subcommand, and makes sure output really arrived. FinishOutput checks standard output
 * at the end, and WriteOutputFile does the same for a single named output.
 */
#include "ProgramIo.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <ostream>

namespace Ostrel::App {

std::vector<std::string> ProgramArguments(int argc, const char* const* argv) {
    std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const auto calc = std::find(arguments.begin(), arguments.end(), "calc");
    if (calc == arguments.begin() && std::find(arguments.begin(), arguments.end(), "--") == arguments.end()) {
        const auto expression = std::find_if(calc + 1, arguments.end(), [](const std::string& a) {
            return a.starts_with('-') && a != "-h" && a != "--help" && a != "--json";
        });
        // Options of calc itself are passed over, so `calc --json -2+3` becomes `calc --json --
        // -2+3`.
        if (expression != arguments.end()) {
            arguments.insert(expression, "--");
        }
    }
    // CLI11 takes arguments from the back of the vector, so the first one must be last. This has
    // to follow the insertion above, which relies on the typed order.
    std::reverse(arguments.begin(), arguments.end());
    return arguments;
}

std::string UnknownSubcommand(const CLI::App& app) {
    const CLI::App* deepest = &app;
    std::string path = "ostrel";
    for (bool deeper = true; deeper;) {
        deeper = false;
        // Descends one parsed subcommand per round, so path ends as the part that was understood,
        // such as "ostrel polygon".
        for (const CLI::App* sub : deepest->get_subcommands([](const CLI::App* s) { return s->parsed(); })) {
            deepest = sub;
            path.append(" ").append(sub->get_name());
            deeper = true;
            break;
        }
    }
    const std::vector<std::string> rest = deepest->remaining();
    // A leftover that starts with '-' is an unknown option, not a mistyped subcommand, and is left
    // to other messages.
    if (deepest->get_require_subcommand_min() == 0 || rest.empty() || rest.front().starts_with('-')) {
        return {};
    }
    std::string choices;
    for (const CLI::App* sub : deepest->get_subcommands({})) {
        choices.append(choices.empty() ? "" : ", ").append(sub->get_name());
    }
    return path + ": unknown subcommand \"" + rest.front() + "\"; choose one of " + choices;
}

int FinishOutput(int code, std::ostream& out, std::ostream& err) {
    out.flush();
    // The stream is flushed before stdio, since its data may pass through stdout's buffer. ferror
    // also catches a write that failed earlier.
    if (!out || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        err << "ostrel: cannot write standard output\n";
        return 1;
    }
    return code;
}

bool WriteOutputFile(const std::string& path, const std::function<void(std::ostream&)>& write,
                     std::string_view who, std::ostream& err) {
    if (path.empty()) {
        err << who << ": the output file name is empty (- for standard output)\n";
        return false;
    }
    if (path == "-") {
        write(std::cout);
        std::cout.flush();
        if (!std::cout) {
            err << who << ": cannot write standard output\n";
            return false;
        }
        return true;
    }
    std::ofstream file(path, std::ios::binary);
    if (file) {
        write(file);
        // Closing before the check matters: buffered data may reach the disk only now, and a
        // failure here sets the stream's error state. A file that never opened ends in the same
        // message.
        file.close();
    }
    if (!file) {
        err << who << ": cannot write \"" << path << "\"\n";
        return false;
    }
    return true;
}

} // namespace Ostrel::App
