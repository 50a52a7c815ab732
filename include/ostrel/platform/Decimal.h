#pragma once

#include "ostrel/platform/MidpointRounding.h"
#include "ostrel/platform/globalization/CultureInfo.h"
#include "ostrel/platform/globalization/NumberStyles.h"

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace System {

namespace Detail {

/// The integer types, bool excepted: those a decimal converts from and to.
template <typename T>
concept DecimalInteger = std::integral<T> && !std::same_as<T, bool>;

} // namespace Detail

/// The .NET 128-bit decimal number: a 96-bit unsigned integer, a sign and a
/// scale of 0–28 (the power of ten that divides the integer), laid out as .NET
/// lays it out (flags, high, low and middle 32 bits).
///
/// The scale is part of the value's text: 1.5 and 1.50 compare equal but print
/// as "1.5" and "1.50". Sums keep the larger scale of their operands, products
/// the sum of the scales; a quotient keeps the dividend's scale less the
/// divisor's (at least 0) when that holds it exactly (6.0 / 3 is 2.0), and
/// otherwise has as many digits as fit, without trailing zeros (1 / 4 is
/// 0.25). A result with more digits than fit is rounded to the nearest
/// representable value, ties to even (28 or 29 significant digits); a result
/// too large raises `OverflowException`, a division by zero
/// `DivideByZeroException`. A zero result of arithmetic has no sign.
class Decimal {
public:
    /// Zero.
    constexpr Decimal() noexcept = default;
    /// The integer `value`, exactly (implicit, as C# converts integers).
    template <Detail::DecimalInteger T>
    constexpr Decimal(T value) noexcept { // NOLINT(google-explicit-constructor)
        std::uint64_t magnitude = static_cast<std::uint64_t>(value);
        if constexpr (std::is_signed_v<T>) {
            if (value < 0) {
                flags_ = SignMask;
                magnitude = 0 - magnitude;
            }
        }
        lo_ = static_cast<std::uint32_t>(magnitude);
        mid_ = static_cast<std::uint32_t>(magnitude >> 32);
    }
    /// `value` rounded to 15 significant digits (and at most 28 decimals),
    /// nearest with ties to even; raises `OverflowException` for NaN, infinity
    /// and magnitudes of 2^96 or more.
    explicit Decimal(double value);
    /// `value` rounded to 7 significant digits (and at most 28 decimals), as
    /// the double constructor.
    explicit Decimal(float value);
    /// The value (hi·2^64 + mid·2^32 + lo) / 10^scale, negative when
    /// `isNegative`; raises `ArgumentOutOfRangeException` ("scale") for a
    /// scale above 28.
    constexpr Decimal(std::int32_t lo, std::int32_t mid, std::int32_t hi, bool isNegative, std::uint8_t scale)
        : flags_((isNegative ? SignMask : 0U) | (static_cast<std::uint32_t>(scale) << ScaleShift)),
          hi_(static_cast<std::uint32_t>(hi)), lo_(static_cast<std::uint32_t>(lo)),
          mid_(static_cast<std::uint32_t>(mid)) {
        if (scale > MaxScale) {
            ThrowScaleOutOfRange();
        }
    }
    /// The value whose `GetBits` are `bits`; raises `ArgumentException`
    /// ("bits") when the flags word holds anything but a sign and a scale of
    /// 0–28.
    explicit Decimal(const std::array<std::int32_t, 4>& bits);

    static const Decimal Zero;     ///< 0.
    static const Decimal One;      ///< 1.
    static const Decimal MinusOne; ///< −1.
    static const Decimal MaxValue; ///< 79228162514264337593543950335.
    static const Decimal MinValue; ///< −79228162514264337593543950335.

    /// The power of ten dividing the integer, 0–28.
    [[nodiscard]] constexpr std::uint8_t Scale() const noexcept {
        return static_cast<std::uint8_t>((flags_ >> ScaleShift) & 0xFFU);
    }
    /// Low, middle and high 32 bits of the integer, then the flags (bits 16–23
    /// the scale, bit 31 the sign), as .NET's `GetBits` returns them.
    [[nodiscard]] static constexpr std::array<std::int32_t, 4> GetBits(Decimal d) noexcept {
        return {static_cast<std::int32_t>(d.lo_), static_cast<std::int32_t>(d.mid_),
                static_cast<std::int32_t>(d.hi_), static_cast<std::int32_t>(d.flags_)};
    }

    /// d1 + d2.
    [[nodiscard]] static Decimal Add(Decimal d1, Decimal d2);
    /// d1 − d2.
    [[nodiscard]] static Decimal Subtract(Decimal d1, Decimal d2);
    /// d1 × d2.
    [[nodiscard]] static Decimal Multiply(Decimal d1, Decimal d2);
    /// d1 ÷ d2.
    [[nodiscard]] static Decimal Divide(Decimal d1, Decimal d2);
    /// d1 − d2 × trunc(d1 ÷ d2), exact; the sign of d1, the larger scale.
    [[nodiscard]] static Decimal Remainder(Decimal d1, Decimal d2);
    /// −d (the sign flipped, zero included).
    [[nodiscard]] static constexpr Decimal Negate(Decimal d) noexcept {
        d.flags_ ^= SignMask;
        return d;
    }

    /// `d` rounded to an integer, ties to even.
    [[nodiscard]] static Decimal Round(Decimal d);
    /// `d` rounded to `decimals` (0–28) decimals, ties to even; a value with
    /// fewer decimals is returned unchanged. Raises
    /// `ArgumentOutOfRangeException` ("decimals") outside 0–28.
    [[nodiscard]] static Decimal Round(Decimal d, int decimals);
    /// `d` rounded to an integer by `mode`.
    [[nodiscard]] static Decimal Round(Decimal d, MidpointRounding mode);
    /// `d` rounded to `decimals` (0–28) decimals by `mode`; raises
    /// `ArgumentOutOfRangeException` ("decimals") outside 0–28 and
    /// `ArgumentException` ("mode") for a mode that is not defined.
    [[nodiscard]] static Decimal Round(Decimal d, int decimals, MidpointRounding mode);
    /// The integer part of `d` (rounded towards zero).
    [[nodiscard]] static Decimal Truncate(Decimal d);
    /// The largest integer not above `d`.
    [[nodiscard]] static Decimal Floor(Decimal d);
    /// The smallest integer not below `d`.
    [[nodiscard]] static Decimal Ceiling(Decimal d);

    /// −1, 0 or 1 as d1 is below, equal to or above d2 (scale and the sign of
    /// zero do not matter).
    [[nodiscard]] static int Compare(Decimal d1, Decimal d2) noexcept;

    /// The double nearest to `d`.
    [[nodiscard]] static double ToDouble(Decimal d);
    /// The float nearest to `d`.
    [[nodiscard]] static float ToSingle(Decimal d);
    /// The integer part of `d`; `OverflowException` outside the type's range.
    [[nodiscard]] static std::int8_t ToSByte(Decimal d);
    /// The integer part of `d`; `OverflowException` outside the type's range.
    [[nodiscard]] static std::uint8_t ToByte(Decimal d);
    /// The integer part of `d`; `OverflowException` outside the type's range.
    [[nodiscard]] static std::int16_t ToInt16(Decimal d);
    /// The integer part of `d`; `OverflowException` outside the type's range.
    [[nodiscard]] static std::uint16_t ToUInt16(Decimal d);
    /// The integer part of `d`; `OverflowException` outside the type's range.
    [[nodiscard]] static std::int32_t ToInt32(Decimal d);
    /// The integer part of `d`; `OverflowException` outside the type's range.
    [[nodiscard]] static std::uint32_t ToUInt32(Decimal d);
    /// The integer part of `d`; `OverflowException` outside the type's range.
    [[nodiscard]] static std::int64_t ToInt64(Decimal d);
    /// The integer part of `d`; `OverflowException` outside the type's range.
    [[nodiscard]] static std::uint64_t ToUInt64(Decimal d);

    /// The double nearest to the value.
    explicit operator double() const { return ToDouble(*this); }
    /// The float nearest to the value.
    explicit operator float() const { return ToSingle(*this); }
    /// The integer part of the value; `OverflowException` outside the range of `T`.
    template <Detail::DecimalInteger T>
    explicit operator T() const {
        if constexpr (std::is_signed_v<T>) {
            return static_cast<T>(TruncateToSigned(*this, std::numeric_limits<T>::min(),
                                                   std::numeric_limits<T>::max(), sizeof(T)));
        } else {
            return static_cast<T>(TruncateToUnsigned(*this, std::numeric_limits<T>::max(), sizeof(T)));
        }
    }

    /// Reads `s` with `Number` styles in the current culture; raises
    /// `FormatException` for text that is not a number and
    /// `OverflowException` for a number outside the decimal range.
    [[nodiscard]] static Decimal Parse(std::u16string_view s);
    /// Reads `s` with `style` in `culture`, raising as `Parse(s)`; raises
    /// `ArgumentException` ("style") for styles with `AllowHexSpecifier`.
    [[nodiscard]] static Decimal Parse(std::u16string_view s, Globalization::NumberStyles style,
                                       const Globalization::CultureInfo& culture);

    /// The general text in the current culture, trailing zeros of the scale kept ("1.50").
    [[nodiscard]] std::u16string ToString() const;
    /// The text for `format` (standard or custom) in the current culture.
    [[nodiscard]] std::u16string ToString(std::u16string_view format) const;
    /// The general text in `culture`.
    [[nodiscard]] std::u16string ToString(const Globalization::CultureInfo& culture) const;
    /// The text for `format` (standard or custom) in `culture`.
    [[nodiscard]] std::u16string ToString(std::u16string_view format,
                                          const Globalization::CultureInfo& culture) const;

    /// The sum.
    friend Decimal operator+(Decimal d1, Decimal d2) { return Add(d1, d2); }
    /// The difference.
    friend Decimal operator-(Decimal d1, Decimal d2) { return Subtract(d1, d2); }
    /// The product.
    friend Decimal operator*(Decimal d1, Decimal d2) { return Multiply(d1, d2); }
    /// The quotient.
    friend Decimal operator/(Decimal d1, Decimal d2) { return Divide(d1, d2); }
    /// The remainder, see `Remainder`.
    friend Decimal operator%(Decimal d1, Decimal d2) { return Remainder(d1, d2); }
    /// The value itself.
    friend constexpr Decimal operator+(Decimal d) noexcept { return d; }
    /// The negated value.
    friend constexpr Decimal operator-(Decimal d) noexcept { return Negate(d); }
    /// Adds `d`.
    Decimal& operator+=(Decimal d) { return *this = Add(*this, d); }
    /// Subtracts `d`.
    Decimal& operator-=(Decimal d) { return *this = Subtract(*this, d); }
    /// Multiplies by `d`.
    Decimal& operator*=(Decimal d) { return *this = Multiply(*this, d); }
    /// Divides by `d`.
    Decimal& operator/=(Decimal d) { return *this = Divide(*this, d); }
    /// Replaces the value by its remainder modulo `d`.
    Decimal& operator%=(Decimal d) { return *this = Remainder(*this, d); }
    /// Adds one.
    Decimal& operator++() { return *this = Add(*this, One); }
    /// Subtracts one.
    Decimal& operator--() { return *this = Subtract(*this, One); }
    /// Adds one; returns the former value.
    Decimal operator++(int) {
        const Decimal before = *this;
        ++*this;
        return before;
    }
    /// Subtracts one; returns the former value.
    Decimal operator--(int) {
        const Decimal before = *this;
        --*this;
        return before;
    }

    /// Numeric equality, whatever the scales (1.0 == 1.00, −0 == 0).
    friend bool operator==(Decimal d1, Decimal d2) noexcept { return Compare(d1, d2) == 0; }
    /// Numeric order; values equal in number but of different scales are
    /// equivalent, not identical, hence a weak ordering.
    friend std::weak_ordering operator<=>(Decimal d1, Decimal d2) noexcept { return Compare(d1, d2) <=> 0; }

private:
    static constexpr std::uint32_t SignMask = 0x80000000U;
    static constexpr int ScaleShift = 16;
    static constexpr std::uint8_t MaxScale = 28;

    [[noreturn]] static void ThrowScaleOutOfRange();
    [[nodiscard]] static std::int64_t TruncateToSigned(Decimal d, std::int64_t min, std::int64_t max,
                                                       std::size_t bytes);
    [[nodiscard]] static std::uint64_t TruncateToUnsigned(Decimal d, std::uint64_t max, std::size_t bytes);

    // The .NET field order: flags (scale and sign), then the high, low and
    // middle 32 bits of the 96-bit integer.
    std::uint32_t flags_ = 0;
    std::uint32_t hi_ = 0;
    std::uint32_t lo_ = 0;
    std::uint32_t mid_ = 0;
};

inline constexpr Decimal Decimal::Zero{};
inline constexpr Decimal Decimal::One{1};
inline constexpr Decimal Decimal::MinusOne{-1};
inline constexpr Decimal Decimal::MaxValue{-1, -1, -1, false, 0};
inline constexpr Decimal Decimal::MinValue{-1, -1, -1, true, 0};

static_assert(std::is_trivially_copyable_v<Decimal>);
static_assert(std::is_standard_layout_v<Decimal>);
static_assert(sizeof(Decimal) == 16);

} // namespace System
