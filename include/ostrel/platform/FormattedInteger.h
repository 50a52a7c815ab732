#pragma once

#include <concepts>
#include <cstdint>

namespace System::Detail {

/// The integer types that the number text and parsing functions take: the
/// signed and unsigned integers of 8, 16, 32 and 64 bits.
template <typename T>
concept FormattedInteger = std::same_as<T, std::int8_t> || std::same_as<T, std::uint8_t> ||
    std::same_as<T, std::int16_t> || std::same_as<T, std::uint16_t> || std::same_as<T, std::int32_t> ||
    std::same_as<T, std::uint32_t> || std::same_as<T, std::int64_t> || std::same_as<T, std::uint64_t>;

} // namespace System::Detail
