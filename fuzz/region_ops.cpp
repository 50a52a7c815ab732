// Fuzzes the region operations: a subject and one to three cutters, each a grid
// rectangle, a convex polygon or a star-shaped polygon on a coarse integer grid
// (so that shared edges, shared vertices and collinear overlaps are common), in
// either orientation, scaled by 1 or 1000, or a raw point list. They go through
// `Opening` and `Cliping` (static and in place) and `Combine`. None may crash or
// hang, and every ring returned has at least 3 points when the inputs have. For
// simple polygons, on the results the library reports as applied (no error):
// - every vertex lies in the region it should (the subject, not strictly inside
//   an opening; inside both for a clip; inside some input for a union), outlines
//   run counter-clockwise and union holes clockwise;
// - the area is that of the region: for rectangles exactly the count of unit
//   cells of the grid; otherwise within the bounds the inputs' areas set;
// - a union keeps a part of every input (a point well inside it), where it
//   reports none left out;
// - the triangles of every opening piece (Opening → DivideTriangle, the path a
//   host takes to draw a wall with openings) cover it: none of negative area,
//   their areas adding up to the piece's within 0.001 × its perimeter.
#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"

#include "FuzzInput.h"
#include "RegionReference.h"
#include "TriangleCoverage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

using Ostrel::Fuzz::GridPoint;
using Ostrel::Fuzz::GridRectangle;
using Ostrel::Fuzz::GridRing;
using Ostrel::Fuzz::Ring;
using Ostrel::Fuzz::Vertex;
using Ostrel::Math::Point2D;
using Ostrel::Math::Point2DArray;
using Ostrel::Math::Point2DArrayArray;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

/// One input polygon, with what is known about it.
struct Shape {
    Point2DArray polygon;
    Ring ring;              ///< The same points, for the references.
    bool simple = false;    ///< A simple polygon of non-zero area.
    bool rectangle = false; ///< A grid rectangle (`cells` is meaningful).
    GridRectangle cells;
};

Ring ToRing(const Point2DArray& polygon) {
    Ring ring;
    for (const Point2D p : polygon) {
        ring.push_back({p.X, p.Y});
    }
    return ring;
}

class Reader : public Ostrel::Fuzz::CoordinateReader {
public:
    using CoordinateReader::CoordinateReader;

    GridPoint Grid() {
        const std::uint8_t b = Byte();
        return {b & 15, b >> 4};
    }

    /// A shape of the kind the next byte chooses (one in eight a raw point list; bit 3
    /// reverses a grid shape), its points multiplied by `scale`.
    Shape Next(double scale) {
        const std::uint8_t kind = Byte();
        Shape shape;
        GridRing grid;
        switch ((kind & 7) == 7 ? 3 : (kind & 7) % 3) {
        case 0: {
            const GridPoint a = Grid();
            const GridPoint b = Grid();
            const GridRectangle r{static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
                                  static_cast<int>(std::max(a.x, b.x)), static_cast<int>(std::max(a.y, b.y))};
            grid = {{r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1}};
            shape.rectangle = r.x0 < r.x1 && r.y0 < r.y1;
            shape.cells = r;
            break;
        }
        case 1:
            grid = Ostrel::Fuzz::ConvexHull(GridPoints());
            break;
        case 2:
            grid = StarShaped(Grid(), GridPoints());
            break;
        default:
            shape.polygon = RawPoints();
            shape.ring = ToRing(shape.polygon);
            return shape;
        }
        shape.simple = Ostrel::Fuzz::IsSimple(grid);
        if ((kind & 8) != 0) {
            std::reverse(grid.begin(), grid.end());
        }
        for (const GridPoint p : grid) {
            shape.polygon.Add(Point2D(static_cast<double>(p.x) * scale, static_cast<double>(p.y) * scale));
        }
        shape.ring = ToRing(shape.polygon);
        return shape;
    }

private:
    GridRing GridPoints() {
        GridRing points(3 + Byte() % 6);
        for (GridPoint& p : points) {
            p = Grid();
        }
        return points;
    }

