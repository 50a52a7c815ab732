#include "ostrel/math/core/Calc.h"

#include "ostrel/platform/Exceptions.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <mutex>
#include <numbers>

namespace Ostrel::Math {

namespace {

// Exact powers of ten for 0 to 15 decimal places.
constexpr std::array<double, 16> PowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Rounds to a whole number, midpoints away from zero. Magnitudes of 1e16 and more
// (already whole), infinities and NaN pass through.
double RoundHalfAwayFromZero(double value) {
    if (std::abs(value) >= 1e16) {
        return value;
    }
    double whole = 0.0;
    const double fraction = std::modf(value, &whole);
    if (std::abs(fraction) >= 0.5) {
        whole += std::signbit(value) ? -1.0 : 1.0;
    }
    return whole;
}

// Snap tolerance of RoundUp/RoundDown, in units of the last kept place.
constexpr double SnapTolerance = 0.001;

constexpr std::int64_t IntMax = std::numeric_limits<int>::max();

// The largest multiple of four that an int holds: a full-circle count keeps its
// quarter points on vertices even when saturated.
constexpr std::int64_t IntMaxMultipleOfFour = IntMax / 4 * 4;

// The full-circle segment count for an angular pitch, at least 1. A pitch that is
// zero, negative or NaN asks for the finest division, and so does one so small that
// 360 / pitch leaves the int range: the count saturates at the int maximum.
std::int64_t FullCircleCount(double pitch) {
    if (!(pitch > 0.0)) {
        return IntMax;
    }
    const double quotient = 360.0 / pitch;
    if (!(quotient < static_cast<double>(IntMax))) {
        return IntMax;
    }
    auto n = static_cast<std::int64_t>(quotient);
    if (static_cast<double>(n) * pitch < 360.0) {
        ++n;
    }
    return n;
}

// The default division setting and the sequence lock that lets readers copy it
// consistently while `SetDefaultDivideSetting` changes it: the writer makes the
// sequence odd, stores the fields and makes it even again; a reader retries when
// the sequence was odd or moved while it copied. Every field is accessed
// atomically, so a copy is never a data race, only possibly mixed, and a mixed
// copy is discarded.
struct SharedDivideSetting {
    DivideSetting setting;
    std::atomic<std::uint64_t> sequence{0};
    std::mutex writer;
};

SharedDivideSetting& Shared() {
    static SharedDivideSetting shared;
    return shared;
}

template <typename T>
T LoadField(T& field) {
    return std::atomic_ref<T>(field).load(std::memory_order_relaxed);
}

template <typename T>
void StoreField(T& field, T value) {
    std::atomic_ref<T>(field).store(value, std::memory_order_relaxed);
}

DivideSetting LoadFields(DivideSetting& shared) {
    DivideSetting copy;
    copy.Epsilon = LoadField(shared.Epsilon);
    copy.AnglePitchMaximum = LoadField(shared.AnglePitchMaximum);
    copy.Maximum = LoadField(shared.Maximum);
    copy.Minimum = LoadField(shared.Minimum);
    return copy;
}

// Retries before a reader waits for the writer instead of spinning.
constexpr int SequenceRetries = 64;

} // namespace

double Calc::GetPartsSettingAngle() noexcept {
    return std::atomic_ref<double>(PartsSettingAngle).load(std::memory_order_acquire);
}

void Calc::SetPartsSettingAngle(double value) noexcept {
    std::atomic_ref<double>(PartsSettingAngle).store(value, std::memory_order_release);
}

DivideSetting& Calc::DefaultDivideSetting() {
    return Shared().setting;
}

void Calc::SetDefaultDivideSetting(const DivideSetting& setting) {
    SharedDivideSetting& shared = Shared();
    const DivideSetting copy = setting; // `setting` may be the shared instance itself
    const std::lock_guard lock(shared.writer);
    const std::uint64_t start = shared.sequence.load(std::memory_order_relaxed);
    shared.sequence.store(start + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    StoreField(shared.setting.Epsilon, copy.Epsilon);
    StoreField(shared.setting.AnglePitchMaximum, copy.AnglePitchMaximum);
    StoreField(shared.setting.Maximum, copy.Maximum);
    StoreField(shared.setting.Minimum, copy.Minimum);
    shared.sequence.store(start + 2, std::memory_order_release);
}

DivideSetting Calc::GetDefaultDivideSetting() {
    SharedDivideSetting& shared = Shared();
    for (int attempt = 0; attempt < SequenceRetries; ++attempt) {
        const std::uint64_t before = shared.sequence.load(std::memory_order_acquire);
        if (before % 2 != 0) {
            continue;
        }
        const DivideSetting copy = LoadFields(shared.setting);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (shared.sequence.load(std::memory_order_relaxed) == before) {
            return copy;
        }
    }
    const std::lock_guard lock(shared.writer);
    return LoadFields(shared.setting);
}

DivideSetting Calc::GetModelDivideSetting(double scale) {
    DivideSetting setting = GetDefaultDivideSetting();
    setting.Epsilon /= scale;
    return setting;
}

int Calc::GetDivideCount(const DivideSetting* divideSetting, double angle, double radius) {
    const DivideSetting setting = divideSetting != nullptr ? *divideSetting : GetDefaultDivideSetting();
    const double sweep = std::abs(angle);
    const double r = std::abs(radius);

    // The central angle whose chord lies `Epsilon` from the arc, when that is defined.
    double pitch = setting.AnglePitchMaximum;
    const double t = r - setting.Epsilon;
    if (0.0 < t && t < r) {
        pitch = std::acos(t / r) / std::numbers::pi * 180.0 * 2.0;
    } else if (setting.Epsilon > 0.0 && t == r && std::isfinite(r)) {
        // `Epsilon` is below half a unit in the last place of the radius, so
        // r - Epsilon cancelled to r. acos(1 - x) = 2 asin(sqrt(x / 2)) holds
        // exactly and has no cancellation: a tighter tolerance keeps giving a
        // finer division instead of dropping back to `AnglePitchMaximum`.
        const double halfAngle = 2.0 * std::asin(std::sqrt(setting.Epsilon / r / 2.0));
        pitch = halfAngle / std::numbers::pi * 180.0 * 2.0;
    }
    if (pitch > setting.AnglePitchMaximum) {
        pitch = setting.AnglePitchMaximum;
    }

    std::int64_t n = FullCircleCount(pitch);
    const std::int64_t minimum = setting.Minimum;
    const std::int64_t maximum = setting.Maximum;
    if (n < minimum) {
        n = minimum;
    } else {
        n = std::min(n, maximum);
    }

    // Rounds n up to a multiple of four; the full circle then has a vertex at each quarter.
    std::int64_t c = n / 4 * 4;
    if (c < n) {
        c += 4;
    }

    if (sweep == 360.0) {
        return static_cast<int>(std::min(c, IntMaxMultipleOfFour));
    }

    // m is compared in double before its truncation is converted, so no NaN or
    // out-of-range value reaches an int (trunc(m) < 3 exactly when m < 3).
    const double m = (sweep / 360.0) * static_cast<double>(c) + 0.1;
    if (std::isnan(m) || m < 3.0) {
        return 3;
    }
    const double whole = std::trunc(m);
    if (whole > static_cast<double>(maximum)) {
        return static_cast<int>(maximum);
    }
    return static_cast<int>(whole);
}

int Calc::GetDivideCount(double angle, double radius) {
    return GetDivideCount(nullptr, angle, radius);
}

double Calc::GetAboveMinimumValue(bool isExitZero, double baseVal, double inputVal) {
    const double sum = baseVal + inputVal;
    const double floor = isExitZero ? 0.0 : MinimumValue;
    return sum < floor ? floor : sum;
}

double Calc::Round(double value, int digits) {
    if (digits < 0 || digits > 15) {
        throw System::ArgumentOutOfRangeException("digits");
    }
    if (std::abs(value) >= 1e16) {
        return value;
    }
    const double scale = PowersOfTen[static_cast<std::size_t>(digits)];
    return RoundHalfAwayFromZero(value * scale) / scale;
}

double Calc::Round(double value) {
    return Round(value, 3);
}

double Calc::RoundEntity(double value) {
    return Round(value, 3);
}

double Calc::BasePointRound(double value) {
    return Round(value, 4);
}

double Calc::RoundUp(double value, int digits) {
    const double p = std::pow(10.0, digits);
    const double x = p * value;
    double result = 0.0;
    if (x >= 0.0) {
        const double lower = std::floor(x);
        result = std::abs(x - lower) < SnapTolerance ? lower : std::ceil(x);
    } else {
        const double upper = std::ceil(x);
        result = std::abs(x - upper) < SnapTolerance ? upper : std::floor(x);
    }
    return result / p;
}

double Calc::RoundDown(double value, int digits) {
    const double p = std::pow(10.0, digits);
    const double x = p * value;
    double result = 0.0;
    if (x >= 0.0) {
        const double upper = std::ceil(x);
        result = std::abs(x - upper) < SnapTolerance ? upper : std::floor(x);
    } else {
        const double lower = std::floor(x);
        result = std::abs(x - lower) < SnapTolerance ? lower : std::ceil(x);
    }
    return result / p;
}

double Calc::Revise(double value, double pitch) {
    if (pitch == 0.0) {
        return value;
    }
    return pitch * RoundHalfAwayFromZero(value / pitch);
}

double Calc::Clamp(std::uint32_t value, std::uint32_t min, std::uint32_t max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

double Calc::Clamp(std::int32_t value, std::int32_t min, std::int32_t max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

double Calc::Clamp(float value, float min, float max) {
    return Clamp(static_cast<double>(value), static_cast<double>(min), static_cast<double>(max));
}

double Calc::Clamp(double value, double min, double max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

double Calc::GetGCD(double value1, double value2) {
    constexpr double tolerance = 0.001;
    const double a = std::abs(value1);
    const double b = std::abs(value2);
    if (std::abs(a - b) < tolerance) {
        return a;
    }
    if (std::abs(a - 1.0) < tolerance) {
        return a;
    }
    if (std::abs(b - 1.0) < tolerance) {
        return b;
    }
    if (!std::isfinite(a) || !std::isfinite(b)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (a == 0.0 || b == 0.0) {
        return std::max(a, b);
    }

    double big = std::max(a, b);
    double small = std::min(a, b);
    double r = big - std::trunc(big / small) * small;
    // Real remainders need not shrink like integer ones once the quotient exceeds
    // the precision of a double, so the loop is bounded; its last divisor is kept.
    constexpr int maximumSteps = 10000;
    for (int step = 0; step < maximumSteps && r >= tolerance; ++step) {
        big = small;
        small = r;
        r = big - std::trunc(big / small) * small;
    }
    return small;
}

double Calc::GetLCM(double value1, double value2) {
    return Round(std::abs(value1 * value2 / GetGCD(value1, value2)), 3);
}

double Calc::KgToN(double kilogram) {
    return kilogram * 9.80665;
}

double Calc::InchToMillimeter(double inch) {
    return inch * 25.4;
}

double Calc::MillimeterToInch(double millimeter) {
    return millimeter / 25.4;
}

bool Calc::IsNearZero(double value, double epsilon) {
    if (epsilon == 0.0) {
        return value == 0.0;
    }
    return std::abs(value) < epsilon;
}

bool Calc::IsNearZero(double value) {
    return std::abs(value) < Epsilon;
}

bool Calc::IsNearZero(float value, float epsilon) {
    if (epsilon == 0.0f) {
        return value == 0.0f;
    }
    return std::abs(static_cast<double>(value)) < static_cast<double>(epsilon);
}

bool Calc::IsNearZero(float value) {
    return IsNearZero(value, EpsilonF);
}

bool Calc::IsNearValue(double value1, double value2, double epsilon) {
    if (epsilon == 0.0) {
        return value1 == value2;
    }
    return std::abs(value1 - value2) < epsilon;
}

bool Calc::IsNearValue(double value1, double value2) {
    return std::abs(value1 - value2) < Epsilon;
}

bool Calc::IsNearValue(float value1, float value2, float epsilon) {
    if (epsilon == 0.0f) {
        return value1 == value2;
    }
    const double difference = std::abs(static_cast<double>(value1) - static_cast<double>(value2));
    // Differences from here up round to float infinity, which no float tolerance
    // exceeds; checking first keeps the narrowing conversion within range.
    constexpr double floatOverflow = 0x1.ffffffp127;
    if (difference >= floatOverflow) {
        return false;
    }
    return static_cast<double>(static_cast<float>(difference)) < static_cast<double>(epsilon);
}

bool Calc::IsNearValue(float value1, float value2) {
    return IsNearValue(value1, value2, EpsilonF);
}

} // namespace Ostrel::Math
