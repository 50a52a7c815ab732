#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
} // namespace CLI

namespace Ostrel::App {

/// The command line of `ostrel mesh hidden-lines`, as typed.
struct MeshArguments {
    std::string Input;               ///< The mesh file (JSON or OBJ); "-" for standard input.
    std::string View = "iso";        ///< top, front, right or iso.
    std::string Edges = "frontonly"; ///< The flag of every edge: none, frontonly or edge.
    std::string Svg;                 ///< Where to write the drawing; empty prints JSON instead.
};

/// Adds `mesh hidden-lines` to `app`, storing what is typed in `arguments`; returns `hidden-lines`.
CLI::App* AddMeshCommands(CLI::App& app, MeshArguments& arguments);

/// `ostrel mesh hidden-lines`: the visible and hidden lines of a mesh seen from a standard view,
/// as JSON or an SVG drawing; 2 on bad input.
int RunMeshHiddenLines(const MeshArguments& arguments, std::ostream& out, std::ostream& err);

} // namespace Ostrel::App