    // The points in order of their angle about `centre` (nearer first at equal angles).
    static GridRing StarShaped(GridPoint centre, GridRing points) {
        const auto angle = [centre](GridPoint p) {
            return std::atan2(static_cast<double>(p.y - centre.y), static_cast<double>(p.x - centre.x));
        };
        const auto distance = [centre](GridPoint p) {
            return std::abs(p.x - centre.x) + std::abs(p.y - centre.y);
        };
        std::sort(points.begin(), points.end(), [&](GridPoint a, GridPoint b) {
            return angle(a) < angle(b) || (angle(a) == angle(b) && distance(a) < distance(b));
        });
        return points;
    }

    Point2DArray RawPoints() {
        Point2DArray points;
        const std::size_t count = Byte() % 13;
        for (std::size_t i = 0; i < count && !Empty(); ++i) {
            const double x = Coordinate();
            points.Add(Point2D(x, Coordinate()));
        }
        return points;
    }
};

/// The inputs of one run and the tolerances their scale sets.
struct Inputs {
    Shape subject;
    std::vector<Shape> cutters;
    double scale = 1.0;
    double vertexTolerance = 0.0;
    double exactTolerance = 0.0; ///< For areas counted in cells.
    double boundTolerance = 0.0; ///< For areas bounded by the inputs' areas.

    [[nodiscard]] bool AllSimple() const {
        return subject.simple &&
               std::all_of(cutters.begin(), cutters.end(), [](const Shape& s) { return s.simple; });
    }
    [[nodiscard]] bool AllRectangles() const {
        return subject.rectangle &&
               std::all_of(cutters.begin(), cutters.end(), [](const Shape& s) { return s.rectangle; });
    }
    [[nodiscard]] Point2DArrayArray Cutters() const {
        Point2DArrayArray list;
        for (const Shape& s : cutters) {
            list.Add(s.polygon);
        }
        return list;
    }
    [[nodiscard]] std::vector<GridRectangle> CutterCells() const {
        std::vector<GridRectangle> cells;
        for (const Shape& s : cutters) {
            cells.push_back(s.cells);
        }
        return cells;
    }
    /// `cells` unit cells in the units of the polygons.
    [[nodiscard]] double CellArea(int cells) const { return cells * scale * scale; }
};

double Perimeter(const Ring& ring) {
    double length = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vertex a = ring[i];
        const Vertex b = ring[(i + 1) % ring.size()];
        length += std::hypot(b.x - a.x, b.y - a.y);
    }
    return length;
}

double Area(const Shape& s) {
    return std::abs(Ostrel::Fuzz::ShoelaceArea(s.ring));
}

bool HasThreePoints(const Point2DArray& polygon) {
    Point2DArray cleaned = polygon;
    cleaned.RemoveContinueNearPoint(true);
    return cleaned.Count() >= 3;
}

void CheckRings(const Point2DArrayArray& result, bool inputsHaveThreePoints) {
    for (const Point2DArray& ring : result) {
        Check(!inputsHaveThreePoints || ring.Count() >= 3);
    }
}

/// The signed area of the outlines of `result`, each checked counter-clockwise.
double OutlineArea(const Point2DArrayArray& result) {
    double area = 0.0;
    for (const Point2DArray& piece : result) {
        const double a = Ostrel::Fuzz::ShoelaceArea(ToRing(piece));
        Check(a > 0.0);
        area += a;
    }
    return area;
}

void CheckCovered(const Point2DArray& piece) {
    Check(Ostrel::Fuzz::CoversPolygon(piece, piece.DivideTriangle()));
}

