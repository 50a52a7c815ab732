// Fuzzes the point-list members that take whole outlines: containment, area,
// orientation, offset, clean-up, coplanarity, sorting and joining. They must
// never crash or hang on duplicates, collinear runs, huge or non-finite
// coordinates, and these must hold:
// - every finite vertex of a list is on its boundary (`OnEdge`) for `SpatialXY`;
// - reversing a list keeps its area and flips its orientation (up to rounding);
// - the clean-up members only remove points and leave no near pair they target;
// - the one-pass clean-up of open polylines removes exactly what the
//   removal-by-removal walk removes;
// - `ExpendXY` gives one point per vertex of the cleaned outline;
// - the six-argument `Join` changes the count by exactly the edit it reports.
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Matrix.h"

#include "FuzzInput.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Ostrel::Math::Point;
using Ostrel::Math::PointArray;
using Ostrel::Math::SpatialResult;

// The shared coordinate reader, with 3D points for these lists.
class Reader : public Ostrel::Fuzz::CoordinateReader {
public:
    using CoordinateReader::CoordinateReader;

    PointArray Points(std::size_t limit) {
        PointArray points;
        const std::size_t count = Byte() % (limit + 1);
        for (std::size_t i = 0; i < count && !Empty(); ++i) {
            const double x = Coordinate();
            const double y = Coordinate();
            const double z = Coordinate();
            points.Add(Point(x, y, z));
        }
        return points;
    }
};

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool IsFinite(Point p) {
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
}

bool AllFinite(const PointArray& points) {
    for (const Point& p : points) {
        if (!IsFinite(p)) {
            return false;
        }
    }
    return true;
}

// Whether both lists hold the same bits (NaN coordinates compare equal to themselves).
bool SameBits(const PointArray& a, const PointArray& b) {
    if (a.Count() != b.Count()) {
        return false;
    }
    for (int i = 0; i < a.Count(); ++i) {
        if (std::memcmp(&a[i], &b[i], sizeof(Point)) != 0) {
            return false;
        }
    }
    return true;
}

void CheckContainment(const PointArray& outline) {
    for (const Point& v : outline) {
        const auto bits = static_cast<std::uint16_t>(outline.SpatialXY(v));
        if (std::isfinite(v.X) && std::isfinite(v.Y)) {
            Check((bits & static_cast<std::uint16_t>(SpatialResult::OnEdge)) != 0);
        }
    }
    (void)outline.SpatialXY(outline.CenterPoint());
    (void)outline.SpatialXY(outline.Middle(), 0.0);
}

void CheckArea(const PointArray& outline) {
    const double area = outline.AreaXY();
    const PointArray reversed = outline.GetReverse();
    const double reversedArea = reversed.AreaXY();
    if (outline.Count() < 3 || !AllFinite(outline)) {
        return;
    }
    // The two sums hold the same terms negated, added in another order: they
    // agree to within the rounding of the sum of the terms' magnitudes.
    double magnitude = 0.0;
    Point prev = outline.LastPoint();
    for (const Point& cur : outline) {
        magnitude += std::abs((cur.Y + prev.Y) * (cur.X - prev.X));
        prev = cur;
    }
    if (!std::isfinite(magnitude)) {
        return;
    }
    const double slack = 1e-12 * magnitude + 1e-300;
    Check(std::abs(area - reversedArea) <= slack);
    if (area > slack) {
        Check(outline.IsClockwiseXY() != reversed.IsClockwiseXY());
    }
}

void CheckOffset(const PointArray& list, bool closed, double offset) {
    PointArray cleaned = list;
    cleaned.RemoveNearPointXY(closed);
    const PointArray expended = list.ExpendXY(closed, offset);
    const int minimum = closed ? 3 : 2;
    Check(expended.Count() == (cleaned.Count() >= minimum ? cleaned.Count() : 0));
}

// The open triple walk and the curve thinning done literally, removal by
// removal, against which the one-pass forms of the library are compared.
void LiteralRemoveOnLinePoint(std::vector<Point>& p, double epsilon) {
    std::size_t i = 2;
    while (i < p.size() && p.size() >= 3) {
        const Point A = p[i - 2], B = p[i - 1], C = p[i];
        bool remove = (A - B).IsNear() || (C - B).IsNear();
        if (!remove) {
            const double d = Point::Dot((A - B).UnitVector(), (B - C).UnitVector());
            remove = Ostrel::Math::Calc::IsNearValue(d, 1.0, epsilon);
        }
        if (remove) {
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i - 1));
        } else {
            ++i;
        }
    }
}

