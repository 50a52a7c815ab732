#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace System::Text {

/// A Windows code page encoding converted through the C library's iconv, as
/// .NET's `Encoding.GetEncoding(codepage)`. Code page 932 (Japanese Shift_JIS
/// with the Microsoft extensions, iconv's "CP932") is the one supported.
///
/// As .NET does for code page 932, a character the code page lacks becomes "?"
/// (one byte) when encoding, a surrogate pair counting as one character, and
/// a byte sequence the code page does not define becomes "・" (U+30FB) when
/// decoding: a lead byte and a valid trail byte together, any other byte
/// alone. iconv's table also maps some look-alikes one way (U+00A5 "¥" → 0x5C,
/// U+203E "‾" → 0x7E, U+301C "〜" → 0x8160), like Windows' best-fit mapping.
/// The iconv descriptors are kept per thread; a C library without the code
/// page raises `std::runtime_error`.
class Encoding {
public:
    /// The encoding of `codepage`; `ArgumentException` ("codepage") unless it is 932.
    [[nodiscard]] static Encoding GetEncoding(int codepage);

    /// The code page number.
    [[nodiscard]] int CodePage() const noexcept { return codePage_; }

    /// The number of bytes `s` takes in the code page: half-width katakana and
    /// ASCII 1, kanji and other full-width characters 2, a character the code
    /// page lacks 1 (its "?").
    [[nodiscard]] int GetByteCount(std::u16string_view s) const;
    /// The bytes of `s` in the code page.
    [[nodiscard]] std::vector<std::uint8_t> GetBytes(std::u16string_view s) const;
    /// The text of `bytes` in the code page.
    [[nodiscard]] std::u16string GetString(std::span<const std::uint8_t> bytes) const;

private:
    explicit Encoding(int codePage) : codePage_(codePage) {}

    int codePage_;
};

} // namespace System::Text
