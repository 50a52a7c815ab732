#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

namespace Ostrel::Math {

namespace detail {

/// Grants the unit tests access to the process seed; defined by the tests only.
struct HashCodeTestAccess;

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

/// A hash result narrowed to 32 bits: values of at most 32 bits are taken as they
/// are, wider ones (a 64-bit `std::size_t`) fold their high half into the low one.
template <typename H>
constexpr std::uint32_t ToHash32(H hash) {
    if constexpr (sizeof(H) <= sizeof(std::uint32_t)) {
        return static_cast<std::uint32_t>(hash);
    } else {
        const auto wide = static_cast<std::uint64_t>(hash);
        return static_cast<std::uint32_t>(wide) ^ static_cast<std::uint32_t>(wide >> 32);
    }
}

/// Whether `value` is a null handle: a null pointer or an empty `std::optional`.
template <typename T>
constexpr bool IsNullHandle(const T& value) {
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
        return value == nullptr;
    } else if constexpr (IsOptional<T>::value) {
        return !value.has_value();
    } else {
        return false;
    }
}

/// A value's own 32-bit hash code: its `GetHashCode()` member when it has one;
/// 0 for a null handle; the value of the contained object for a full `std::optional`;
/// the bits themselves for integers and enumerations of at most 32 bits; otherwise
/// `std::hash<T>` narrowed by `ToHash32`.
template <typename T>
std::uint32_t ValueHashCode(const T& value) {
    if constexpr (requires {
                      { value.GetHashCode() } -> std::convertible_to<int>;
                  }) {
        return static_cast<std::uint32_t>(static_cast<int>(value.GetHashCode()));
    } else if constexpr (IsOptional<T>::value) {
        return value.has_value() ? ValueHashCode(*value) : 0u;
    } else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
        return value == nullptr ? 0u : ToHash32(std::hash<T>{}(value));
    } else if constexpr ((std::is_integral_v<T> || std::is_enum_v<T>)&&sizeof(T) <= sizeof(std::uint32_t)) {
        return static_cast<std::uint32_t>(value);
    } else {
        return ToHash32(std::hash<T>{}(value));
    }
}

} // namespace detail

/// Combines the hash codes of several values into one 32-bit hash, in one call
/// (`Combine`) or incrementally (`Add`, `AddBytes`, then `ToHashCode`).
///
/// The mixing is xxHash32 (its primes, four-lane rounds, lane merge and final
/// avalanche) run over a sequence of 32-bit values instead of bytes, with one
/// difference: the fourth lane starts at seed + Prime1 (xxHash32: seed − Prime1). It is seeded
/// once per process from the system's random source, so hashes are stable within
/// one process and differ between processes: never persist them. The seed is
/// computed on first use under the language's thread-safe static initialisation;
/// afterwards every thread may hash. A `HashCode` value itself is not synchronised.
/// Adding a value never allocates.
class HashCode {
public:
    /// The empty state.
    constexpr HashCode() = default;

    /// The hash of one to eight values in order, each by its own hash code
    /// (`detail::ValueHashCode`). For other than four values it equals adding them
    /// to an empty `HashCode` and calling `ToHashCode`; four values are mixed as a
    /// queue of four, which differs from four additions (those fill the lanes).
    template <typename... Ts>
    requires(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 8) [[nodiscard]] static int Combine(const Ts&... values) {
        const std::uint32_t codes[] = {detail::ValueHashCode(values)...};
        return CombineCodes(codes, sizeof...(Ts));
    }

    /// Appends the value's own hash code (0 for a null handle).
    template <typename T>
    void Add(const T& value) {
        AddValue(detail::ValueHashCode(value));
    }

    /// Appends the hash code `comparer` gives for `value`: `comparer->GetHashCode(value)`
    /// when it has that member, else `(*comparer)(value)` (a `std::hash`-like hasher).
    /// A null `comparer` means the value's own hash code; a null handle adds 0.
    template <typename T, typename Comparer>
    void Add(const T& value, const Comparer* comparer) {
        if (comparer == nullptr || detail::IsNullHandle(value)) {
            Add(value);
        } else if constexpr (requires { comparer->GetHashCode(value); }) {
            AddValue(detail::ToHash32(comparer->GetHashCode(value)));
        } else {
            AddValue(detail::ToHash32((*comparer)(value)));
        }
    }

    /// Appends `bytes[index]` … `bytes[index + length − 1]` of the array `bytes`,
    /// which holds `bytesLength` bytes: each whole little-endian 32-bit word from the
    /// start of the range as one value, then each remaining byte (0 to 255) as one
    /// value. The result equals adding those words and bytes one by one.
    ///
    /// Because a call's trailing bytes are added as single values, splitting the same
    /// bytes across calls gives the same hash only when every cut falls on a
    /// multiple of 4 bytes from the start.
    ///
    /// Throws, leaving the state unchanged: `System::ArgumentNullException` ("bytes")
    /// for a null `bytes` (even with `bytesLength` 0),
    /// `System::ArgumentOutOfRangeException` ("index", "length") for a negative
    /// `index` or `length`, and `System::ArgumentException` without a parameter name
    /// when `index + length` exceeds `bytesLength`.
    void AddBytes(const std::uint8_t* bytes, std::size_t bytesLength, int index, int length);

