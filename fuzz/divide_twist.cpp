// Fuzzes the division of self-crossing outlines. None may crash or hang on duplicates,
// collinear runs, huge or non-finite coordinates; every loop and hole returned has at least
// 3 points and openings are filed under returned loops. On outlines drawn on a coarse grid
// (where crossings at vertices, three branches through one point and edges running along
// each other are common), of every length read, in every form (revised or not, holes
// bridged or returned):
// - every loop, and every hole returned separately, is simple (a bridged loop has no
//   crossing edges);
// - revised loops run counter-clockwise and their holes clockwise;
// - the loops, less their holes, cover exactly the points of non-zero winding of the
//   outline, judged on a grid of sample points;
// - the bridged loops enclose the area of the loops less their holes, and a division the
//   openings form gives is not refused by the bridged form.
// A division refused in both forms (empty: the outline met itself more closely than the
// tolerance separates) is the documented failure, not checked further.
#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"

#include "FuzzInput.h"
#include "TwistInvariant.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>

namespace {

using Ostrel::Math::Point2D;
using Ostrel::Math::Point2DArray;
using Ostrel::Math::Point2DArrayArray;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckShape(const Point2DArrayArray& loops, const std::map<int, Point2DArrayArray>* openings) {
    for (const Point2DArray& loop : loops) {
        Check(loop.Count() >= 3);
    }
    if (openings != nullptr) {
        for (const auto& [index, holes] : *openings) {
            Check(index >= 0 && index < loops.Count() && holes.Count() > 0);
            for (const Point2DArray& hole : holes) {
                Check(hole.Count() >= 3);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Ostrel::Fuzz::CoordinateReader reader(data, size);
    const std::uint8_t mode = reader.Byte();
    const bool grid = (mode & 1) != 0;
    const std::size_t count = reader.Byte() % 25;
    Point2DArray outline;
    for (std::size_t i = 0; i < count && !reader.Empty(); ++i) {
        if (grid) {
            const std::uint8_t cell = reader.Byte();
            outline.Add(Point2D((cell & 15) * 10.0, (cell >> 4) * 10.0));
        } else {
            const double x = reader.Coordinate();
            outline.Add(Point2D(x, reader.Coordinate()));
        }
    }
    for (const bool revise : {false, true}) {
        const Point2DArrayArray bridged = outline.DivideTwist(revise, nullptr);
        CheckShape(bridged, nullptr);
        std::map<int, Point2DArrayArray> openings;
        const Point2DArrayArray loops = outline.DivideTwist(revise, &openings);
        CheckShape(loops, &openings);
        if (grid && (loops.Count() > 0 || bridged.Count() > 0)) {
            Check(Ostrel::Math::Testing::TwistFault(outline, bridged, nullptr, revise, 32).empty());
            Check(Ostrel::Math::Testing::TwistFault(outline, loops, &openings, revise, 32).empty());
            Check(bridged.Count() == loops.Count());
            Check(Ostrel::Math::Testing::TwistAreaFault(bridged, loops, openings).empty());
        }
    }
    return 0;
}
