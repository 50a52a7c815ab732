// The sign of a 2x2 determinant: a floating-point filter, and an exact sum of the
// determinant's terms as a floating-point expansion where the filter cannot decide.
#include "ExactOrientation.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace Ostrel::Math::detail {

namespace {

// (3 + 16u)u with u = 2^-53: the bound on the rounding error of the filter's
// determinant relative to the sum of its two products' magnitudes.
constexpr double FilterBound = (3.0 + 16.0 * 0x1p-53) * 0x1p-53;

struct TwoTerms {
    double High;
    double Low;
};

// a − b as an exact sum of two doubles.
TwoTerms TwoDiff(double a, double b) {
    const double high = a - b;
    const double virtualB = a - high;
    const double virtualA = high + virtualB;
    return {high, (a - virtualA) + (virtualB - b)};
}

// a × b as an exact sum of two doubles (the fused multiply-add is exact).
TwoTerms TwoProduct(double a, double b) {
    const double high = a * b;
    return {high, std::fma(a, b, -high)};
}

// An exact sum of doubles kept as a non-overlapping expansion, smallest magnitude
// first; zero components are dropped.
class Expansion {
public:
    void Add(double value) {
        std::size_t kept = 0;
        double carry = value;
        for (std::size_t i = 0; i < size_; ++i) {
            const double sum = carry + terms_[i];
            const double virtualTerm = sum - carry;
            const double error = (carry - (sum - virtualTerm)) + (terms_[i] - virtualTerm);
            carry = sum;
            if (error != 0.0) {
                terms_[kept++] = error;
            }
        }
        if (carry != 0.0) {
            terms_[kept++] = carry;
        }
        size_ = kept;
    }

    // The largest component carries the sign of the whole sum.
    [[nodiscard]] int Sign() const {
        if (size_ == 0) {
            return 0;
        }
        return terms_[size_ - 1] > 0.0 ? 1 : -1;
    }

private:
    // 16 exact product terms grow an expansion by at most one component each.
    std::array<double, 20> terms_{};
    std::size_t size_ = 0;
};

int ExactSign(Point2D a, Point2D b, Point2D c) {
    const TwoTerms acx = TwoDiff(a.X, c.X);
    const TwoTerms acy = TwoDiff(a.Y, c.Y);
    const TwoTerms bcx = TwoDiff(b.X, c.X);
    const TwoTerms bcy = TwoDiff(b.Y, c.Y);
    const std::array<double, 2> ax{acx.High, acx.Low};
    const std::array<double, 2> ay{acy.High, acy.Low};
    const std::array<double, 2> bx{bcx.High, bcx.Low};
    const std::array<double, 2> by{bcy.High, bcy.Low};
    Expansion sum;
    for (const double u : ax) {
        for (const double v : by) {
            const TwoTerms p = TwoProduct(u, v);
            sum.Add(p.Low);
            sum.Add(p.High);
        }
    }
    for (const double u : ay) {
        for (const double v : bx) {
            const TwoTerms p = TwoProduct(u, v);
            sum.Add(-p.Low);
            sum.Add(-p.High);
        }
    }
    return sum.Sign();
}

} // namespace

int ExactOrientation(Point2D a, Point2D b, Point2D c) {
    const double left = (a.X - c.X) * (b.Y - c.Y);
    const double right = (a.Y - c.Y) * (b.X - c.X);
    const double det = left - right;
    if (!std::isfinite(det)) {
        return 0;
    }
    const double bound = FilterBound * (std::abs(left) + std::abs(right));
    if (det > bound) {
        return 1;
    }
    if (-det > bound) {
        return -1;
    }
    return ExactSign(a, b, c);
}

} // namespace Ostrel::Math::detail