    /// The hash of everything added so far; 0 when nothing was added. The state is
    /// unchanged, so adding may continue.
    [[nodiscard]] int ToHashCode() const;
    /// `ToHashCode()`.
    [[nodiscard]] int GetHashCode() const { return ToHashCode(); }
    /// Whether all eight state fields are equal pairwise.
    [[nodiscard]] bool Equals(const HashCode& obj) const { return *this == obj; }
    /// "hash, V={v1, v2, v3, v4}, Q={q1, q2, q3}, L=length" in the current culture.
    [[nodiscard]] std::u16string ToString() const;

    /// Whether all eight state fields are equal pairwise.
    friend constexpr bool operator==(const HashCode&, const HashCode&) = default;

private:
    friend struct detail::HashCodeTestAccess;

    static constexpr std::uint32_t Prime1 = 2654435761u;
    static constexpr std::uint32_t Prime2 = 2246822519u;
    static constexpr std::uint32_t Prime3 = 3266489917u;
    static constexpr std::uint32_t Prime4 = 668265263u;
    static constexpr std::uint32_t Prime5 = 374761393u;
    static constexpr int ValueSize = 4;  // bytes per value
    static constexpr int BlockSize = 16; // bytes per four-value block

    // The lane seeds and the empty-state start, derived from one random value.
    struct Seeds {
        std::uint32_t Seed1;
        std::uint32_t Seed2;
        std::uint32_t Seed3;
        std::uint32_t Seed4;
        std::uint32_t EmptyState;
    };

    static constexpr Seeds MakeSeeds(std::uint32_t r) {
        return {r + Prime1 + Prime2, r + Prime2, r, r + Prime1, r + Prime5};
    }

    // The process seeds, drawn on first use. Only the test accessor writes them.
    static Seeds& ProcessSeeds();

    static constexpr std::uint32_t RotateLeft(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }
    static constexpr std::uint32_t Round(std::uint32_t h, std::uint32_t x) {
        return RotateLeft(h + x * Prime2, 13) * Prime1;
    }
    static constexpr std::uint32_t QueueRound(std::uint32_t h, std::uint32_t x) {
        return RotateLeft(h + x * Prime3, 17) * Prime4;
    }
    static constexpr std::uint32_t MixState(std::uint32_t v1, std::uint32_t v2, std::uint32_t v3,
                                            std::uint32_t v4) {
        return RotateLeft(v1, 1) + RotateLeft(v2, 7) + RotateLeft(v3, 12) + RotateLeft(v4, 18);
    }
    static constexpr std::uint32_t MixFinal(std::uint32_t h) {
        h = (h ^ (h >> 15)) * Prime2;
        h = (h ^ (h >> 13)) * Prime3;
        return h ^ (h >> 16);
    }

    static int CombineCodes(const std::uint32_t* codes, std::uint32_t count) {
        const Seeds& seeds = ProcessSeeds();
        std::uint32_t h = seeds.EmptyState;
        std::uint32_t next = 0;
        if (count > 4) {
            std::uint32_t v1 = Round(seeds.Seed1, codes[0]);
            std::uint32_t v2 = Round(seeds.Seed2, codes[1]);
            std::uint32_t v3 = Round(seeds.Seed3, codes[2]);
            std::uint32_t v4 = Round(seeds.Seed4, codes[3]);
            next = 4;
            if (count == 8) {
                v1 = Round(v1, codes[4]);
                v2 = Round(v2, codes[5]);
                v3 = Round(v3, codes[6]);
                v4 = Round(v4, codes[7]);
                next = 8;
            }
            h = MixState(v1, v2, v3, v4);
        }
        h += count * ValueSize;
        for (; next < count; ++next) {
            h = QueueRound(h, codes[next]);
        }
        return static_cast<int>(MixFinal(h));
    }

    // The one-value step behind Add and AddBytes.
    void AddValue(std::uint32_t value) {
        const std::uint32_t position = _length++;
        switch (position % 4) {
        case 0:
            _queue1 = value;
            break;
        case 1:
            _queue2 = value;
            break;
        case 2:
            _queue3 = value;
            break;
        default:
            if (position == 3) {
                SetLanesToSeeds();
            }
            _v1 = Round(_v1, _queue1);
            _v2 = Round(_v2, _queue2);
            _v3 = Round(_v3, _queue3);
            _v4 = Round(_v4, value);
            _queue1 = 0;
            _queue2 = 0;
            _queue3 = 0;
            break;
        }
    }

    void SetLanesToSeeds() {
        const Seeds& seeds = ProcessSeeds();
        _v1 = seeds.Seed1;
        _v2 = seeds.Seed2;
        _v3 = seeds.Seed3;
        _v4 = seeds.Seed4;
    }

    std::uint32_t _v1 = 0;
    std::uint32_t _v2 = 0;
    std::uint32_t _v3 = 0;
    std::uint32_t _v4 = 0;
    std::uint32_t _queue1 = 0;
    std::uint32_t _queue2 = 0;
    std::uint32_t _queue3 = 0;
    std::uint32_t _length = 0;
};

static_assert(std::is_trivially_copyable_v<HashCode> && std::is_standard_layout_v<HashCode>);

} // namespace Ostrel::Math
