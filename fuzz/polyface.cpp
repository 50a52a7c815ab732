// Fuzzes the clipping and division of planar faces. A face is a ring of grid points sorted
// round a centre (often simple, with collinear runs and vertices exactly on the planes), a
// raw list of coordinates (duplicates, huge or non-finite values), in a frame tilted by the
// input, and is cut by planes through grid points (often through a vertex, sometimes nearly
// parallel to the face), by a box, a rectangle and a second grid ring. None may crash or hang,
// and every piece has at least 3 points (a face of fewer may come back whole). For a simple face (judged
// exactly on the grid):
// - every plane piece lies inside the face and on the kept side, and the pieces' area lies
//   between the face's area beyond the tolerance in front of the plane and its area from the
//   tolerance behind it (give or take merging points within the tolerance);
// - every box piece lies inside the box and the face;
// - an outline clip reported as applied gives pieces inside both rings;
// - `DivideFace` pieces have at most the piece size of corners and add up to the face's area.
#include "ostrel/math/mesh/Polyface.h"

#include "ostrel/math/curve/Line.h"
#include "ostrel/math/shape/Box.h"
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Plane.h"

#include "FuzzInput.h"
#include "PolyfaceOracle.h"
#include "RegionReference.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using namespace Ostrel::Math;
using Ostrel::Fuzz::GridPoint;
using Ostrel::Fuzz::GridRing;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

class Reader : public Ostrel::Fuzz::CoordinateReader {
public:
    using CoordinateReader::CoordinateReader;

    GridPoint Grid() {
        const std::uint8_t b = Byte();
        return {b & 15, b >> 4};
    }

    double Angle() { return (Byte() - 128) * 1.5; }
};

// Grid points sorted by their angle round a centre off the grid lines.
GridRing StarRing(Reader& reader, int count) {
    GridRing ring;
    for (int i = 0; i < count && !reader.Empty(); ++i) {
        ring.push_back(reader.Grid());
    }
    std::sort(ring.begin(), ring.end(), [](GridPoint a, GridPoint b) {
        return std::atan2(a.y - 7.4, a.x - 7.6) < std::atan2(b.y - 7.4, b.x - 7.6);
    });
    return ring;
}

Point2DArray ToOutline(const GridRing& ring, double scale) {
    Point2DArray outline;
    for (const GridPoint p : ring) {
        outline.Add(Point2D(p.x * scale, p.y * scale));
    }
    return outline;
}

// The pieces' total area; every piece has at least 3 points unless it is the face itself,
// returned whole.
double Area(const std::vector<Polyface>& pieces, const Polyface& face) {
    double sum = 0.0;
    for (const Polyface& piece : pieces) {
        Check(piece.Vertexs().Count() >= 3 || piece.Vertexs().Count() == face.Vertexs().Count());
        sum += piece.Vertexs().GetArea();
    }
    return sum;
}

void CheckPlane(const Polyface& face, const Plane& plane, bool simple) {
    std::vector<Line> lines;
    const std::vector<Polyface> pieces = face.Cliping(plane, &lines);
    const double area = Area(pieces, face);
    if (!simple) {
        return;
    }
    for (const Polyface& piece : pieces) {
        Check(Testing::InsideFaceAndKept(piece, face, plane, 1e-6));
    }
    const double most = Testing::KeptArea(face, plane, -0.001);
    const double slack = Testing::AreaSlack(face, most);
    Check(area >= Testing::KeptArea(face, plane, 0.001) - slack && area <= most + slack);
}

void CheckBox(const Polyface& face, const Box& box, bool simple) {
    const std::vector<Polyface> pieces = face.ClipingBox(box);
    (void)Area(pieces, face);
    if (!simple) {
        return;
    }
    const Matrix toBox = Matrix::ToPlane(box.Normal, box.Vector);
    for (const Polyface& piece : pieces) {
        for (const Point& p : piece.GetPoints()) {
            const Point local = toBox.MultiplyTo(p - box.Center);
            Check(std::abs(local.X) <= box.Width / 2 + 0.002 && std::abs(local.Y) <= box.Height / 2 + 0.002);
            if (box.Depth > 0) {
                Check(local.Z >= -0.002 && local.Z <= box.Depth + 0.002);
            }
        }
        Check(Testing::InsideFaceAndKept(piece, face, Plane(face.Point, face.Normal), 0.002));
    }
}

