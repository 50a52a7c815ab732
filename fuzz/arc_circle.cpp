// Fuzzes Circle and Arc on random frames, lines, settings and counts: nothing may crash, hang or
// allocate without bound. On moderate finite input, crossings lie on both curves, projections on
// the arc, divisions have the sizes they promise, and successful constructions are finite. Counts
// above the division limit must be refused with ArgumentOutOfRangeException.
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/DivideSetting.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/curve/Circle.h"
#include "ostrel/platform/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

using Ostrel::Math::Arc;
using Ostrel::Math::Circle;
using Ostrel::Math::DivideSetting;
using Ostrel::Math::Line;
using Ostrel::Math::Point;
using Ostrel::Math::PointArray;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The fuzzer's bytes taken in fields, read from a zero-padded copy so that a short input simply reads
// zeros. A value is raw double bits in raw mode, else a 16-bit integer in sixteenths, which makes
// tangents, shared centres and whole-degree angles common.
class Fields {
public:
    Fields(const std::uint8_t* data, std::size_t size, bool raw) : bytes_(data, data + size), raw_(raw) {
        bytes_.resize(size + Padding, 0);
    }

    template <typename T>
    T Take() {
        T value{};
        if (at_ + sizeof(T) <= bytes_.size()) {
            std::memcpy(&value, bytes_.data() + at_, sizeof(T));
            at_ += sizeof(T);
        }
        return value;
    }

    double Next() { return raw_ ? Take<double>() : Take<std::int16_t>() / 16.0; }

    Point NextPoint() {
        const double x = Next();
        const double y = Next();
        return {x, y, Next()};
    }

private:
    static constexpr std::size_t Padding = 512; // more than one run reads
    std::vector<std::uint8_t> bytes_;
    bool raw_;
    std::size_t at_ = 0;
};

bool IsFinite(Point p) {
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
}

// A unit normal and a unit vector perpendicular to it from two raw directions (axes when degenerate).
void MakeFrame(Point n, Point v, Point& normal, Point& vector) {
    normal = n.UnitVector();
    if (!IsFinite(normal) || normal.Length() < 0.5) {
        normal = Point::ZVector;
    }
    // The part of v across the normal; when v is (nearly) along it, that part is rounding noise.
    const Point across = v - normal * Point::Dot(v, normal);
    vector = across.UnitVector();
    if (!IsFinite(vector) || !(across.Length() > 1e-6 * v.Length())) {
        vector =
            Point::Cross(normal, std::abs(normal.X) < 0.9 ? Point::XVector : Point::YVector).UnitVector();
    }
}

Arc ReadArc(Fields& in) {
    Arc arc;
    arc.Center = in.NextPoint();
    const Point n = in.NextPoint();
    MakeFrame(n, in.NextPoint(), arc.Normal, arc.Vector);
    arc.Radius = in.Next();
    arc.StartAngle = in.Next();
    arc.SweepAngle = in.Next();
    return arc;
}

Circle CircleOf(const Arc& arc) {
    return {arc.Center, arc.Normal, arc.Vector, arc.Radius};
}

bool IsModerate(const Arc& arc) {
    for (const double v : {arc.Center.X, arc.Center.Y, arc.Center.Z, arc.StartAngle, arc.SweepAngle}) {
        if (!(std::abs(v) < 1e5)) {
            return false;
        }
    }
    return arc.Radius > 0.01 && arc.Radius < 1e5;
}

