// Fuzzes the shapes on random frames and sizes (zero, huge, NaN included): nothing may crash, hang or
// allocate without bound. A box recognised from eight points has each point as a distinct corner;
// the shuffled corners of a moderate box are recognised as that box. Rectangles and triangles of
// moderate size contain their centres and corners and refuse points clearly outside.
#include "FuzzInput.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/shape/Box.h"
#include "ostrel/math/shape/Polygon.h"
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/shape/ShapeOfHType.h"
#include "ostrel/math/shape/Trapezoid.h"
#include "ostrel/math/shape/Triangle.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/platform/Exceptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

using namespace Ostrel::Math;
using Ostrel::Fuzz::CoordinateReader;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

Point NextPoint(CoordinateReader& in) {
    const double x = in.Coordinate();
    const double y = in.Coordinate();
    return {x, y, in.Coordinate()};
}

// N coordinates read in order (argument lists have no order of evaluation).
template <std::size_t N>
std::array<double, N> NextValues(CoordinateReader& in) {
    std::array<double, N> values{};
    for (double& v : values) {
        v = in.Coordinate();
    }
    return values;
}

bool Moderate(double v, double limit) {
    return std::isfinite(v) && std::abs(v) <= limit;
}

bool ModeratePoint(Point p, double limit) {
    return Moderate(p.X, limit) && Moderate(p.Y, limit) && Moderate(p.Z, limit);
}

// A sound size for recognition: zero, or well above the corner tolerance and below model extents.
bool RecognisableSize(double v) {
    return v == 0.0 || (v >= 0.1 && v <= 1e5);
}

// A unit frame turned by the fuzzer's angles.
Matrix NextTurn(CoordinateReader& in) {
    const Point axis = NextPoint(in);
    const double angle = in.Coordinate();
    if (!ModeratePoint(axis, 1e6) || axis.Length() < 1e-3 || !Moderate(angle, 1e6)) {
        return Matrix::Identity;
    }
    return Matrix::RotationV(axis.UnitVector(), angle);
}

void CheckBoxRecognition(CoordinateReader& in) {
    const Point base = NextPoint(in);
    const std::array<double, 3> sizes = NextValues<3>(in);
    Box box(base, Point::ZVector, Point::XVector, sizes[0], sizes[1], sizes[2]);
    box.Rotate(NextTurn(in));
    std::array<Point, 8> corners{};
    for (int i = 0; i < 8; ++i) {
        corners[static_cast<std::size_t>(i)] = box.Edge(i);
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        std::swap(corners[i], corners[in.Byte() % corners.size()]);
    }
    bool isBox = true;
    if (in.Byte() % 4 == 0) {
        const Point shift = NextPoint(in); // maybe no longer a box
        corners[in.Byte() % 8] += shift;
        isBox = shift == Point::Empty;
    }
    Box found;
    const bool ok = Box::TryCreateBoxFrom8Vertex(corners, found);
    if (ok) {
        std::array<bool, 8> used{};
        for (int c = 0; c < 8; ++c) {
            bool matched = false;
            for (std::size_t i = 0; i < 8 && !matched; ++i) {
                if (!used[i] && corners[i].IsNear(found.Edge(c), Calc::Epsilon)) {
                    used[i] = matched = true;
                }
            }
            Check(matched);
        }
    }
    // With two or three sizes zero the axes across the segment (or point) are any, so only the corners
    // can be compared; with at most one zero the axes are the box's own.
    const int zeros = (box.Width == 0.0) + (box.Height == 0.0) + (box.Depth == 0.0);
    if (isBox && zeros <= 1 && ModeratePoint(box.Center, 1e6) && RecognisableSize(box.Width) &&
        RecognisableSize(box.Height) && RecognisableSize(box.Depth)) {
        Check(ok);
        Check(found.IsSameBox(box));
    }
}

