#include "LocalTime.h"

#include <ctime>

namespace System::LocalTime {
namespace {

constexpr std::int64_t TicksPerSecond = 10000000;
constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
constexpr std::int64_t TicksPerDay = 86400 * TicksPerSecond;
constexpr std::int64_t UnixEpochTicks = 621355968000000000;

// Seconds since 1970, rounded down, of a tick count.
std::time_t ToUnixSeconds(std::int64_t ticks) {
    const std::int64_t since = ticks - UnixEpochTicks;
    std::int64_t seconds = since / TicksPerSecond;
    if (since % TicksPerSecond < 0) {
        --seconds;
    }
    return static_cast<std::time_t>(seconds);
}

} // namespace

std::int64_t UtcNowTicks() {
    std::timespec now{};
    if (std::timespec_get(&now, TIME_UTC) != TIME_UTC) {
        return UnixEpochTicks;
    }
    return UnixEpochTicks + static_cast<std::int64_t>(now.tv_sec) * TicksPerSecond + now.tv_nsec / 100;
}

std::int64_t OffsetAtUtc(std::int64_t utcTicks) {
    const std::time_t seconds = ToUnixSeconds(utcTicks);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return 0;
    }
    // Whole minutes, truncated towards zero.
    return static_cast<std::int64_t>(local.tm_gmtoff / 60) * TicksPerMinute;
}

std::int64_t OffsetAtLocal(std::int64_t localTicks) {
    // An offset fits the local time when the UTC instant it gives has that
    // offset itself. Offsets change at most a few times a year, so the offsets a
    // day either side and the local clock's own reading cover every candidate.
    const std::int64_t candidates[] = {OffsetAtUtc(localTicks - TicksPerDay), OffsetAtUtc(localTicks),
                                       OffsetAtUtc(localTicks + TicksPerDay)};
    bool found = false;
    std::int64_t best = 0;
    for (const std::int64_t offset : candidates) {
        if (OffsetAtUtc(localTicks - offset) == offset && (!found || offset < best)) {
            best = offset;
            found = true;
        }
    }
    return found ? best : candidates[0];
}

} // namespace System::LocalTime
