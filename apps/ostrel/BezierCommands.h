#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
} // namespace CLI

namespace Ostrel::App {

/// The command lines of `ostrel bezier divide` and `ostrel bezier cross`, as typed.
struct BezierArguments {
    CLI::App* Divide = nullptr;      ///< `bezier divide`, once added.
    CLI::App* Cross = nullptr;       ///< `bezier cross`, once added.
    std::string Points;              ///< `--points`: S, C1, C2, E as "X,Y,Z" separated by spaces.
    std::string With;                ///< `--with`: the other curve's four points (cross).
    std::string Line;                ///< `--line`: two points "X,Y,Z" of an infinite line (cross).
    int Count = 0;                   ///< `--count`: spans of the division; 0 takes them from the setting.
    std::string Setting = "display"; ///< `--setting`: the named division setting.
    std::string Svg;                 ///< `--svg FILE`: draw the curve, its control polygon and the result.
    bool Json = false;               ///< `--json`: one JSON object instead of text.
};

/// Adds `bezier divide` and `bezier cross` to `app`, storing what is typed in `arguments`.
void AddBezierCommands(CLI::App& app, BezierArguments& arguments);

/// Whether one of the Bezier commands was given.
[[nodiscard]] bool BezierCommandParsed(const BezierArguments& arguments);

/// Runs the Bezier command given: 0 on an answer, 1 when the drawing cannot be written, 2 on bad input.
int RunBezier(const BezierArguments& arguments, std::ostream& out, std::ostream& err);

} // namespace Ostrel::App
