#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
} // namespace CLI

namespace Ostrel::App {

/// The command lines of `ostrel box …` and `ostrel rectangle …`, as typed; read by `RunShape`.
struct ShapeArguments {
    CLI::App* FromCorners = nullptr; ///< `box from-corners`, once added.
    CLI::App* Contains = nullptr;    ///< `rectangle contains`, once added.
    std::string Corners;             ///< `--corners`: eight "X,Y,Z" points separated by spaces.
    std::string Center;              ///< `--center X,Y,Z` of the rectangle.
    std::string Normal = "0,0,1";    ///< `--normal X,Y,Z` of the rectangle's plane.
    std::string Vector = "1,0,0";    ///< `--vector X,Y,Z`, the width direction.
    std::string Width;               ///< `--width`, mm.
    std::string Height;              ///< `--height`, mm.
    std::string Point;               ///< `--point X,Y,Z` to test.
    bool Json = false;               ///< `--json`: print one JSON object instead of text.
};

/// Adds `box from-corners` and `rectangle contains` to `app`, storing what is typed in `arguments`.
void AddShapeCommands(CLI::App& app, ShapeArguments& arguments);

/// Whether one of the shape commands was given.
[[nodiscard]] bool ShapeCommandParsed(const ShapeArguments& arguments);

/// Runs the shape command given: 0 on an answer (a box, or inside/outside), 1 when the eight points
/// are not a box's corners, 2 on bad input.
int RunShape(const ShapeArguments& arguments, std::ostream& out, std::ostream& err);

} // namespace Ostrel::App