void CheckOpeningResult(const Inputs& in, const Point2DArrayArray& pieces) {
    for (const Point2DArray& piece : pieces) {
        CheckCovered(piece);
        for (const Point2D p : piece) {
            const Vertex v{p.X, p.Y};
            Check(Ostrel::Fuzz::InsideOrOn(in.subject.ring, v, in.vertexTolerance));
            for (const Shape& c : in.cutters) {
                Check(!Ostrel::Fuzz::StrictlyInside(c.ring, v, in.vertexTolerance));
            }
        }
    }
    const double area = OutlineArea(pieces);
    if (in.AllRectangles()) {
        const std::vector<GridRectangle> openings = in.CutterCells();
        const int cells = Ostrel::Fuzz::CountCells([&](int x, int y) {
            return in.subject.cells.Covers(x, y) && !Ostrel::Fuzz::AnyCovers(openings, x, y);
        });
        Check(std::abs(area - in.CellArea(cells)) <= in.exactTolerance);
        return;
    }
    double removable = 0.0;
    for (const Shape& c : in.cutters) {
        removable += Area(c);
    }
    Check(area <= Area(in.subject) + in.boundTolerance);
    Check(area >= Area(in.subject) - removable - in.boundTolerance);
}

void CheckOpening(const Inputs& in) {
    const Point2DArrayArray cutters = in.Cutters();
    const bool threePoints = HasThreePoints(in.subject.polygon);
    std::vector<int> errors;
    const Point2DArrayArray pieces = Point2DArray::Opening(in.subject.polygon, cutters, &errors);
    CheckRings(pieces, threePoints);
    if (in.AllSimple() && errors.empty()) {
        CheckOpeningResult(in, pieces);
    }
    Point2DArray inPlace = in.subject.polygon;
    const std::vector<int> notApplied = inPlace.Opening(cutters);
    CheckRings(Point2DArrayArray{inPlace}, threePoints);
    if (in.AllSimple() && notApplied.empty()) {
        CheckOpeningResult(in, Point2DArrayArray{inPlace});
    }
}

void CheckClipingResult(const Inputs& in, const Point2DArrayArray& pieces) {
    const Shape& clip = in.cutters.front();
    for (const Point2DArray& piece : pieces) {
        for (const Point2D p : piece) {
            const Vertex v{p.X, p.Y};
            Check(Ostrel::Fuzz::InsideOrOn(in.subject.ring, v, in.vertexTolerance));
            Check(Ostrel::Fuzz::InsideOrOn(clip.ring, v, in.vertexTolerance));
        }
    }
    const double area = OutlineArea(pieces);
    if (in.subject.rectangle && clip.rectangle) {
        const int cells = Ostrel::Fuzz::CountCells(
            [&](int x, int y) { return in.subject.cells.Covers(x, y) && clip.cells.Covers(x, y); });
        Check(std::abs(area - in.CellArea(cells)) <= in.exactTolerance);
        return;
    }
    Check(area <= std::min(Area(in.subject), Area(clip)) + in.boundTolerance);
}

void CheckCliping(const Inputs& in) {
    const Point2DArray& clip = in.cutters.front().polygon;
    const bool threePoints = HasThreePoints(in.subject.polygon);
    const bool simple = in.subject.simple && in.cutters.front().simple;
    std::vector<int> errors;
    const Point2DArrayArray pieces = Point2DArray::Cliping(in.subject.polygon, clip, &errors);
    CheckRings(pieces, threePoints);
    if (simple && errors.empty()) {
        CheckClipingResult(in, pieces);
    }
    Point2DArray inPlace = in.subject.polygon;
    const std::vector<int> notApplied = inPlace.Cliping(clip);
    CheckRings(Point2DArrayArray{inPlace}, threePoints);
    if (simple && notApplied.empty()) {
        CheckClipingResult(in, Point2DArrayArray{inPlace});
    }
}