// Runs a division that may refuse a count above the limit; checks the size when it does not.
template <typename Divide>
void CheckDivision(Divide divide, int expectedCount) {
    try {
        const PointArray points = divide();
        Check(points.Count() <= Arc::MaximumDivideCount * 3 + 1);
        if (expectedCount >= 0) {
            Check(points.Count() == expectedCount);
        }
    } catch (const System::ArgumentOutOfRangeException&) {
        Check(expectedCount < 0 || expectedCount > Arc::MaximumDivideCount);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    Fields in(data + 1, size - 1, (data[0] & 1u) != 0);
    const Arc a = ReadArc(in);
    const Arc b = ReadArc(in);
    const Point sp = in.NextPoint();
    const Point ep = in.NextPoint();
    const int count = in.Take<std::int32_t>();
    const double length = in.Next();
    DivideSetting setting;
    setting.Epsilon = in.Next();
    setting.AnglePitchMaximum = in.Next();
    // Mostly small maxima (fast runs); a set bit asks for the largest one, which must be refused.
    setting.Maximum =
        (data[0] & 2u) != 0 ? 0x7fffffff : static_cast<std::int32_t>(in.Take<std::uint8_t>()) * 40;
    setting.Minimum = in.Take<std::uint8_t>();
    const int pattern = in.Take<std::uint8_t>() % 6;
    const double pitch = in.Next();

    const Circle circle = CircleOf(a);
    const bool moderate = IsModerate(a) && IsModerate(b) && IsFinite(sp) && IsFinite(ep) &&
                          std::max({std::abs(sp.X), std::abs(sp.Y), std::abs(sp.Z), std::abs(ep.X),
                                    std::abs(ep.Y), std::abs(ep.Z)}) < 1e5;
    const double scale = 1.0 + a.Radius + b.Radius + a.Center.Length() + b.Center.Length();
    const double slack = 1e-6 * scale;

    // Line crossings lie on the circle, and those of the arc on the arc.
    for (const Point p : circle.GetCrossPoint(sp, ep)) {
        if (moderate) {
            Check(std::abs(p.Distance(a.Center) - a.Radius) < slack);
            Check(std::abs(Point::Dot(p - a.Center, a.Normal)) < slack);
        }
    }
    for (const Point p : a.GetCrossPoint(sp, ep)) {
        if (moderate) {
            Check(std::abs(p.Distance(a.Center) - a.Radius) < slack);
            Check(a.IsInAngleRange(a.GetAngle(p), 0.01));
        }
    }
    const std::vector<double> angles = a.GetCrossPointAngleXY(sp, ep);
    Check(angles.size() <= 2);

    // Circle and arc crossings in plan lie on both.
    for (const Point p : circle.GetCrossPointXY(CircleOf(b))) {
        if (moderate) {
            Check(std::abs(p.DistanceXY(a.Center) - a.Radius) < slack);
            Check(std::abs(p.DistanceXY(b.Center) - b.Radius) < slack);
        }
    }
    for (const Point p : a.GetCrossPointXY(b)) {
        if (moderate) {
            Check(a.IsInAngleRange(a.GetAngle(p), 0.01) && b.IsInAngleRange(b.GetAngle(p), 0.01));
        }
    }

    // A projection lands on the arc.
    const Point projected = a.Project(sp);
    if (moderate) {
        Check(std::abs(projected.Distance(a.Center) - a.Radius) < slack);
        Check(a.IsInAngleRange(a.GetAngle(projected), 0.01));
    }
    (void)circle.Project(sp, ep - sp);

    // Divisions have the promised sizes and stay within the limit.
    const int small = count % 5000;
    CheckDivision([&] { return circle.Divide(small); }, std::max(small, 1));
    CheckDivision([&] { return a.Divide(small); }, std::max(small, 0) + 1);
    CheckDivision([&] { return circle.Divide(count); }, std::max(count, 1));
    CheckDivision([&] { return a.Divide(&setting); }, -1);
    CheckDivision([&] { return circle.Divide(&setting); }, -1);
    CheckDivision([&] { return a.Divide(length); }, -1);
    CheckDivision([&] { return a.GetBezierPoint(); }, -1);
    try {
        const std::optional<std::vector<Line>> lines = circle.GetLines(pattern, pitch);
        if (lines) {
            Check(lines->size() <= 4 * static_cast<std::size_t>(Circle::MaximumDivideCount) + 2);
        }
    } catch (const System::ArgumentOutOfRangeException&) {
        Check(pattern == 0 || pattern == 4);
    }

    // Constructions either fail leaving the arc alone, or give finite fields.
    Arc built = a;
    if (built.SetArcXY(sp, ep, b.Center)) {
        Check(IsFinite(built.Center) && std::isfinite(built.Radius) && std::isfinite(built.SweepAngle));
    }
    Arc fillet = a;
    if (fillet.SetArc(sp, ep, b.Center, b.Radius)) {
        Check(IsFinite(fillet.Center) && fillet.Radius == b.Radius && std::isfinite(fillet.SweepAngle));
    }
    Arc chord = a;
    chord.SetArc(sp, ep, b.SweepAngle);

    // Angular sets and plan views.
    const std::vector<Arc> parts = a.GetIntersect(b.StartAngle, b.SweepAngle);
    Check(parts.size() <= 2);
    for (const Arc& part : parts) {
        Check(part.SweepAngle >= 0.0);
    }
    (void)a.PartialDeletionXY(Line(sp, ep));
    (void)circle.PartialDeletionXY(Line(sp, ep));
    (void)a.GetSeemingLineXY();
    (void)a.GetSeemingLine(b.StartAngle);
    (void)a.IsCrossOverLine(b);
    (void)a.IsOnLineXY(sp, 0.01, (data[0] & 4u) != 0);
    (void)Arc::GetArc(sp, ep, b.Center);
    (void)Arc::GetArc(a, length);
    (void)circle.GetPolarLineXY(sp);
    return 0;
}