void CheckOutlineClip(Polyface face, const Point2DArray& cutter, bool simple) {
    const Point2DArray original = face.Vertexs();
    std::vector<Polyface> pieces;
    const bool applied = face.Cliping(cutter, &pieces);
    (void)Area(pieces, face);
    if (!simple || !applied) {
        return;
    }
    for (const Polyface& piece : pieces) {
        for (const Point2D p : piece.Vertexs()) {
            for (const Point2DArray* ring : {&original, &cutter}) {
                const auto where = static_cast<unsigned>(ring->Spatial(p, 0.002));
                Check((where & 2u) == 0 || (where & 0x60u) != 0);
            }
        }
    }
}

void CheckDivide(const Polyface& face, int size, bool simple) {
    const std::vector<PointArray> pieces = face.DivideFace(size, Plane(face.Point, face.Normal));
    double area = 0.0;
    for (const PointArray& piece : pieces) {
        Check(piece.Count() >= 3 && piece.Count() <= size);
        Polyface flat(face, Point2DArray());
        flat.AddPoint(piece);
        area += flat.Vertexs().GetArea();
    }
    if (simple) {
        const double expected = face.Vertexs().GetArea();
        Check(std::abs(area - expected) <= 1e-6 * (1 + expected));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader reader(data, size);
    const std::uint8_t mode = reader.Byte();
    const int count = 3 + reader.Byte() % 30;
    const double scale = (mode & 2) != 0 ? 1000.0 : 1.0;
    Point2DArray outline;
    bool simple = false;
    if ((mode & 1) != 0) {
        GridRing ring = StarRing(reader, count);
        if ((mode & 4) != 0) {
            std::reverse(ring.begin(), ring.end());
        }
        simple = Ostrel::Fuzz::IsSimple(ring);
        outline = ToOutline(ring, scale);
    } else {
        for (int i = 0; i < count && !reader.Empty(); ++i) {
            const double x = reader.Coordinate();
            outline.Add(Point2D(x, reader.Coordinate()));
        }
    }
    const Matrix turn = Matrix::RotationZ(reader.Angle()) * Matrix::RotationX(reader.Angle());
    const Point origin(reader.Coordinate(), reader.Coordinate(), 0);
    // The invariants are judged in a frame whose origin keeps the coordinates' precision.
    simple = simple && std::abs(origin.X) < 1e7 && std::abs(origin.Y) < 1e7;
    const Polyface face(origin, turn.MultiplyTo(Point(0, 0, 1)), turn.MultiplyTo(Point(1, 0, 0)), outline);

    const auto world = [&](GridPoint p) {
        return face.Point + face.Vector * (p.x * scale) + face.YVector() * (p.y * scale);
    };
    for (int k = 0; k < 3; ++k) {
        const std::uint8_t kind = reader.Byte();
        const Matrix tilt = Matrix::RotationZ(reader.Angle()) * Matrix::RotationY(reader.Angle());
        Point normal = tilt.MultiplyTo(face.Normal);
        if ((kind & 1) != 0) {
            normal = (face.Normal + face.Vector * ((kind >> 1) * 1e-5)).UnitVector();
        }
        CheckPlane(face, Plane(world(reader.Grid()), normal), simple);
    }
    const GridPoint corner = reader.Grid();
    const GridPoint extent = reader.Grid();
    const Box box(world(corner), face.Normal,
                  (face.Vector + face.YVector() * ((reader.Byte() % 5) * 0.25)).UnitVector(),
                  (extent.x + 1) * scale, (extent.y + 1) * scale, (reader.Byte() % 3) * scale - scale);
    CheckBox(face, box, simple);
    CheckBox(face, Box(box.Center, box.Normal, box.Vector, box.Width, box.Height, box.Depth + 2 * scale),
             simple);
    (void)face.ClipingRectangle(Rectangle(box.Center, box.Normal, box.Vector, box.Width, box.Height));

    GridRing cutterRing = StarRing(reader, 3 + reader.Byte() % 8);
    CheckOutlineClip(face, ToOutline(cutterRing, scale), simple && Ostrel::Fuzz::IsSimple(cutterRing));
    CheckDivide(face, 3 + reader.Byte() % 6, simple);
    return 0;
}
