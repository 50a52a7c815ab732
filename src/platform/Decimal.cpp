#include "ostrel/platform/Decimal.h"

#include "DecimalConvert.h"
#include "NumberDigits.h"
#include "WideUnsigned.h"

#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

namespace System {
namespace {

using Detail::WideUnsigned;

constexpr int MaxScale = 28;
constexpr const char* DecimalOverflow = "Value was either too large or too small for a Decimal.";

[[noreturn]] void ThrowDecimalOverflow() {
    throw OverflowException(DecimalOverflow);
}

// A decimal taken apart: the value is ±Mantissa / 10^Scale. The mantissa may
// grow past 96 bits while an operation works on it.
struct Parts {
    WideUnsigned Mantissa;
    int Scale = 0;
    bool Negative = false;
};

Parts Unpack(Decimal d) {
    const auto bits = Decimal::GetBits(d);
    return {WideUnsigned::From96(static_cast<std::uint32_t>(bits[0]), static_cast<std::uint32_t>(bits[1]),
                                 static_cast<std::uint32_t>(bits[2])),
            d.Scale(), bits[3] < 0};
}

// The decimal of parts whose mantissa fits in 96 bits and whose scale is 0–28.
Decimal Make(const WideUnsigned& mantissa, int scale, bool negative) {
    return {static_cast<std::int32_t>(mantissa.Limb(0)), static_cast<std::int32_t>(mantissa.Limb(1)),
            static_cast<std::int32_t>(mantissa.Limb(2)), negative, static_cast<std::uint8_t>(scale)};
}

// The decimal nearest to the exact value ±(mantissa + ε) / 10^scale, ties to
// even: digits are dropped from the right until the mantissa fits in 96 bits
// and the scale is at most 28. `sticky` says that ε > 0 (a tail smaller than
// one unit of the mantissa's last digit was cut off before); callers set it
// only when at least one digit is dropped here. Nullopt when even scale 0 does
// not fit. A zero result has no sign.
std::optional<Decimal> TryPack(WideUnsigned mantissa, int scale, bool negative, bool sticky) {
    std::uint32_t dropped = 0;
    while (scale > 0 && (scale > MaxScale || !mantissa.FitsIn96Bits())) {
        sticky = sticky || dropped != 0;
        dropped = mantissa.DivideBy(10);
        --scale;
    }
    if (!mantissa.FitsIn96Bits() || scale < 0) {
        return std::nullopt;
    }
    if (dropped > 5 || (dropped == 5 && (sticky || mantissa.IsOdd()))) {
        mantissa.Add(WideUnsigned(1));
        if (!mantissa.FitsIn96Bits()) {
            // Rounded up to 2^96: one place less, where 2^96 / 10 rounds up.
            if (scale == 0) {
                return std::nullopt;
            }
            (void)mantissa.DivideBy(10);
            mantissa.Add(WideUnsigned(1));
            --scale;
        }
    }
    return Make(mantissa, scale, negative && !mantissa.IsZero());
}

Decimal Pack(const WideUnsigned& mantissa, int scale, bool negative, bool sticky = false) {
    const auto result = TryPack(mantissa, scale, negative, sticky);
    if (!result) {
        ThrowDecimalOverflow();
    }
    return *result;
}

// Drops the last `count` digits of `mantissa`, rounding by `mode` (the value
// is negative when `negative`).
void DropDigits(WideUnsigned& mantissa, int count, MidpointRounding mode, bool negative) {
    std::uint32_t dropped = 0;
    bool sticky = false;
    for (; count > 0; --count) {
        sticky = sticky || dropped != 0;
        dropped = mantissa.DivideBy(10);
    }
    const bool inexact = dropped != 0 || sticky;
    bool up = false;
    switch (mode) {
    case MidpointRounding::ToEven:
        up = dropped > 5 || (dropped == 5 && (sticky || mantissa.IsOdd()));
        break;
    case MidpointRounding::AwayFromZero:
        up = dropped >= 5;
        break;
    case MidpointRounding::ToZero:
        break;
    case MidpointRounding::ToNegativeInfinity:
        up = negative && inexact;
        break;
    case MidpointRounding::ToPositiveInfinity:
        up = !negative && inexact;
        break;
    }
    if (up) {
        mantissa.Add(WideUnsigned(1));
    }
}

// Both mantissas brought to the larger of the two scales.
int Align(Parts& a, Parts& b) {
    const int scale = std::max(a.Scale, b.Scale);
    a.Mantissa.MultiplyByPowerOfTen(scale - a.Scale);
    b.Mantissa.MultiplyByPowerOfTen(scale - b.Scale);
    a.Scale = scale;
    b.Scale = scale;
    return scale;
}

Decimal AddSigned(Decimal d1, Decimal d2, bool subtract) {
    Parts a = Unpack(d1);
    Parts b = Unpack(d2);
    b.Negative = b.Negative != subtract;
    const int scale = Align(a, b);
    if (a.Negative == b.Negative) {
        a.Mantissa.Add(b.Mantissa);
        return Pack(a.Mantissa, scale, a.Negative);
    }
    if (a.Mantissa >= b.Mantissa) {
        a.Mantissa.Subtract(b.Mantissa);
        return Pack(a.Mantissa, scale, a.Negative);
    }
    b.Mantissa.Subtract(a.Mantissa);
    return Pack(b.Mantissa, scale, b.Negative);
}

// The decimal without the trailing zeros of its scale (a zero becomes plain 0).
Decimal WithoutTrailingZeros(Decimal d) {
    Parts p = Unpack(d);
    while (p.Scale > 0) {
        WideUnsigned reduced = p.Mantissa;
        if (reduced.DivideBy(10) != 0) {
            break;
        }
        p.Mantissa = reduced;
        --p.Scale;
    }
    return Make(p.Mantissa, p.Scale, p.Negative);
}

// The decimal text of `d` with digits and a decimal exponent, for from_chars.
std::string ScientificText(Decimal d) {
    const Detail::NumberDigits digits = Detail::DecimalDigits(d);
    std::string text = digits.Negative ? "-" : "";
    if (digits.Digits.empty()) {
        text += '0';
        return text;
    }
    text += digits.Digits;
    text += 'e';
    text += std::to_string(-static_cast<int>(d.Scale()));
    return text;
}

template <typename T>
T ToFloating(Decimal d) {
    const std::string text = ScientificText(d);
    T value{};
    (void)std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

const char* IntegerTypeName(bool isSigned, std::size_t bytes) {
    switch (bytes) {
    case 1:
        return isSigned ? "a signed byte" : "an unsigned byte";
    case 2:
        return isSigned ? "an Int16" : "a UInt16";
    case 4:
        return isSigned ? "an Int32" : "a UInt32";
    default:
        return isSigned ? "an Int64" : "a UInt64";
    }
}

[[noreturn]] void ThrowIntegerOverflow(bool isSigned, std::size_t bytes) {
    throw OverflowException(std::string("Value was either too large or too small for ") +
                            IntegerTypeName(isSigned, bytes) + ".");
}

// The integer part of `d` as a magnitude, when it fits in 64 bits.
std::optional<std::uint64_t> TruncatedMagnitude(Decimal d) {
    Parts p = Unpack(d);
    DropDigits(p.Mantissa, p.Scale, MidpointRounding::ToZero, p.Negative);
    if (p.Mantissa.Limb(2) != 0) {
        return std::nullopt;
    }
    return (static_cast<std::uint64_t>(p.Mantissa.Limb(1)) << 32) | p.Mantissa.Limb(0);
}

template <typename T>
Decimal FromFloating(T value, int significant) {
    if (!std::isfinite(value) || std::fabs(value) >= 0x1p96) {
        ThrowDecimalOverflow();
    }
    const Detail::NumberDigits digits = Detail::NearestDigits(value, significant, MaxScale);
    // A value that rounds to zero is a plain zero, without sign or scale.
    const auto result =
        Detail::DecimalFromDigits(digits.Negative && !digits.Digits.empty(), digits.Digits, digits.Scale, 0);
    if (!result) {
        ThrowDecimalOverflow();
    }
    return *result;
}

} // namespace

namespace Detail {

std::optional<Decimal> DecimalFromDigits(bool negative, std::string_view digits, std::int64_t scale,
                                         std::int64_t zeroDecimals) {
    if (digits.empty()) {
        return Decimal(0, 0, 0, negative,
                       static_cast<std::uint8_t>(std::clamp<std::int64_t>(zeroDecimals, 0, 28)));
    }
    // The value is below 10^scale and at least 10^(scale − 1): from 10^29 on
    // nothing fits, below 10^−29 everything rounds to zero at 28 decimals.
    if (scale > 29) {
        return std::nullopt;
    }
    if (scale < -MaxScale) {
        return Decimal(0, 0, 0, false, MaxScale);
    }
    // 31 digits are more than 96 bits hold, so that a cut-off tail always lies
    // below a digit that TryPack drops.
    const std::size_t taken = std::min<std::size_t>(digits.size(), 31);
    WideUnsigned mantissa;
    for (std::size_t i = 0; i < taken; ++i) {
        mantissa.MultiplyAdd(10, static_cast<std::uint32_t>(digits[i] - '0'));
    }
    const bool sticky = digits.find_first_not_of('0', taken) != std::string_view::npos;
    auto decimals = static_cast<int>(static_cast<std::int64_t>(taken) - scale);
    if (decimals < 0) {
        mantissa.MultiplyByPowerOfTen(-decimals);
        decimals = 0;
    }
    return TryPack(mantissa, decimals, negative, sticky);
}

} // namespace Detail

Decimal::Decimal(double value) : Decimal(FromFloating(value, 15)) {}

Decimal::Decimal(float value) : Decimal(FromFloating(value, 7)) {}

Decimal::Decimal(const std::array<std::int32_t, 4>& bits) {
    const auto flags = static_cast<std::uint32_t>(bits[3]);
    if ((flags & ~(SignMask | (0xFFU << ScaleShift))) != 0 || ((flags >> ScaleShift) & 0xFFU) > MaxScale) {
        throw ArgumentException(
            "Decimal byte array constructor requires an array of length four containing valid decimal bytes.",
            "bits");
    }
    flags_ = flags;
    lo_ = static_cast<std::uint32_t>(bits[0]);
    mid_ = static_cast<std::uint32_t>(bits[1]);
    hi_ = static_cast<std::uint32_t>(bits[2]);
}

void Decimal::ThrowScaleOutOfRange() {
    throw ArgumentOutOfRangeException("scale", "Decimal's scale value must be between 0 and 28, inclusive.");
}

Decimal Decimal::Add(Decimal d1, Decimal d2) {
    return AddSigned(d1, d2, false);
}

Decimal Decimal::Subtract(Decimal d1, Decimal d2) {
    return AddSigned(d1, d2, true);
}

Decimal Decimal::Multiply(Decimal d1, Decimal d2) {
    const Parts a = Unpack(d1);
    const Parts b = Unpack(d2);
    return Pack(WideUnsigned::Multiply(a.Mantissa, b.Mantissa), a.Scale + b.Scale, a.Negative != b.Negative);
}

Decimal Decimal::Divide(Decimal d1, Decimal d2) {
    const Parts a = Unpack(d1);
    const Parts b = Unpack(d2);
    if (b.Mantissa.IsZero()) {
        throw DivideByZeroException();
    }
    const bool negative = a.Negative != b.Negative;
    // A quotient that is exact at the operands' own scale (the dividend's
    // scale less the divisor's, at least 0) keeps that scale: 6.0 / 3 is 2.0.
    const int natural = a.Scale - b.Scale;
    const int target = std::max(natural, 0);
    WideUnsigned numerator = a.Mantissa;
    numerator.MultiplyByPowerOfTen(target - natural);
    WideUnsigned quotient;
    WideUnsigned remainder;
    WideUnsigned::DivideWithRemainder(numerator, b.Mantissa, quotient, remainder);
    if (remainder.IsZero()) {
        return Pack(quotient, target, negative);
    }
    // Otherwise the quotient to 29 decimals (one guard digit) is rounded to
    // what fits and loses its trailing zeros, as .NET does: 1 / 4 is 0.25.
    numerator = a.Mantissa;
    numerator.MultiplyByPowerOfTen(MaxScale + 1 - natural);
    WideUnsigned::DivideWithRemainder(numerator, b.Mantissa, quotient, remainder);
    return WithoutTrailingZeros(Pack(quotient, MaxScale + 1, negative, !remainder.IsZero()));
}

Decimal Decimal::Remainder(Decimal d1, Decimal d2) {
    Parts a = Unpack(d1);
    Parts b = Unpack(d2);
    if (b.Mantissa.IsZero()) {
        throw DivideByZeroException();
    }
    const int scale = Align(a, b);
    WideUnsigned quotient;
    WideUnsigned remainder;
    WideUnsigned::DivideWithRemainder(a.Mantissa, b.Mantissa, quotient, remainder);
    // |remainder| is below both aligned operands, so it fits at this scale.
    return Pack(remainder, scale, a.Negative);
}

Decimal Decimal::Round(Decimal d) {
    return Round(d, 0, MidpointRounding::ToEven);
}

Decimal Decimal::Round(Decimal d, int decimals) {
    return Round(d, decimals, MidpointRounding::ToEven);
}

Decimal Decimal::Round(Decimal d, MidpointRounding mode) {
    return Round(d, 0, mode);
}

Decimal Decimal::Round(Decimal d, int decimals, MidpointRounding mode) {
    if (decimals < 0 || decimals > MaxScale) {
        throw ArgumentOutOfRangeException("decimals",
                                          "Decimal can only round to between 0 and 28 digits of precision.");
    }
    const auto modeValue = static_cast<int>(mode);
    if (modeValue < static_cast<int>(MidpointRounding::ToEven) ||
        modeValue > static_cast<int>(MidpointRounding::ToPositiveInfinity)) {
        throw ArgumentException("The value " + std::to_string(modeValue) +
                                    " is not valid for this usage of the type MidpointRounding.",
                                "mode");
    }
    Parts p = Unpack(d);
    if (p.Scale <= decimals) {
        return d;
    }
    DropDigits(p.Mantissa, p.Scale - decimals, mode, p.Negative);
    // The sign stays, as in .NET: Round(-0.4) is a negative zero, which prints as "0".
    return Make(p.Mantissa, decimals, p.Negative);
}

Decimal Decimal::Truncate(Decimal d) {
    return Round(d, 0, MidpointRounding::ToZero);
}

Decimal Decimal::Floor(Decimal d) {
    return Round(d, 0, MidpointRounding::ToNegativeInfinity);
}

Decimal Decimal::Ceiling(Decimal d) {
    return Round(d, 0, MidpointRounding::ToPositiveInfinity);
}

int Decimal::Compare(Decimal d1, Decimal d2) noexcept {
    Parts a = Unpack(d1);
    Parts b = Unpack(d2);
    const bool aNegative = a.Negative && !a.Mantissa.IsZero();
    const bool bNegative = b.Negative && !b.Mantissa.IsZero();
    if (aNegative != bNegative) {
        return aNegative ? -1 : 1;
    }
    (void)Align(a, b);
    const auto order = a.Mantissa <=> b.Mantissa;
    const int magnitude = order < 0 ? -1 : (order > 0 ? 1 : 0);
    return aNegative ? -magnitude : magnitude;
}

double Decimal::ToDouble(Decimal d) {
    return ToFloating<double>(d);
}

float Decimal::ToSingle(Decimal d) {
    return ToFloating<float>(d);
}

std::int64_t Decimal::TruncateToSigned(Decimal d, std::int64_t min, std::int64_t max, std::size_t bytes) {
    const auto magnitude = TruncatedMagnitude(d);
    const bool negative = Unpack(d).Negative;
    const std::uint64_t limit =
        negative ? static_cast<std::uint64_t>(-(min + 1)) + 1 : static_cast<std::uint64_t>(max);
    if (!magnitude || *magnitude > limit) {
        ThrowIntegerOverflow(true, bytes);
    }
    // Two's complement negation in the unsigned type, exact for the minimum.
    return negative ? static_cast<std::int64_t>(0 - *magnitude) : static_cast<std::int64_t>(*magnitude);
}

std::uint64_t Decimal::TruncateToUnsigned(Decimal d, std::uint64_t max, std::size_t bytes) {
    const auto magnitude = TruncatedMagnitude(d);
    if (!magnitude || *magnitude > max || (Unpack(d).Negative && *magnitude != 0)) {
        ThrowIntegerOverflow(false, bytes);
    }
    return *magnitude;
}

std::int8_t Decimal::ToSByte(Decimal d) {
    return static_cast<std::int8_t>(d);
}

std::uint8_t Decimal::ToByte(Decimal d) {
    return static_cast<std::uint8_t>(d);
}

std::int16_t Decimal::ToInt16(Decimal d) {
    return static_cast<std::int16_t>(d);
}

std::uint16_t Decimal::ToUInt16(Decimal d) {
    return static_cast<std::uint16_t>(d);
}

std::int32_t Decimal::ToInt32(Decimal d) {
    return static_cast<std::int32_t>(d);
}

std::uint32_t Decimal::ToUInt32(Decimal d) {
    return static_cast<std::uint32_t>(d);
}

std::int64_t Decimal::ToInt64(Decimal d) {
    return static_cast<std::int64_t>(d);
}

std::uint64_t Decimal::ToUInt64(Decimal d) {
    return static_cast<std::uint64_t>(d);
}

Decimal Decimal::Parse(std::u16string_view s) {
    return Parse(s, Globalization::NumberStyles::Number, Globalization::CultureInfo::CurrentCulture());
}

Decimal Decimal::Parse(std::u16string_view s, Globalization::NumberStyles style,
                       const Globalization::CultureInfo& culture) {
    Decimal result;
    switch (Detail::ParseDecimal(s, style, culture.NumberFormat(), result)) {
    case Detail::ParseStatus::Success:
        return result;
    case Detail::ParseStatus::Overflow:
        ThrowDecimalOverflow();
    case Detail::ParseStatus::Format:
        break;
    }
    throw FormatException("Input string was not in a correct format.");
}

std::u16string Decimal::ToString() const {
    return System::ToString(*this);
}

std::u16string Decimal::ToString(std::u16string_view format) const {
    return System::ToString(*this, format);
}

std::u16string Decimal::ToString(const Globalization::CultureInfo& culture) const {
    return System::ToString(*this, {}, culture);
}

std::u16string Decimal::ToString(std::u16string_view format,
                                 const Globalization::CultureInfo& culture) const {
    return System::ToString(*this, format, culture);
}

} // namespace System
