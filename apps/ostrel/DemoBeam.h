#pragma once

#include <iosfwd>
#include <string>

namespace Ostrel::App {

/// The beam drawing's file beside the bend's `bendSvgPath`: `-beam` inserted before the extension
/// (demo.svg → demo-beam.svg).
[[nodiscard]] std::string BeamDrawingPath(const std::string& bendSvgPath);

/// The demo's third picture: a supply duct (`Box`) crossing an H-section beam (`ShapeOfHType`)
/// through its web, in plan and in section across the beam, with the sleeve rectangle the web must
/// take (the duct's cross-section in the web plane with its clearance) and a check that the sleeve
/// stays clear of the flanges. Returns the exit code (1 when the sleeve does not fit or the file
/// cannot be written).
int RunBeamDemo(std::ostream& out, std::ostream& err, const std::string& svgPath);

} // namespace Ostrel::App
