#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
} // namespace CLI

namespace Ostrel::App {

/// The command lines of `ostrel mesh fix`, `mesh parts` and `mesh box`, as typed.
struct MeshCleanupArguments {
    CLI::App* Fix = nullptr;   ///< `mesh fix`, once added.
    CLI::App* Parts = nullptr; ///< `mesh parts`, once added.
    CLI::App* Box = nullptr;   ///< `mesh box`, once added.
    std::string Input;         ///< The mesh file (JSON or OBJ); "-" for standard input.
    bool Beam = false;         ///< `--beam`: recognise a beam-like box instead of an exact one.
    double Angle = 0.1;        ///< `--angle`: the parallel tolerance of the exact box, degrees.
    bool Json = false;         ///< `--json`: the box as JSON (null when there is none).
};

/// Adds `fix`, `parts` and `box` to the `mesh` command of `app` (made when missing), storing what
/// is typed in `arguments`.
void AddMeshCleanupCommands(CLI::App& app, MeshCleanupArguments& arguments);

/// Whether one of these commands was given.
[[nodiscard]] bool MeshCleanupCommandParsed(const MeshCleanupArguments& arguments);

/// Runs the command given: 0 on an answer, 1 when `mesh box` finds no box, 2 on bad input.
int RunMeshCleanup(const MeshCleanupArguments& arguments, std::ostream& out, std::ostream& err);

} // namespace Ostrel::App
