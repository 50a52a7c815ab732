// Fuzzes the intersection, distance and clipping members of Line on random
// segment pairs: they must never crash, and on moderate finite input a reported
// crossing lies on both segments, distances are symmetric and non-negative and in
// plan no larger than the way through a reported crossing, and a clip lies within
// its rectangle.
#include "ostrel/math/curve/Line.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

using Ostrel::Math::Line;
using Ostrel::Math::Point;
using System::Drawing::RectangleF;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Reads the next coordinate: raw double bits in raw mode, else a 16-bit integer in
// sixteenths, which makes shared ends, parallels and corners common.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size, bool raw) : data_(data), size_(size), raw_(raw) {}

    double Next() {
        if (raw_) {
            std::uint64_t bits = 0;
            for (int shift = 0; shift < 64; shift += 8) {
                bits |= static_cast<std::uint64_t>(at_ < size_ ? data_[at_++] : 0) << shift;
            }
            return std::bit_cast<double>(bits);
        }
        const std::uint8_t lo = at_ < size_ ? data_[at_++] : 0;
        const std::uint8_t hi = at_ < size_ ? data_[at_++] : 0;
        return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | hi << 8))) /
               16.0;
    }

    // The next rectangle field: raw float bits in raw mode (a double would overflow
    // the narrowing), else sixteenths as for coordinates.
    float NextFloat() {
        if (raw_) {
            std::uint32_t bits = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                bits |= static_cast<std::uint32_t>(at_ < size_ ? data_[at_++] : 0) << shift;
            }
            return std::bit_cast<float>(bits);
        }
        return static_cast<float>(Next());
    }

    Point NextPoint() {
        const double x = Next();
        const double y = Next();
        return {x, y, Next()};
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    bool raw_;
    std::size_t at_ = 0;
};

Point Plan(Point p) {
    return {p.X, p.Y, 0.0};
}

// The plan distance of p from the segment s–e, worked independently of Line.
double PlanDistanceToSegment(Point p, Point s, Point e) {
    const double dx = e.X - s.X;
    const double dy = e.Y - s.Y;
    const double dd = dx * dx + dy * dy;
    double t = dd > 0.0 ? ((p.X - s.X) * dx + (p.Y - s.Y) * dy) / dd : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.X - (s.X + dx * t), p.Y - (s.Y + dy * t));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    Reader in(data + 1, size - 1, (data[0] & 1u) != 0);
    const Point s1 = in.NextPoint();
    const Point e1 = in.NextPoint();
    const Point s2 = in.NextPoint();
    const Point e2 = in.NextPoint();
    const float x = in.NextFloat();
    const float y = in.NextFloat();
    const float width = in.NextFloat();
    const RectangleF range(x, y, width, in.NextFloat());

    double magnitude = 0.0;
    bool moderate = true;
    for (const Point& p : {s1, e1, s2, e2}) {
        for (const double v : {p.X, p.Y, p.Z}) {
            moderate = moderate && std::abs(v) < 1e9;
            magnitude = std::max(magnitude, std::abs(v));
        }
    }
    const double slack = 1e-9 * (1.0 + magnitude);

    // Segment distance: symmetric, non-negative, never above an end-to-end distance.
    const double d12 = Line::Distance(s1, e1, s2, e2);
    const double d21 = Line::Distance(s2, e2, s1, e1);
    if (moderate) {
        Check(d12 >= 0.0 && std::abs(d12 - d21) <= slack);
        for (const double ends :
             {(s1 - s2).Length(), (s1 - e2).Length(), (e1 - s2).Length(), (e1 - e2).Length()}) {
            Check(d12 <= ends + slack);
        }
    }

    // Plan crossing on both segments: it lies on each, and the plan distance is 0.
    Point cross(0, 0, 0);
    if (Line::GetCrossPointOnSegmentXY(s1, e1, s2, e2, cross, true) && moderate) {
        const double toFirst = PlanDistanceToSegment(cross, s1, e1);
        const double toSecond = PlanDistanceToSegment(cross, s2, e2);
        Check(toFirst < 0.0015 + slack && toSecond < 0.0015 + slack);
        // The crossing may sit up to 0.001 per component past an end: the segments are
        // no farther apart than through it.
        Check(Line::Distance(Plan(s1), Plan(e1), Plan(s2), Plan(e2)) <= toFirst + toSecond + slack);
    }
    Point infinite(0, 0, 0);
    (void)Line::GetCrossPointXY(s1, e1, s2, e2, true, infinite);

    // Common perpendicular: its ends lie on the two lines and it is no longer than the
    // segment distance.
    Line perpendicular;
    if (Line::GetCrossPoint(s1, e1, s2, e2, perpendicular) && moderate) {
        Check(Line::Distance(s1, e1, perpendicular.S) <= 1e-6 * (1.0 + magnitude));
        Check(Line::Distance(s2, e2, perpendicular.E) <= 1e-6 * (1.0 + magnitude));
        Check(perpendicular.Length() <= d12 + 1e-6 * (1.0 + magnitude));
    }

    // Projection along a direction: the hit lies on the segment in plan.
    Point hit;
    if (Line::GetProjectPointOnSegmentInXY(s1, e1, s2, e2 - s2, hit) && moderate) {
        Check(PlanDistanceToSegment(hit, s1, e1) < 0.0015 + 1e-6 * (1.0 + magnitude));
    }

    // On-line test: success means a parameter in [0, 1].
    double t = 0.0;
    if (Line::IsOnLine(s1, e1, s2, 0.001, t)) {
        Check(t >= 0.0 && t <= 1.0);
    }

    // Clip: the segment itself, or a plan segment within the rectangle.
    const Line line(s1, e1);
    Line clip;
    if (line.GetClipLineXY(range, clip)) {
        // Compared by bits: a segment returned unchanged may carry a NaN Z.
        if (std::memcmp(&clip, &line, sizeof(Line)) != 0) {
            const double left = range.X;
            const double right = static_cast<double>(range.X) + range.Width;
            const double bottom = range.Y;
            const double top = static_cast<double>(range.Y) + range.Height;
            for (const Point& p : {clip.S, clip.E}) {
                Check(p.Z == 0.0);
                Check(p.X >= left && p.X <= right && p.Y >= bottom && p.Y <= top);
            }
        }
    }

    (void)Line::IsCrossOverLine(s1, e1, s2, e2);
    Line overlap;
    (void)Line::GetOverlapLine(s1, e1, s2, e2, overlap);
    (void)Line::GetCrossOverLine2(s1, e1, s2, e2);
    (void)line.PartialDeletionXY(Line(s2, e2));
    return 0;
}
