#pragma once

#include <cstdint>

/// The process's local time zone, read through the C library. Offsets are in
/// ticks and whole minutes (a local mean time of +9:18:59 counts as +9:18), so
/// that every local time written with its offset reads back to the same instant.
namespace System::LocalTime {

/// The current UTC time in ticks since 0001-01-01.
[[nodiscard]] std::int64_t UtcNowTicks();

/// The offset of local time from UTC at the UTC instant `utcTicks`.
[[nodiscard]] std::int64_t OffsetAtUtc(std::int64_t utcTicks);

/// The offset of the local time `localTicks` from UTC. An ambiguous local time
/// (the repeated hour when clocks go back) takes the smaller offset, a skipped
/// one the offset before the change.
[[nodiscard]] std::int64_t OffsetAtLocal(std::int64_t localTicks);

} // namespace System::LocalTime
