#pragma once

#include <iosfwd>
#include <string>

namespace Ostrel::App {

/// The demo's third picture: a rectangular duct run through a concrete beam, built as one display
/// mesh, seen from the iso view and drawn with its visible lines solid and hidden lines dashed:
/// the mesh's own line work (`Mesh::GetDrawLine`), the lines where the duct enters the beam
/// (`Mesh::CrossLine`), and each line's parts behind faces of the other body (`Mesh::ClipLine`).
/// Reports the figures and writes the drawing to `svgPath`; returns the exit code.
int RunHiddenLineDemo(std::ostream& out, std::ostream& err, const std::string& svgPath);

} // namespace Ostrel::App
