/*
 * Prints a worked report on a fixed four-point pipe run: its points in the frame of the first leg,
 * the leg lengths and angles, and the division and rotation of the riser bend. The later figures
 * reuse the run, the `side` axis and the bend angle worked out earlier. It then hands over to the
 * bend, wall, hidden-line and beam demos in that order, and the first non-zero code ends the chain
 * and is returned.
 */
#include "Demo.h"

#include "DemoBeam.h"
#include "DemoBend.h"
#include "DemoHiddenLines.h"
#include "DemoWall.h"
#include "DivideSettings.h"

#include "ostrel/math/core/Angle.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/core/DivideSetting.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/platform/StringFormat.h"
#include "ostrel/platform/Utf.h"

#include <array>
#include <cstddef>

namespace Ostrel::App {
namespace {

using Math::Matrix;
using Math::Point;

// The library formats text as UTF-16, while the report goes to a narrow stream.
std::string Utf8(const std::u16string& text) {
    return System::Text::Utf16ToUtf8(text);
}

} // namespace

int RunDemo(const std::string& svgPath, std::ostream& out, std::ostream& err) {
    // A drain run under a slab: along the corridor, a 1:50 fall, then a bend
    // down the riser.
    const std::array<Point, 4> run{Point(1200.0, 800.0, 2650.0), Point(7200.0, 800.0, 2530.0),
                                   Point(7200.0, 4300.0, 2460.0), Point(7200.0, 4300.0, 300.0)};

    out << "ostrel demo: a drain run in the frame of its first leg\n\n";

    // Frame of the first leg: X along the pipe, Z the plan normal kept upright.
    const Point axis = (run[1] - run[0]).UnitVector();
    // Needs a leg that is not vertical, or the cross product with Z would be zero. Here it gives
    // (0, 1, 0).
    const Point side = Point::Cross(Point::ZVector, axis).UnitVector();
    // Already of unit length, being the product of two perpendicular unit vectors: about (0.02, 0,
    // 0.9998). Swapping the operands would point it downwards.
    const Point normal = Point::Cross(axis, side);
    const Matrix toPipe = Matrix::ToPlane(normal, axis);

    out << "leg frame X axis  " << Utf8(axis.ToRoundString(6)) << '\n';
    out << "leg frame normal  " << Utf8(normal.ToRoundString(6)) << "\n\n";
    out << "point  world (mm)                     in leg frame (mm)\n";
    for (std::size_t i = 0; i < run.size(); ++i) {
        // Subtracting the first point makes it the origin, so P0 becomes zero and P1 lies about
        // 6001.2 mm along the frame's X axis.
        Point local = toPipe.MultiplyTo(run[i] - run[0]);
        local.Round(3);
        out << "  P" << i << "   " << Utf8(run[i].ToRoundString(1)) << "   " << Utf8(local.ToRoundString(3))
            << '\n';
    }

    out << "\nleg  length (mm)  fall (deg)  turn to next (deg)\n";
    // Four points make three legs, hence the stop one short of the end.
    for (std::size_t i = 0; i + 1 < run.size(); ++i) {
        const Point leg = run[i + 1] - run[i];
        // Positive for a leg that runs downwards: the first drops 120 mm over 6000 mm, about 1.146
        // degrees, and the vertical riser gives 90.
        const double fall = leg.Elevation() - 90.0;
        // The last leg has no successor, so its turn is printed as 0 and `run[i + 2]` is not read
        // past the end.
        const double turn = i + 2 < run.size() ? Point::Angle(leg, run[i + 2] - run[i + 1]) : 0.0;
        out << "  " << i + 1 << "  "
            << Utf8(System::String::Format(u"{0,11:f1}  {1,10:f3}  {2,18:f3}", leg.Length(), fall, turn))
            << '\n';
    }

    // Division of the 90° bend at the riser (centre-line radius 1.5 D for a
    // 100 mm pipe) with the application's usual display setting.
    const Math::DivideSetting& setting = FindDivideSetting("display")->Setting;
    const double bendRadius = 150.0;
    // The leg before the riser already falls 70 mm over 3500 mm, so the turn comes to about 88.854
    // degrees.
    const double bendAngle = Point::Angle(run[2] - run[1], run[3] - run[2]);
    const int segments = Math::Calc::GetDivideCount(&setting, bendAngle, bendRadius);
    out << '\n'
        << Utf8(System::String::Format(u"riser bend: {0:f1} deg at radius {1:f0} mm -> {2} segments "
                                       u"(sagitta <= {3:f1} mm, pitch <= {4:f0} deg)",
                                       bendAngle, bendRadius, segments, setting.Epsilon,
                                       setting.AnglePitchMaximum))
        << '\n';

    // The bend's own rotation, analysed back into Z, X and Y turns.
    const Matrix bend = Matrix::RotationV(side, -bendAngle);
    // Filled in by the analysis below; only the three angles are printed, not the axes.
    Point zv, xv, yv;
    double angleZ = 0.0, angleX = 0.0, angleY = 0.0;
    bend.AnalyzeRotationZXY(zv, angleZ, xv, angleX, yv, angleY);
    out << Utf8(System::String::Format(u"bend rotation as Z-X-Y turns: {0:f3}, {1:f3}, {2:f3} deg", angleZ,
                                       angleX, angleY))
        << '\n';

    // Takes the first three points, so it shows the corner in the corridor and not the riser bend
    // reported above.
    const int code = RunBendDemo(run[0], run[1], run[2], out, err, svgPath);
    // A non-zero code is passed along instead of running the next demo, here and in the two steps
    // below.
    const int wall = code != 0 ? code : RunWallDemo(out, err, WallDrawingPath(svgPath));
    const int hidden = wall != 0 ? wall : RunHiddenLineDemo(out, err, SiblingDrawingPath(svgPath, "-hidden"));
    return hidden != 0 ? hidden : RunBeamDemo(out, err, BeamDrawingPath(svgPath));
}

} // namespace Ostrel::App
