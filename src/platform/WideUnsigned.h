#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>

/// The exact integer arithmetic under `Decimal`: products, aligned sums and
/// quotients of 96-bit mantissas and powers of ten, before they are rounded back
/// to 96 bits.
namespace System::Detail {

/// An unsigned integer of up to 320 bits, in 32-bit limbs, least significant
/// first. Operations whose exact result would not fit are the caller's error;
/// the decimal operations never need more than 290 bits.
class WideUnsigned {
public:
    static constexpr std::size_t LimbCount = 10; ///< Number of 32-bit limbs.

    /// Zero.
    constexpr WideUnsigned() = default;
    /// The 64-bit `value`.
    explicit constexpr WideUnsigned(std::uint64_t value)
        : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)} {}
    /// The 96-bit integer hi·2^64 + mid·2^32 + lo.
    [[nodiscard]] static constexpr WideUnsigned From96(std::uint32_t lo, std::uint32_t mid,
                                                       std::uint32_t hi) {
        WideUnsigned result;
        result.limbs_[0] = lo;
        result.limbs_[1] = mid;
        result.limbs_[2] = hi;
        return result;
    }

    /// The limb at `index` (0 is the least significant).
    [[nodiscard]] constexpr std::uint32_t Limb(std::size_t index) const { return limbs_[index]; }
    /// Whether the value is zero.
    [[nodiscard]] bool IsZero() const;
    /// Whether the value is below 2^96.
    [[nodiscard]] bool FitsIn96Bits() const;
    /// Whether the value is odd.
    [[nodiscard]] constexpr bool IsOdd() const { return (limbs_[0] & 1U) != 0; }
    /// The number of significant bits (0 for zero).
    [[nodiscard]] int BitLength() const;

    /// this = this · factor + addend.
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend = 0);
    /// this = this · 10^power (power ≥ 0).
    void MultiplyByPowerOfTen(int power);
    /// this = this / divisor (divisor > 0); returns the remainder.
    std::uint32_t DivideBy(std::uint32_t divisor);
    /// this = this + other.
    void Add(const WideUnsigned& other);
    /// this = this − other; `other` must not exceed this.
    void Subtract(const WideUnsigned& other);

    /// The product a · b.
    [[nodiscard]] static WideUnsigned Multiply(const WideUnsigned& a, const WideUnsigned& b);
    /// quotient = n / d and remainder = n mod d, for d > 0.
    static void DivideWithRemainder(const WideUnsigned& n, const WideUnsigned& d, WideUnsigned& quotient,
                                    WideUnsigned& remainder);

    /// Numeric comparison.
    friend std::strong_ordering operator<=>(const WideUnsigned& a, const WideUnsigned& b);
    /// Numeric equality.
    friend bool operator==(const WideUnsigned& a, const WideUnsigned& b) = default;

private:
    std::array<std::uint32_t, LimbCount> limbs_{};
};

} // namespace System::Detail
