// Fuzzes the planar clipping and intersection members of Calc: they must never
// crash, finite input must never give NaN, and a successful clip must lie in its
// rectangle (widened by the line clip's 0.05 margin).
#include "ostrel/math/core/Calc.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using Ostrel::Math::Calc;
using System::Drawing::PointF;
using System::Drawing::RectangleF;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool Finite(float v) {
    return std::isfinite(v);
}
bool Finite(PointF p) {
    return Finite(p.X) && Finite(p.Y);
}
bool NoNaN(PointF p) {
    return !std::isnan(p.X) && !std::isnan(p.Y);
}

// Reads the next float: raw bits in raw mode, else a 16-bit integer in sixteenths,
// which lands on edges and corners exactly.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size, bool raw) : data_(data), size_(size), raw_(raw) {}

    float Next() {
        if (raw_) {
            std::uint32_t bits = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                bits |= static_cast<std::uint32_t>(at_ < size_ ? data_[at_++] : 0) << shift;
            }
            return std::bit_cast<float>(bits);
        }
        const std::uint8_t lo = at_ < size_ ? data_[at_++] : 0;
        const std::uint8_t hi = at_ < size_ ? data_[at_++] : 0;
        return static_cast<float>(static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | hi << 8))) /
               16.0f;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    bool raw_;
    std::size_t at_ = 0;
};

// Whether q lies between the rectangle's edges (in either order: a negative size
// is accepted) widened by `margin` plus a little float slack.
bool InBox(RectangleF r, PointF q, double margin) {
    const double slack =
        margin + 1e-6 * (1.0 + std::abs(r.X) + std::abs(r.Right()) + std::abs(r.Y) + std::abs(r.Bottom()));
    const double left = std::min(r.X, r.Right());
    const double right = std::max(r.X, r.Right());
    const double bottom = std::min(r.Y, r.Bottom());
    const double top = std::max(r.Y, r.Bottom());
    return left - slack <= q.X && q.X <= right + slack && bottom - slack <= q.Y && q.Y <= top + slack;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    Reader in(data + 1, size - 1, (data[0] & 1u) != 0);
    const RectangleF range(in.Next(), in.Next(), in.Next(), in.Next());
    const PointF p(in.Next(), in.Next());
    const PointF v(in.Next(), in.Next());
    const PointF q(in.Next(), in.Next());
    const double angle = static_cast<double>(data[0] >> 1) * 7.5;

    const bool finite = Finite(range.X) && Finite(range.Y) && Finite(range.Width) && Finite(range.Height) &&
                        Finite(range.Right()) && Finite(range.Bottom()) && Finite(p) && Finite(v) &&
                        Finite(q) && Finite(PointF(q.X - p.X, q.Y - p.Y));

    PointF sp;
    PointF ep;
    const bool ray = Calc::GetClipRayLine(range, p, v, sp, ep);
    if (finite) {
        Check(NoNaN(sp) && NoNaN(ep));
        if (ray) {
            Check(InBox(range, ep, 0.0));
        }
    }

    const bool line = Calc::GetClipXLine(range, p, v, sp, ep);
    if (finite) {
        Check(NoNaN(sp) && NoNaN(ep));
        if (line) {
            Check(InBox(range, sp, 0.05) && InBox(range, ep, 0.05));
            // Ordered along v.
            Check(static_cast<double>(v.X) * (static_cast<double>(ep.X) - sp.X) +
                      static_cast<double>(v.Y) * (static_cast<double>(ep.Y) - sp.Y) >=
                  0.0);
        }
    }

    const bool segment = Calc::GetClipLine(range, p, q, sp, ep);
    if (finite) {
        Check(NoNaN(sp) && NoNaN(ep));
        if (segment) {
            Check(InBox(range, sp, 0.05) && InBox(range, ep, 0.05));
        }
    }

    (void)Calc::Intersects(range, p, q);
    (void)Calc::IntersectsRay(range, p, v);
    (void)Calc::IntersectsXline(range, p, v);
    (void)Calc::OnLineSegment(p, q, v);
    (void)Calc::Contains(p, q, v, PointF(range.X, range.Y));
    (void)Calc::IsClockwiseSquareTwisted(p, q, v, PointF(range.X, range.Y));
    PointF cross(1, 2);
    if (Calc::GetCrossPoint(p, q, v, PointF(range.X, range.Y), cross) && finite) {
        (void)cross;
    }
    // Rotation can carry the largest floats past the float range, so the NaN check
    // of the rotated ranges keeps to moderate coordinates.
    const RectangleF turned = Calc::Range(p, q, angle);
    const RectangleF grown = Calc::UnionRange(range, angle, Calc::Range(p, q));
    const auto moderate = [](float x) { return std::abs(x) < 1e30f; };
    if (finite && moderate(range.X) && moderate(range.Y) && moderate(range.Width) && moderate(range.Height) &&
        moderate(p.X) && moderate(p.Y) && moderate(q.X) && moderate(q.Y)) {
        Check(!std::isnan(turned.X) && !std::isnan(turned.Width) && !std::isnan(grown.X));
    }
    return 0;
}
