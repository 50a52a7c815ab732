#pragma once

#include <iosfwd>
#include <string>

namespace Ostrel::App {

/// `bendSvgPath` with `suffix` inserted before its extension (or appended when it has none): the
/// path of a further drawing of the demo beside the bend's.
[[nodiscard]] std::string SiblingDrawingPath(const std::string& bendSvgPath, const std::string& suffix);

/// The wall drawing's file beside the bend's `bendSvgPath`: `-wall` inserted before the extension
/// (demo.svg → demo-wall.svg).
[[nodiscard]] std::string WallDrawingPath(const std::string& bendSvgPath);

/// The demo's second picture: a wall elevation with a duct sleeve and pipe sleeves cut out
/// (`Point2DArray::Opening`) and the rest triangulated (`DivideTriangle`); reports and checks the
/// areas and draws them into `svgPath`. Returns the exit code (1 when the areas disagree or the
/// file cannot be written).
int RunWallDemo(std::ostream& out, std::ostream& err, const std::string& svgPath);

} // namespace Ostrel::App