void CheckCombineResult(const Inputs& in, const std::vector<const Shape*>& shapes,
                        const Point2DArrayArray& outlines, const std::map<int, Point2DArrayArray>& holes) {
    const auto insideSomeInput = [&](Point2D p) {
        return std::any_of(shapes.begin(), shapes.end(), [&](const Shape* s) {
            return Ostrel::Fuzz::InsideOrOn(s->ring, {p.X, p.Y}, in.vertexTolerance);
        });
    };
    double area = OutlineArea(outlines);
    for (const auto& [index, rings] : holes) {
        Check(index >= 0 && index < outlines.Count());
        for (const Point2DArray& hole : rings) {
            const double a = Ostrel::Fuzz::ShoelaceArea(ToRing(hole));
            Check(a < 0.0);
            area += a;
            Check(std::all_of(hole.begin(), hole.end(), insideSomeInput));
        }
    }
    std::vector<Ring> outlineRings;
    for (const Point2DArray& outline : outlines) {
        Check(std::all_of(outline.begin(), outline.end(), insideSomeInput));
        outlineRings.push_back(ToRing(outline));
    }
    std::vector<Ring> holeRings;
    for (const auto& entry : holes) {
        for (const Point2DArray& hole : entry.second) {
            holeRings.push_back(ToRing(hole));
        }
    }
    // No input is lost: a point well inside each one lies in an outline and in no hole.
    // (Single vertices are not tested: a sliver narrower than the tolerance may go.)
    double largest = 0.0;
    for (const Shape* s : shapes) {
        largest = std::max(largest, Area(*s));
        const Vertex c = Ostrel::Fuzz::Centroid(s->ring);
        if (!Ostrel::Fuzz::StrictlyInside(s->ring, c, 10.0 * in.vertexTolerance)) {
            continue;
        }
        Check(std::any_of(outlineRings.begin(), outlineRings.end(),
                          [&](const Ring& r) { return Ostrel::Fuzz::InsideOrOn(r, c, in.vertexTolerance); }));
        Check(std::none_of(holeRings.begin(), holeRings.end(), [&](const Ring& r) {
            return Ostrel::Fuzz::StrictlyInside(r, c, in.vertexTolerance);
        }));
    }
    if (in.AllRectangles()) {
        std::vector<GridRectangle> all = in.CutterCells();
        all.push_back(in.subject.cells);
        const int cells =
            Ostrel::Fuzz::CountCells([&](int x, int y) { return Ostrel::Fuzz::AnyCovers(all, x, y); });
        Check(area >= in.CellArea(cells) - in.exactTolerance);
    }
    Check(area >= largest - in.boundTolerance);
}

void CheckCombine(const Inputs& in) {
    std::vector<const Shape*> shapes{&in.subject};
    Point2DArrayArray list{in.subject.polygon};
    bool threePoints = HasThreePoints(in.subject.polygon);
    for (const Shape& c : in.cutters) {
        shapes.push_back(&c);
        list.Add(c.polygon);
        threePoints = threePoints && HasThreePoints(c.polygon);
    }
    std::map<int, Point2DArrayArray> holes;
    std::vector<int> errors;
    const Point2DArrayArray outlines = Point2DArray::Combine(list, &holes, &errors);
    CheckRings(outlines, threePoints);
    for (const auto& entry : holes) {
        CheckRings(entry.second, threePoints);
    }
    if (in.AllSimple() && errors.empty()) {
        CheckCombineResult(in, shapes, outlines, holes);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader reader(data, size);
    const std::uint8_t head = reader.Byte();
    Inputs in;
    in.scale = (head & 1) != 0 ? 1000.0 : 1.0;
    in.subject = reader.Next(in.scale);
    const std::size_t cutterCount = 1 + (head >> 1) % 3;
    for (std::size_t i = 0; i < cutterCount; ++i) {
        in.cutters.push_back(reader.Next(in.scale));
    }
    // Only simple shapes take part in the area checks, and only theirs set the tolerance.
    double perimeter = in.subject.simple ? Perimeter(in.subject.ring) : 0.0;
    for (const Shape& c : in.cutters) {
        perimeter += c.simple ? Perimeter(c.ring) : 0.0;
    }
    in.vertexTolerance = 0.002;
    in.exactTolerance = 1e-9 * in.scale * in.scale;
    in.boundTolerance = 0.002 * perimeter;

    CheckOpening(in);
    CheckCliping(in);
    CheckCombine(in);
    return 0;
}
