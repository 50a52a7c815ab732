#include "WideUnsigned.h"

#include <algorithm>
#include <bit>

namespace System::Detail {
namespace {

constexpr std::uint32_t PowersOfTen[] = {1U,      10U,      100U,      1000U,      10000U,
                                         100000U, 1000000U, 10000000U, 100000000U, 1000000000U};

} // namespace

bool WideUnsigned::IsZero() const {
    return std::all_of(limbs_.begin(), limbs_.end(), [](std::uint32_t limb) { return limb == 0; });
}

bool WideUnsigned::FitsIn96Bits() const {
    return std::all_of(limbs_.begin() + 3, limbs_.end(), [](std::uint32_t limb) { return limb == 0; });
}

int WideUnsigned::BitLength() const {
    for (std::size_t i = LimbCount; i-- > 0;) {
        if (limbs_[i] != 0) {
            return static_cast<int>(i * 32) + std::bit_width(limbs_[i]);
        }
    }
    return 0;
}

void WideUnsigned::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (auto& limb : limbs_) {
        const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
}

void WideUnsigned::MultiplyByPowerOfTen(int power) {
    for (; power > 9; power -= 9) {
        MultiplyAdd(PowersOfTen[9]);
    }
    if (power > 0) {
        MultiplyAdd(PowersOfTen[power]);
    }
}

std::uint32_t WideUnsigned::DivideBy(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (std::size_t i = LimbCount; i-- > 0;) {
        const std::uint64_t current = (remainder << 32) | limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    return static_cast<std::uint32_t>(remainder);
}

void WideUnsigned::Add(const WideUnsigned& other) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < LimbCount; ++i) {
        const std::uint64_t sum = static_cast<std::uint64_t>(limbs_[i]) + other.limbs_[i] + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
}

void WideUnsigned::Subtract(const WideUnsigned& other) {
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < LimbCount; ++i) {
        const std::uint64_t subtrahend = static_cast<std::uint64_t>(other.limbs_[i]) + borrow;
        borrow = limbs_[i] < subtrahend ? 1U : 0U;
        limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - subtrahend);
    }
}

WideUnsigned WideUnsigned::Multiply(const WideUnsigned& a, const WideUnsigned& b) {
    WideUnsigned result;
    for (std::size_t i = 0; i < LimbCount; ++i) {
        if (a.limbs_[i] == 0) {
            continue;
        }
        std::uint64_t carry = 0;
        for (std::size_t j = 0; i + j < LimbCount; ++j) {
            const std::uint64_t product =
                static_cast<std::uint64_t>(a.limbs_[i]) * b.limbs_[j] + result.limbs_[i + j] + carry;
            result.limbs_[i + j] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
    }
    return result;
}

void WideUnsigned::DivideWithRemainder(const WideUnsigned& n, const WideUnsigned& d, WideUnsigned& quotient,
                                       WideUnsigned& remainder) {
    if (d.BitLength() <= 32) {
        quotient = n;
        remainder = WideUnsigned(quotient.DivideBy(d.limbs_[0]));
        return;
    }
    // Schoolbook binary long division: at most 320 steps of shift and subtract.
    quotient = WideUnsigned();
    remainder = WideUnsigned();
    for (int bit = n.BitLength(); bit-- > 0;) {
        remainder.MultiplyAdd(2, (n.limbs_[static_cast<std::size_t>(bit) / 32] >> (bit % 32)) & 1U);
        if (remainder >= d) {
            remainder.Subtract(d);
            quotient.limbs_[static_cast<std::size_t>(bit) / 32] |= 1U << (bit % 32);
        }
    }
}

std::strong_ordering operator<=>(const WideUnsigned& a, const WideUnsigned& b) {
    for (std::size_t i = WideUnsigned::LimbCount; i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i]) {
            return a.limbs_[i] <=> b.limbs_[i];
        }
    }
    return std::strong_ordering::equal;
}

} // namespace System::Detail