void CheckRectangle(CoordinateReader& in) {
    const Point center = NextPoint(in);
    const std::array<double, 2> sizes = NextValues<2>(in);
    Rectangle rect(center, Point::ZVector, Point::XVector, sizes[0], sizes[1]);
    rect.Rotate(NextTurn(in));
    const Point probe = NextPoint(in);
    (void)rect.Contains(probe);
    (void)rect.SpatialXY(probe);
    (void)rect.GetCrossPointOnSegmentXY(probe, NextPoint(in));
    Point cross;
    (void)rect.GetCrossPoint(probe, NextPoint(in), cross);
    try {
        const int pattern = in.Byte() % 6;
        (void)rect.GetLines(pattern, in.Coordinate());
        const int rows = in.Byte();
        (void)rect.GetEvenlySpacePointArray(rows * in.Byte());
    } catch (const System::ArgumentOutOfRangeException&) {
    }
    Rectangle other = rect;
    other.Move(NextPoint(in));
    (void)rect.IntersectsWith(other);
    Rectangle united = rect;
    (void)united.UnionXY(other);
    if (ModeratePoint(rect.Center, 1e6) && rect.Width >= 0.01 && rect.Height >= 0.01 && rect.Width <= 1e5 &&
        rect.Height <= 1e5 && Moderate(rect.Normal.Length() - 1.0, 1e-9)) {
        Check(rect.Contains(rect.Center));
        for (int i = 0; i < 4; ++i) {
            Check(rect.Contains(rect.Edge(i)));
            const Point outward = rect.Edge(i) - rect.Center;
            Check(!rect.Contains(rect.Edge(i) + outward * 0.01 + outward.UnitVector() * 0.01));
        }
        Check(!rect.Contains(rect.Center + rect.Normal * 0.01));
    }
}

void CheckTriangle(CoordinateReader& in) {
    const Point a = NextPoint(in);
    const Point b = NextPoint(in);
    const Point c = NextPoint(in);
    (void)Triangle::Contains(a, b, c, NextPoint(in));
    const Point sp = NextPoint(in);
    (void)Triangle::GetCrossPointXY(a, b, c, sp, NextPoint(in));
    Triangle t;
    if (!t.SetPoint(a, b, c) || !ModeratePoint(a, 1e5) || !ModeratePoint(b, 1e5) || !ModeratePoint(c, 1e5)) {
        return;
    }
    Check(t.Edge(1).IsNear(b, 1e-6) && t.Edge(2).IsNear(c, 1e-6));
    // Inside points of a triangle whose every height is clearly above the tolerance.
    const double twiceArea = Point::Cross(b - a, c - a).Length();
    const double longest = std::max({(b - a).Length(), (c - b).Length(), (a - c).Length()});
    if (twiceArea / longest > 0.01) {
        Check(t.Contains((a + b + c) / 3.0));
        Check(!t.Contains((a + b + c) / 3.0 + t.Normal * 0.01));
    }
}

void CheckSections(CoordinateReader& in) {
    const Point center = NextPoint(in);
    const double radius = in.Coordinate();
    std::int32_t corners = in.Byte();
    corners = (corners << 8 | in.Byte()) << 8 | in.Byte();
    Polygon polygon(center, Point::ZVector, Point::XVector, radius, corners - 64);
    try {
        (void)polygon.GetEdgePointArray();
        (void)polygon.GetSeemingPolylineXY();
        (void)polygon.Project(NextPoint(in));
    } catch (const System::ArgumentOutOfRangeException&) {
        Check(polygon.Corners > Polygon::MaximumCorners);
    }
    (void)polygon.GetSeemingLine(in.Coordinate());
    polygon.SetIncircleDiameter(in.Coordinate());
    const Point base = NextPoint(in);
    const std::array<double, 4> sizes = NextValues<4>(in);
    Trapezoid trapezoid(base, Point::ZVector, Point::XVector, sizes[0], sizes[1], sizes[2], sizes[3]);
    const std::uint8_t flags = in.Byte();
    trapezoid.Reverse(flags & 1, flags & 2, flags & 4);
    (void)trapezoid.Edges();
    const Point center2 = NextPoint(in);
    const std::array<double, 4> plates = NextValues<4>(in);
    ShapeOfHType beam(center2, Point::ZVector, Point::XVector, plates[0], plates[1], plates[2], plates[3]);
    beam.Scale(in.Coordinate());
    (void)beam.Edges();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CoordinateReader in(data, size);
    switch (in.Byte() % 4) {
    case 0:
        CheckBoxRecognition(in);
        break;
    case 1:
        CheckRectangle(in);
        break;
    case 2:
        CheckTriangle(in);
        break;
    default:
        CheckSections(in);
        break;
    }
    return 0;
}
