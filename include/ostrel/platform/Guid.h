#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace System {

/// A 128-bit globally unique identifier in .NET's layout: the sixteen bytes
/// of `ToByteArray` hold a 32-bit field, two 16-bit fields (each least
/// significant byte first) and eight single bytes.
///
/// Text forms, in lower-case hexadecimal:
/// "N" `00112233445566778899aabbccddeeff`,
/// "D" `00112233-4455-6677-8899-aabbccddeeff` (the default),
/// "B" `{…D…}`, "P" `(…D…)` and
/// "X" `{0x00112233,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}}`.
/// Parsing takes any of them in either letter case, with white space around.
class Guid {
public:
    static const Guid Empty; ///< The all-zero identifier.

    /// `Empty`.
    constexpr Guid() noexcept = default;
    /// The identifier of 16 bytes in the layout of `ToByteArray`;
    /// `ArgumentException` ("b") for any other length.
    explicit Guid(std::span<const std::uint8_t> b);
    /// The identifier of its fields, as written in the "D" text.
    Guid(std::uint32_t a, std::uint16_t b, std::uint16_t c, std::uint8_t d, std::uint8_t e, std::uint8_t f,
         std::uint8_t g, std::uint8_t h, std::uint8_t i, std::uint8_t j, std::uint8_t k) noexcept;
    /// The identifier of a text in any of the forms; `FormatException` when it is none.
    explicit Guid(std::u16string_view g);

    /// A random (version 4) identifier from the kernel's random source
    /// (`getrandom`); `std::runtime_error` when the source fails.
    [[nodiscard]] static Guid NewGuid();

    /// `TryParse`, raising `FormatException` on failure.
    [[nodiscard]] static Guid Parse(std::u16string_view input);
    /// Reads any of the forms; on failure `result` becomes `Empty` and the result is false.
    static bool TryParse(std::u16string_view input, Guid& result);
    /// `TryParseExact`, raising `FormatException` on failure (also for a format
    /// that is not one of "N", "D", "B", "P", "X").
    [[nodiscard]] static Guid ParseExact(std::u16string_view input, std::u16string_view format);
    /// Reads the one form named by `format`; false (and `Empty`) on failure.
    static bool TryParseExact(std::u16string_view input, std::u16string_view format, Guid& result);

    /// The 16 bytes in .NET's layout.
    [[nodiscard]] constexpr std::array<std::uint8_t, 16> ToByteArray() const noexcept { return bytes_; }
    /// The "D" text.
    [[nodiscard]] std::u16string ToString() const;
    /// The text in `format` ("N", "D", "B", "P", "X" in either case, empty for
    /// "D"); `FormatException` for any other.
    [[nodiscard]] std::u16string ToString(std::u16string_view format) const;

    /// −1, 0 or 1 by the fields in order, each read as an unsigned number, as .NET orders GUIDs.
    [[nodiscard]] int CompareTo(const Guid& value) const noexcept;
    /// Whether both identifiers are the same.
    [[nodiscard]] bool Equals(const Guid& g) const noexcept { return bytes_ == g.bytes_; }
    /// The .NET hash: the four 32-bit words of the layout combined by exclusive or.
    [[nodiscard]] int GetHashCode() const noexcept;

    /// Equality of all 16 bytes.
    friend constexpr bool operator==(const Guid& a, const Guid& b) noexcept { return a.bytes_ == b.bytes_; }
    /// The order of `CompareTo`.
    friend std::strong_ordering operator<=>(const Guid& a, const Guid& b) noexcept {
        return a.CompareTo(b) <=> 0;
    }

private:
    std::array<std::uint8_t, 16> bytes_{};
};

inline constexpr Guid Guid::Empty{};

static_assert(std::is_trivially_copyable_v<Guid>);
static_assert(std::is_standard_layout_v<Guid>);

} // namespace System

/// Hashes a `Guid` as `GetHashCode`.
template <>
struct std::hash<System::Guid> {
    std::size_t operator()(const System::Guid& value) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(value.GetHashCode()));
    }
};