void LiteralRemoveCurvePoint(std::vector<Point>& p, double near) {
    LiteralRemoveOnLinePoint(p, 0.0);
    bool removed = true;
    while (removed) {
        removed = false;
        for (std::size_t i = 1; i + 1 < p.size(); ++i) {
            const Point A = p[i - 1], B = p[i], C = p[i + 1];
            if (Ostrel::Math::Line::Distance(A, C, B) < near && Point::Dot(C - A, B - A) >= 0.0 &&
                Point::Dot(C - A, C - B) >= 0.0) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
    }
}

void CheckCleanUp(const PointArray& list, Reader& in) {
    const int count = list.Count();
    PointArray a = list;
    std::vector<int> removed;
    a.RemoveNearPoint(true, removed);
    Check(a.Count() + static_cast<int>(removed.size()) == count);
    for (int i = 1; i < a.Count(); ++i) {
        Check(!(a[i - 1] - a[i]).IsNear());
    }
    PointArray b = list;
    b.RemoveSamePoint();
    for (int i = 0; i < b.Count(); ++i) {
        for (int j = i + 1; j < b.Count(); ++j) {
            Check(!b[i].IsNear(b[j]));
        }
    }
    const bool closed = (in.Byte() & 1) != 0;
    const double vectorEpsilon = in.Coordinate();
    PointArray c = list;
    c.RemoveOnLinePoint(closed, vectorEpsilon);
    Check(c.Count() <= count);
    if (!closed) {
        std::vector<Point> literal = list.ToArray();
        LiteralRemoveOnLinePoint(literal, vectorEpsilon);
        Check(SameBits(c, PointArray(literal)));
    }
    const double near = in.Coordinate();
    PointArray d = list;
    d.RemoveCurvePoint(near);
    std::vector<Point> literal = list.ToArray();
    LiteralRemoveCurvePoint(literal, near);
    Check(SameBits(d, PointArray(literal)));
    PointArray e = list;
    e.Simplification(in.Coordinate());
    Check(e.Count() <= count);
    PointArray f = list;
    f.RoundAndUnionPoints(in.Byte() % 16, in.Coordinate(), (in.Byte() & 1) != 0);
    Check(f.Count() <= count);
}

void CheckQueries(const PointArray& list, Reader& in) {
    bool lineOrPoint = false;
    Point normal;
    (void)list.IsCoplanar(lineOrPoint, normal);
    (void)list.IsCrossAreaXY();
    (void)list.GetThinnedOutSameOnLine(Point(in.Coordinate(), in.Coordinate(), in.Coordinate()));
    (void)list.GetLengthPoint(in.Coordinate());
    (void)list.GetMaxLengthPointsVector(true);
    (void)list.GetRangeOnXY();
    (void)list.IsOnLine(list.Middle(), true);
    if (list.Count() > 0) {
        (void)list.GetEdgePoint(in.Coordinate());
    }
    PointArray sorted = list;
    sorted.Sort(Point(in.Coordinate(), in.Coordinate(), in.Coordinate()));
    Check(sorted.Count() == list.Count());
    PointArray simplified = list;
    simplified.RemoveCurvePoint(0.1);
    (void)simplified.GetOnLineXYProjectPoints(list.Minimum(), list.Maximum(),
                                              Ostrel::Math::Matrix::RotationX(30));
}

void CheckJoin(const PointArray& list, const PointArray& other, double epsilon) {
    PointArray a = list;
    int removeIndex = 0, removeCount = 0, insertIndex = 0, insertCount = 0;
    if (a.Join(other, epsilon, removeIndex, removeCount, insertIndex, insertCount)) {
        Check(removeCount >= 0 && insertCount >= 0);
        Check(a.Count() == list.Count() - removeCount + insertCount);
    } else {
        Check(SameBits(a, list));
    }
    PointArray b = list;
    const int at = b.Join(other, epsilon);
    Check(at == -1 ? SameBits(b, list) : b.Count() >= list.Count());
    PointArray c = list;
    if (!c.JoinPolyline(other)) {
        Check(SameBits(c, list));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    const std::uint8_t flags = in.Byte();
    const bool closed = (flags & 1) != 0;
    const PointArray list = in.Points(48);
    const PointArray other = in.Points(24);
    const double offset = in.Coordinate();

    CheckContainment(list);
    CheckArea(list);
    CheckOffset(list, closed, offset);
    CheckCleanUp(list, in);
    CheckQueries(list, in);
    CheckJoin(list, other, std::abs(in.Coordinate()));
    return 0;
}
